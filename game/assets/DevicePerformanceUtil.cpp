/*
 * Rates the device from its hardware figures and turns the rating into an engine quality level.
 * The rating is worked out anew on each call, and the settings methods pass their result straight
 * to the engine, so no state is kept here.
 */
#include "game/assets/DevicePerformanceUtil.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

namespace game {

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel() {
    return GetDevicePerformanceLevel(engine::Engine::Get().platform().device());
}

DevicePerformanceLevel DevicePerformanceUtil::GetDevicePerformanceLevel(const engine::DeviceInfo& device) {
    // The vendor and processor tests come first and overrule memory: 4 processors give Low even
    // with 8000 MB of graphics memory.
    if (device.graphicsVendorId() == engine::DeviceInfo::kIntelVendorId) return DevicePerformanceLevel::Low;
    if (device.processorCount() < 5) return DevicePerformanceLevel::Low;
    const int g = device.graphicsMemoryMB();
    const int m = device.systemMemoryMB();
    // With plenty of graphics memory, system memory alone decides: 8000 MB gives High, 6000 MB
    // gives Mid and 3000 MB gives Low.
    if (g >= 6000) {
        if (m >= 8000) return DevicePerformanceLevel::High;
        if (m >= 4000) return DevicePerformanceLevel::Mid;
        return DevicePerformanceLevel::Low;
    }
    // Below 6000 MB of graphics memory High is out of reach: 4000 MB with 16000 MB of system
    // memory is still Mid.
    if (g < 2000 || m < 4000) return DevicePerformanceLevel::Low;
    return DevicePerformanceLevel::Mid;
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance() {
    engine::Engine::Get().SetQualityLevel(static_cast<int>(GetDevicePerformanceLevel()) + 1, true);
}

void DevicePerformanceUtil::ModifySettingsBasedOnPerformance(int lowQuality, int midQuality, int highQuality) {
    int quality = lowQuality;
    switch (GetDevicePerformanceLevel()) {
        case DevicePerformanceLevel::Low: quality = lowQuality; break;
        case DevicePerformanceLevel::Mid: quality = midQuality; break;
        case DevicePerformanceLevel::High: quality = highQuality; break;
    }
    engine::Engine::Get().SetQualityLevel(quality, true);
}

void DevicePerformanceUtil::SetQualitySettings(QualityLevel quality) {
    engine::Engine::Get().SetQualityLevel(static_cast<int>(quality) + 1, true);
}

}  // namespace game
