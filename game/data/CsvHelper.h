#pragma once
// Reads the text of a comma-separated table into records.
//
// The first line that is not a comment names the columns; every later line is one
// record. Lines may end in LF, CR or CR LF; blank lines are skipped, and so are
// comment lines (starting with the comment character, or with a quote and it) anywhere.
//
// Cells: a cell starting with `"` runs to the piece that closes its quotes, may hold
// commas, and writes a quote as `""`; other cells run to the next comma. A quoted cell
// cannot span lines. Scalar cells lose backslash escapes (`\,` is `,`, `\\` is `\`) and
// surrounding white space before conversion; an empty cell leaves the field at its zero
// or empty value. An array cell is a comma-separated list (`a\,b` keeps its comma), each
// element trimmed; an element that does not convert stays at its zero value.
//
// A table that cannot be read throws CsvError naming the table, the line (counted in
// the text as given, from 1) and the reason: no title row, a row with fewer cells than
// the title row has columns, or a scalar cell that does not convert. Nothing is
// returned then. Malformed input never reads past the text.
//
// Read strictly (CsvMode::Strict, how the configuration reads its tables), a table
// is also refused for what the lenient rules above let pass silently: text that is not
// UTF-8 or holds control characters (binary junk), a title row that names a column the
// record does not have, names one twice or leaves one of its columns out, an empty cell
// in a number or enumeration column, and an array element that does not convert. A
// UTF-8 byte order mark at the start is skipped.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CsvColumn.h"
#include "game/data/CsvConvert.h"

