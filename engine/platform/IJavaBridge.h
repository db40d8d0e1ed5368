#pragma once
// The engine's bridge to the Java layer of an Android build: find a class by its name,
// then call one of its static methods with typed arguments and a typed result. On
// desktop there is no Java layer and no class is ever found, so callers take their
// fallbacks; a recording fake can stand in for tests.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A Java class found by FindClass; valid for the bridge that returned it.
struct JavaClass {
    uint64_t id = 0;
};

enum class JavaType { Void, String, Int, Long, Bool, Float, ByteArray };

// An argument or a result. std::monostate is "void" (no value); nullptr is an empty
// (null) Java reference; a byte array holds Java's signed bytes.
using JavaValue = std::variant<std::monostate, std::string, int32_t, int64_t, bool, float, std::vector<int8_t>, std::nullptr_t>;

class IJavaBridge {
public:
    virtual ~IJavaBridge() = default;
    // The bridge's own diagnostic output (JNI call tracing), off in a release.
    virtual void SetDebugOutput(bool on) = 0;
    // The class with this fully qualified name ("com.example.Game"), or nothing.
    virtual std::optional<JavaClass> FindClass(std::string_view name) = 0;
    // Calls a static method; the result holds `returns` (monostate for Void). A call
    // that fails in Java gives nothing.
    virtual std::optional<JavaValue> CallStatic(JavaClass cls, std::string_view method, std::span<const JavaValue> args,
                                                JavaType returns) = 0;
};

}  // namespace engine
