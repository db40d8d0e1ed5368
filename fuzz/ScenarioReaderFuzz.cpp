// libFuzzer harness for the scenario reader: any bytes as a scenario file must give a
// scenario or a ScenarioError, never a crash, a hang or another exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/scenario/Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)game::tools::ReadScenario(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const game::tools::ScenarioError&) {
        // a refused scenario is a fine outcome
    }
    return 0;
}
