/*
 * Fills a DeviceInfo from the running system: processor count and memory through sysconf, the
 * graphics card from sysfs, and the locales from SDL. The probes do not depend on each other, and
 * one that finds nothing is passed over without an error.
 */
#include "engine/platform/DeviceInfo.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include <SDL.h>

namespace engine {

namespace {

std::string VendorName(int id) {
    switch (id) {
        case 0x8086: return "Intel";
        case 0x1002: return "AMD";
        case 0x10de: return "NVIDIA";
        case 0x1af4: return "virtio";
        case 0x15ad: return "VMware";
        default: return "";
    }
}

// First DRM card with a PCI vendor id; its VRAM size when the driver reports one.
void DetectGraphics(DeviceInfo& info) {
    std::error_code ec;
    std::filesystem::directory_iterator it("/sys/class/drm", ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // "card0" passes; "card0-HDMI-A-1" and "renderD128" do not.
        if (name.rfind("card", 0) != 0 || name.find('-') != std::string::npos) continue;  // skip connectors
        std::ifstream vendorFile(it->path() / "device" / "vendor");
        std::string hex;
        if (!(vendorFile >> hex)) continue;
        int id = 0;
        try {
            // Base 16 accepts the "0x" prefix, so "0x8086" gives 32902; text that is no number
            // throws and the card is skipped.
            id = std::stoi(hex, nullptr, 16);
        } catch (const std::exception&) {
            continue;
        }
        long long vram = 0;
        std::ifstream vramFile(it->path() / "device" / "mem_info_vram_total");
        // If the file is missing the read fails and vram stays 0.
        vramFile >> vram;
        // Bytes become whole megabytes: 8589934592 gives 8192. An id without a known name is still
        // stored.
        info.SetGraphics(id, VendorName(id), static_cast<int>(vram / (1024 * 1024)));
        return;
    }
}

std::vector<std::string> DetectLocales() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();  // null when the system names none
    // The list ends at an entry with a null language; a null list skips the loop.
    for (const SDL_Locale* l = locales; l && l->language; ++l)
        out.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    // The strings were copied into `out`, so the list can go.
    SDL_free(locales);
    return out;
}

}  // namespace

void DeviceInfo::SetGraphics(int vendorId, std::string vendor, int memoryMB) {
    graphicsVendorId_ = vendorId;
    graphicsVendor_ = std::move(vendor);
    graphicsMemoryMB_ = memoryMB < 0 ? 0 : memoryMB;
}

DeviceInfo DeviceInfo::Detect() {
    DeviceInfo info;
    const long cpus = ::sysconf(_SC_NPROCESSORS_ONLN);
    // sysconf returns -1 when it has no answer, and the field then keeps its initial value.
    if (cpus > 0) info.processorCount_ = static_cast<int>(cpus);
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    // 4194304 pages of 4096 bytes make 16384 MB; the product is taken in 64 bits so it does not
    // overflow.
    if (pages > 0 && pageSize > 0)
        info.systemMemoryMB_ = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    DetectGraphics(info);
    info.preferredLocales_ = DetectLocales();
    return info;
}

}  // namespace engine