namespace game {

class CsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How much a table must get right to be read (see above).
enum class CsvMode { Lenient, Strict };

namespace csv {

// One table line split into cells, with its line number in the text.
struct Line {
    int number = 0;
    std::string_view text;
};

std::vector<Line> SplitLines(std::string_view content);
bool IsComment(std::string_view line, char note);
std::vector<std::string> ReadTitle(std::string_view line);
std::vector<std::string> ReadValue(std::string_view line);
std::string DelESC(std::string_view text, char esc);
std::vector<std::string> SpiltArray(std::string_view text);
std::string_view Trim(std::string_view text);
// Why a line is not text (a byte that is no UTF-8, a control character other than the
// tab), or empty when it is.
std::string TextFault(std::string_view line);
// The content without a leading UTF-8 byte order mark.
std::string_view SkipByteOrderMark(std::string_view content);
// The line numbers of the records ReadContent makes of `content`, in order.
std::vector<int> RecordLines(std::string_view content, char note = '#');
[[noreturn]] void Fail(std::string_view table, int line, const std::string& reason);

// A column of record type T: its names and how a cell's text is stored into a record.
template <class T>
struct Binding {
    std::string_view name;
    std::string_view altName;
    std::function<void(T&, std::string_view, CsvMode)> set;
};

template <class V>
struct ArrayElement {
    using type = void;
};
template <class E>
struct ArrayElement<std::vector<E>> {
    using type = E;
};

template <class T, class V>
std::function<void(T&, std::string_view, CsvMode)> MakeSetter(V T::*member) {
    using E = typename ArrayElement<V>::type;
    if constexpr (!std::is_void_v<E>) {
        static_assert(CsvConvertible<E>, "array elements of a table column need a converter");
        return [member](T& record, std::string_view cell, CsvMode mode) {
            V values;
            for (const std::string& element : SpiltArray(cell)) {
                E value{};
                try {
                    if (auto parsed = CsvConvert<E>::Parse(Trim(element))) value = std::move(*parsed);
                } catch (const CsvConvertError& e) {
                    if (mode == CsvMode::Strict) throw CsvConvertError(std::string("an element: ") + e.what());
                    // read leniently, an element that does not convert keeps its zero value
                }
                values.push_back(std::move(value));
            }
            record.*member = std::move(values);
        };
    } else {
        static_assert(CsvConvertible<V>, "a table column needs a converter for its type");
        return [member](T& record, std::string_view cell, CsvMode mode) {
            const std::string unescaped = DelESC(cell, '\\');
            const std::string_view text = Trim(unescaped);
            if constexpr (!std::is_same_v<V, std::string>)
                if (text.empty() && mode == CsvMode::Strict) throw CsvConvertError("empty, but a value is needed");
            if (auto parsed = CsvConvert<V>::Parse(text)) record.*member = std::move(*parsed);
        };
    }
}

// The binding table of T, worked out once for the process.
template <CsvRecord T>
const std::vector<Binding<T>>& Refect() {
    static const std::vector<Binding<T>> bindings = [] {
        std::vector<Binding<T>> out;
        ForEachCsvColumn<T>([&](const auto& column) {
            out.push_back({column.name, column.altName, MakeSetter<T>(column.member)});
        });
        return out;
    }();
    return bindings;
}

template <class T>
const Binding<T>* BindingFor(std::string_view columnName) {
    const auto& bindings = Refect<T>();
    for (const auto& b : bindings)
        if (!b.altName.empty() && b.altName == columnName) return &b;
    for (const auto& b : bindings)
        if (b.name == columnName) return &b;
    return nullptr;
}

// A strict read's title row: every column of T, each once, and nothing else.
template <class T>
void CheckTitle(std::string_view table, int line, const std::vector<std::string>& names,
                const std::vector<const Binding<T>*>& columns) {
    std::string known;
    for (const auto& b : Refect<T>()) known += (known.empty() ? "" : ", ") + std::string(b.name);
    for (size_t c = 0; c < names.size(); ++c) {
        if (!columns[c])
            Fail(table, line, "column " + detail::QuoteCell(names[c]) + ": no such column (" + known + ")");
        for (size_t earlier = 0; earlier < c; ++earlier)
            if (columns[earlier] == columns[c]) Fail(table, line, "column " + names[c] + ": named twice");
    }
    for (const auto& b : Refect<T>())
        if (std::find(columns.begin(), columns.end(), &b) == columns.end())
            Fail(table, line, "no column " + std::string(b.name));
}

}  // namespace csv

class CsvHelper {
public:
    // Parses a whole table text; `table` names it in errors (an address or a path).
    template <CsvRecord T>
    static std::vector<T> ReadContent(std::string_view content, std::string_view table, char note = '#',
                                      CsvMode mode = CsvMode::Lenient) {
        const bool strict = mode == CsvMode::Strict;
        std::vector<csv::Line> lines = csv::SplitLines(strict ? csv::SkipByteOrderMark(content) : content);
        if (strict)
            for (const csv::Line& line : lines)
                if (const std::string fault = csv::TextFault(line.text); !fault.empty())
                    csv::Fail(table, line.number, fault);
        size_t i = 0;
        while (i < lines.size() && csv::IsComment(lines[i].text, note)) ++i;
        if (i == lines.size()) csv::Fail(table, 0, "no title row");
        const std::vector<std::string> names = csv::ReadTitle(lines[i].text);
        std::vector<const csv::Binding<T>*> columns;
        for (const std::string& name : names) columns.push_back(csv::BindingFor<T>(name));
        if (strict) csv::CheckTitle<T>(table, lines[i].number, names, columns);

        std::vector<T> records;
        for (++i; i < lines.size(); ++i) {
            const csv::Line& line = lines[i];
            if (csv::IsComment(line.text, note)) continue;
            const std::vector<std::string> cells = csv::ReadValue(line.text);
            if (cells.size() < columns.size())
                csv::Fail(table, line.number,
                          std::to_string(cells.size()) + " cells, but the title row names " +
                              std::to_string(columns.size()) + " columns");
            T record{};
            for (size_t c = 0; c < columns.size(); ++c) {
                if (!columns[c]) continue;
                try {
                    columns[c]->set(record, cells[c], mode);
                } catch (const CsvConvertError& e) {
                    csv::Fail(table, line.number, "column " + names[c] + ": " + e.what());
                }
            }
            records.push_back(std::move(record));
        }
        return records;
    }

    // Reads the file (UTF-8, a byte order mark skipped) and parses it; the path names
    // the table in errors, and an unreadable file is a CsvError too: missing, not a
    // regular file (a FIFO is refused, not waited on) or larger than kMaxFileBytes.
    template <CsvRecord T>
    static std::vector<T> ReadFile(const std::filesystem::path& path, char note = '#',
                                   CsvMode mode = CsvMode::Lenient) {
        return ReadContent<T>(LoadFile(path), path.string(), note, mode);
    }

    // Works out the bindings of these record types now rather than on their first read.
    template <CsvRecord... T>
    static void RefectType() {
        (csv::Refect<T>(), ...);
    }

    static constexpr size_t kMaxFileBytes = 64 << 20;
    static std::string LoadFile(const std::filesystem::path& path);
};

}  // namespace game
