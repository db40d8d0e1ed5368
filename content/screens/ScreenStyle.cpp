/*
 * Draws the interface's icons in code and builds the small widgets the screens are made of. A
 * picture is a list of layers, each a signed distance function with a colour; Paint turns the list
 * into a texture, and Cached wraps that in a sprite and keeps it under a string key, so a picture
 * is painted on first use only. IconLayers supplies the general icons and KindFace the figures and
 * obstacles. In the second half, Panel is the base of the icon image, button, shade and card, and
 * Label the base of the translated label.
 */
#include "content/screens/ScreenStyle.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "content/board/FigureLook.h"
#include "engine/core/GameObject.h"
#include "engine/localization/Localize.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/AnimatedButton.h"

namespace game::content::style {

namespace {

// The shapes below are written in absolute pixels for a 128 square centred on (64, 64). Changing
// this number alone would crop them or leave a margin, not scale them.
constexpr int kIconSize = 128;

// Signed distances (negative inside) of the few shapes the icons are made of, in the
// icon's pixel space with y up.
float Circle(glm::vec2 p, glm::vec2 c, float r) { return glm::length(p - c) - r; }
// half is measured to the outer edge with the rounding included, so radius should not exceed the
// smaller half. The point is turned by -angle, which turns the box itself counter-clockwise for a
// positive angle. With half (7, 20) and radius 4, a point 7 to the right of the centre gives q =
// (4, -16), length 4, and 4 - 4 = 0: exactly on the edge.
float Box(glm::vec2 p, glm::vec2 c, glm::vec2 half, float radius, float angle = 0.0f) {
    glm::vec2 d = p - c;
    const float cs = std::cos(-angle), sn = std::sin(-angle);
    d = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    const glm::vec2 q = glm::abs(d) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
// Clamping h to the ends gives round caps that reach half the width past a and b: from x 28 to 100
// with width 20, the bar covers 18 to 110. The two points must differ, because the projection
// divides by their squared distance.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - width * 0.5f;
}
// A convex polygon given counter-clockwise.
float Convex(glm::vec2 p, const std::vector<glm::vec2>& pts) {
    // The result is the largest distance to any edge's line, with n pointing outwards for the
    // counter-clockwise order. Beyond a corner this is less than the true distance, so growing a
    // polygon by subtracting a constant keeps its corners sharp. The starting value means an empty
    // list counts as inside everywhere.
    float d = -1e9f;
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        const glm::vec2 n = glm::normalize(glm::vec2(b.y - a.y, a.x - b.x));
        d = std::max(d, glm::dot(p - a, n));
    }
    return d;
}

using Field = std::function<float(glm::vec2)>;
// The field returns pixels, which Paint relies on for its one-pixel smoothing; a field scaled
// differently would give blurred or jagged edges. The colour's alpha is straight, not
// premultiplied.
struct Layer {
    Field field;
    glm::vec4 color;
};

// Paints the layers in order, each edge smoothed over about one pixel.
std::shared_ptr<engine::Texture> Paint(const std::string& name, int w, int h, const std::vector<Layer>& layers) {
    auto tex = std::make_shared<engine::Texture>(name, w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Sampling at pixel centres keeps shapes symmetric: in a 128 wide picture, columns 0
            // and 127 lie equally far from x = 64.
            const glm::vec2 p{x + 0.5f, y + 0.5f};
            glm::vec4 out{0.0f};
            for (const Layer& l : layers) {
                // Distance becomes coverage: -0.5 or less is full, 0 is half, 0.5 or more is none.
                const float a = std::clamp(0.5f - l.field(p), 0.0f, 1.0f) * l.color.w;
                // Besides saving work, this keeps outA above zero, as the division below would be
                // 0/0 on a pixel that is still empty.
                if (a <= 0.0f) continue;
                // The new layer goes over what is already there. At half coverage on an opaque
                // pixel, outA is 0.5 + 1 * 0.5 = 1 and the colour is the even mix; on an empty
                // pixel the colour is the layer's own, with no dark fringe from the black start
                // value.
                const float outA = a + out.w * (1.0f - a);
                const glm::vec3 rgb = (glm::vec3(l.color) * a + glm::vec3(out) * out.w * (1.0f - a)) / outA;
                out = glm::vec4(rgb, outA);
            }
            tex->SetPixel(x, y, engine::Rgba8::FromColor(out));
        }
    }
    return tex;
}

