#pragma once
// A Java bridge for tests: the classes it knows are listed by full name, every call is
// recorded (class, method, arguments, result type), and answers are scripted per
// method; a method listed as failing answers nothing (a Java exception).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/IJavaBridge.h"

namespace testing_support {

class FakeJavaBridge final : public engine::IJavaBridge {
public:
    struct Call {
        std::string cls;
        std::string method;
        std::vector<engine::JavaValue> args;
        engine::JavaType returns;
    };

    std::set<std::string> classes;
    std::map<std::string, engine::JavaValue> answers;  // by method name
    std::set<std::string> failing;
    std::vector<std::string> lookups;
    std::vector<Call> calls;
    bool debugOutput = true;

    void SetDebugOutput(bool on) override { debugOutput = on; }
    std::optional<engine::JavaClass> FindClass(std::string_view name) override {
        lookups.emplace_back(name);
        if (!classes.count(std::string(name))) return std::nullopt;
        names_.emplace_back(name);
        return engine::JavaClass{names_.size()};
    }
    std::optional<engine::JavaValue> CallStatic(engine::JavaClass cls, std::string_view method,
                                                std::span<const engine::JavaValue> args,
                                                engine::JavaType returns) override {
        calls.push_back({names_.at(cls.id - 1), std::string(method), {args.begin(), args.end()}, returns});
        if (failing.count(std::string(method))) return std::nullopt;
        if (auto it = answers.find(std::string(method)); it != answers.end()) return it->second;
        return engine::JavaValue{};
    }

private:
    std::vector<std::string> names_;
};

}  // namespace testing_support
