/*
 * Keeps the list of canvases and walks the object trees below the active root ones, for layout,
 * for drawing order and for raycasts. Roots are visited by ascending sort order, and within a tree
 * a parent comes before its children and siblings in child order. Raycasts collect hits in that
 * same order and reverse it, so the last visited graphic is the topmost.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem() : events_(std::make_unique<EventSystem>(*this)) {}
UiSystem::~UiSystem() = default;

void UiSystem::Register(Canvas* canvas) {
    // A canvas registered twice would otherwise be laid out and visited twice.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UiSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (c->IsAlive() && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // Stable, so canvases with equal sort order keep their registration order and do not swap
    // between calls.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return roots;
}

namespace {

// `area` is the rectangle t's parent lays t out in. Each element's rectangle is worked
// out once and handed down, rather than every element climbing to its canvas again;
// below its root canvas no element is a root canvas.
void LayoutTree(Transform& t, const UiRect& area, bool isRoot) {
    GameObject& g = t.gameObject();
    if (!g.IsAlive() || !g.activeSelf()) return;
    std::vector<LayoutGroup*> groups;
    g.GetComponents(groups);
    // Groups run before the descent because they rewrite the children's anchors, sizes and
    // offsets, which the recursion then reads.
    for (LayoutGroup* lg : groups)
        if (lg->enabled()) lg->Apply();
    // Children of an object without a RectTransform get the screen's area, matching
    // RectTransform::ParentArea.
    UiRect childArea{glm::vec2(0.0f), glm::vec2(Screen::width(), Screen::height())};
    if (auto* r = g.GetComponent<RectTransform>()) {
        if (isRoot) {
            r->SyncTransform();
            childArea = r->rect();
        } else {
            childArea = r->SyncTransformIn(area);
        }
    }
    for (Transform* child : t.children()) LayoutTree(*child, childArea, false);
}

template <class F>
void VisitGraphics(Transform& t, bool blocked, F& f) {
    GameObject& g = t.gameObject();
    if (!g.IsAlive() || !g.activeSelf()) return;
    std::vector<Graphic*> graphics;
    g.GetComponents(graphics);
    for (Graphic* gr : graphics)
        if (gr->enabled()) f(*gr, blocked);
    for (Transform* child : t.children()) {
        bool childBlocked = blocked;
        // Once set, the flag holds for the whole subtree without further lookups. Blocked graphics
        // are still visited, since ForEachGraphic ignores the flag.
        if (!blocked && !CanvasGroup::BlocksRaycastsAt(child->gameObject())) childBlocked = true;
        VisitGraphics(*child, childBlocked, f);
    }
}

}  // namespace

void UiSystem::UpdateLayout() {
    // The empty area is never read, because a root takes its size from its canvas.
    for (Canvas* c : RootCanvases()) LayoutTree(c->transform(), UiRect{}, true);
}

void UiSystem::ForEachGraphic(const std::function<void(Graphic&)>& fn) const {
    auto visit = [&](Graphic& g, bool) { fn(g); };
    for (Canvas* c : RootCanvases()) VisitGraphics(c->transform(), false, visit);
}

std::vector<Graphic*> UiSystem::RaycastAll(glm::vec2 screen) const {
    std::vector<Graphic*> hits;  // back to front while collecting
    auto visit = [&](Graphic& g, bool blocked) {
        if (!blocked && g.raycastTarget() && g.Raycast(screen)) hits.push_back(&g);
    };
    for (Canvas* c : RootCanvases())
        VisitGraphics(c->transform(), !CanvasGroup::BlocksRaycastsAt(c->gameObject()), visit);
    std::reverse(hits.begin(), hits.end());
    return hits;
}

}  // namespace engine
