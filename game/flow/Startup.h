#pragma once
// Brings up the asset store before anything is loaded from it: applies the start-up
// switches, lists the assets folder (the store's version list of shipped tables) and
// completes on a later frame, as the store's initialisation is asynchronous. An assets
// folder without any table stops start-up with a message naming the folder.
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace game {

class Startup : public engine::Component {
public:

    bool loggable = false;    // log each asset the store lists
    bool autoUpdate = true;   // shipped assets are read from the folder each run

    engine::Task<> OnStart();
};

}  // namespace game
