/*
 * Runs the game's executable through a shell and collects its exit code and output. Standard
 * output comes through a pipe and standard error through a temporary file, since popen can read
 * just one stream.
 */
#include "support/AppRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace testing_support {

AppOutcome RunApp(const std::string& args) {
    AppOutcome run;
    char errName[] = "/tmp/critter-bench-test-err-XXXXXX";
    // mkstemp creates the file and writes its real name over the X's. The descriptor is closed at
    // once because the shell opens the file by name.
    const int errFile = mkstemp(errName);
    if (errFile < 0) return run;
    close(errFile);
    const std::string command = std::string("'") + CB_APP_PATH + "' " + args + " 2>'" + errName + "'";
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buf[4096];
        // The pipe is drained before pclose waits for the end, otherwise a program with much
        // output would block on a full pipe.
        for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) run.out.append(buf, n);
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream in(errName, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::remove(errName);
    return run;
}

}  // namespace testing_support
