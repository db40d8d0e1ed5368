/*
 * Turns the measured results of each level into a list of missed difficulty targets and three
 * report files. The levels vector is the shared input: the methods here only read it, so they can
 * be called in any order once it is filled. Write builds the JSON, CSV and SVG texts and puts them
 * on disk; the JSON also carries the list from MissedTargets.
 */
#include "tools/balance/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

namespace game::tools {

namespace {

std::string Percent(double rate) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f%%", rate * 100.0);
    return buf;
}

std::string Fixed(double value, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, value);
    return buf;
}

// Looks a level up by its number, not its place, so the vector may skip levels; null when the
// level was not measured, and MissedTargets then leaves out the comparison with the levels before.
const LevelBalance* Find(const std::vector<LevelBalance>& levels, int level) {
    for (const LevelBalance& l : levels)
        if (l.level == level) return &l;
    return nullptr;
}

}  // namespace

std::pair<double, double> LevelBalance::WinInterval() const {
    // Without runs nothing is known, so the interval is the whole range.
    if (runs <= 0) return {0.0, 1.0};
    constexpr double z = 1.959964;  // the normal quantile of 97.5%
    const double n = runs, p = WinRate(), z2 = z * z;
    // Wilson's interval pulls the centre towards one half, the more so the fewer the runs. For 10
    // wins in 10 runs the centre is 0.861 and the half width 0.139, which gives 0.722 to 1, where
    // the simpler normal interval would have no width at all.
    const double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n)) / (1 + z2 / n);
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::vector<std::string> BalanceReport::MissedTargets() const {
    std::vector<std::string> missed;
    for (const LevelBalance& l : levels) {
        const std::string name = "level " + std::to_string(l.level) + ": won " + Percent(l.WinRate());
        // The checks are independent: a first level won in 20% of its runs misses both this target
        // and the 30% one, and gets a line for each.
        if (l.level <= kFirstLevels && l.WinRate() < kFirstLevelsWinRate)
            missed.push_back(name + ", below " + Percent(kFirstLevelsWinRate) + " for the first levels");
        if (l.WinRate() < kEveryLevelWinRate) missed.push_back(name + ", below " + Percent(kEveryLevelWinRate));
        const LevelBalance* one = Find(levels, l.level - 1);
        const LevelBalance* two = Find(levels, l.level - 2);
        if (one && two) {
            const double before = (one->WinRate() + two->WinRate()) / 2.0;
            // After levels won at 80% and 60% the mean is 70%: 44% is reported, while 45% is
            // exactly 25 points below and passes. The 1e-9 keeps rounding in the subtraction from
            // failing that edge.
            if (before - l.WinRate() > kLargestDrop + 1e-9)
                missed.push_back(name + ", more than " + Fixed(kLargestDrop * 100.0, 0) +
                                 " points below the two levels before it (" + Percent(before) + ")");
        }
    }
    return missed;
}

std::string BalanceReport::Json() const {
    nlohmann::ordered_json out;
    out["command"] = command;
    out["policy"] = policy;
    out["levels"] = nlohmann::ordered_json::array();
    for (const LevelBalance& l : levels) {
        const auto [low, high] = l.WinInterval();
        out["levels"].push_back({{"level", l.level},
                                 {"runs", l.runs},
                                 {"wins", l.wins},
                                 {"winRate", l.WinRate()},
                                 {"winRateLow", low},
                                 {"winRateHigh", high},
                                 {"meanPlacements", l.meanPlacements},
                                 {"medianPlacements", l.medianPlacements},
                                 {"meanGameSeconds", l.meanGameSeconds},
                                 {"meanCoins", l.meanCoins},
                                 {"meanTargetsLeftOnLoss", l.meanTargetsLeftOnLoss}});
    }
    out["missedTargets"] = MissedTargets();
    return out.dump(2) + "\n";
}

std::string BalanceReport::Csv() const {
    // The command goes first as a # line, which a reader has to skip before the column names. The
    // rows below must keep the order of this header.
    std::string out = "# " + command +
                      "\npolicy,level,runs,wins,winRate,winRateLow,winRateHigh,meanPlacements,medianPlacements,"
                      "meanGameSeconds,meanCoins,meanTargetsLeftOnLoss\n";
    for (const LevelBalance& l : levels) {
        const auto [low, high] = l.WinInterval();
        out += policy + "," + std::to_string(l.level) + "," + std::to_string(l.runs) + "," + std::to_string(l.wins) +
               "," + Fixed(l.WinRate(), 4) + "," + Fixed(low, 4) + "," + Fixed(high, 4) + "," +
               Fixed(l.meanPlacements, 2) + "," + Fixed(l.medianPlacements, 1) + "," + Fixed(l.meanGameSeconds, 2) +
               "," + Fixed(l.meanCoins, 2) + "," + Fixed(l.meanTargetsLeftOnLoss, 2) + "\n";
    }
    return out;
}

