#include "engine/tween/Sequence.h"

#include "engine/core/Engine.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// A sequence that is itself inside another one is frozen: changing its length would
// leave the outer timeline wrong (and nesting the outer one into it would be a cycle).
std::shared_ptr<detail::SequenceCore> AsSequence(const std::shared_ptr<detail::TweenCore>& c) {
    auto seq = std::dynamic_pointer_cast<detail::SequenceCore>(c);
    return seq && !seq->nested ? seq : nullptr;
}
}  // namespace

Sequence& Sequence::Insert(double at, const Tween& tween) {
    auto seq = AsSequence(Lock());
    auto child = tween.Lock();
    if (seq && child && !child->nested && !child->Finished()) {
        Engine::Get().tweens().Release(child);
        seq->Insert(at, child);
    }
    return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto seq = AsSequence(Lock())) return Insert(seq->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    auto seq = AsSequence(Lock());
    auto child = tween.Lock();
    if (seq && child && !child->nested && !child->Finished()) {
        Engine::Get().tweens().Release(child);
        seq->Join(child);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (auto seq = AsSequence(Lock())) seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto seq = AsSequence(Lock())) seq->InsertCallback(seq->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(double at, std::function<void()> callback) {
    if (auto seq = AsSequence(Lock())) seq->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
