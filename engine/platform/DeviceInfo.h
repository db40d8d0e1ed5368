#pragma once
// What the game knows about the machine it runs on: its hardware, for choosing a
// quality level, and the languages its user prefers, for choosing the game's language.
// Processor count and system memory come from the operating system. The graphics
// vendor and graphics memory come from the kernel's DRM devices where it exposes them
// (PCI vendor id; VRAM size on drivers that report it); the window backend may refine
// them from the OpenGL context (SetGraphics).
//
// The preferred languages come from SDL, which asks each system in its own way (the
// Android settings, LANG and LANGUAGE on Linux), most preferred first, each as a
// language code with its region when known ("zh_CN", "en_US", "fr").
//
// Fallbacks when a value is unknown (headless machines, containers):
//   graphicsVendorId 0, graphicsVendor "", graphicsMemoryMB 0,
//   processorCount 1, systemMemoryMB 0, no preferred languages.
#include <string>
#include <vector>

namespace engine {

class DeviceInfo {
public:
    static constexpr int kIntelVendorId = 0x8086;

    // Reads the values of this machine.
    static DeviceInfo Detect();

    int graphicsVendorId() const { return graphicsVendorId_; }
    const std::string& graphicsVendor() const { return graphicsVendor_; }
    int graphicsMemoryMB() const { return graphicsMemoryMB_; }
    int processorCount() const { return processorCount_; }
    int systemMemoryMB() const { return systemMemoryMB_; }
    const std::vector<std::string>& preferredLocales() const { return preferredLocales_; }

    void SetGraphics(int vendorId, std::string vendor, int memoryMB);
    void SetProcessorCount(int n) { processorCount_ = n; }
    void SetSystemMemoryMB(int mb) { systemMemoryMB_ = mb; }
    void SetPreferredLocales(std::vector<std::string> locales) { preferredLocales_ = std::move(locales); }

private:
    int graphicsVendorId_ = 0;
    std::string graphicsVendor_;
    int graphicsMemoryMB_ = 0;
    int processorCount_ = 1;
    int systemMemoryMB_ = 0;
    std::vector<std::string> preferredLocales_;
};

}  // namespace engine
