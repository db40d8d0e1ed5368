// libFuzzer harness for the save-file reader: any bytes as the save file's text must
// give a record or be refused. A record it gives, repaired or not, must survive being
// written and read again unchanged and without another repair, or a save and a restart
// would lose what the player had (or warn about the same member at every start).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/UserDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::UserData fallback = game::UserData::FirstStart("English");
    std::vector<std::string> repairs;
    const auto record = game::UserDataJson::Read(text, fallback, &repairs);
    if (!record) return 0;
    const std::string written = game::UserDataJson::Write(*record);
    std::vector<std::string> again;
    const auto reread = game::UserDataJson::Read(written, fallback, &again);
    if (!reread || !(*reread == *record) || !again.empty()) {
        std::fprintf(stderr, "a record read from the input does not survive a save: %s%s%s\n", written.c_str(),
                     again.empty() ? "" : "; repaired again: ", again.empty() ? "" : again.front().c_str());
        std::abort();
    }
    return 0;
}
