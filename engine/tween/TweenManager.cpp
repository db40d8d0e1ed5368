/*
 * Keeps the running tweens in a list, steps them once per Update and drops those that ended.
 * Update hands each due tween its own clock plus the frame's time, and a completed one goes
 * straight on to Kill. TweenManager::Kill leaves ended tweens in the list until the next Update or
 * KillAll erases them, so the counts test Live rather than use the list's size.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace engine {

namespace {
bool Live(const detail::TweenCore& t) { return !t.Finished() && t.TargetAlive(); }
}  // namespace

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    tween->madeInFrame = engine_.frameCount();
    tweens_.push_back(std::move(tween));
}

void TweenManager::Release(const std::shared_ptr<detail::TweenCore>& tween) {
    std::erase(tweens_, tween);
}

void TweenManager::Update() {
    const int64_t frame = engine_.frameCount();
    const double scaled = engine_.deltaTime();
    const double unscaled = engine_.unscaledDeltaTime();
    // Callbacks may make or kill tweens: walk by index over the tweens that existed
    // when the phase began, holding each one while it runs.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        std::shared_ptr<detail::TweenCore> t = tweens_[i];
        if (!Live(*t) || t->paused || t->madeInFrame >= frame) continue;
        t->GoTo(t->elapsed + (t->unscaled ? unscaled : scaled));
        if (t->completed) t->Kill();
    }
    std::erase_if(tweens_, [](const auto& t) { return !Live(*t); });
}

int TweenManager::Kill(const Object& target, bool complete) {
    const int id = target.InstanceId();
    // Matches are gathered first because callbacks run by the kills may add tweens, which would
    // invalidate iteration over the list.
    std::vector<std::shared_ptr<detail::TweenCore>> matches;
    for (const auto& t : tweens_)
        if (t->targetId == id && !t->Finished()) matches.push_back(t);
    for (auto& t : matches) {
        if (complete)
            t->CompleteAndKill();
        else
            t->Kill();
    }
    return static_cast<int>(matches.size());
}

void TweenManager::KillAll(bool complete) {
    // Tweens added by callbacks are not in this copy, so they survive the call.
    auto all = tweens_;
    for (auto& t : all) {
        if (complete)
            t->CompleteAndKill();
        else
            t->Kill();
    }
    std::erase_if(tweens_, [](const auto& t) { return !Live(*t); });
}

size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return Live(*t); }));
}

size_t TweenManager::endingCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        // An endless tween of zero duration is counted, since its span is just its delay; paused
        // ones count too.
        return Live(*t) && !std::isinf(t->Span());
    }));
}

}  // namespace engine
