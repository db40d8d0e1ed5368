#pragma once
// The saved-file form of UserData: one JSON object on one line, members in record
// order and named as the record's fields. AlreadyPssTime is the shortest text that
// reads back to the same float (".0" added to whole numbers); DateTime is its ISO text.
//
// Reading takes the members in any order and any letter case, ignores other members
// and leaves missing ones at their zero value. A text that is not a JSON object, or a
// member of the wrong type, makes the whole text unreadable: Read gives nothing and
// says why, so the caller can keep the file for recovery instead of half-trusting it.
// So is a text nested deeper than kMaxDepth: a record is flat, and the limit keeps the
// work of reading any text proportional to its length.
#include <optional>
#include <string>
#include <string_view>

#include "game/data/UserData.h"

namespace game {

class UserDataJson {
public:
    static constexpr int kMaxDepth = 64;

    static std::string Write(const UserData& data);
    static std::optional<UserData> Read(std::string_view text, std::string* why = nullptr);
    // The shortest text of a float that reads back to it, "0.0" style for whole numbers.
    static std::string FloatText(float value);
};

}  // namespace game
