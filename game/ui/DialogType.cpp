/*
 * Builds a dialog's names from its runtime type information, falling back to the raw name when
 * demangling fails.
 */
#include "game/ui/DialogType.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace game {

DialogType DialogType::FromTypeInfo(const std::type_info& info) {
    int status = 0;
    // The demangler allocates its result with malloc, so the pointer must release it with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : info.name();
    const size_t cut = full.rfind("::");
    std::string bare = cut == std::string::npos ? full : full.substr(cut + 2);
    return {std::type_index(info), std::move(full), std::move(bare)};
}

}  // namespace game
