#pragma once
// Draws the UI canvases from engine state: overlay canvases onto the screen; camera and world
// canvases from within a camera's pass. Canvases go by sorting order, graphics by hierarchy;
// images (simple, sliced, filled), raw images, text in the engine's own layout, canvas-group
// alpha, gradient effects as vertex colours, masks clipping their subtree through the stencil. While a video player plays, its
// clip's still ("Video/<clip>_Still") is drawn into its target texture. Shadow and outline effects
// are copies of a graphic drawn under it; italic text is sheared; the field being edited shows its
// caret; the immediate-mode GUI's labels go over everything. A text is laid out again only when it
// or its settings change, and keeps two layouts when two cameras show it at two scales; each
// pass's vertices go into one stream buffer, and its draws of one texture are one draw call where
// nothing drawn between them overlaps them.
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextGenerator.h"
#include "engine/window/Fonts.h"
#include "engine/window/Framebuffer.h"
#include "engine/window/GlProgram.h"
#include "engine/window/StreamBuffer.h"
#include "engine/window/TextureCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Canvas;
class Graphic;
class GradientSettings;
struct GuiLabel;
class Image;
class Object;
class RawImage;
class Text;
class VideoClip;
class VideoPlayer;
} // namespace engine

namespace engine::window {

class UiRenderer {
public:
    UiRenderer(TextureCache& textures, Fonts& fonts);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    // Screen-space canvases (overlay, and camera canvases without a camera) onto the screen.
    void RenderOverlay(Framebuffer& screen);
    // The camera's canvases and the world canvases its culling mask takes, into the target and
    // viewport the caller has bound.
    void RenderForCamera(const Camera& camera, const Matrix4x4& viewProjection, int width, int height);
    // The labels of the immediate-mode GUI's pass onto the screen, over what is drawn there.
    void RenderGui(Framebuffer& screen);

    struct Stats {
        int drawCalls = 0;  // of the current frame
        int quads = 0;
        uint64_t glyphUploads = 0;  // atlas updates, since start
        uint64_t glyphsRendered = 0;  // characters first drawn at a size, since start
        uint64_t layouts = 0;       // texts laid out, since start
    };
    Stats stats() const;
    // Drops what was kept for texts and clips that are gone.
    void Collect();

    using Vertex = TexturedVertex;

private:
    // A run of triangles with one texture and one stencil step.
    enum class Step : uint8_t { Draw, PushMask, PopMask };
    struct Command {
        unsigned texture;
        Step step;
        uint8_t depth;  // mask nesting the run is drawn at
        bool depthTest;
        int first;
        int count;
    };
    struct Affine {
        Vector3 origin, ax, ay;
        Vector3 Apply(float x, float y) const { return origin + ax * x + ay * y; }
    };
    struct TextGlyph {
        float x0, y0, x1, y1;
        float u0, v0, u1, v1;
        unsigned texture;
        bool tagged;
        Color32 tag;
        float slant0 = 0, slant1 = 0;  // italic: how far right the bottom and the top edges lean
    };
    // A line as a caret sees it: its glyphs (stripped indices, end exclusive), the pen where it
    // starts and ends, and the height a caret spans.
    struct CaretLine {
        size_t begin, end;
        float x0, x1, bottom, top;
    };
    struct TextLayout {
        Ref<Text> text;
        // What the glyphs were laid out from.
        std::string source;
        int fontSize = 0, minSize = 0, maxSize = 0, style = 0, alignment = 0;
        bool richText = false, bestFit = false, wrap = false, truncate = false;
        float lineSpacing = 0, width = 0, height = 0, px = 0, py = 0, scale = 0;  // scale: glyph pixels per unit
        std::vector<TextGlyph> glyphs;
        std::vector<float> pens;  // the pen before each glyph of the lines shown
        std::vector<CaretLine> caretLines;
    };
    // What a shadow or outline makes of a graphic: a copy moved by the offset, in the effect's
    // colour with an alpha of alpha x (the graphic's, or the canvas groups').
    struct EffectCopy {
        Vector2 offset;
        Color color;
        float alpha = 1;
        bool graphicAlpha = true;
        bool plain = true;  // the graphic itself
    };
    struct Still {
        Ref<VideoClip> clip;
        std::unique_ptr<Texture2D> texture;
    };

