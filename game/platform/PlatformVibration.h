#pragma once
// The game's short vibrations (a tray picked up or let go), through the engine's
// haptics service and only while the player's vibration option is on. Android
// vibrates for a duration; the impact style is for iOS, which has nothing here.
namespace game {

// Impact styles of the haptics service.
enum class ImpactFeedbackStyle { Heavy = 0, Medium = 1, Light = 2, Rigid = 3, Soft = 4 };

class PlatformVibration {
public:
    static void Vibrate(int milliseconds, ImpactFeedbackStyle style);
    static void VibrateAndroid(int milliseconds);
    static void VibrateIOS(ImpactFeedbackStyle style);
};

}  // namespace game
