#pragma once
// How a record type binds to the columns of a comma-separated table.
//
// A record is a plain struct whose bindable fields are listed, in declaration order,
// by a static Columns() returning a tuple of CsvColumn:
//
//     struct AnimalConfigData {
//         int Id = 0;
//         std::string Name;
//         static constexpr auto Columns() {
//             return std::tuple{CsvColumn("Id", &AnimalConfigData::Id),
//                               CsvColumn("Name", &AnimalConfigData::Name)};
//         }
//     };
//
// A column binds by its alternative name first (when it has one), then by its own
// name; fields left out of Columns() are never bound. Field types are the ones
// CsvConvert knows, or a std::vector of them (an array cell).
#include <string_view>
#include <tuple>

namespace game {

template <class T, class V>
struct CsvColumn {
    std::string_view name;
    V T::*member;
    std::string_view altName{};

    constexpr CsvColumn(std::string_view n, V T::*m, std::string_view alt = {}) : name(n), member(m), altName(alt) {}
};

template <class T>
concept CsvRecord = requires { T::Columns(); };

// Calls fn(column) for every column of T, in declaration order.
template <CsvRecord T, class F>
constexpr void ForEachCsvColumn(F&& fn) {
    std::apply([&](const auto&... column) { (fn(column), ...); }, T::Columns());
}

}  // namespace game
