#include <CLI/CLI.hpp>

#include "app/SoundsCommand.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
    CLI::App app{"Critter Bench"};
    int frames = 0;
    bool headless = false;
    app.add_flag("--headless", headless, "Run without window or audio");
    app.add_option("--frames", frames, "Frames to run headless");
    RegisterSoundsCommand(app);
    CLI11_PARSE(app, argc, argv);
    if (!app.get_subcommands().empty()) return 0;
    engine::Engine e;
    for (int i = 0; i < frames; ++i) e.Tick(1.0f / 30.0f);
    return 0;
}
