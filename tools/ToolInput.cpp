/*
 * Reads a tool's input file whole, up to kMaxInputBytes, and turns a failed read into a
 * ScenarioError naming the file.
 */
#include "tools/ToolInput.h"

#include "tools/scenario/Scenario.h"
#include "engine/platform/FileText.h"

namespace game::tools {

std::string ReadInput(const std::string& file) {
    engine::FileText read = engine::ReadFileText(file, kMaxInputBytes);
    if (!read.ok()) throw tools::ScenarioError(file + ": " + read.problem);
    return std::move(read.text);
}

}  // namespace game::tools
