/*
 * Combines the bits of the named layers into one mask; an unknown name is logged and skipped, so
 * the remaining names still count.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/Layers.h"

namespace engine {

LayerMask LayerMask::Get(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            log::Warn("LayerMask: no layer is named \"{}\"", name);
            continue;
        }
        mask = mask | Only(layer);
    }
    return mask;
}

}  // namespace engine
