/*
 * Checks how a balance report judges win rates against its targets and how it renders the same
 * levels as JSON, CSV and SVG. WithRates makes up the level results, so no game is played and the
 * expected numbers can be worked out by hand. The interval test builds its LevelBalance values
 * directly.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "tools/balance/BalanceReport.h"

namespace {

using game::tools::BalanceReport;
using game::tools::LevelBalance;

// Levels 1.. with the given win rates, 100 runs each.
BalanceReport WithRates(std::initializer_list<int> percents) {
    BalanceReport report;
    report.command = "critter-bench balance --levels 1-3 --runs 100 --seed 1 --out x";
    int level = 1;
    for (int p : percents) {
        // Out of 100 runs the percentage is also the number of wins. The means grow with the level
        // so that rows differ: level 3 gives 24.00 and 23.0.
        LevelBalance l{.level = level, .runs = 100, .wins = p, .meanPlacements = 21.0 + level};
        l.medianPlacements = 20.0 + level;
        l.meanGameSeconds = 60.0;
        l.meanCoins = 90.0;
        l.meanTargetsLeftOnLoss = p == 100 ? 0.0 : 1.5;
        report.levels.push_back(l);
        ++level;
    }
    return report;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(BalanceReportTest, MissedTargetsNameTheLevelAndTheRule) {
    struct Case {
        // The list does not own its numbers; they last as long as cases because that array is
        // brace-initialised in place.
        std::initializer_list<int> percents;
        std::string missed;  // expected findings, in order
    };
    // A level is measured against the mean of the two before it: 50 after 100 and 80 gives (100 +
    // 80) / 2 = 90, and 90 - 50 = 40 is over 25. Exactly 95.0% at level 2 passes, and one level
    // can break two rules.
    const Case cases[] = {
        {{100, 95, 96, 80, 65, 80}, ""},
        {{100, 94, 96}, "level 2: won 94.0%, below 95.0% for the first levels\n"},
        {{100, 100, 100, 29}, "level 4: won 29.0%, below 30.0%\n"
                              "level 4: won 29.0%, more than 25 points below the two levels before it (100.0%)\n"},
        {{100, 100, 100, 80, 50}, "level 5: won 50.0%, more than 25 points below the two levels before it (90.0%)\n"},
        {{100, 100, 100, 80, 65}, ""},  // exactly 25 points below is a step, not a wall
    };
    for (const Case& c : cases) EXPECT_EQ(Joined(WithRates(c.percents).MissedTargets()), c.missed);
}

TEST(BalanceReportTest, WritesJsonCsvAndAChartWithOneBarPerLevel) {
    const BalanceReport report = WithRates({100, 96, 40});
    testing_support::TempDir temp;
    std::string why;
    ASSERT_TRUE(report.Write(temp.path() / "out", why)) << why;

    std::ifstream jsonFile(temp.path() / "out" / "balance.json");
    const auto json = nlohmann::json::parse(jsonFile);
    EXPECT_EQ(json["command"], report.command);
    ASSERT_EQ(json["levels"].size(), 3u);
    EXPECT_DOUBLE_EQ(json["levels"][1]["winRate"].get<double>(), 0.96);
    EXPECT_EQ(json["levels"][2]["wins"], 40);
    EXPECT_EQ(json["missedTargets"].size(), 2u) << "level 3 is below 95% and far below levels 1 and 2";

    EXPECT_EQ(json["policy"], "strong");
    EXPECT_DOUBLE_EQ(json["levels"][2]["meanTargetsLeftOnLoss"].get<double>(), 1.5);
    EXPECT_EQ(report.Csv(), "# " + report.command +
                                "\npolicy,level,runs,wins,winRate,winRateLow,winRateHigh,meanPlacements,"
                                "medianPlacements,meanGameSeconds,meanCoins,meanTargetsLeftOnLoss\n"
                                "strong,1,100,100,1.0000,0.9630,1.0000,22.00,21.0,60.00,90.00,0.00\n"
                                "strong,2,100,96,0.9600,0.9016,0.9843,23.00,22.0,60.00,90.00,1.50\n"
                                "strong,3,100,40,0.4000,0.3094,0.4980,24.00,23.0,60.00,90.00,1.50\n");

    const std::string svg = report.Svg();
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    size_t bars = 0;
    // Bars are counted by their fill colour, so a new colour in Svg must be changed here too.
    for (size_t at = svg.find("fill=\"#7aa6d6\""); at != std::string::npos; at = svg.find("fill=\"#7aa6d6\"", at + 1))
        ++bars;
    EXPECT_EQ(bars, 3u);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
}

// Wilson's interval: inside [0, 1], around the rate, narrowing as runs grow.
TEST(BalanceReportTest, TheWinRatesIntervalIsWilsons) {
    struct Case {
        int runs, wins;
        double low, high;
    };
    // With no wins the low end is 0 and the high end is z * z / (n + z * z): 3.8416 / 23.8416 =
    // 0.1611 for z = 1.96. Twenty wins of twenty mirror it: 1 - 0.1611 = 0.8389.
    for (const Case& c : {Case{10, 5, 0.2366, 0.7634}, Case{200, 170, 0.7939, 0.8929}, Case{20, 0, 0.0, 0.1611},
                          Case{20, 20, 0.8389, 1.0}}) {
        const auto [low, high] = LevelBalance{.level = 1, .runs = c.runs, .wins = c.wins}.WinInterval();
        EXPECT_NEAR(low, c.low, 1e-4) << c.wins << "/" << c.runs;
        EXPECT_NEAR(high, c.high, 1e-4) << c.wins << "/" << c.runs;
    }
}

TEST(BalanceReportTest, AFolderThatCannotBeMadeIsReported) {
    testing_support::TempDir temp;
    // The temporary stream closes at the end of the statement, leaving a plain file where Write
    // needs a parent folder.
    std::ofstream(temp.path() / "file") << "x";
    std::string why;
    EXPECT_FALSE(WithRates({100}).Write(temp.path() / "file" / "out", why));
    EXPECT_NE(why.find("cannot create"), std::string::npos) << why;
}

}  // namespace
