/*
 * Builds the default services and swaps them on request. Members are initialized in declaration
 * order, so paths_ must stay declared before prefs_, which takes its file from it.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/DesktopHaptics.h"
#include "engine/platform/DesktopJavaBridge.h"

namespace engine {

Platform::Platform()
    : paths_(Paths::Resolve()),
      prefs_(std::make_unique<Preferences>(paths_.configDir() / Preferences::kFileName)),
      device_(DeviceInfo::Detect()),
      javaBridge_(std::make_unique<DesktopJavaBridge>()),
      haptics_(std::make_unique<DesktopHaptics>()) {}

void Platform::SetPaths(Paths paths) {
    paths_ = std::move(paths);
    // The old object goes with its unsaved changes, and references from an earlier prefs() call
    // dangle.
    prefs_ = std::make_unique<Preferences>(paths_.configDir() / Preferences::kFileName);
}

void Platform::SetJavaBridge(std::unique_ptr<IJavaBridge> bridge) {
    // Null restores the desktop bridge, so javaBridge() has something to dereference.
    javaBridge_ = bridge ? std::move(bridge) : std::make_unique<DesktopJavaBridge>();
}

void Platform::SetHaptics(std::unique_ptr<IHaptics> haptics) {
    haptics_ = haptics ? std::move(haptics) : std::make_unique<DesktopHaptics>();
}

}  // namespace engine
