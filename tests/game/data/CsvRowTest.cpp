/*
 * Checks the row-level reader and writer and the loader that turns a file into text. CsvFileWriter
 * and CsvFileReader share CsvRow, which carries both the cells and the line they form, and one
 * test sends rows through a stream and back. The loader works on raw bytes, so its test writes
 * small files with chosen line ends and byte order marks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "game/data/CsvFileReader.h"
#include "game/data/CsvFileWriter.h"
#include "game/data/CsvLoader.h"

using game::CsvFileReader;
using game::CsvFileWriter;
using game::CsvRow;

TEST(CsvRow, WriterQuotesOnlyWhatNeedsIt) {
    // The line text starts empty and is built by FormatRow from the cells; the last, empty cell
    // leaves a trailing comma.
    CsvRow row{{"plain", "a,b", "say \"hi\"", "two words", ""}, ""};
    CsvFileWriter::FormatRow(row);
    EXPECT_EQ(row.LineText, "plain,\"a,b\",\"say \"\"hi\"\"\",two words,");
}

TEST(CsvRow, ReaderCellSyntax) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"a,b", {"a", "b"}},
        {"a,", {"a"}},                          // a final comma starts no cell
        {"a,,b", {"a", "", "b"}},
        {"\"a,b\",c", {"a,b", "c"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"\"a\"junk,b", {"a", "b"}},           // after the closing quote: dropped
        {"\"never closed", {"never closed"}},
        {"x\"y", {"x\"y"}},
    };
    for (const auto& [line, cells] : cases) EXPECT_EQ(CsvFileReader::SplitRow(line), cells) << line;
}

TEST(CsvRow, WrittenRowsReadBack) {
    std::stringstream stream;
    CsvFileWriter writer(stream);
    CsvRow a{{"1", "a,b", "q\"q"}, ""};
    CsvRow b{{"2", "x", "y"}, ""};
    writer.WriteRow(a);
    writer.WriteRow(b);
    CsvFileReader reader(stream);
    // The row starts with old cells and one too many, so the comparison fails if ReadRow appends
    // or leaves the fourth cell behind.
    CsvRow row{{"old", "old", "old", "surplus"}, ""};
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(row.cells, a.cells);
    ASSERT_TRUE(reader.ReadRow(row));
    EXPECT_EQ(row.cells, b.cells);
    EXPECT_EQ(row.LineText, "2,x,y");
    EXPECT_FALSE(reader.ReadRow(row));
}

TEST(CsvLoader, FileLoaderJoinsLinesAndDecodesByteOrderMarks) {
    testing_support::TempDir dir;
    auto write = [&](const char* name, const std::string& bytes) {
        // Binary mode keeps the line ends as given, and the temporary stream closes at the end of
        // the statement, before the loader opens the file.
        std::ofstream(dir.path() / name, std::ios::binary) << bytes;
        return (dir.path() / name).string();
    };
    game::FileCsvLoader loader;
    EXPECT_EQ(loader.LoadTable(write("mixed.csv", "a,b\r\nc\rd\n\ne\n")), "a,b\nc\nd\n\ne");
    // An empty file is still a table, with empty text; a missing file or a directory gives
    // nullopt.
    EXPECT_EQ(loader.LoadTable(write("empty.csv", "")), "");
    EXPECT_EQ(loader.LoadTable(write("bom8.csv", "\xEF\xBB\xBFId\n1")), "Id\n1");
    // The explicit length of 10 keeps the zero bytes. In little-endian order 2B 73 is U+732B,
    // which comes out as UTF-8.
    EXPECT_EQ(loader.LoadTable(write("bom16.csv", std::string("\xFF\xFEI\0d\0\n\0\x2B\x73", 10))), "Id\n猫");
    EXPECT_EQ(loader.LoadTable(write("bom16be.csv", std::string("\xFE\xFF\0I\0d", 6))), "Id");
    EXPECT_EQ(loader.LoadTable((dir.path() / "absent.csv").string()), std::nullopt);
    EXPECT_EQ(loader.LoadTable(dir.path().string()), std::nullopt);
}
