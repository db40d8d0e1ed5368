#pragma once
// BalanceReport: what the balancing bot measured per level, the campaign's difficulty
// targets, and the report files (JSON, CSV and an SVG chart of win rate and placements).
//
// Targets of the shipped campaign: the first three levels are won in at least 95% of the
// runs, every level in at least 30%, and no level's win rate falls more than 25 points
// below the mean of the two levels before it (hard levels are steps, not walls).
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace game::tools {

// One level's runs.
struct LevelBalance {
    int level = 0;
    int runs = 0;
    int wins = 0;
    double meanPlacements = 0.0;  // over all runs
    double medianPlacements = 0.0;
    double meanGameSeconds = 0.0;
    double meanCoins = 0.0;
    // How close the losses came: the targets left at the end, over the lost runs (0 when
    // every run was won).
    double meanTargetsLeftOnLoss = 0.0;

    double WinRate() const { return runs > 0 ? static_cast<double>(wins) / runs : 0.0; }
    // The win rate's 95% interval (Wilson's), as fractions.
    std::pair<double, double> WinInterval() const;
};

class BalanceReport {
public:
    static constexpr double kFirstLevelsWinRate = 0.95;  // levels 1 to 3
    static constexpr int kFirstLevels = 3;
    static constexpr double kEveryLevelWinRate = 0.30;
    static constexpr double kLargestDrop = 0.25;  // below the mean of the two levels before

    std::string command;               // how the report was made, written into it
    std::string policy = "strong";     // the player measured (BotPolicy's name)
    std::vector<LevelBalance> levels;  // ascending level order

    // One line per missed target; empty when the campaign meets them all.
    std::vector<std::string> MissedTargets() const;

    std::string Json() const;
    std::string Csv() const;
    std::string Svg() const;
    // balance.json, balance.csv and balance.svg in `dir` (created when missing); false
    // with `why` set when a file cannot be written.
    bool Write(const std::filesystem::path& dir, std::string& why) const;
};

}  // namespace game::tools
