// libFuzzer harness for the table reader and the checks the configuration runs when it
// loads a table: any text must give records or a CsvError, read leniently or strictly,
// and the records read strictly must go through the catalogue and level checks, never
// a crash, a hang, an out-of-bounds read or another exception.
//   cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCB_BUILD_FUZZ=ON
//   cmake --build build-fuzz --target fuzz_csv && build-fuzz/fuzz_csv -max_total_time=60
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "game/data/AnimalConfigData.h"
#include "game/data/CatalogueCheck.h"
#include "game/data/ConfigTable.h"
#include "game/data/CsvHelper.h"
#include "game/data/LevelCheck.h"
#include "game/data/LevelConfigData.h"
#include "game/data/PropConfigData.h"
#include "game/data/StuffConfigData.h"

namespace {

// The other table of a level when the fuzzed text is one of the two.
constexpr std::string_view kLevel =
    "TargetId,DrinkId,DrinkGroupNum,DrinkNumPerTray,GenerateDoubleTray\n0,0,2,\"2|1\",1\n";
constexpr std::string_view kLayout = "RowID,Col1,Col2,Col3,Col4\n1,Box|1,,LockBox|1,\n";
const std::set<int> kKinds{0, 1, 2, 7};

template <class T>
void Read(std::string_view text) {
    try {
        (void)game::CsvHelper::ReadContent<T>(text, "fuzz");
    } catch (const game::CsvError&) {
        // a refused table is a fine outcome
    }
}

template <class T, class Check>
void ReadAndCheck(std::string_view text, Check check) {
    Read<T>(text);
    try {
        (void)check(game::ConfigTable<T>::Read("fuzz", text));
    } catch (const game::CsvError&) {
        // refused before the check: fine too
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the record type, so every converter, array field and check is reached.
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    using game::ConfigTable;
    switch (data[0] % 4) {
        case 0:
            ReadAndCheck<game::LevelConfigData>(text, [](const ConfigTable<game::LevelConfigData>& level) {
                return game::LevelCheck::Check(level, ConfigTable<game::StuffConfigData>::Read("layout", kLayout),
                                               kKinds);
            });
            break;
        case 1:
            ReadAndCheck<game::AnimalConfigData>(text, game::CatalogueCheck::Animals);
            break;
        case 2:
            ReadAndCheck<game::PropConfigData>(text, game::CatalogueCheck::Props);
            break;
        default:
            ReadAndCheck<game::StuffConfigData>(text, [](const ConfigTable<game::StuffConfigData>& layout) {
                return game::LevelCheck::Check(ConfigTable<game::LevelConfigData>::Read("level", kLevel), layout,
                                               kKinds);
            });
            break;
    }
    return 0;
}