const glm::vec4 kOutline{0.36f, 0.22f, 0.16f, 1.0f};

// Layers are listed back to front, so a later entry covers an earlier one.
std::vector<Layer> IconLayers(Icon icon) {
    const glm::vec2 c{64, 64};
    switch (icon) {
        case Icon::Coin:
            // The absolute value of a distance minus half a thickness makes a band: the circle of
            // radius 36 with 4 subtracted becomes a ring from 32 to 40. The discs of 58 and 50
            // leave a darker rim 8 pixels wide.
            return {{[c](glm::vec2 p) { return Circle(p, c, 58); }, {0.86f, 0.56f, 0.12f, 1}},
                    {[c](glm::vec2 p) { return Circle(p, c, 50); }, kGold},
                    {[c](glm::vec2 p) { return std::abs(Circle(p, c, 36)) - 4; }, {0.93f, 0.66f, 0.16f, 1}},
                    {[](glm::vec2 p) { return Box(p, {64, 64}, {7, 20}, 4); }, {0.93f, 0.66f, 0.16f, 1}}};
        case Icon::Heart: {
            auto heart = [](glm::vec2 p) {
                const float lobes = std::min(Circle(p, {42, 78}, 28), Circle(p, {86, 78}, 28));
                return std::min(lobes, Convex(p, {{64, 10}, {111, 66}, {64, 84}, {17, 66}}));
            };
            // Subtracting 4 grows the same shape by about 4 pixels, and the unchanged heart
            // painted over it leaves the difference as a rim.
            return {{[heart](glm::vec2 p) { return heart(p) - 4; }, {0.74f, 0.20f, 0.24f, 1}},
                    {heart, {0.95f, 0.36f, 0.40f, 1}},
                    {[](glm::vec2 p) { return Circle(p, {40, 84}, 9); }, {1, 1, 1, 0.7f}}};
        }
        case Icon::Hammer:  // a mallet: the head lies across the handle, as on the board
            // The handle rises at about 53 degrees, and the head's angle of -0.64 radians (about
            // -37 degrees) sets it square across. The red end caps are moved by (29, -22) and its
            // opposite, which is along that same tilted axis; changing the angle means recomputing
            // those offsets.
            return {{[](glm::vec2 p) { return Segment(p, {28, 16}, {76, 80}, 18); }, {0.66f, 0.42f, 0.24f, 1}},
                    {[](glm::vec2 p) { return Segment(p, {28, 16}, {42, 35}, 22); }, kRed},
                    {[](glm::vec2 p) { return Box(p, {80, 86}, {44, 24}, 8, -0.64f); }, kOutline},
                    {[](glm::vec2 p) { return Box(p, {80, 86}, {38, 18}, 6, -0.64f); }, {0.72f, 0.76f, 0.82f, 1}},
                    {[](glm::vec2 p) { return std::min(Box(p, {80 - 29, 86 + 22}, {7, 19}, 4, -0.64f),
                                                        Box(p, {80 + 29, 86 - 22}, {7, 19}, 4, -0.64f)); }, kRed}};
        case Icon::Rocket: {
            // The body spans x 44 to 84 while the fins run in to 46 and 82, so painting it after
            // them hides the joints.
            auto body = [](glm::vec2 p) {
                return std::min(Box(p, {64, 60}, {20, 34}, 8), Convex(p, {{44, 90}, {84, 90}, {64, 122}}));
            };
            return {{[](glm::vec2 p) { return Convex(p, {{30, 18}, {46, 30}, {46, 62}, {30, 40}}); }, kRed},
                    {[](glm::vec2 p) { return Convex(p, {{82, 30}, {98, 18}, {98, 40}, {82, 62}}); }, kRed},
                    {[](glm::vec2 p) { return Convex(p, {{52, 24}, {76, 24}, {64, 2}}); }, kAccent},
                    {body, {0.92f, 0.94f, 0.97f, 1}},
                    {[](glm::vec2 p) { return Circle(p, {64, 70}, 9); }, kBlue}};
        }
        case Icon::Refresh: {
            auto arc = [c](glm::vec2 p) {
                const glm::vec2 d = p - c;
                // Two arcs with gaps at the upper right and the lower left.
                const float ring = std::abs(glm::length(d) - 38) - 9;
                // The gap runs from about 11 to 72 degrees (slopes 0.2 and 3), and the second half
                // of the test is the same wedge turned by 180 degrees.
                const bool gap = (d.x > 0 && d.y > 0 && d.y > d.x * 0.2f && d.x > d.y * 0.2f && d.y < d.x * 3.0f) ||
                                 (d.x < 0 && d.y < 0 && -d.y > -d.x * 0.2f && -d.x > -d.y * 0.2f && d.y > d.x * 3.0f);
                // Any distance of 0.5 or more paints nothing, so 9 simply blanks the wedge. The
                // arrowheads are separate layers placed at the cut ends.
                return gap ? 9.0f : ring;
            };
            return {{arc, kGreen},
                    {[](glm::vec2 p) { return Convex(p, {{96, 66}, {116, 92}, {82, 96}}); }, kGreen},
                    {[](glm::vec2 p) { return Convex(p, {{32, 62}, {12, 36}, {46, 32}}); }, kGreen}};
        }
        case Icon::Lock:
            // The shackle is a full loop from the outline of a rounded box; the body, painted
            // next, covers its lower part and leaves the arch.
            return {{[](glm::vec2 p) { return std::abs(Box(p, {64, 78}, {26, 34}, 26)) - 8; }, {0.62f, 0.58f, 0.56f, 1}},
                    {[](glm::vec2 p) { return Box(p, {64, 44}, {42, 34}, 10); }, {0.95f, 0.72f, 0.30f, 1}},
                    {[](glm::vec2 p) { return std::min(Circle(p, {64, 50}, 9), Box(p, {64, 36}, {4, 12}, 2)); },
                     kOutline}};
        case Icon::Gear: {
            auto gear = [c](glm::vec2 p) {
                // Eight teeth sit 45 degrees apart, each turned by its own angle so that it faces
                // outwards. Centred at 46 with half size 11, they run from radius 35, inside the
                // disc of 40, out to 57.
                float d = Circle(p, c, 40);
                for (int i = 0; i < 8; ++i) {
                    const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
                    d = std::min(d, Box(p, c + glm::vec2(std::cos(a), std::sin(a)) * 46.0f, {11, 11}, 3, a));
                }
                // Taking the maximum with a negated distance cuts that shape out, here a hole of
                // radius 16 that stays transparent.
                return std::max(d, -Circle(p, c, 16));
            };
            return {{gear, {0.50f, 0.56f, 0.64f, 1}}};
        }
        case Icon::Home:
            return {{[](glm::vec2 p) { return Convex(p, {{14, 66}, {114, 66}, {64, 112}}) - 4; }, kRed},
                    {[](glm::vec2 p) { return Box(p, {64, 42}, {36, 30}, 4); }, kWhite},
                    {[](glm::vec2 p) { return Box(p, {64, 32}, {11, 20}, 4); }, kAccent}};
        case Icon::Close:
            return {{[c](glm::vec2 p) {
                         return std::min(Segment(p, c - glm::vec2(30), c + glm::vec2(30), 18),
                                         Segment(p, c + glm::vec2(-30, 30), c + glm::vec2(30, -30), 18));
                     },
                     kWhite}};
        case Icon::Plus:
            return {{[c](glm::vec2 p) {
                         return std::min(Segment(p, c - glm::vec2(36, 0), c + glm::vec2(36, 0), 20),
                                         Segment(p, c - glm::vec2(0, 36), c + glm::vec2(0, 36), 20));
                     },
                     kWhite}};
        case Icon::Minus:
            return {{[c](glm::vec2 p) { return Segment(p, c - glm::vec2(36, 0), c + glm::vec2(36, 0), 20); }, kWhite}};
        case Icon::Check:
            return {{[](glm::vec2 p) { return std::min(Segment(p, {26, 64}, {54, 36}, 20), Segment(p, {54, 36}, {104, 92}, 20)); },
                     kWhite}};
        case Icon::Star: {
            // A star is not convex, so it is the union of five kites. Tips lie at radius 58, the
            // first straight up and the rest 72 degrees apart, with inner corners at radius 24, 36
            // degrees to either side. The order r, tip, l, c is counter-clockwise, as Convex
            // requires.
            auto star = [c](glm::vec2 p) {
                float d = 1e9f;
                for (int i = 0; i < 5; ++i) {
                    const float a = 1.5708f + static_cast<float>(i) * 1.2566f;
                    const glm::vec2 tip = c + glm::vec2(std::cos(a), std::sin(a)) * 58.0f;
                    const glm::vec2 l = c + glm::vec2(std::cos(a + 0.6283f), std::sin(a + 0.6283f)) * 24.0f;
                    const glm::vec2 r = c + glm::vec2(std::cos(a - 0.6283f), std::sin(a - 0.6283f)) * 24.0f;
                    d = std::min(d, Convex(p, {r, tip, l, c}));
                }
                return d;
            };
            return {{star, kGold}};
        }
        case Icon::Arrow:
            // Points down: the tip is at y 10 and the shaft rises above it.
            return {{[](glm::vec2 p) { return std::min(Convex(p, {{64, 10}, {108, 58}, {20, 58}}), Box(p, {64, 84}, {16, 30}, 6)); },
                     kWhite}};
    }
    // A value outside the enum has no layers, and Paint then gives a fully transparent texture.
    return {};
}

