/*
 * Answers each class lookup and static call with an empty optional, whatever the arguments,
 * keeping no state.
 */
#include "engine/platform/DesktopJavaBridge.h"

namespace engine {

std::optional<JavaClass> DesktopJavaBridge::FindClass(std::string_view) { return std::nullopt; }

std::optional<JavaValue> DesktopJavaBridge::CallStatic(JavaClass, std::string_view, std::span<const JavaValue>, JavaType) {
    return std::nullopt;
}

}  // namespace engine
