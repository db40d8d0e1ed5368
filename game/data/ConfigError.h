#pragma once
// A configuration table that cannot be used: missing, unreadable or holding a value the
// game cannot play with. The message names the table (its address) and, where there
// is one, the line.
#include <stdexcept>

namespace game {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game
