#pragma once
// Lines up the active children of its object along one axis: padding inside the
// rectangle, a spacing between children, and an alignment of the row (or column) in the
// free space. Children keep their own sizes unless the group controls the child size
// along an axis, then they take the row's height (or the column's width) and, with
// childForceExpand, share the free length. The interface's layout pass applies it.
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace engine {

class LayoutGroup : public Component {
public:
    // left, right, top, bottom in canvas units
    glm::vec4 padding{0.0f};
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    // Positions the children now.
    void Apply();

protected:
    explicit LayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace engine
