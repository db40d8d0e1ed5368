/*
 * Checks how comma-separated text becomes typed records: splitting a line into cells, binding
 * title names to struct members, converting each cell, and the exact wording of errors. The tests
 * hand short literal texts to CsvHelper::ReadContent, which is given a record type whose static
 * Columns() lists its bindings. Row and its two helpers serve the lenient reads, while the strict
 * test brings its own record and runs the same inputs through both modes. Two configuration
 * records and a run of generated malformed texts complete the set.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/data/AnimalConfigData.h"
#include "game/data/CsvHelper.h"
#include "game/data/PropConfigData.h"

using game::CsvColumn;
using game::CsvError;
using game::CsvHelper;
using game::PropType;

namespace {

// The members cover text, lists, a flag, an enum, a character and numbers of several widths. In a
// lenient read an empty cell is no error even for Letter or Renamed, as the second record in
// ReadsTypedRecords shows.
struct Row {
    int Id = 0;
    std::string Name;
    std::vector<float> Values;
    std::vector<std::string> Words;
    bool Flag = false;
    PropType Prop = PropType::Refresh;
    int64_t Big = 0;
    uint8_t Small = 0;
    char Letter = 0;
    double Ratio = 0;
    int Renamed = 0;
    int Hidden = 0;  // not a column

    // Each entry ties a title name to a member pointer. The third argument of the last entry is a
    // further title name, so a column headed Alias fills Renamed.
    static constexpr auto Columns() {
        return std::tuple{CsvColumn("Id", &Row::Id),         CsvColumn("Name", &Row::Name),
                          CsvColumn("Values", &Row::Values), CsvColumn("Words", &Row::Words),
                          CsvColumn("Flag", &Row::Flag),     CsvColumn("Prop", &Row::Prop),
                          CsvColumn("Big", &Row::Big),       CsvColumn("Small", &Row::Small),
                          CsvColumn("Letter", &Row::Letter), CsvColumn("Ratio", &Row::Ratio),
                          CsvColumn("Renamed", &Row::Renamed, "Alias")};
    }
};

// The table name "T" becomes the prefix of error messages, so the expected texts below begin with
// "T: ".
std::vector<Row> Read(const std::string& text) { return CsvHelper::ReadContent<Row>(text, "T"); }

// Turns the outcome into a string that can be compared. An exception of another type is not caught
// here and fails the calling test.
std::string ReadError(const std::string& text) {
    try {
        Read(text);
    } catch (const CsvError& e) {
        return e.what();
    }
    return "no error";
}

struct CellCase {
    const char* line;
    std::vector<std::string> cells;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the same namespace
// as CellCase. Failing cases are then printed as their input line.
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.line; }

}  // namespace

class CellSyntax : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellSyntax, SplitsTheLine) {
    EXPECT_EQ(game::csv::ReadValue(GetParam().line), GetParam().cells) << GetParam().line;
}

// A comma at the end of a line opens one more empty cell: 1,,3, gives four cells, not three. The
// count matters because a row with fewer cells than the title row is refused.
INSTANTIATE_TEST_SUITE_P(Cases, CellSyntax, ::testing::Values(
    CellCase{"1,a", {"1", "a"}},
    CellCase{"1, Cat ", {"1", " Cat "}},                 // trimmed later, per scalar field
    CellCase{"1,\"a,b\"", {"1", "a,b"}},
    CellCase{"1,\"x\"\"y\"", {"1", "x\"y"}},
    CellCase{"\"He said \"\"hi\"\"\"", {"He said \"hi\""}},
    CellCase{"\"a,b,c\",2", {"a,b,c", "2"}},
    CellCase{"1,,3,", {"1", "", "3", ""}},
    CellCase{"\"\"", {""}},
    CellCase{"\"open,never closed", {}},                  // an unclosed quote drops the cell
    CellCase{"1,\"", {"1"}},
    CellCase{"\"a,b\"c,2", {"a,b", "2"}},                 // text after the closing quote goes
    CellCase{"\"a\"b", {"a"}},
    CellCase{"x\"y,z", {"x\"y", "z"}}));                  // a quote inside an unquoted cell is text

TEST(CsvHelper, ReadsTypedRecords) {
    // After C++ unescaping, the Words cell holds a\,b,c inside quotes. The quotes first keep the
    // cell whole, then the list split takes the escaped comma as text, which leaves two words
    // instead of three.
    const auto rows = Read(
        "Id,Name,Values,Words,Flag,Prop,Big,Small,Letter,Ratio,Alias\n"
        "1, Cat ,\"0.5, 1 ,2\",\"a\\,b,c\",true,refresh,-9000000000,255,x,1e-3,7\n"
        "2,,,,FALSE,2,+5,0,,.5,\n"
        "3,\"x\\,y\",\"1,oops,3\",,True,ColumnRemove,0,1,?,-2.5,8\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Id, 1);
    EXPECT_EQ(rows[0].Name, "Cat");
    EXPECT_EQ(rows[0].Values, (std::vector<float>{0.5f, 1.0f, 2.0f}));
    EXPECT_EQ(rows[0].Words, (std::vector<std::string>{"a,b", "c"}));
    EXPECT_TRUE(rows[0].Flag);
    // The lower-case refresh in the text matches the enumerator; an unknown name would have
    // thrown.
    EXPECT_EQ(rows[0].Prop, PropType::Refresh);
    // This value lies below the 32-bit minimum of -2147483648, so a conversion through int could
    // not hold it.
    EXPECT_EQ(rows[0].Big, -9000000000LL);
    // The largest uint8_t. The cell is read as a number, although uint8_t is usually a character
    // type in C++.
    EXPECT_EQ(rows[0].Small, 255);
    EXPECT_EQ(rows[0].Letter, 'x');
    EXPECT_DOUBLE_EQ(rows[0].Ratio, 0.001);
    EXPECT_EQ(rows[0].Renamed, 7);  // bound by its alternative name

    EXPECT_EQ(rows[1].Name, "");
    EXPECT_TRUE(rows[1].Values.empty());
    EXPECT_FALSE(rows[1].Flag);
    // An enum cell may hold the number instead of the name; here the text was 2.
    EXPECT_EQ(rows[1].Prop, PropType::OneRemove);
    // One leading plus sign is accepted, whereas +-3 is refused further down.
    EXPECT_EQ(rows[1].Big, 5);
    EXPECT_DOUBLE_EQ(rows[1].Ratio, 0.5);

    EXPECT_EQ(rows[2].Name, "x,y");  // backslash escape in a scalar cell
    EXPECT_EQ(rows[2].Values, (std::vector<float>{1.0f, 0.0f, 3.0f}));  // a bad element stays zero
    EXPECT_EQ(rows[2].Prop, PropType::ColumnRemove);
}

TEST(CsvHelper, LineEndsBlankLinesAndComments) {
    // Comment lines are skipped before the title row as well as between records, and also when the
    // whole cell is quoted.
    const std::string lf = "#TargetId,DrinkId\nId,Name\n1,a\n\"#note\"\n#skip\n2,b\n";
    const std::string crlf = "#TargetId,DrinkId\r\n\r\nId,Name\r\n1,a\r\n\r\n\"#note\"\r\n#skip\r\n2,b";
    // A lone carriage return ends a line too, so the pair in the middle encloses a blank line.
    const std::string cr = "Id,Name\r1,a\r\r2,b\r";
    for (const std::string& text : {lf, crlf, cr}) {
        const auto rows = Read(text);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].Id, 2);
        EXPECT_EQ(rows[1].Name, "b");
    }
}

TEST(CsvHelper, ColumnNamesAreExact) {
    const auto rows = Read("Id, Name,Hidden,Unknown\n1,Cat,5,z\n");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, "");   // " Name" is not "Name"
    EXPECT_EQ(rows[0].Hidden, 0);  // not a bindable field
    EXPECT_EQ(Read("  Id,Name  \n4,x,extra,cells\n")[0].Id, 4);  // the title line is trimmed; extras ignored
}

TEST(CsvHelper, FailuresNameTableLineAndReason) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "T: no title row"},
        {"#only\n#comments\n", "T: no title row"},
        {"Id,Name\n1,a\n\n2\n", "T: line 4: 1 cells, but the title row names 2 columns"},
        {"Id\r\n1\r\nx1\r\n", "T: line 3: column Id: \"x1\" is not a whole number"},
        {"Id\n99999999999\n", "T: line 2: column Id: \"99999999999\" is out of range"},
        {"Flag\nyes\n", "T: line 2: column Flag: \"yes\" is neither True nor False"},
        {"Prop\nHammer\n", "T: line 2: column Prop: \"Hammer\" is none of Refresh, OneRemove, ColumnRemove"},
        {"Ratio\nnan\n", "T: line 2: column Ratio: \"nan\" is not a number"},
        {"Letter\nab\n", "T: line 2: column Letter: \"ab\" is not a single character"},
        {"Small\n-1\n", "T: line 2: column Small: \"-1\" is not a whole number"},
        {"Id\n+-3\n", "T: line 2: column Id: \"+-3\" is not a whole number"},
        {"Id,Name\n\"1,2\n", "T: line 2: 0 cells, but the title row names 2 columns"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(ReadError(text), message) << text;
}

// A strict read (the configuration's) refuses what a lenient one lets pass silently.
TEST(CsvHelper, AStrictReadRefusesWhatALenientOneIgnores) {
    struct Item {
        int Id = 0;
        std::string Name;
        std::vector<float> Values;
        static constexpr auto Columns() {
            return std::tuple{CsvColumn("Id", &Item::Id), CsvColumn("Name", &Item::Name),
                              CsvColumn("Values", &Item::Values)};
        }
    };
    // The comment character is spelled out because the mode is the argument after it.
    const auto strictError = [](const std::string& text) {
        try {
            CsvHelper::ReadContent<Item>(text, "T", '#', game::CsvMode::Strict);
        } catch (const CsvError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // Byte positions count from 1 within the line: in 1,a followed by a zero byte, the zero is
    // byte 4. That string is built with its length, 15 bytes of title line plus 7 of record, since
    // construction from a plain literal would stop at the zero. In the UTF-8 cases the reported
    // byte is the one that starts the bad sequence: C3 without a continuation byte, ED A0 80 which
    // encodes a surrogate, and E2 82 which lacks its third byte.
    const std::pair<std::string, std::string> cases[] = {
        {"Id,Name\n1,a\n", "T: line 1: no column Values"},
        {"#c\nId,Nam,Values\n1,a,\n", "T: line 2: column \"Nam\": no such column (Id, Name, Values)"},
        {"Id,Name,Values,Name\n1,a,,b\n", "T: line 1: column Name: named twice"},
        {"Id,Name,Values\n ,a,\n", "T: line 2: column Id: empty, but a value is needed"},
        {"Id,Name,Values\n1,a,\"1,x\"\n", "T: line 2: column Values: an element: \"x\" is not a number"},
        {std::string("Id,Name,Values\n1,a\0b,\n", 22),
         "T: line 2: not text: the control character 0x00 at byte 4 of the line"},
        {"Id,Name,Values\n1,\xC3\x28,\n", "T: line 2: not UTF-8 text: the byte 0xC3 at byte 3 of the line"},
        {"Id,Name,Values\n1,\xED\xA0\x80,\n", "T: line 2: not UTF-8 text: the byte 0xED at byte 3 of the line"},
        {"Id,Name,Values\n1,\xE2\x82,\n", "T: line 2: not UTF-8 text: the byte 0xE2 at byte 3 of the line"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(strictError(text), message) << text;
        // The same text must pass in the default mode, which shows that the mode alone causes the
        // refusal.
        EXPECT_NO_THROW(CsvHelper::ReadContent<Item>(text, "T")) << "read leniently: " << text;
    }
    // A byte order mark, a tab, a Chinese character and one of four bytes are text.
    const auto rows = CsvHelper::ReadContent<Item>(
        "\xEF\xBB\xBFId,Name,Values\n1,\xE5\xBC\x80\t\xF0\x9F\x90\xB1,\"0.5\"\n\n", "T", '#', game::CsvMode::Strict);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Name, "\xE5\xBC\x80\t\xF0\x9F\x90\xB1");
    EXPECT_EQ(rows[0].Values, std::vector<float>{0.5f});
    EXPECT_EQ(game::csv::RecordLines("#c\nId\n1\n#c\n\n2\n"), (std::vector<int>{3, 6}));
}

TEST(CsvHelper, ArrayCellSplitting) {
    using game::csv::SpiltArray;
    // Empty text gives no elements at all, not one empty element; that is how an empty cell
    // becomes an empty list.
    EXPECT_TRUE(SpiltArray("").empty());
    EXPECT_EQ(SpiltArray("1,2,3"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(SpiltArray("a\\,b,c"), (std::vector<std::string>{"a,b", "c"}));
    EXPECT_EQ(SpiltArray("a\\\\,b"), (std::vector<std::string>{"a\\\\", "b"}));  // an escaped backslash
    EXPECT_EQ(SpiltArray("a,b\\"), (std::vector<std::string>{"a"}));             // open at the end: dropped
    // An escape character with nothing after it is removed.
    EXPECT_EQ(game::csv::DelESC("a\\", '\\'), "a");
}

TEST(CsvHelper, ConfigurationRecordsBindTheirColumns) {
    // The second record gives both enums as numbers: 3 for Prop and 15 for EventEnum.
    const auto props = CsvHelper::ReadContent<game::PropConfigData>(
        "Prop,EventEnum,Coin,Name,Effects,UnlockLevel\n"
        "Refresh,RefreshProp,100,Null,,3\n"
        "3,15,200,Rocket,\"Fire,Smoke\",5\n",
        "PropConfig");
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].EventEnum, game::EventEnum::RefreshProp);
    EXPECT_EQ(props[1].Prop, PropType::ColumnRemove);
    EXPECT_EQ(props[1].EventEnum, game::EventEnum::ColumnRemoveProp);
    EXPECT_EQ(props[1].Effects, (std::vector<std::string>{"Fire", "Smoke"}));

    const auto animals = CsvHelper::ReadContent<game::AnimalConfigData>("Id,Name,IconId,Color\n0,Udon,1,\"1,0.5,0\"\n", "A");
    EXPECT_EQ(animals.at(0).Color, (std::vector<float>{1.0f, 0.5f, 0.0f}));
}

TEST(CsvHelper, ReadFileNamesThePath) {
    try {
        CsvHelper::ReadFile<Row>("/nonexistent/table.csv");
        // Reached when ReadFile returns without throwing, which would otherwise let the test pass
        // unnoticed.
        FAIL();
    } catch (const CsvError& e) {
        EXPECT_EQ(std::string(e.what()), "/nonexistent/table.csv: cannot be read");
    }
}

// Lines made of the characters that steer the reader (quotes, commas, escapes,
// comments, line ends) must give records or a CsvError, never anything else.
TEST(CsvHelper, MalformedTextsNeverEscapeAsAnythingButCsvError) {
    const std::string alphabet = ",\"\\#\r\n a1.-eT";
    // The fixed seed makes each run produce the same texts, so a failure can be repeated.
    uint64_t state = 12345;
    auto next = [&] {
        // Unsigned overflow wraps, which the generator relies on. The shift keeps the upper 31
        // bits, because the low bits of such a generator repeat after short periods.
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<size_t>(state >> 33);
    };
    int failures = 0;
    for (int round = 0; round < 1500; ++round) {
        // Odd rounds start with a valid title row so that the random characters reach the cell
        // conversion; even rounds leave the title itself to chance.
        std::string text = round % 2 ? "Id,Name,Values,Words,Flag\n" : "";
        const size_t length = next() % 60;
        for (size_t i = 0; i < length; ++i) text += alphabet[next() % alphabet.size()];
        try {
            Read(text);
        } catch (const CsvError&) {
            ++failures;
        }
    }
    // Shows that the generated texts did reach the error paths; with no failures the loop would
    // prove little.
    EXPECT_GT(failures, 0);
}
