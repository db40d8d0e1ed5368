/*
 * Keeps the one platform instance in a function-local static that owns it, so a reference taken
 * from API() is valid only until SetAPI replaces the instance.
 */
#include "game/platform/PlatformAPI.h"

#include "game/platform/AndroidAPI.h"

namespace game {

namespace {
std::unique_ptr<IPlatformAPI>& Slot() {
    static std::unique_ptr<IPlatformAPI> api;
    return api;
}
}  // namespace

std::string PlatformAPI::BuildNo;

IPlatformAPI& PlatformAPI::API() {
    if (!Slot()) Slot() = Initialize();
    return *Slot();
}

void PlatformAPI::SetAPI(std::unique_ptr<IPlatformAPI> api) { Slot() = std::move(api); }

std::unique_ptr<IPlatformAPI> PlatformAPI::Initialize() { return std::make_unique<AndroidAPI>(); }

}  // namespace game
