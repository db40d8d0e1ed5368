#pragma once
// The formatting step shared by the game's localised labels: the term's text in the
// current language with the values filled in; on any failure the line "<key>: <reason>"
// is logged as an error and the text is empty.
#include <string>
#include <vector>

namespace game {

std::string LocalizedFormat(const std::string& key, const std::vector<std::string>& values);

}  // namespace game
