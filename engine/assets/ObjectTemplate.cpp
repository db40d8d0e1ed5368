/*
 * Runs the stored builder afresh on each Instantiate and keeps no track of the objects made; an
 * empty builder gives null.
 */
#include "engine/assets/ObjectTemplate.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string address, Builder builder)
    : address_(std::move(address)), builder_(std::move(builder)) {}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const { return builder_ ? builder_(parent) : nullptr; }

}  // namespace engine
