// libFuzzer harness for the save-file reader: any bytes as the save file's text must
// give a record or be refused. A record it gives must survive being written and read
// again unchanged, or a save and a restart would lose what the player had.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "game/data/UserDataJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = game::UserDataJson::Read(text);
    if (!record) return 0;
    const std::string written = game::UserDataJson::Write(*record);
    const auto again = game::UserDataJson::Read(written);
    if (!again || !(*again == *record)) {
        std::fprintf(stderr, "a record read from the input does not survive a save: %s\n", written.c_str());
        std::abort();
    }
    return 0;
}
