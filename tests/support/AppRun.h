#pragma once
// Runs the game's executable as a shell would, for the tests of its command line.
#include <filesystem>
#include <string>

namespace testing_support {

struct AppOutcome {
    int exitCode = -1;  // -1 when it did not exit by itself
    std::string out;
    std::string err;
};

// `critter-bench ARGS`: ARGS as a shell reads them (quotes and an input redirection
// included), its standard output and its standard error.
AppOutcome RunApp(const std::string& args);

}  // namespace testing_support
