#pragma once
// Turns the interface's graphics (images and text labels, back to front, with their
// canvas-group alpha) into screen-space quads for the quad batch: images as plain,
// rounded, filled or 9-sliced rectangles, text as glyphs from the glyph atlas.
#include "engine/gl/GlFunctions.h"
#include "engine/gl/GlyphAtlas.h"
#include "engine/gl/GlyphTexture.h"
#include "engine/gl/QuadBatch.h"

namespace engine {
class Image;
class Text;
class UiSystem;
}  // namespace engine

namespace engine::gl {

class TextureCache;

class InterfacePass {
public:
    InterfacePass(const GlFunctions& gl, QuadBatch& quads, TextureCache& textures)
        : quads_(quads), textures_(textures), glyphTexture_(gl) {}

    // Adds every graphic's quads; the caller flushes the batch with a screen projection.
    void Build(const UiSystem& ui);

private:
    void AddImage(const Image& image);
    void AddText(const Text& text);

    QuadBatch& quads_;
    TextureCache& textures_;
    GlyphAtlas atlas_;
    GlyphTexture glyphTexture_;
};

}  // namespace engine::gl
