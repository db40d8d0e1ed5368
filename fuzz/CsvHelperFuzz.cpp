// libFuzzer harness for the table reader: any text must give records or a CsvError,
// never a crash, a hang, an out-of-bounds read or another exception.
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCB_BUILD_FUZZ=ON
//   cmake --build build-fuzz --target fuzz_csv && build-fuzz/fuzz_csv -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/data/AnimalConfigData.h"
#include "game/data/CsvHelper.h"
#include "game/data/LevelConfigData.h"
#include "game/data/PropConfigData.h"
#include "game/data/StuffConfigData.h"

namespace {

template <class T>
void Read(std::string_view text) {
    try {
        (void)game::CsvHelper::ReadContent<T>(text, "fuzz");
    } catch (const game::CsvError&) {
        // a refused table is a fine outcome
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the record type, so every converter and array field is reached.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: Read<game::LevelConfigData>(text); break;
        case 1: Read<game::AnimalConfigData>(text); break;
        case 2: Read<game::PropConfigData>(text); break;
        default: Read<game::StuffConfigData>(text); break;
    }
    return 0;
}
