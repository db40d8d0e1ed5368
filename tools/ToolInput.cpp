#include "tools/ToolInput.h"

#include "content/scenario/Scenario.h"
#include "engine/platform/FileText.h"

namespace game::tools {

std::string ReadInput(const std::string& file) {
    engine::FileText read = engine::ReadFileText(file, kMaxInputBytes);
    if (!read.ok()) throw content::ScenarioError(file + ": " + read.problem);
    return std::move(read.text);
}

}  // namespace game::tools