// The key has to tell apart everything that changes the picture, border included: on a hit neither
// draw nor border is looked at, and the first sprite stored is returned. The map's pointer keeps
// each sprite alive after its users let go.
std::shared_ptr<const engine::Sprite> Cached(const std::string& key, const std::function<std::shared_ptr<engine::Texture>()>& draw,
                                             glm::vec4 border = glm::vec4(0.0f)) {
    static std::map<std::string, std::shared_ptr<const engine::Sprite>> cache;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto sprite = engine::Sprite::Whole(key, draw(), border);
    cache.emplace(key, sprite);
    return sprite;
}

}  // namespace

std::shared_ptr<const engine::Sprite> IconSprite(Icon icon) {
    const std::string key = "Icon" + std::to_string(static_cast<int>(icon));
    // Capturing by reference works because Cached calls draw, if at all, before it returns.
    return Cached(key, [&] { return Paint(key, kIconSize, kIconSize, IconLayers(icon)); });
}

std::shared_ptr<const engine::Sprite> NodeSprite(int state) {
    const std::string key = "Node" + std::to_string(state);
    // States other than 1 and 2 take the track colour, though each still gets its own key and
    // texture.
    const glm::vec4 fill = state == 2 ? kGreen : state == 1 ? kAccent : kTrack;
    return Cached(key, [&] {
        const glm::vec2 c{32, 32};
        return Paint(key, 64, 64,
                     {{[c](glm::vec2 p) { return Circle(p, c, 30); }, kWhite},
                      {[c](glm::vec2 p) { return Circle(p, c, 24); }, fill}});
    });
}