// Win rate as bars against the left axis (0-100%), mean placements as a line against the
// right axis, and the two win-rate targets as dashed lines.
std::string BalanceReport::Svg() const {
    // 22 units a level, but at least 400: 18 levels still fit the minimum, 40 levels make the plot
    // 880 wide.
    const double left = 60, right = 60, top = 40, bottom = 50, plotW = std::max<double>(400, levels.size() * 22.0),
                 plotH = 300;
    const double width = left + plotW + right, height = top + plotH + bottom;
    double maxPlacements = 1.0;
    for (const LevelBalance& l : levels) maxPlacements = std::max(maxPlacements, l.meanPlacements);
    // Rounded up to a full ten, 37 to 40, and at least 10 because the search starts at 1, so the
    // line's points are never divided by zero.
    maxPlacements = std::ceil(maxPlacements / 10.0) * 10.0;
    const double slot = levels.empty() ? plotW : plotW / levels.size();
    // SVG's y grows downwards, so the fraction is turned over: 0 lies at 340, the foot of the
    // plot, and 1 at 40, its top.
    auto y = [&](double fraction) { return top + plotH * (1.0 - fraction); };

    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fixed(width, 0) + "\" height=\"" +
                    Fixed(height, 0) + "\" font-family=\"sans-serif\" font-size=\"11\">\n";
    s += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    s += "<text x=\"" + Fixed(left, 0) + "\" y=\"20\" font-size=\"13\">Win rate (bars, left) and mean placements "
         "(line, right) per level</text>\n";
    for (int tick = 0; tick <= 4; ++tick) {
        const double f = tick / 4.0;
        s += "<line x1=\"" + Fixed(left, 1) + "\" x2=\"" + Fixed(left + plotW, 1) + "\" y1=\"" + Fixed(y(f), 1) +
             "\" y2=\"" + Fixed(y(f), 1) + "\" stroke=\"#ddd\"/>\n";
        s += "<text x=\"" + Fixed(left - 6, 1) + "\" y=\"" + Fixed(y(f) + 4, 1) + "\" text-anchor=\"end\">" +
             Fixed(f * 100, 0) + "%</text>\n";
        s += "<text x=\"" + Fixed(left + plotW + 6, 1) + "\" y=\"" + Fixed(y(f) + 4, 1) + "\">" +
             Fixed(f * maxPlacements, 0) + "</text>\n";
    }
    // Drawn before the bars, and SVG paints in order, so a bar that reaches past a target covers
    // the dashes there.
    for (double target : {kEveryLevelWinRate, kFirstLevelsWinRate})
        s += "<line x1=\"" + Fixed(left, 1) + "\" x2=\"" + Fixed(left + plotW, 1) + "\" y1=\"" + Fixed(y(target), 1) +
             "\" y2=\"" + Fixed(y(target), 1) + "\" stroke=\"#c33\" stroke-dasharray=\"4 3\"/>\n";
    std::string line;
    for (size_t i = 0; i < levels.size(); ++i) {
        const LevelBalance& l = levels[i];
        const double x = left + slot * i;
        const double barTop = y(l.WinRate());
        s += "<rect x=\"" + Fixed(x + slot * 0.15, 1) + "\" y=\"" + Fixed(barTop, 1) + "\" width=\"" +
             Fixed(slot * 0.7, 1) + "\" height=\"" + Fixed(top + plotH - barTop, 1) + "\" fill=\"#7aa6d6\"/>\n";
        s += "<text x=\"" + Fixed(x + slot / 2, 1) + "\" y=\"" + Fixed(top + plotH + 14, 1) +
             "\" text-anchor=\"middle\">" + std::to_string(l.level) + "</text>\n";
        // Scaled to share the bars' y: with a right axis up to 40, a mean of 20 lies at half
        // height.
        line += (i ? " " : "") + Fixed(x + slot / 2, 1) + "," + Fixed(y(l.meanPlacements / maxPlacements), 1);
    }
    if (!line.empty())
        s += "<polyline points=\"" + line + "\" fill=\"none\" stroke=\"#e08a2c\" stroke-width=\"2\"/>\n";
    s += "<text x=\"" + Fixed(left + plotW / 2, 1) + "\" y=\"" + Fixed(height - 12, 1) +
         "\" text-anchor=\"middle\">level</text>\n</svg>\n";
    return s;
}

bool BalanceReport::Write(const std::filesystem::path& dir, std::string& why) const {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        why = "cannot create " + dir.string() + ": " + ec.message();
        return false;
    }
    // The texts are all built before the first file is opened; a failed write leaves the files
    // before it in place.
    const std::pair<const char*, std::string> files[] = {
        {"balance.json", Json()}, {"balance.csv", Csv()}, {"balance.svg", Svg()}};
    for (const auto& [name, text] : files) {
        std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the test, because buffered text may be written only now and fail here.
        out.close();
        if (!out) {
            why = "cannot write " + (dir / name).string();
            return false;
        }
    }
    return true;
}

}  // namespace game::tools
