#pragma once
// How the screens write a coin count: 10000 and more as thousands with a K (12345 is
// "12K"), anything smaller in full.
#include <string>

namespace game {

struct CoinText {
    static std::string Format(int coins);
};

}  // namespace game