std::shared_ptr<const engine::Sprite> SwitchTrackSprite(bool on) {
    const std::string key = on ? "SwitchOn" : "SwitchOff";
    const glm::vec4 fill = on ? kGreen : kTrack;
    // The corner radius of 23 equals the half height, which makes a pill, and the border of 24
    // takes in the whole round end.
    return Cached(key, [&] {
        return Paint(key, 96, 48, {{[](glm::vec2 p) { return Box(p, {48, 24}, {47, 23}, 23); }, fill}});
    }, glm::vec4(24.0f));
}

std::shared_ptr<const engine::Sprite> BannerSprite(bool win) {
    const std::string key = win ? "BannerWin" : "BannerLose";
    const glm::vec4 fill = win ? kGreen : kRed;
    // The same box is painted twice, the 80 percent darker one 8 pixels lower, so it shows as a
    // lip along the bottom. The border of 48 takes in the corner radius of 36 plus that shift.
    return Cached(key, [&] {
        return Paint(key, 128, 96,
                     {{[](glm::vec2 p) { return Box(p, {64, 44}, {62, 40}, 36); }, fill * glm::vec4(0.8f, 0.8f, 0.8f, 1)},
                      {[](glm::vec2 p) { return Box(p, {64, 52}, {62, 40}, 36); }, fill}});
    }, glm::vec4(48.0f));
}

std::shared_ptr<const engine::Sprite> MarkerSprite(bool selected) {
    const std::string key = selected ? "MarkerOn" : "MarkerOff";
    return Cached(key, [&] {
        const glm::vec2 c{32, 32};
        // The ring covers radius 22 to 30 and the selected disc also ends at 30, so the marker
        // keeps its size when its state changes.
        if (!selected) return Paint(key, 64, 64, {{[c](glm::vec2 p) { return std::abs(Circle(p, c, 26)) - 4; }, kTrack}});
        return Paint(key, 64, 64,
                     {{[c](glm::vec2 p) { return Circle(p, c, 30); }, kGreen},
                      {[](glm::vec2 p) { return std::min(Segment(p, {18, 32}, {28, 22}, 8), Segment(p, {28, 22}, {46, 42}, 8)); },
                       kWhite}});
    });
}

