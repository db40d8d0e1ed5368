#pragma once
// The saved-file form of UserData: one JSON object on one line, members in record
// order and named as the record's fields. AlreadyPssTime is the shortest text that
// reads back to the same float (".0" added to whole numbers); DateTime is its ISO text.
//
// Reading takes the members in any order and any letter case (the last of two
// same-named members counts) and ignores other members. Each member is read alone, so
// one damaged member never costs the others:
// - missing, or of the wrong type (a text where a number belongs, a number with a
//   fraction where a whole number belongs, 1 for true, a date that does not parse): it
//   takes its value in the fallback record (the first-start record);
// - outside its range (UserData's limits): it is clamped into it;
// and each such repair is told in one line naming the member, its value and the value
// used. HighestLevelReached is younger than the format: a save without it takes its
// CurLevel, as an older save should, and that is no repair.
//
// A text that is not a JSON object gives nothing, with the reason, so the caller can
// keep the file for recovery instead of half-trusting it. So does a text nested deeper
// than kMaxDepth: a record is flat, and the limit keeps the work of reading any text
// proportional to its length.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/UserData.h"

namespace game {

class UserDataJson {
public:
    static constexpr int kMaxDepth = 64;

    static std::string Write(const UserData& data);
    // The record in `text`, repaired member by member from `fallback`; the repairs made,
    // one line each, are added to `repairs`.
    static std::optional<UserData> Read(std::string_view text, const UserData& fallback,
                                        std::vector<std::string>* repairs = nullptr, std::string* why = nullptr);
    // The same with the first-start record (in English) as the fallback.
    static std::optional<UserData> Read(std::string_view text, std::string* why = nullptr);
    // The shortest text of a float that reads back to it, "0.0" style for whole numbers.
    static std::string FloatText(float value);
};

}  // namespace game
