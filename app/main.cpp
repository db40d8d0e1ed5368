// critter-bench: the game, and its tools as subcommands.
//
// A tool lives in its own file and adds its subcommand from a
// `void RegisterXxxCommand(CLI::App&)` called below. Its callback runs after parsing,
// reads the shared options from app::Options(), and signals a non-zero exit by throwing
// CLI::RuntimeError(code).
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "app/CommonOptions.h"
#include "app/GameRun.h"
#include "app/SoundsCommand.h"
#include "app/TableCommand.h"
#include "tools/ReplayCommand.h"
#include "tools/ScenarioCommand.h"
#include "tools/SoakCommand.h"
#include "tools/BalanceCommand.h"
#include "tools/BotCommand.h"
#include "tools/CheckDataCommand.h"
#ifdef CB_HAVE_WINDOW
#include "app/ScreenshotCommand.h"
#endif

int main(int argc, char** argv) {
    CLI::App cli{"Critter Bench: a sorting puzzle", "critter-bench"};
    app::AddCommonOptions(cli, app::Options());
    cli.set_version_flag("--version", "critter-bench " CB_VERSION);
    RegisterSoundsCommand(cli);
    RegisterTableCommand(cli);
    RegisterScenarioCommand(cli);
    RegisterReplayCommand(cli);
    RegisterSoakCommand(cli);
    RegisterBotCommand(cli);
    RegisterBalanceCommand(cli);
    RegisterCheckDataCommand(cli);
#ifdef CB_HAVE_WINDOW
    RegisterScreenshotCommand(cli);
#endif

    try {
        cli.parse(argc, argv);
    } catch (const CLI::Success& e) {  // --help, --version
        return cli.exit(e);
    } catch (const CLI::RuntimeError& e) {  // a tool failed and said so already
        return e.get_exit_code();
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "critter-bench: %s (see --help)\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        // The last line of defence: whatever a tool did not foresee ends in one line, not
        // an abort.
        std::string line = e.what();
        for (char& c : line)
            if (c == '\n' || c == '\r') c = ' ';
        std::fprintf(stderr, "critter-bench: %s\n", line.c_str());
        return 1;
    }
    if (!cli.get_subcommands().empty()) return 0;  // a tool ran
    return app::RunGame(app::Options());
}