std::shared_ptr<const engine::Sprite> DiscSprite() {
    return Cached("Disc", [] {
        return Paint("Disc", 96, 96,
                     {{[](glm::vec2 p) { return Circle(p, {48, 48}, 46); }, kWhite},
                      {[](glm::vec2 p) { return Circle(p, {48, 48}, 40); }, {0.92f, 0.92f, 0.92f, 1}}});
    });
}

namespace {

glm::vec4 Shaded(glm::vec4 c, float k) { return glm::vec4(glm::vec3(c) * k, c.w); }

// An ellipse's distance, close enough for edges a pixel wide.
float Ellipse(glm::vec2 p, glm::vec2 c, glm::vec2 r, float angle = 0.0f) {
    glm::vec2 d = p - c;
    const float cs = std::cos(-angle), sn = std::sin(-angle);
    d = {d.x * cs - d.y * sn, d.x * sn + d.y * cs};
    // k is 1 on the edge, and scaling by the smaller radius understates distances along the longer
    // axis. Growing radii (46, 30) by 4 therefore adds 4 pixels on the short axis but about 6 on
    // the long one (46 * 4 / 30), which makes outlines of flat ellipses thicker at their ends.
    const float k = glm::length(d / r);
    return (k - 1.0f) * std::min(r.x, r.y);
}

// The face of each kind as its model shows it from the front: the same colour and the
// same telling shape (ears, beak, trunk), so the icon reads without its colour too.
std::vector<Layer> KindFace(int kind, glm::vec4 fur) {
    const glm::vec4 ink{0.20f, 0.13f, 0.12f, 1}, white{1.0f, 0.98f, 0.94f, 1}, blush{1.0f, 0.6f, 0.62f, 0.8f};
    const glm::vec4 orange{0.98f, 0.62f, 0.22f, 1};
    // Fields run later, inside Paint, so they must capture at and r by value; references would
    // outlive the loop. Each eye is followed by its highlight, up and to the left in both eyes, so
    // the pair looks lit from one side.
    auto eyes = [&](std::vector<Layer>& l, float y, float apart, float r = 7.0f) {
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 at{64 + apart * side, y};
            l.push_back({[at, r](glm::vec2 p) { return Circle(p, at, r); }, ink});
            l.push_back({[at, r](glm::vec2 p) { return Circle(p, at + glm::vec2(-r * 0.35f, r * 0.35f), r * 0.35f); }, white});
        }
    };
    auto cheeks = [&](std::vector<Layer>& l, float y, float apart) {
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec2 at{64 + apart * side, y};
            l.push_back({[at](glm::vec2 p) { return Ellipse(p, at, {9, 6}); }, blush});
        }
    };
    // The face's outline first, then its fill: every shape gets a darker rim.
    auto outlined = [&](std::vector<Layer>& l, Field f, glm::vec4 c) {
        // Parts joined into one field before this call share a single rim. Parts outlined by
        // separate calls each get their own, and the later one's rim cuts across the earlier
        // shape.
        l.push_back({[f](glm::vec2 p) { return f(p) - 4.0f; }, Shaded(c, 0.72f)});
        l.push_back({f, c});
    };
    const Field head = [](glm::vec2 p) { return Circle(p, {64, 58}, 38); };
    std::vector<Layer> l;
    switch (kind) {
        case 0: {  // fox: pointed ears, white muzzle
            const Field ears = [](glm::vec2 p) {
                return std::min(Convex(p, {{26, 74}, {50, 88}, {30, 120}}), Convex(p, {{78, 88}, {102, 74}, {98, 120}}));
            };
            outlined(l, [ears, head](glm::vec2 p) { return std::min(ears(p), head(p)); }, fur);
            l.push_back({[](glm::vec2 p) { return std::min(Convex(p, {{34, 106}, {36, 84}, {46, 90}}),
                                                            Convex(p, {{82, 90}, {92, 84}, {94, 106}})); }, white});
            l.push_back({[](glm::vec2 p) { return Ellipse(p, {64, 40}, {24, 17}); }, white});
            eyes(l, 62, 15);
            l.push_back({[](glm::vec2 p) { return Ellipse(p, {64, 46}, {7, 5}); }, ink});
            cheeks(l, 48, 27);
            break;
        }
        case 1: {  // bunny: two long ears
            const Field ears = [](glm::vec2 p) {
                return std::min(Ellipse(p, {47, 100}, {11, 26}, 0.15f), Ellipse(p, {81, 100}, {11, 26}, -0.15f));
            };
            outlined(l, [ears](glm::vec2 p) { return std::min(ears(p), Circle(p, {64, 48}, 34)); }, fur);
            l.push_back({[](glm::vec2 p) {
                             return std::min(Ellipse(p, {47, 102}, {5, 18}, 0.15f), Ellipse(p, {81, 102}, {5, 18}, -0.15f));
                         }, {1.0f, 0.82f, 0.86f, 1}});
            l.push_back({[](glm::vec2 p) { return Ellipse(p, {64, 32}, {16, 11}); }, white});
            eyes(l, 52, 14);
            l.push_back({[](glm::vec2 p) { return Ellipse(p, {64, 38}, {5, 4}); }, ink});
            cheeks(l, 40, 24);
            break;
        }
        case 2: {  // frog: a wide head with the eyes on top
            const Field face = [](glm::vec2 p) {
                return std::min({Ellipse(p, {64, 50}, {46, 30}), Circle(p, {42, 80}, 16), Circle(p, {86, 80}, 16)});
            };
            outlined(l, face, fur);
            for (float x : {42.0f, 86.0f}) {
                l.push_back({[x](glm::vec2 p) { return Circle(p, {x, 82}, 11); }, white});
                l.push_back({[x](glm::vec2 p) { return Circle(p, {x, 81}, 6); }, ink});
            }
            // The mouth is an elliptical ring of half thickness 2.5 with its top removed: above y
            // 46 the added height pushes the distance up, and from y 49 on it is at least 3 - 2.5
            // = 0.5, which paints nothing. What remains is the smile below.
            l.push_back({[](glm::vec2 p) { return std::abs(Ellipse(p, {64, 50}, {22, 12})) - 2.5f + std::max(0.0f, p.y - 46); },
                         ink});
            cheeks(l, 46, 32);
            break;
        }
        case 3: {  // penguin: a white face mask and a beak
            outlined(l, [](glm::vec2 p) { return Ellipse(p, {64, 58}, {38, 42}); }, fur);
            l.push_back({[](glm::vec2 p) { return std::min(Circle(p, {50, 54}, 18), Circle(p, {78, 54}, 18)); }, white});
            eyes(l, 58, 13);
            l.push_back({[](glm::vec2 p) { return Convex(p, {{54, 46}, {74, 46}, {64, 30}}) - 2; }, orange});
            break;
        }
        case 4: {  // bear: round ears and a muzzle
            const Field ears = [](glm::vec2 p) { return std::min(Circle(p, {32, 90}, 16), Circle(p, {96, 90}, 16)); };
            outlined(l, [ears, head](glm::vec2 p) { return std::min(ears(p), head(p)); }, fur);
            l.push_back({[](glm::vec2 p) { return std::min(Circle(p, {32, 90}, 8), Circle(p, {96, 90}, 8)); },
                         glm::mix(fur, white, 0.55f)});
            l.push_back({[](glm::vec2 p) { return Ellipse(p, {64, 42}, {18, 14}); }, glm::mix(fur, white, 0.6f)});
            eyes(l, 62, 16);
            l.push_back({[](glm::vec2 p) { return Ellipse(p, {64, 47}, {7, 5}); }, ink});
            cheeks(l, 46, 28);
            break;
        }
        case 5: {  // chick: a round ball with a tuft and a beak
            // The three strands start at y 92, just inside the ball, whose top is at 94, so they
            // grow out of it without a gap.
            const Field tuft = [](glm::vec2 p) {
                return std::min({Segment(p, {64, 92}, {64, 116}, 7), Segment(p, {64, 92}, {52, 112}, 6),
                                 Segment(p, {64, 92}, {76, 112}, 6)});
            };
            outlined(l, [tuft](glm::vec2 p) { return std::min(tuft(p), Circle(p, {64, 54}, 40)); }, fur);
            eyes(l, 62, 15);
            l.push_back({[](glm::vec2 p) { return Convex(p, {{54, 50}, {74, 50}, {64, 36}}) - 2; }, orange});
            cheeks(l, 46, 27);
            break;
        }
        case 6: {  // elephant: big flat ears and a trunk
            const Field ears = [](glm::vec2 p) {
                return std::min(Ellipse(p, {26, 62}, {20, 30}), Ellipse(p, {102, 62}, {20, 30}));
            };
            // Ears and face are outlined separately, unlike the other animals' heads, so the
            // face's darker rim separates it from the ears behind. The trunk belongs to the face's
            // field and merges with it.
            outlined(l, ears, glm::mix(fur, white, 0.15f));
            const Field face = [](glm::vec2 p) {
                return std::min(Circle(p, {64, 62}, 32), Segment(p, {64, 50}, {70, 18}, 16));
            };
            outlined(l, face, fur);
            eyes(l, 68, 14);
            cheeks(l, 52, 24);
            break;
        }
        // KindIconSprite gives the same id to KindColor, which compares it with DrinkType's
        // obstacle names. The literals 101 to 103 must agree with those values, or shape and
        // colour would belong to different obstacles.
        case 101: {  // box: a banded wooden crate
            outlined(l, [](glm::vec2 p) { return Box(p, {64, 60}, {46, 40}, 8); }, fur);
            for (float x : {36.0f, 92.0f})
                l.push_back({[x](glm::vec2 p) { return Box(p, {x, 60}, {6, 40}, 2); }, Shaded(fur, 0.6f)});
            l.push_back({[](glm::vec2 p) { return Box(p, {64, 60}, {46, 6}, 2); }, Shaded(fur, 0.6f)});
            break;
        }
        case 102: {  // grass: a tuft of blades
            const Field tuft = [](glm::vec2 p) {
                float d = Box(p, {64, 26}, {46, 10}, 8);
                // Each pair is a blade's base x and its tip height. The tip's x is drawn a fifth
                // of the way towards the centre, t * 0.8 + 12.8, so 24 becomes 32, 64 stays and
                // 104 becomes 96.
                const float tips[][2] = {{24, 84}, {44, 106}, {64, 116}, {84, 106}, {104, 84}};
                for (const auto& t : tips)
                    d = std::min(d, Convex(p, {{t[0] - 11, 24}, {t[0] + 11, 24}, {t[0] * 0.8f + 12.8f, t[1]}}));
                return d;
            };
            outlined(l, tuft, fur);
            break;
        }
        case 103: {  // lock box: a steel crate with a golden padlock
            outlined(l, [](glm::vec2 p) { return Box(p, {64, 52}, {48, 34}, 8); }, fur);
            const glm::vec4 gold{1.0f, 0.77f, 0.16f, 1};
            l.push_back({[](glm::vec2 p) { return std::abs(Box(p, {64, 82}, {14, 18}, 12)) - 5; }, Shaded(gold, 0.8f)});
            outlined(l, [](glm::vec2 p) { return Box(p, {64, 58}, {22, 18}, 5); }, gold);
            l.push_back({[](glm::vec2 p) { return std::min(Circle(p, {64, 62}, 5), Box(p, {64, 53}, {2.5f, 7}, 1)); }, ink});
            break;
        }
        // Any id without a case of its own also ends up here and gets the key's shape.
        default: {  // key: a ring, a shaft and its bit
            const Field key = [](glm::vec2 p) {
                const float ring = std::abs(Circle(p, {64, 88}, 20)) - 8;
                return std::min({ring, Box(p, {64, 46}, {7, 30}, 3), Box(p, {76, 24}, {12, 6}, 2), Box(p, {74, 40}, {9, 5}, 2)});
            };
            outlined(l, key, fur);
            // The ring's hole has radius 12, narrowed to 8 by the outline, so this disc of 6 sits
            // in it with a thin clear gap.
            l.push_back({[](glm::vec2 p) { return Circle(p, {64, 88}, 6); }, {0.94f, 0.32f, 0.36f, 1}});
            break;
        }
    }
    return l;
}

}  // namespace

