#pragma once
// The machine-facing services of one engine: its folders, preferences, device
// information, Java bridge and haptics. Created with folders resolved from the
// environment; the command line re-points them with SetPaths before anything is read.
#include <memory>

#include "engine/platform/DeviceInfo.h"
#include "engine/platform/IHaptics.h"
#include "engine/platform/IJavaBridge.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"

namespace engine {

class Platform {
public:
    Platform();

    Paths& paths() { return paths_; }
    // Uses new folders; preferences are read again from the new config folder.
    void SetPaths(Paths paths);

    // The application's identifier (the Android package name) and version name.
    static constexpr const char* kApplicationId = "com.critterbench.game";
    static constexpr const char* kApplicationVersion = CB_VERSION;
    // Whether this build runs inside an Android application.
    static constexpr bool kRunsOnAndroid =
#ifdef __ANDROID__
        true;
#else
        false;
#endif

    Preferences& prefs() { return *prefs_; }
    DeviceInfo& device() { return device_; }
    IJavaBridge& javaBridge() { return *javaBridge_; }
    IHaptics& haptics() { return *haptics_; }
    void SetJavaBridge(std::unique_ptr<IJavaBridge> bridge);
    void SetHaptics(std::unique_ptr<IHaptics> haptics);

private:
    Paths paths_;
    std::unique_ptr<Preferences> prefs_;
    DeviceInfo device_;
    std::unique_ptr<IJavaBridge> javaBridge_;
    std::unique_ptr<IHaptics> haptics_;
};

}  // namespace engine
