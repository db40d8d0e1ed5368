/*
 * Stores position, rotation and scale relative to the parent and works out world values by
 * climbing parent_ on each call, with no cached matrices. World setters convert back through the
 * parent. The tree is recorded in parent_, in children_ and, for objects without a parent, in the
 * scene's roots_. SetParent keeps the three in step and then lets the owner refresh its active
 * state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

float NormalizeDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 359.9995f) d = 0.0f;
    return d;
}

}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Applies Z first, then X, then Y. EulerFromQuat depends on this order.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuat(const glm::quat& qIn) {
    // Inverse of R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]; R(1,2) = -sin(x)
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y;
    float z;
    // Past this limit, an x of about 89.74 degrees, cos(x) is nearly zero and the terms used below
    // fade into rounding noise.
    if (std::abs(sx) < 0.99999f) {
        // Both arguments carry the same factor cos(x), which is positive here and cancels out. As
        // asin keeps x within 90 degrees of zero, an input of (100, 0, 0) reads back as about (80,
        // 180, 180), the same rotation.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold all of the remaining turn into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        // With x at 90 only y - z matters, so (90, 30, 10) reads back as about (90, 20, 0).
        z = 0.0f;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
            NormalizeDegrees(glm::degrees(z))};
}

glm::vec3 Transform::localEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation_ = QuatFromEuler(d); }

// Scale acts first, then rotation, then translation.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    m = glm::scale(m, localScale_);
    return m;
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    // Removes the parent's turn, so that the parent's rotation times the local one gives world
    // again. Normalizing keeps rounding errors from building up.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return EulerFromQuat(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(QuatFromEuler(d)); }

// Multiplies scales axis by axis and ignores rotation, so it is inexact when a turned child sits
// under an uneven scale.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Uses rotation alone, so scale does not change the length.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // no cycles
    const bool wasActive = owner_.activeInHierarchy();
    // The world values must be read before unlinking, as they depend on the old parent chain.
    const glm::vec3 wp = position();
    const glm::quat wr = rotation();
    const glm::vec3 ws = lossyScale();
    // Found through the old root, because a child's own scene_ is null. It is needed again if the
    // object becomes a root.
    Scene* oldScene = owner_.scene();
    if (!parent_ && oldScene) {
        auto& roots = oldScene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), &owner_), roots.end());
    }
    DetachFromParent();
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        owner_.scene_ = nullptr;
    } else if (oldScene) {
        owner_.scene_ = oldScene;
        oldScene->roots_.push_back(&owner_);
    }
    if (worldPositionStays) {
        // The new parent is already linked, so the setters turn the saved world values into local
        // ones. When worldPositionStays is false the local values stay as they are.
        SetPosition(wp);
        SetRotation(wr);
        const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 gives 3. Where the parent's axis is 0, the
        // world value is used to avoid dividing by zero.
        localScale_ = glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y,
                                ps.z != 0 ? ws.z / ps.z : ws.z);
    }
    // Comes last, because the active flags are read from the new parent and hooks should meet the
    // finished links.
    owner_.OnParentChanged(wasActive);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_.RootIndex();
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Taken out first, so index refers to the list without this transform: moving A to 1 in A, B,
    // C gives B, A, C.
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// The huge index is clamped to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// Follows "Body/Arm" one level at a time through direct children. Of several living children with
// the same name only the first is followed, with no second try. An empty path gives this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_) {
            if (c->owner_.IsAlive() && c->owner_.name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// Starts at the parent, so a transform is not a child of itself; SetParent tests that case
// separately.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == ancestor) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

}  // namespace engine
