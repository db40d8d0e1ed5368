/*
 * Feeds small level and layout tables, written as CSV text, to the level checker and compares the
 * findings as text. A sound level must give none; after that, each parameterised case spoils one
 * thing and must give exactly one finding, with its full wording, position and kind. Refusals and
 * warnings are two groups of cases run by the same test body. The helpers add the header lines and
 * file names, so the cases hold data rows only.
 */
#include <gtest/gtest.h>

#include "game/data/LevelCheck.h"

namespace {

using game::ConfigTable;
using game::LevelCheck;
using game::LevelConfigData;
using game::StuffConfigData;
using game::TableFindings;

constexpr const char* kLevelHeader = "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n";
constexpr const char* kLayoutHeader = "RowID,Col1,Col2,Col3,Col4\n";
// Six rows of four empty cells, 24 in all, each of which can take a tray.
constexpr const char* kEmptyBoard = "1,,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,\n";
// One target: round 0 asks for 2 groups of kind 0, each tray holds 2 figures with weight 1, and
// double trays are off. The fillings are quoted because several of them are separated by commas
// within one field.
constexpr const char* kSoundRows = "0,0,2,\"2|1\",0\n";
// Udon, Gigi and the key: the animal catalogue the levels here are checked against.
const std::set<int> kCatalogue{0, 1, 7};

// Gives one line per finding and an empty string for none, so a failed comparison shows each
// finding that came up, in order.
std::string Lines(const TableFindings& findings) {
    std::string out;
    for (const auto& f : findings) out += f.Line() + "\n";
    return out;
}

// The file names given here reappear at the start of the expected lines; changing them breaks the
// cases below.
TableFindings Check(const std::string& rows, const std::string& layout) {
    return LevelCheck::Check(ConfigTable<LevelConfigData>::Read("Level_1.csv", kLevelHeader + rows),
                             ConfigTable<StuffConfigData>::Read("Stuff_1.csv", kLayoutHeader + layout), kCatalogue);
}

// Sits on several limits at once: the weights 0.4 and 0.6 add up to 1, the 2 boxes asked for are
// the 2 in the layout whatever hits they take, and the 1 key group matches the 1 lock box. Round 1
// follows round 0, and its own first row carries its fillings.
TEST(LevelCheckTest, ASoundLevelHasNoFindings) {
    EXPECT_EQ(Lines(Check("0,0,2,\"2|0.4,3|0.6\",1\n0,101,2,,1\n1,1,3,\"3|1\",1\n1,7,1,,1\n",
                          "1,Box|3,LockBox|1,,Box|1\n2,,,,\n3,Grass|1,,,\n4,,,,\n5,,,,\n6,,,,\n")),
              "");
    EXPECT_EQ(Lines(Check("", kEmptyBoard)), "") << "an endless level";
    EXPECT_EQ(Lines(Check(kSoundRows, "")), "") << "a layout without rows is an empty board";
}

// `line` is the whole expected text without the final newline, which the test adds.
struct FindingCase {
    const char* rows;
    const char* layout;
    game::TableFinding::Kind kind;
    const char* line;
};
// GoogleTest finds this by argument lookup and prints the expected line for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.line; }

class LevelCheckFindings : public ::testing::TestWithParam<FindingCase> {};

// Each level is sound but for one field, which gives exactly one finding.
TEST_P(LevelCheckFindings, OneBadFieldGivesOneFinding) {
    const FindingCase& c = GetParam();
    const TableFindings findings = Check(c.rows, c.layout);
    // Compares the complete text, so a second finding fails the case as well. It has to be an
    // ASSERT: with no findings, the access to element 0 below would be out of range.
    ASSERT_EQ(Lines(findings), std::string(c.line) + "\n");
    EXPECT_EQ(findings[0].kind, c.kind);
}

constexpr auto kRefused = game::TableFinding::Kind::Refusal;
constexpr auto kWarned = game::TableFinding::Kind::Warning;
// A single lock box in the corner leaves 23 free cells, enough to keep the warnings about space
// out of the cases that use it.
constexpr const char* kOneLockBox = "1,LockBox|1,,,\n2,,,,\n3,,,,\n4,,,,\n5,,,,\n6,,,,\n";

INSTANTIATE_TEST_SUITE_P(
    Refusals, LevelCheckFindings,
    ::testing::Values(
        FindingCase{
            "0,0,2,\"2|1\",0\n2,1,2,\"2|1\",0\n", kEmptyBoard, kRefused,
            "Level_1.csv: line 3: column TargetId: round 2 without a round 1 before it; rounds are numbered 0, 1, 2 "
            "... without a gap"},
        FindingCase{
            "1,0,2,\"2|1\",0\n", kEmptyBoard, kRefused,
            "Level_1.csv: line 2: column TargetId: round 1 without a round 0 before it; rounds are numbered 0, 1, 2 "
            "... without a gap"},
        FindingCase{"0,0,2,\"2|1\",0\n-1,1,2,,0\n", kEmptyBoard, kRefused,
                    "Level_1.csv: line 3: column TargetId: -1 is below 0; rounds are numbered 0, 1, 2 ..."},
        FindingCase{
            "0,0,2,\"2|1\",0\n0,55,1,,0\n", kEmptyBoard, kRefused,
            "Level_1.csv: line 3: column DrinkId: 55 is neither a kind of the animal catalogue nor an obstacle (Box, "
            "Grass)"},
        FindingCase{"0,3,2,\"2|1\",0\n", kEmptyBoard, kRefused,
                    "Level_1.csv: line 2: column DrinkId: Nicholas (3) is not in the animal catalogue"},
        FindingCase{
            "0,0,2,\"2|1\",0\n0,103,1,,0\n", kOneLockBox, kRefused,
            "Level_1.csv: line 3: column DrinkId: opening a lock box is not counted, so a LockBox target is never "
            "met; ask for Key groups instead"},
        FindingCase{"0,0,0,\"2|1\",0\n", kEmptyBoard, kRefused,
                    "Level_1.csv: line 2: column DrinkGroupNum: 0 groups: a target asks for 1 to 9999"},
        FindingCase{"0,0,10000,\"2|1\",0\n", kEmptyBoard, kRefused,
                    "Level_1.csv: line 2: column DrinkGroupNum: 10000 groups: a target asks for 1 to 9999"},
        FindingCase{
            "0,0,2,\"2-0.5,3|0.5\",0\n", kEmptyBoard, kRefused,
            "Level_1.csv: line 2: column DrinkNumPerTray: \"2-0.5\" is not a count, a bar and a weight (such as "
            "2|0.5)"},
        FindingCase{"0,0,2,\"7|1\",0\n", kEmptyBoard, kRefused,
                    "Level_1.csv: line 2: column DrinkNumPerTray: \"7|1\": a tray holds 1 to 6 figures"},
        FindingCase{"0,0,2,\"0|1\",0\n", kEmptyBoard, kRefused,
                    "Level_1.csv: line 2: column DrinkNumPerTray: \"0|1\": a tray holds 1 to 6 figures"},
        FindingCase{"0,0,2,\"2|0,3|1\",0\n", kEmptyBoard, kRefused,
                    "Level_1.csv: line 2: column DrinkNumPerTray: \"2|0\": a weight is a number above 0"},
        FindingCase{
            "0,0,2,\"2|0.5,3|x\",0\n", kEmptyBoard, kRefused,
            "Level_1.csv: line 2: column DrinkNumPerTray: \"3|x\" is not a count, a bar and a weight (such as 2|0.5)"},
        FindingCase{"0,0,2,\"2|1\",2\n", kEmptyBoard, kRefused,
                    "Level_1.csv: line 2: column GenerateDoubleTray: 2 is neither 0 nor 1"},
        FindingCase{"0,0,2,\"2|1\",0\n0,101,3,,0\n", "1,Box|1,,Box|1,\n", kRefused,
                    "Level_1.csv: line 3: column DrinkGroupNum: asks for 3 of Box (101) but the layout has 2"},
        FindingCase{"0,0,2,\"2|1\",0\n0,7,1,,0\n1,1,1,\"2|1\",0\n1,7,1,,0\n", kOneLockBox, kRefused,
                    "Level_1.csv: line 5: column DrinkGroupNum: asks for 2 Key groups in all but the layout has 1 lock "
                    "boxes (keys go when the last one opens)"},
        FindingCase{
            "0,7,1,\"2|1\",0\n", kOneLockBox, kRefused,
            "Level_1.csv: line 2: column DrinkId: round 0 names no figure kind but the Key, so its trays would hold "
            "nothing else"},
        FindingCase{kSoundRows, "1,,,,\n7,,,,\n", kRefused,
                    "Stuff_1.csv: line 3: column RowID: 7 is off the board (rows 1 to 6)"},
        FindingCase{kSoundRows, "2,,,,\n2,,,,\n", kRefused,
                    "Stuff_1.csv: line 3: column RowID: row 2 is listed twice (first at line 2)"},
        FindingCase{
            kSoundRows, "1,,Crate|1,,\n", kRefused,
            "Stuff_1.csv: line 2: column Col2: \"Crate|1\" is not an obstacle (Box, Grass, LockBox), a bar and a "
            "count"},
        FindingCase{
            kSoundRows, "1,,,Box,\n", kRefused,
            "Stuff_1.csv: line 2: column Col3: \"Box\" is not an obstacle (Box, Grass, LockBox), a bar and a count"},
        FindingCase{
            kSoundRows, "1,Tray|1,,,\n", kRefused,
            "Stuff_1.csv: line 2: column Col1: \"Tray|1\": a layout places obstacles only (Box, Grass, LockBox)"},
        FindingCase{kSoundRows, "1,,,,Grass|0\n", kRefused,
                    "Stuff_1.csv: line 2: column Col4: \"Grass|0\": an obstacle takes 1 hit or more"},
        FindingCase{kSoundRows, "1,Box|4,,,\n", kRefused,
                    "Stuff_1.csv: line 2: column Col1: \"Box|4\": a box takes 1 to 3 hits (it has a look for each)"},
        FindingCase{kSoundRows,
                    "1,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n2,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n"
                    "3,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n4,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n"
                    "5,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n6,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n",
                    kRefused, "Stuff_1.csv: no cell can take a tray: every cell holds a box or a lock box"}));

INSTANTIATE_TEST_SUITE_P(
    Warnings, LevelCheckFindings,
    ::testing::Values(
        FindingCase{
            "0,0,2,\"2|1\",0\n1,1,2,\"2|1\",0\n0,1,1,,0\n", kEmptyBoard, kWarned,
            "Level_1.csv: line 4: column TargetId: warning: round 0 after round 1; keep each round's rows together, "
            "in order"},
        FindingCase{
            "0,0,2,,0\n", kEmptyBoard, kWarned,
            "Level_1.csv: line 2: column DrinkNumPerTray: warning: the first row of round 0 has no tray fillings, "
            "so its trays get three figures"},
        FindingCase{"0,0,2,\"2|0.5,3|0.4\",0\n", kEmptyBoard, kWarned,
                    "Level_1.csv: line 2: column DrinkNumPerTray: warning: the weights add up to 0.9, not 1"},
        FindingCase{
            "0,0,2,\"2|0.5,2|0.5\",0\n", kEmptyBoard, kWarned,
            "Level_1.csv: line 2: column DrinkNumPerTray: warning: the count 2 is listed twice (only the first is "
            "used)"},
        FindingCase{"0,0,2,\"2|1\",0\n0,1,2,\"3|1\",0\n", kEmptyBoard, kWarned,
                    "Level_1.csv: line 3: column DrinkNumPerTray: warning: only the first row of a round is read"},
        FindingCase{
            "0,0,2,\"2|1\",0\n0,0,1,,0\n", kEmptyBoard, kWarned,
            "Level_1.csv: line 3: column DrinkId: warning: round 0 names Udon (0) twice (the later row's count is "
            "asked)"},
        FindingCase{
            "0,0,2,\"2|1\",1\n0,1,2,,0\n", kEmptyBoard, kWarned,
            "Level_1.csv: line 3: column GenerateDoubleTray: warning: differs from the first row (only the first "
            "row is read)"},
        FindingCase{
            "0,0,2,\"2|1\",0\n1,102,1,\"2|1\",0\n", "1,Grass|1,,,\n", kWarned,
            "Level_1.csv: line 3: column DrinkId: warning: Grass (102) after round 0: obstacles broken in earlier "
            "rounds are gone"},
        FindingCase{
            kSoundRows, "1,,Grass|2,,\n", kWarned,
            "Stuff_1.csv: line 2: column Col2: warning: \"Grass|2\": grass and lock boxes go at the first clear; "
            "give them 1"},
        FindingCase{kSoundRows, "1,Box|1,LockBox|1,,\n2,LockBox|1,,,\n", kWarned,
                    "Stuff_1.csv: line 2: column Col1: warning: the box has no neighbouring cell where a tray can be "
                    "cleared"},
        FindingCase{kSoundRows,
                    "1,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n2,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n"
                    "3,LockBox|1,LockBox|1,LockBox|1,LockBox|1\n4,LockBox|1,,,\n",
                    kWarned, "Stuff_1.csv: warning: 11 cells can take a tray; a level needs at least 12"},
        FindingCase{"0,0,2,\"2|1\",1\n",
                    "1,,LockBox|1,,LockBox|1\n2,LockBox|1,,LockBox|1,\n3,,LockBox|1,,LockBox|1\n"
                    "4,LockBox|1,,LockBox|1,\n5,,LockBox|1,,LockBox|1\n6,LockBox|1,,LockBox|1,\n",
                    kWarned,
                    "Stuff_1.csv: warning: double trays are allowed but no column has two free cells above each "
                    "other"}));

}  // namespace
