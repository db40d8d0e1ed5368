/*
 * Walks the interface's graphics in the order UiSystem yields them and appends quads to the shared
 * batch, so later graphics blend over earlier ones. Each graphic is laid out in its own local
 * units, and its corners then go through the local-to-screen matrix, which carries any rotation
 * and scale. Nothing is drawn here: the batch holds texture names until its owner flushes it, by
 * which time the glyph texture has been refreshed.
 */
#include "engine/gl/InterfacePass.h"

#include <algorithm>
#include <cmath>

#include "engine/gl/TextureCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine::gl {

namespace {

// Screen corners of a local rectangle (min, max), in the quad's corner order.
void Corners(const glm::mat4& toScreen, glm::vec2 lo, glm::vec2 hi, glm::vec3 out[4]) {
    const glm::vec2 local[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    for (int i = 0; i < 4; ++i) out[i] = glm::vec3(glm::vec2(toScreen * glm::vec4(local[i], 0.0f, 1.0f)), 0.0f);
}

// Screen pixels per local unit, read from the length of the transformed x axis, so rotation does
// not affect it: an axis of (1.2, 1.6) gives 2. The y scale is taken to be the same.
float ScaleOf(const glm::mat4& toScreen) { return glm::length(glm::vec2(toScreen[0])); }

}  // namespace

void InterfacePass::Build(const UiSystem& ui) {
    ui.ForEachGraphic([&](Graphic& g) {
        if (g.EffectiveAlpha() <= 0.0f) return;
        if (auto* image = dynamic_cast<Image*>(&g)) AddImage(*image);
        else if (auto* text = dynamic_cast<Text*>(&g)) AddText(*text);
    });
}

void InterfacePass::AddImage(const Image& image) {
    const RectTransform& rt = image.rectTransform();
    const glm::mat4 toScreen = rt.LocalToScreen();
    const float scale = ScaleOf(toScreen);
    UiRect r = rt.rect();
    glm::vec4 uv = image.sprite() ? image.sprite()->uv() : glm::vec4(0, 0, 1, 1);
    const glm::vec4 color{glm::vec3(image.color()), image.EffectiveAlpha()};
    const GLuint texture = image.sprite() ? textures_.Get(image.sprite()->texture()) : textures_.white();

    if (image.type() == ImageType::Filled) {
        const float f = image.fillAmount();
        if (f <= 0.0f) return;
        const int axis = image.fillMethod() == FillMethod::Horizontal ? 0 : 1;
        // The rectangle and its texture range shrink together from the minimum edge, so the
        // picture is cropped and not squeezed. At a fill of 0.25, a 200-wide image becomes 50 wide
        // and u 0..1 becomes 0..0.25.
        r.size[axis] *= f;
        uv[2 + axis] = uv[axis] + (uv[2 + axis] - uv[axis]) * f;
    }

    if (image.type() == ImageType::Sliced && image.sprite() && image.sprite()->sliced()) {
        // Nine pieces: the corners keep their size, the edges and the middle stretch.
        const Sprite& s = *image.sprite();
        const glm::vec2 texSize{float(s.texture()->width()), float(s.texture()->height())};
        glm::vec4 b = s.border();  // left, bottom, right, top in pixels
        // Shrinks the borders when the rectangle is too small for both: borders of 30 and 30 in a
        // width of 40 scale by 2/3 to 20 each, leaving no middle. The small floor avoids dividing
        // by zero when there are no borders.
        const float fitX = std::min(1.0f, r.size.x / std::max(b.x + b.z, 1e-3f));
        const float fitY = std::min(1.0f, r.size.y / std::max(b.y + b.w, 1e-3f));
        const float xs[4] = {r.min.x, r.min.x + b.x * fitX, r.max().x - b.z * fitX, r.max().x};
        const float ys[4] = {r.min.y, r.min.y + b.y * fitY, r.max().y - b.w * fitY, r.max().y};
        // Texture cuts use the unshrunk border, so a squeezed corner still shows its whole
        // artwork. A 16-pixel border in a 64-pixel texture moves the cut by 0.25.
        const float us[4] = {uv.x, uv.x + b.x / texSize.x, uv.z - b.z / texSize.x, uv.z};
        const float vs[4] = {uv.y, uv.y + b.y / texSize.y, uv.w - b.w / texSize.y, uv.w};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // Columns or rows with no extent, such as a zero border or a squeezed-out middle,
                // add no quad.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                Quad q;
                Corners(toScreen, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, q.corners);
                q.uv = {us[i], vs[j], us[i + 1], vs[j + 1]};
                q.color = color;
                q.kind = QuadKind::Textured;
                q.texture = texture;
                quads_.Add(q);
            }
        return;
    }

    Quad q;
    Corners(toScreen, r.min, r.max(), q.corners);
    q.uv = uv;
    q.color = color;
    q.texture = texture;
    if (image.cornerRadius() > 0.0f) {
        q.kind = QuadKind::RoundedRect;
        // The radius and half size go to the shader in screen pixels, so both take the scale that
        // the corners get from the matrix.
        q.cornerRadius = image.cornerRadius() * scale;
        q.halfSize = r.size * scale * 0.5f;
    } else {
        q.kind = image.sprite() ? QuadKind::Textured : QuadKind::Flat;
    }
    quads_.Add(q);
}

void InterfacePass::AddText(const Text& label) {
    if (label.text().empty()) return;
    text::FontLibrary& fonts = text::FontLibrary::Get();
    if (!fonts.available()) return;
    const RectTransform& rt = label.rectTransform();
    const glm::mat4 toScreen = rt.LocalToScreen();
    const UiRect r = rt.rect();
    const text::TextLayout& layout = label.layout();
    // Rasterised at the size it shows on screen, so glyphs stay sharp at any window size.
    const int pixelSize = std::max(1, int(std::lround(float(label.fontSize()) * ScaleOf(toScreen))));
    // Converts glyph pixels back to local units, absorbing the rounding above: font size 15 at
    // scale 1.3 is 19.5, rasterised at 20, so each glyph pixel is 0.75 local units.
    const float toLocal = float(label.fontSize()) / float(pixelSize);
    const glm::vec4 color{glm::vec3(label.color()), label.EffectiveAlpha()};
    const GLuint texture = glyphTexture_.Get(atlas_);
    for (const text::PlacedGlyph& pg : layout.glyphs()) {
        const AtlasGlyph* g = atlas_.Find(fonts, pg.codepoint, pixelSize);
        if (!g || g->size.x == 0 || g->size.y == 0) continue;
        const float left = r.min.x + pg.pen.x + float(g->bearingX) * toLocal;
        // The pen's y is measured down from the rectangle's top while local y points up, hence the
        // subtraction; the glyph then rises from the baseline by its top.
        const float top = r.max().y - pg.pen.y + float(g->top) * toLocal;
        Quad q;
        Corners(toScreen, {left, top - float(g->size.y) * toLocal}, {left + float(g->size.x) * toLocal, top}, q.corners);
        q.uv = g->uv;
        q.color = color;
        q.kind = QuadKind::Glyph;
        q.texture = texture;
        quads_.Add(q);
    }
    // Glyphs added above may have grown the atlas after its upload for this label.
    glyphTexture_.Get(atlas_);
}

}  // namespace engine::gl