std::shared_ptr<const engine::Sprite> KindIconSprite(int iconId) {
    const std::string key = "KindIcon" + std::to_string(iconId);
    return Cached(key, [&] { return Paint(key, kIconSize, kIconSize, KindFace(iconId, KindColor(iconId))); });
}

glm::vec4 KindColor(int drinkType) {
    switch (static_cast<DrinkType>(drinkType)) {  // the obstacles' own colours, as their models
        case DrinkType::Box: return {0.78f, 0.55f, 0.31f, 1};
        case DrinkType::Grass: return {0.43f, 0.71f, 0.31f, 1};
        case DrinkType::LockBox: return {0.47f, 0.52f, 0.63f, 1};
        default: break;
    }
    // The double remainder wraps any number into 0 to n - 1, negative ones too, where a single %
    // would stay negative. If n were 8, then -1 would give (-1 + 8) % 8 = 7 and 9 would give 1.
    const int n = static_cast<int>(DrinkType::Key) + 1;
    return FigureColor(static_cast<DrinkType>(((drinkType % n) + n) % n));
}

// Raycasting is left at the image's default, so callers that use a panel as pure decoration turn
// it off themselves.
engine::Image* Panel(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                     glm::vec4 color, float radius) {
    engine::GameObject* go = engine::GameObject::Create(name, &parent);
    auto* image = go->AddComponent<engine::Image>();
    image->rectTransform().Place(anchor, size, at);
    image->SetColor(color);
    image->SetCornerRadius(radius);
    return image;
}

