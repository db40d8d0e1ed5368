#pragma once
// Picks the graphics quality for the device from the engine's device information:
// Intel graphics or fewer than 5 processors are Low; otherwise graphics and physical
// memory decide (High needs 6000 MB of graphics and 8000 MB of physical memory). The
// engine's quality level is the performance level + 1.
#include "engine/platform/DeviceInfo.h"

namespace game {

enum class DevicePerformanceLevel { Low = 0, Mid = 1, High = 2 };
enum class QualityLevel { Low = 0, Mid = 1, High = 2 };

class DevicePerformanceUtil {
public:
    static DevicePerformanceLevel GetDevicePerformanceLevel();
    static DevicePerformanceLevel GetDevicePerformanceLevel(const engine::DeviceInfo& device);
    static void ModifySettingsBasedOnPerformance();
    // Sets the quality level to the argument matching the device's level.
    static void ModifySettingsBasedOnPerformance(int lowQuality, int midQuality, int highQuality);
    static void SetQualitySettings(QualityLevel quality);
};

}  // namespace game