    TextureCache& textures_;
    Fonts& fonts_;
    unsigned program_ = 0;
    std::unique_ptr<StreamBuffer> stream_;
    int mvpLocation_ = -1;
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    // Commands of one texture and state drawn as one, where nothing drawn between overlaps them.
    struct Batch {
        Command command;  // first and count: in `ordered_`
        float x0, y0, x1, y1;  // target pixels it may touch
        int head, tail;        // its commands, linked through `nextInBatch_`
    };
    std::vector<Batch> batches_;
    std::vector<int> nextInBatch_;
    std::vector<Vertex> ordered_;
    std::vector<Canvas*> canvases_;
    std::unordered_map<int, TextLayout> texts_;
    // A text drawn at two scales in a frame (seen by two cameras) keeps the other layout here.
    std::unordered_map<int, TextLayout> spares_;
    // What laying out a text takes, kept from one text to the next.
    struct Scratch;
    std::unique_ptr<Scratch> scratch_;
    std::unordered_map<int, Still> stills_;
    std::vector<Ref<VideoPlayer>> players_;
    std::vector<EffectCopy> copies_, grown_;
    std::vector<TextLayout> labels_;
    size_t videoEvents_ = static_cast<size_t>(-1);
    double lastVideoEvent_ = -2.0;
    int frame_ = -1;
    bool depthTest_ = false;
    bool perspective_ = false;  // through a camera's projection, not in screen units
    uint8_t depth_ = 0;
    bool masked_ = false;
    float pixelsPerUnit_ = 1;  // target pixels per world unit, for glyph sizes
    Stats stats_;

    // Once a frame: the counts start again and the video stills are drawn.
    void BeginFrame();
    void DrawStills();
    void Gather(const Camera* camera);
    void Walk(const Object& object, const Canvas& sorting);
    void AddGraphic(const Graphic& graphic, const Affine& world);
    void AddShape(const Graphic& graphic, const Affine& world, Color shown);
    // The copies the graphic's shadow and outline effects make, in component order.
    void AddEffects(const Graphic& graphic, const Affine& world, Color shown);
    // The caret of the field being edited, when the graphic is its text.
    void AddCaret(const Graphic& graphic, const Affine& world, Color shown);
    // Vertex colours from the first vertex on, times the gradient across the graphic's rect.
    void Shade(const GradientSettings& gradient, const Affine& world, size_t first);
    void AddImage(const Image& image, const Affine& world, Color32 color);
    void AddRawImage(const RawImage& image, const Affine& world, Color32 color);
    void AddText(const Text& text, const Affine& world, Color shown);
    const TextLayout& Layout(const Text& text, float scale);
    // Glyphs and caret lines from the source and settings the layout holds.
    void Arrange(TextLayout& l, const Rect& rect, int size, bool bold, bool italic);
    void AddLabel(const GuiLabel& label, TextLayout& l, float screenHeight);
    void AddMaskStep(Step step, const Affine& world, const Rect& rect);
    void Triangle(unsigned texture, const Vertex& a, const Vertex& b, const Vertex& c);
    void Quad(unsigned texture, const Affine& world, float x0, float y0, float x1, float y1, float u0, float v0,
              float u1, float v1, Color32 color);
    // A quad whose bottom edge is moved right by `bottom` and its top edge by `top`.
    void SlantedQuad(unsigned texture, const Affine& world, float x0, float y0, float x1, float y1, float bottom,
                     float top, float u0, float v0, float u1, float v1, Color32 color);
    void Emit(unsigned texture, Step step, int count);
    // Draws what was gathered through `mvp` into a target of width x height pixels (0: unknown,
    // drawn in order without batching across other draws).
    void Flush(const Matrix4x4& mvp, int width = 0, int height = 0);
    // Groups the commands into batches_, their vertices into ordered_.
    void Order(const Matrix4x4& mvp, int width, int height);
};

} // namespace engine::window