engine::Text* Label(engine::Transform& parent, std::string_view text, int fontSize, glm::vec4 color, glm::vec2 size,
                    glm::vec2 at, glm::vec2 anchor) {
    engine::GameObject* go = engine::GameObject::Create("Label", &parent);
    auto* label = go->AddComponent<engine::Text>();
    // A size of exactly zero means "fill the parent", and at and anchor are then ignored.
    if (size == glm::vec2(0.0f))
        label->rectTransform().Stretch(0.0f);
    else
        label->rectTransform().Place(anchor, size, at);
    label->SetText(std::string(text));
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

engine::Text* TermLabel(engine::Transform& parent, std::string_view term, int fontSize, glm::vec4 color, glm::vec2 size,
                        glm::vec2 at, glm::vec2 anchor) {
    // The text starts empty and the term goes to a Localize component on the same object, which is
    // also renamed from "Label" to the term.
    engine::Text* label = Label(parent, "", fontSize, color, size, at, anchor);
    label->gameObject().SetName(std::string(term));
    label->gameObject().AddComponent<engine::Localize>()->SetTerm(std::string(term));
    return label;
}

engine::Image* IconImage(engine::Transform& parent, Icon icon, float size, glm::vec2 at, glm::vec2 anchor, glm::vec4 tint) {
    engine::Image* image = Panel(parent, "Icon", anchor, {size, size}, at, tint, 0);
    image->SetSprite(IconSprite(icon));
    image->SetRaycastTarget(false);
    return image;
}

AnimatedButton* Button(engine::Transform& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 at,
                       glm::vec4 color, float radius) {
    // The named root is fully transparent but takes the presses: both visible children have
    // raycasting off, and AnimatedButton sits on the root. The darker copy lies 8 lower and is
    // made before the face, which leaves it as a lip underneath.
    engine::Image* shadow = Panel(parent, name, anchor, size, at, {0, 0, 0, 0}, radius);
    engine::Image* under = Panel(shadow->transform(), "Shadow", {0.5f, 0.5f}, size, {0, -8}, color * glm::vec4(0.72f, 0.72f, 0.72f, 1), radius);
    under->SetRaycastTarget(false);
    engine::Image* face = Panel(shadow->transform(), "Face", {0.5f, 0.5f}, size, {0, 0}, color, radius);
    face->SetRaycastTarget(false);
    auto* button = shadow->gameObject().AddComponent<AnimatedButton>();
    return button;
}

// The zero size is replaced by the stretch, whose negative inset reaches 200 beyond each side.
// Unlike labels and icons, the shade does not turn raycasting off.
engine::Image* Shade(engine::Transform& parent) {
    engine::Image* shade = Panel(parent, "Shade", {0.5f, 0.5f}, {0, 0}, {0, 0}, kShade, 0);
    shade->rectTransform().Stretch(-200.0f);  // past the edges of any phone shape
    return shade;
}

engine::Image* Card(engine::Transform& parent, glm::vec2 size, glm::vec2 at) {
    // The edge is 16 larger in total, 8 on each side, and the radii 64 and 56 differ by the same
    // 8, so the rim keeps its width around the corners. The edge is what is returned, so a card
    // asked for at 600 by 400 gives its children a parent of 616 by 416.
    engine::Image* edge = Panel(parent, "Card", {0.5f, 0.5f}, size + glm::vec2(16), at, kCardEdge, 64);
    Panel(edge->transform(), "Face", {0.5f, 0.5f}, size, {0, 0}, kCard, 56)->SetRaycastTarget(false);
    return edge;
}

}  // namespace game::content::style
