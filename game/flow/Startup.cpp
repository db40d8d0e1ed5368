/*
 * Checks that the asset store lists at least one table before start-up goes on, then lets a frame
 * pass.
 */
#include "game/flow/Startup.h"

#include <stdexcept>

#include "engine/assets/AssetRegistry.h"
#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

engine::Task<> Startup::OnStart() {
    engine::AssetRegistry& assets = engine::Engine::Get().assets();
    if (autoUpdate) assets.SetAssetsDir(assets.assetsDir());  // list the folder afresh
    const std::vector<std::string> addresses = assets.TextAddresses();
    // Tested before the wait below, so an empty folder fails without spending a frame, and the
    // exception reaches whoever awaits this task.
    if (addresses.empty())
        throw std::runtime_error("the assets folder " + assets.assetsDir().string() +
                                 " holds no tables (set CB_ASSETS_DIR to the game's assets folder)");
    if (loggable)
        for (const std::string& address : addresses) engine::log::Info("asset {}", address);
    co_await engine::NextFrame();
}

}  // namespace game
