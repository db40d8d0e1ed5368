#pragma once
// Where the game gets its IPlatformAPI: API() makes one with Initialize() on first
// read and keeps it; SetAPI replaces it. Making the instance does not run its own
// Initialize(); the launcher calls that at start-up.
#include <memory>
#include <string>

#include "game/platform/IPlatformAPI.h"

namespace game {

class PlatformAPI {
public:
    // Appended to the version name after a "-".
    static std::string BuildNo;

    static IPlatformAPI& API();
    // Null forgets the instance, so the next read makes a fresh one (tests).
    static void SetAPI(std::unique_ptr<IPlatformAPI> api);
    // A new AndroidAPI: the only implementation, which on desktop finds no Java layer
    // and answers with its fallbacks.
    static std::unique_ptr<IPlatformAPI> Initialize();
};

}  // namespace game
