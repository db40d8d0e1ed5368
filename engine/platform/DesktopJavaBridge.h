#pragma once
// The Java bridge of a desktop build: there is no Java layer, so no class is found and
// no call succeeds.
#include "engine/platform/IJavaBridge.h"

namespace engine {

class DesktopJavaBridge final : public IJavaBridge {
public:
    void SetDebugOutput(bool) override {}
    std::optional<JavaClass> FindClass(std::string_view name) override;
    std::optional<JavaValue> CallStatic(JavaClass cls, std::string_view method, std::span<const JavaValue> args,
                                        JavaType returns) override;
};

}  // namespace engine
