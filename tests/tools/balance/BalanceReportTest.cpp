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
    for (int p : percents) report.levels.push_back({level++, 100, p, 20.0 + level, 60.0, 90.0});
    return report;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(BalanceReportTest, MissedTargetsNameTheLevelAndTheRule) {
    struct Case {
        std::initializer_list<int> percents;
        std::string missed;  // expected findings, in order
    };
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

    EXPECT_EQ(report.Csv(), "# " + report.command +
                                "\nlevel,runs,wins,winRate,meanPlacements,meanGameSeconds,meanCoins\n"
                                "1,100,100,1.0000,22.00,60.00,90.00\n"
                                "2,100,96,0.9600,23.00,60.00,90.00\n"
                                "3,100,40,0.4000,24.00,60.00,90.00\n");

    const std::string svg = report.Svg();
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    size_t bars = 0;
    for (size_t at = svg.find("fill=\"#7aa6d6\""); at != std::string::npos; at = svg.find("fill=\"#7aa6d6\"", at + 1))
        ++bars;
    EXPECT_EQ(bars, 3u);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
}

TEST(BalanceReportTest, AFolderThatCannotBeMadeIsReported) {
    testing_support::TempDir temp;
    std::ofstream(temp.path() / "file") << "x";
    std::string why;
    EXPECT_FALSE(WithRates({100}).Write(temp.path() / "file" / "out", why));
    EXPECT_NE(why.find("cannot create"), std::string::npos) << why;
}

}  // namespace
