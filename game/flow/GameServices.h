#pragma once
// The process-wide services of one run of the game: the configuration, the user data,
// the event bus, the options, the dialog queue and the battle's dialog openers, the
// scene loader's record, the instantiation library, the prop service, the game's flow,
// analytics and the platform bridge. They are reached by name (Instance(), static
// members) from the game's code, and set up by the launch scene's start-up.
//
// Every entry point (the windowed and headless game, the screenshot command, the tools,
// the tests and the benchmarks) holds one GameServices for as long as its engine runs:
// made, it drops whatever a run before it left; gone, it drops this run's, so no run
// inherits another's. Declare it before the engine it serves, so the engine and its
// objects go first.
namespace game {

class GameServices {
public:
    GameServices() { Release(); }
    ~GameServices() { Release(); }
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Drops every service above, and the start-up error with them.
    static void Release();
};

}  // namespace game
