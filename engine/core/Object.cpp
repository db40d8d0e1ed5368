/*
 * Numbers objects and marks their shared life tokens dead.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
// Starts above 0, which audio channels use for nobody.
int g_nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<LifeToken>()), instanceId_(g_nextInstanceId++) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
