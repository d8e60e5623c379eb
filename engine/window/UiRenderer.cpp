/*
 * Turns the UI object tree, the on-screen labels and the stills of playing videos into textured
 * triangles and draws them with one GL program. A pass gathers its canvases in sorting order and
 * walks their objects, which appends vertices to vertices_ and draw or mask commands to commands_;
 * Flush then lets Order merge those commands into batches and issues the GL calls. State such as
 * pixelsPerUnit_, perspective_, depthTest_ and depth_ is set during a pass and read by the methods
 * that add geometry, so it has to be right before they run. Text goes through a layout kept
 * between frames and rebuilt when an input to it changes. A pass that reaches Flush leaves the
 * command and vertex lists empty, which the next pass relies on.
 */
#include "engine/window/UiRenderer.h"

#include "engine/audio/VideoLog.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RichTag.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"
#include "engine/window/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace engine::window {
namespace {

// Screen units (origin bottom-left) to clip space; depth is flattened.
Matrix4x4 Ortho(float width, float height) {
    // A width of 1920 gives m00 = 2/1920, so x = 0 lands on -1, x = 960 on 0 and x = 1920 on 1.
    Matrix4x4 m;
    m.m00 = 2.0f / width;
    m.m11 = 2.0f / height;
    m.m22 = 0.0f;
    m.m03 = -1.0f;
    m.m13 = -1.0f;
    return m;
}

// The perspective divide means nothing for a point at or behind the eye, where w is zero or
// negative. Such a point comes back as the zero vector with front false, so callers have to test
// front before using the result.
Vector3 Ndc(const Matrix4x4& m, Vector3 p, bool& front) {
    const Vector4 c = m * Vector4(p.x, p.y, p.z, 1.0f);
    front = c.w > 1e-6f;
    return front ? Vector3(c.x / c.w, c.y / c.w, c.z / c.w) : Vector3();
}

uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

Color32 ToBytes(Color c) { return Color32(Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)); }

// A camera canvas with no camera set falls back to the screen pass. Gather takes camera canvases
// with a camera in that camera's own pass, so the two tests do not both accept the same canvas for
// a real camera.
bool ShowsOnScreen(const Canvas& root) {
    return root.renderMode() == RenderMode::Overlay || (root.renderMode() == RenderMode::Camera && !root.worldCamera);
}

// ---- rich text styles, glyph by glyph in the order TextGenerator strips them ----

struct GlyphStyle {
    float size;
    bool bold;
    // True while a colour tag is open; color then replaces the text's own colour in AddText.
    bool tagged;
    Color32 color;
    bool italic;
};

// How far an italic glyph leans: its x moves by this times its height above the baseline.
constexpr float kSlant = 0.2f;

// The size and colour tags open while styles are parsed.
struct StyleStacks {
    std::vector<float> sizes;
    std::vector<Color32> colors;
};

// The styles of the glyphs of `text`; the tags recognised are the ones TextGenerator strips.
void ParseStyles(std::string_view text, bool richText, int fontSize, bool bold, bool italic,
                 std::vector<GlyphStyle>& out, StyleStacks& stacks) {
    // Appends one style for each code point left once the tags are gone, so that out[i] belongs to
    // the i-th glyph of the stripped text. Arrange indexes both lists with the same number and
    // falls back to plain styles when their lengths differ. The list is not cleared here; the
    // caller does that.
    std::vector<float>& sizes = stacks.sizes;
    std::vector<Color32>& colors = stacks.colors;
    // The base size stays at the bottom of the stack, and a closing size tag does not pop it, so
    // sizes.back() is valid even when the text has more closing tags than opening ones.
    sizes.assign(1, static_cast<float>(fontSize));
    colors.clear();
    // Counters instead of flags, so nested tags work: in <b><b>x</b>y</b> the y is still bold. A
    // stray closing tag stops at zero and does not cancel a later opening one.
    int bolds = 0, italics = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (richText && text[pos] == '<') {
            const RichTag tag = MatchRichTag(text.substr(pos));
            switch (tag.kind) {
            case RichTag::Kind::BoldOpen: ++bolds; break;
            case RichTag::Kind::BoldClose: bolds = std::max(0, bolds - 1); break;
            case RichTag::Kind::ItalicOpen: ++italics; break;
            case RichTag::Kind::ItalicClose: italics = std::max(0, italics - 1); break;
            case RichTag::Kind::ColorOpen: colors.emplace_back(tag.rgba[0], tag.rgba[1], tag.rgba[2], tag.rgba[3]); break;
            case RichTag::Kind::ColorClose:
                if (!colors.empty()) colors.pop_back();
                break;
            case RichTag::Kind::SizeOpen: sizes.push_back(static_cast<float>(tag.size)); break;
            case RichTag::Kind::SizeClose:
                if (sizes.size() > 1) sizes.pop_back();
                break;
            default: break;
            }
            // A '<' that starts no known tag has length 0 and falls through to be counted as an
            // ordinary glyph.
            if (tag.length > 0) {
                pos += tag.length;
                continue;
            }
        }
        NextCodePoint(text, pos);
        out.push_back({sizes.back(), bold || bolds > 0, !colors.empty(), colors.empty() ? Color32() : colors.back(),
                       italic || italics > 0});
    }
}

// The glyph index (tags stripped) of the first `characters` code points of `text`.
size_t StrippedIndex(std::string_view text, bool richText, int characters) {
    // Turns a caret position in the source text into an index into the laid-out glyphs. In
    // <b>ab</b> the position 4 passes three characters of tag and one letter, which gives glyph
    // index 1. A position inside a tag skips the whole tag: 1 gives index 0.
    size_t pos = 0, stripped = 0;
    for (int seen = 0; pos < text.size() && seen < characters;) {
        if (richText && text[pos] == '<') {
            const RichTag tag = MatchRichTag(text.substr(pos));
            if (tag.length > 0) {
                pos += tag.length;
                seen += static_cast<int>(tag.length);  // tags are ASCII
                continue;
            }
        }
        NextCodePoint(text, pos);
        ++seen;
        ++stripped;
    }
    return stripped;
}

// ---- filled images: the visible part of the unit square, as a fan ----

constexpr float kPi = 3.14159265358979f;

// Follows a ray from c, a point in the unit square, to where it leaves the square, by taking the
// nearest of the sides it heads for.
Vector2 Exit(Vector2 c, float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e9f;
    // The small thresholds matter when c lies on a side. At 90 degrees the float cosine is a tiny
    // number and not quite 0; from the corner (0,0) a tiny negative dx would give a distance of 0
    // to the left side and collapse the result onto c. Ignoring it gives (0,1), as it should be.
    if (dx > 1e-6f) t = std::min(t, (1 - c.x) / dx);
    if (dx < -1e-6f) t = std::min(t, -c.x / dx);
    if (dy > 1e-6f) t = std::min(t, (1 - c.y) / dy);
    if (dy < -1e-6f) t = std::min(t, -c.y / dy);
    // No side was in the ray's direction, so the point stays at c.
    if (t > 1e8f) t = 0;
    return Vector2(std::clamp(c.x + dx * t, 0.0f, 1.0f), std::clamp(c.y + dy * t, 0.0f, 1.0f));
}

// The centre first, then the boundary points from the start angle over the sweep.
int RadialFan(Image::FillMethod method, int origin, bool clockwise, float amount, Vector2 (&points)[8]) {
    // Keeps the index inside the four-entry tables below, whatever the image's fill origin holds.
    origin &= 3;
    Vector2 centre;
    float start = 0, sweep = 0;
    if (method == Image::FillMethod::Radial90) {
        const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        centre = corners[origin];
        // Origins go round clockwise from the bottom-left corner, and so does the start angle:
        // origin 0 starts at 90 degrees, straight up, and a clockwise sweep ends at 0, along the
        // bottom. Going the other way starts from the opposite end of the same quarter, so the
        // area swept at a full amount is the same.
        start = (90.0f - 90.0f * origin) * kPi / 180.0f;
        if (!clockwise) start -= kPi / 2;
        sweep = amount * kPi / 2;
    } else if (method == Image::FillMethod::Radial180) {
        const Vector2 edges[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
        centre = edges[origin];
        // The same scheme from the middle of a side: origin 0 sits on the bottom edge and a
        // clockwise half turn runs from the left, over the top, to the right.
        start = (180.0f - 90.0f * origin) * kPi / 180.0f;
        if (!clockwise) start -= kPi;
        sweep = amount * kPi;
    } else {
        centre = Vector2(0.5f, 0.5f);
        // From the centre, origin 0 starts at the bottom, 1 at the right, 2 at the top and 3 at
        // the left; the direction changes the way round but not the start.
        start = (-90.0f + 90.0f * origin) * kPi / 180.0f;
        sweep = amount * 2 * kPi;
    }
    const float direction = clockwise ? -1.0f : 1.0f;
    int n = 0;
    points[n++] = centre;
    points[n++] = Exit(centre, start);
    // Corners passed on the way, in the order the sweep reaches them.
    const Vector2 corners[4] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
    // Without the corners the fan would cut straight across them. With Radial90, origin 0,
    // clockwise and a full amount, (1,1) lies 45 degrees into the sweep, so the points are (0,0),
    // (0,1), (1,1), (1,0). The most there can be is seven: the centre, both ends and four corners,
    // which fits the array of eight.
    float passed[4];
    int order[4];
    int m = 0;
    for (const Vector2& corner : corners) {
        const Vector2 d = corner - centre;
        // The corner that is itself the centre has no angle.
        if (d.Magnitude() < 1e-6f) continue;
        // The angle from the start measured in the direction of the sweep, brought into 0..2 pi so
        // that it can be compared with the sweep. Corners right at either end are left out because
        // the end points already stand there.
        float relative = (std::atan2(d.y, d.x) - start) * direction;
        relative = std::fmod(relative, 2 * kPi);
        if (relative < 0) relative += 2 * kPi;
        if (relative <= 1e-6f || relative >= sweep - 1e-6f) continue;
        passed[m] = relative;
        order[m] = static_cast<int>(&corner - corners);
        ++m;
    }
    for (int i = 1; i < m; ++i)
        for (int j = i; j > 0 && passed[j] < passed[j - 1]; --j) {
            std::swap(passed[j], passed[j - 1]);
            std::swap(order[j], order[j - 1]);
        }
    for (int i = 0; i < m; ++i) points[n++] = corners[order[i]];
    points[n++] = Exit(centre, start + direction * sweep);
    return n;
}

} // namespace

// Working buffers for Arrange, kept between calls so that laying out text reuses their memory.
// Their contents mean nothing once Arrange returns.
struct UiRenderer::Scratch {
    TextGenerator generator;
    std::vector<char32_t> codes;
    std::vector<GlyphStyle> styles;
    StyleStacks stacks;
};

UiRenderer::UiRenderer(TextureCache& textures, Fonts& fonts)
    : textures_(textures), fonts_(fonts), scratch_(std::make_unique<Scratch>()) {
    // Needs a current GL context. The texture cache is held by reference and has to outlive the
    // renderer.
    program_ = BuildTexturedProgram("ui renderer");
    mvpLocation_ = glGetUniformLocation(program_, "mvp");

    // Room for a few thousand quads a frame before the storage is orphaned.
    stream_ = std::make_unique<StreamBuffer>(sizeof(Vertex), 6 * 4096, &SetTexturedVertexLayout);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // The per-frame lists, with the same room: a busier screen does not grow them mid-play.
    vertices_.reserve(6 * 4096);
    ordered_.reserve(6 * 4096);
    commands_.reserve(1024);
    batches_.reserve(1024);
    nextInBatch_.reserve(1024);
}

UiRenderer::~UiRenderer() { glDeleteProgram(program_); }

UiRenderer::Stats UiRenderer::stats() const {
    // Draw calls and quads count from the start of the current frame, while layouts is not reset
    // by BeginFrame. The two glyph numbers are read from the fonts at the time of the call.
    Stats s = stats_;
    s.glyphUploads = fonts_.uploads();
    s.glyphsRendered = fonts_.rendered();
    return s;
}

void UiRenderer::Collect() {
    // The maps are keyed by instance id and would otherwise keep entries for objects that are
    // gone. A spare that has not been laid out yet has a null text and goes too; Layout makes it
    // again when needed.
    std::erase_if(texts_, [](const auto& entry) { return !entry.second.text; });
    std::erase_if(spares_, [](const auto& entry) { return !entry.second.text; });
    std::erase_if(stills_, [](const auto& entry) { return !entry.second.clip; });
}

void UiRenderer::BeginFrame() {
    // Every render entry point calls this first, and the first call in a frame does the work. The
    // stills have to be in their render textures before any raw image shows them, whichever pass
    // comes first.
    const int frame = Time::FrameCount();
    if (frame == frame_) return;
    frame_ = frame;
    stats_.drawCalls = 0;
    stats_.quads = 0;
    DrawStills();
}

void UiRenderer::DrawStills() {
    // Players are looked for again only when one started or stopped (a new last event).
    const std::vector<VideoEvent>& events = VideoLog::Events();
    // An empty list gets -1, and otherwise the time and frame of the newest event are summed into
    // one number to compare. A changed count or a changed sum triggers the search.
    const double last = events.empty() ? -1.0 : events.back().realTime + events.back().frame;
    if (events.size() != videoEvents_ || last != lastVideoEvent_) {
        videoEvents_ = events.size();
        lastVideoEvent_ = last;
        players_ = Object::FindAllOfType<VideoPlayer>();
    }
    // With nothing playing it returns before it reads or changes any GL state, which is the usual
    // case in most frames.
    bool playing = false;
    for (const Ref<VideoPlayer>& player : players_) playing = playing || (player && player->IsPlaying());
    if (!playing) return;
    depthTest_ = false;
    // A camera pass may already have bound its target when it calls BeginFrame, so the draw
    // framebuffer and viewport are remembered here and put back after the stills.
    GLint boundFramebuffer = 0;
    GLint viewport[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &boundFramebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (const Ref<VideoPlayer>& player : players_) {
        const VideoClip* clip = player ? player->clip.Get() : nullptr;
        if (!clip || !player->IsPlaying() || !player->targetTexture) continue;
        Framebuffer* target = textures_.TargetFor(player->targetTexture.Get());
        if (!target) continue;
        Still& still = stills_[clip->InstanceId()];
        // The pointer is compared as well as the id, so an entry left by another clip under the
        // same id is rebuilt. The texture object is kept between frames, which lets the texture
        // cache upload its image once.
        if (!still.texture || still.clip.Get() != clip) {
            still.clip = Ref<VideoClip>(const_cast<VideoClip*>(clip));
            still.texture = std::make_unique<Texture2D>(clip->Name() + " still", target->Width(), target->Height());
            still.texture->SetImagePath("Video/" + clip->Name() + "_Still");
        }
        const unsigned texture = textures_.Get(still.texture.get());
        target->Bind();
        // With the identity matrix these are clip coordinates: the unit square starts at (-1,-1)
        // with sides of 2 and so covers the whole target.
        Affine full{Vector3(-1, -1, 0), Vector3(2, 0, 0), Vector3(0, 2, 0)};
        Quad(texture, full, 0, 0, 1, 1, 0, 0, 1, 1, Color32(255, 255, 255, 255));
        // Flushed for each player, since the commands gathered so far are drawn into the target
        // bound now and the next player may have another one.
        Flush(Matrix4x4::identity, target->Width(), target->Height());
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<unsigned>(boundFramebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

void UiRenderer::RenderOverlay(Framebuffer& screen) {
    BeginFrame();
    // Comes after BeginFrame, so the counters and stills are still brought up to date for a screen
    // without area.
    if (screen.Width() <= 0 || screen.Height() <= 0) return;
    screen.Bind();
    // Canvases are laid out in the units of Screen, which may differ from the framebuffer's
    // pixels. With a Screen height of 1080 and a framebuffer of 2160 rows, pixelsPerUnit_ below is
    // 2 and glyphs are rendered at twice the size.
    const float width = static_cast<float>(Screen::Width() > 0 ? Screen::Width() : screen.Width());
    const float height = static_cast<float>(Screen::Height() > 0 ? Screen::Height() : screen.Height());
    Gather(nullptr);
    perspective_ = false;
    {
        // Glyphs new to the pass reach the atlas before it draws, in one upload a page.
        const Fonts::Batch batch(fonts_);
        for (Canvas* canvas : canvases_) {
            pixelsPerUnit_ = static_cast<float>(screen.Height()) / height;
            depthTest_ = false;
            Walk(*canvas->Owner(), *canvas);
        }
    }
    Flush(Ortho(width, height), screen.Width(), screen.Height());
}

void UiRenderer::RenderForCamera(const Camera& camera, const Matrix4x4& viewProjection, int width, int height) {
    // Draws into whatever framebuffer the caller has bound; width and height are that target's
    // pixels.
    BeginFrame();
    if (width <= 0 || height <= 0) return;
    Gather(&camera);
    perspective_ = true;
    {
        // The braces end the batch before Flush, so that glyphs met for the first time during the
        // walk are in the atlas when the draw calls read it.
        const Fonts::Batch batch(fonts_);
        for (Canvas* canvas : canvases_) {
            // Pixels per world unit where the canvas stands, for the size glyphs are drawn at.
            const Transform* t = canvas->Owner()->TransformRaw();
            const Vector3 origin = t->TransformPoint(Vector3(0, 0, 0));
            const Vector3 up = t->TransformPoint(Vector3(0, 1, 0));
            bool front0 = false, front1 = false;
            // Projects the canvas's origin and the point one local unit above it, and compares
            // their distance in pixels with their distance in the world. For a canvas scaled by
            // 0.01 whose unit covers 1.08 pixels this gives 108 pixels a world unit; AddText
            // multiplies the scale back in and gets 1.08 pixels a rect unit.
            const Vector3 a = Ndc(viewProjection, origin, front0);
            const Vector3 b = Ndc(viewProjection, up, front1);
            const float world = (up - origin).Magnitude();
            const float pixels = Vector2((b.x - a.x) * width * 0.5f, (b.y - a.y) * height * 0.5f).Magnitude();
            // When either point is behind the eye, or the lengths are too small to divide by, 1 is
            // used; that affects the size glyphs are rendered at, not where they stand.
            pixelsPerUnit_ = front0 && front1 && world > 1e-9f && pixels > 1e-9f ? pixels / world : 1.0f;
            // World canvases can be hidden by the scene in front of them; camera canvases are
            // drawn over it. The root is not null here because Gather drops canvases without one.
            depthTest_ = canvas->rootCanvas()->renderMode() == RenderMode::World;
            Walk(*canvas->Owner(), *canvas);
        }
    }
    Flush(viewProjection, width, height);
}

void UiRenderer::Gather(const Camera* camera) {
    canvases_.clear();
    for (const Ref<Canvas>& ref : Canvas::Enabled()) {
        Canvas* canvas = ref.Get();
        const Object* owner = canvas ? canvas->Owner() : nullptr;
        if (!owner || !owner->ActiveInHierarchy() || !ui_detail::RectOf(owner)) continue;
        // A nested canvas that does not override sorting gets no entry of its own, because Walk
        // reaches it through its parent. Listing it as well would draw it twice.
        if (!canvas->IsRootCanvas() && !canvas->overrideSorting) continue;
        const Canvas* root = canvas->rootCanvas().Get();
        if (!root) continue;
        if (!camera) {
            if (!ShowsOnScreen(*root)) continue;
        } else {
            const bool seen = (root->renderMode() == RenderMode::Camera && root->worldCamera.Get() == camera) ||
                              root->renderMode() == RenderMode::World;
            // The layer tested is that of the canvas's own object, not those of its children.
            // Masking it with 31 keeps the shift within the 32 bits.
            if (!seen || !((camera->cullingMask >> (owner->layer & 31)) & 1u)) continue;
        }
        canvases_.push_back(canvas);
    }
    // Stable by sorting order, in place.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0 && canvases_[j]->sortingOrder < canvases_[j - 1]->sortingOrder; --j)
            std::swap(canvases_[j], canvases_[j - 1]);
}

// Depth first, an object before its children and children in order, so later objects are drawn
// over earlier ones. An inactive object or one without a rect ends the walk for everything below
// it.
void UiRenderer::Walk(const Object& object, const Canvas& sorting) {
    if (!object.ActiveInHierarchy()) return;
    if (&object != sorting.Owner()) {
        const Canvas* nested = ui_detail::EnabledComponent<Canvas>(&object);
        // Gather lists this canvas separately, with its own sorting order. As a consequence it is
        // not clipped by masks above it, since its own walk starts at depth 0.
        if (nested && nested->overrideSorting) return;  // drawn in its own turn
    }
    const RectTransform* rect = ui_detail::RectOf(&object);
    if (!rect) return;
    const Transform* t = object.TransformRaw();
    // Rect coordinates become world positions as origin + ax * x + ay * y. The axes carry the
    // rotation and scale, so transforming three points here spares transforming every vertex
    // through the hierarchy.
    Affine world;
    world.origin = t->TransformPoint(Vector3(0, 0, 0));
    world.ax = t->TransformPoint(Vector3(1, 0, 0)) - world.origin;
    world.ay = t->TransformPoint(Vector3(0, 1, 0)) - world.origin;

    const Mask* mask = ui_detail::EnabledComponent<Mask>(&object);
    const bool clips = mask || ui_detail::EnabledComponent<RectMask>(&object);
    // The graphic is added before the mask is pushed, so a mask does not clip its own graphic.
    // With showMaskGraphic off the graphic is left out but the clipping still applies.
    if (const Graphic* graphic = ui_detail::EnabledComponent<Graphic>(&object); graphic && !(mask && !mask->showMaskGraphic))
        AddGraphic(*graphic, world);
    // The depth is compared with an 8-bit stencil value, so 255 is the deepest level. Masks nested
    // further add no clipping of their own, but their children are still clipped by those outside.
    // The decision is kept in a constant so that the pop below matches the push.
    const bool push = clips && depth_ < 255;
    if (push) {
        // The push carries the outer depth and the pop the inner one. At depth 0 the push raises
        // pixels that hold 0 to 1, children draw where the stencil is 1, and the pop lowers those
        // pixels back to 0. An inner mask raises pixels that passed the outer one, so the clip
        // areas intersect.
        AddMaskStep(Step::PushMask, world, rect->Rect());
        ++depth_;
    }
    for (int i = 0; i < object.ChildCount(); ++i) Walk(*object.ChildRaw(i), sorting);
    if (push) {
        AddMaskStep(Step::PopMask, world, rect->Rect());
        --depth_;
    }
}

void UiRenderer::AddGraphic(const Graphic& graphic, const Affine& world) {
    const Color shown = graphic.DisplayedColor();
    // Shadows and outlines go first to lie under the graphic. They also come before the alpha
    // test, because an effect that ignores the graphic's alpha is drawn even when the graphic
    // itself is fully transparent.
    AddEffects(graphic, world, shown);
    // Written as a negated comparison so that a NaN alpha is turned away too.
    if (!(shown.a > 0.0f)) return;
    AddShape(graphic, world, shown);
    AddCaret(graphic, world, shown);
}

void UiRenderer::AddShape(const Graphic& graphic, const Affine& world, Color shown) {
    // Everything appended from this index on belongs to this graphic. Commands refer to vertices
    // by range, so the gradients can still recolour them in place after they have been emitted.
    const size_t first = vertices_.size();
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        AddImage(*image, world, ToBytes(shown));
    else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic))
        AddRawImage(*raw, world, ToBytes(shown));
    else if (const auto* text = dynamic_cast<const Text*>(&graphic))
        AddText(*text, world, shown);
    const Object* owner = graphic.Owner();
    if (const GradientSettings* g = ui_detail::EnabledComponent<Gradient>(owner)) Shade(*g, world, first);
    if (const GradientSettings* g = ui_detail::EnabledComponent<UIGradient>(owner)) Shade(*g, world, first);
}

void UiRenderer::Shade(const GradientSettings& gradient, const Affine& world, size_t first) {
    const Rect r = ui_detail::RectOf(gradient.Owner())->Rect();
    // Dividing a dot product by the axis's squared length turns a world offset back into a rect
    // coordinate, provided the two axes are perpendicular. In a rect with x = -50 and width 100, a
    // vertex at x = 25 gives u = (25 + 50) / 100 = 0.75.
    const float xx = Vector3::Dot(world.ax, world.ax), yy = Vector3::Dot(world.ay, world.ay);
    if (!(xx > 0) || !(yy > 0) || !(r.width > 0) || !(r.height > 0)) return;
    const float radians = gradient.angle * kPi / 180.0f;
    const float cs = std::cos(radians), sn = std::sin(radians);
    for (size_t i = first; i < vertices_.size(); ++i) {
        Vertex& v = vertices_[i];
        // Where the vertex is in the rect: 0..1 from the left and from the bottom.
        const Vector3 d = Vector3(v.x, v.y, v.z) - world.origin;
        const float u = (Vector3::Dot(d, world.ax) / xx - r.x) / r.width;
        const float w = (Vector3::Dot(d, world.ay) / yy - r.y) / r.height;
        // From colour 1 (t = 0) to colour 2: left to right, top to bottom, top left to bottom
        // right, or along the angle.
        float t = 0;
        switch (gradient.direction) {
        case GradientDirection::Horizontal: t = u; break;
        case GradientDirection::Vertical: t = 1 - w; break;
        case GradientDirection::Diagonal: t = (u + 1 - w) * 0.5f; break;
        case GradientDirection::Angle:
            // The divisor stretches the gradient so that its ends fall on the rect's corners at
            // any angle. At 0 degrees t equals u and at 90 degrees it equals w, which puts colour
            // 1 at the bottom. At 45 degrees the bottom-left corner gives 0 and the top-right 1.
            t = 0.5f + ((u - 0.5f) * cs + (w - 0.5f) * sn) / std::max(std::abs(cs) + std::abs(sn), 1e-6f);
            break;
        }
        t = std::clamp(t, 0.0f, 1.0f);
        const Color& a = gradient.color1;
        const Color& b = gradient.color2;
        // The gradient multiplies the colour already there, so the graphic's tint stays and two
        // gradients on one object combine. It is evaluated at the vertices and interpolated by GL
        // in between.
        v.r = Byte(v.r / 255.0f * (a.r + (b.r - a.r) * t));
        v.g = Byte(v.g / 255.0f * (a.g + (b.g - a.g) * t));
        v.b = Byte(v.b / 255.0f * (a.b + (b.b - a.b) * t));
        v.a = Byte(v.a / 255.0f * (a.a + (b.a - a.a) * t));
    }
}

void UiRenderer::AddImage(const Image& image, const Affine& world, Color32 color) {
    const RectTransform* rt = ui_detail::RectOf(image.Owner());
    Rect r = rt->Rect();
    const Sprite* sprite = image.sprite.Get();
    const Texture2D* source = sprite ? sprite->Texture().Get() : nullptr;
    const unsigned texture = source ? textures_.Get(source) : textures_.White();
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    float texW = 0, texH = 0;
    // Without a usable texture size the texture coordinates stay 0..1 and texW stays 0, which also
    // keeps the sliced branch from dividing by it.
    if (sprite && source && source->Width() > 0 && source->Height() > 0) {
        texW = static_cast<float>(source->Width());
        texH = static_cast<float>(source->Height());
        const Rect& s = sprite->TextureRect();
        u0 = s.x / texW;
        v0 = s.y / texH;
        u1 = s.XMax() / texW;
        v1 = s.YMax() / texH;
    }
    const Vector4 border = sprite ? sprite->Border() : Vector4();
    const bool hasBorder = border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0;

    if (image.type == Image::Type::Sliced && hasBorder && texW > 0) {
        // Borders in rect units (100 sprite pixels a unit is one to one), shrunk to fit.
        const float unit = 100.0f / std::max(sprite->PixelsPerUnit(), 1e-3f);
        // The border holds left, bottom, right and top in sprite pixels. A border of 10 pixels is
        // 10 units at 100 pixels a unit and 5 units at 200.
        float l = border.x * unit, b = border.y * unit, rr = border.z * unit, t = border.w * unit;
        // Opposite borders shrink by the same factor when they do not fit: left 30 and right 10 in
        // a width of 20 become 15 and 5, and the middle column vanishes. The texture borders are
        // not shrunk, so the corners are squeezed and not cut.
        if (l + rr > r.width && l + rr > 0) {
            const float k = r.width / (l + rr);
            l *= k;
            rr *= k;
        }
        if (b + t > r.height && b + t > 0) {
            const float k = r.height / (b + t);
            b *= k;
            t *= k;
        }
        const float xs[4] = {r.x, r.x + l, r.XMax() - rr, r.XMax()};
        const float ys[4] = {r.y, r.y + b, r.YMax() - t, r.YMax()};
        const float us[4] = {u0, u0 + border.x / texW, u1 - border.z / texW, u1};
        const float vs[4] = {v0, v0 + border.y / texH, v1 - border.w / texH, v1};
        // Nine cells, where corners keep their size, edges stretch one way and the middle both
        // ways. Cells without area are skipped, such as the outer column on a side with no border.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x)
                if (xs[x + 1] > xs[x] && ys[y + 1] > ys[y])
                    Quad(texture, world, xs[x], ys[y], xs[x + 1], ys[y + 1], us[x], vs[y], us[x + 1], vs[y + 1], color);
        return;
    }

    if (image.type == Image::Type::Filled) {
        const float amount = image.fillAmount();
        if (amount <= 0.0f) return;
        const Image::FillMethod method = image.fillMethod;
        if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
            const bool horizontal = method == Image::FillMethod::Horizontal;
            float a = 0, b = amount;
            // Origin 1 fills from the right or the top. An amount of 0.25 then covers 0.75 to 1 of
            // the rect, where otherwise it would cover 0 to 0.25. The texture coordinates are cut
            // to the same part, so the picture is uncovered and not squeezed.
            if (image.fillOrigin == 1) {
                a = 1 - amount;
                b = 1;
            }
            if (horizontal)
                Quad(texture, world, r.x + a * r.width, r.y, r.x + b * r.width, r.YMax(), u0 + a * (u1 - u0), v0,
                     u0 + b * (u1 - u0), v1, color);
            else
                Quad(texture, world, r.x, r.y + a * r.height, r.XMax(), r.y + b * r.height, u0, v0 + a * (v1 - v0), u1,
                     v0 + b * (v1 - v0), color);
            return;
        }
        Vector2 points[8];
        const int n = RadialFan(method, image.fillOrigin, image.fillClockwise, amount, points);
        // Maps a point of the unit square to its place in the rect and to the same place in the
        // sprite's part of the texture.
        auto vertex = [&](Vector2 p) {
            const Vector3 w = world.Apply(r.x + p.x * r.width, r.y + p.y * r.height);
            return Vertex{w.x, w.y, w.z, u0 + p.x * (u1 - u0), v0 + p.y * (v1 - v0), color.r, color.g, color.b, color.a};
        };
        // Every triangle shares the centre, so n points make n - 2 triangles.
        for (int i = 1; i + 1 < n; ++i) Triangle(texture, vertex(points[0]), vertex(points[i]), vertex(points[i + 1]));
        return;
    }

    if (image.preserveAspect && sprite && sprite->TextureRect().height > 0 && r.height > 0) {
        const float aspect = sprite->TextureRect().width / sprite->TextureRect().height;
        // Fits the sprite inside the rect and shares out the spare room by the pivot, so the pivot
        // point stays where it was. A square sprite in a 200 by 100 rect gets a width of 100, and
        // with pivot x = 0.5 it moves right by 50.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * rt->pivot().x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * rt->pivot().y;
            r.height = h;
        }
    }
    Quad(texture, world, r.x, r.y, r.XMax(), r.YMax(), u0, v0, u1, v1, color);
}

void UiRenderer::AddRawImage(const RawImage& image, const Affine& world, Color32 color) {
    const Rect r = ui_detail::RectOf(image.Owner())->Rect();
    // With no texture set, both casts below give null and the rect is filled with the plain colour
    // on white.
    const Asset* asset = image.texture.Get();
    unsigned texture = textures_.White();
    if (const auto* t = dynamic_cast<const Texture2D*>(asset))
        texture = textures_.Get(t);
    else if (const auto* rt = dynamic_cast<const RenderTexture*>(asset))
        texture = textures_.Get(rt);
    const Rect& uv = image.uvRect;
    Quad(texture, world, r.x, r.y, r.XMax(), r.YMax(), uv.x, uv.y, uv.XMax(), uv.YMax(), color);
}

void UiRenderer::AddText(const Text& text, const Affine& world, Color shown) {
    // Glyph pixels per rect unit: on the screen as it is (to the thousandth); through a camera
    // in steps of an eighth of an octave, so that a moving camera does not lay the text out
    // again every frame.
    const float scale = world.ay.Magnitude() * pixelsPerUnit_;
    if (!(scale > 1e-4f) || !std::isfinite(scale)) return;
    // The steps also make the value repeat exactly, which Layout needs, as it compares scales for
    // equality. A scale of 1.3 has a base-2 logarithm of 0.379, goes to the nearest eighth, 0.375,
    // and is rendered at 1.297. The quads are placed in rect units, so the text is at most about 4
    // percent off its ideal sharpness, not off its size.
    const float raster = perspective_ ? std::exp2(std::round(std::log2(scale) * 8.0f) / 8.0f)
                                      : std::max(std::round(scale * 1000.0f) / 1000.0f, 1e-3f);
    const TextLayout& layout = Layout(text, raster);
    const Color32 plain = ToBytes(shown);
    // On the screen, unrotated: glyphs start on whole pixels, so their bitmaps stay sharp.
    const bool snap = !perspective_ && world.ax.y == 0 && world.ay.x == 0 && world.ax.x > 0 && world.ay.y > 0;
    for (const TextGlyph& g : layout.glyphs) {
        Color32 c = plain;
        // A colour tag replaces the text's colour but still fades with it: a tag alpha of 128 on a
        // text shown at 0.5 gives 64.
        if (g.tagged) c = Color32(g.tag.r, g.tag.g, g.tag.b, Byte(g.tag.a / 255.0f * shown.a));
        float dx = 0, dy = 0;
        if (snap) {
            // The pixel position of the glyph's bottom-left corner. The distance to the nearest
            // whole pixel is converted back to rect units: at 2 pixels a unit, 10.4 moves to 10,
            // which is dx = -0.2. The whole quad moves, so its size is unchanged.
            const float px = (world.origin.x + world.ax.x * g.x0) * pixelsPerUnit_;
            const float py = (world.origin.y + world.ay.y * g.y0) * pixelsPerUnit_;
            dx = (std::round(px) - px) / (pixelsPerUnit_ * world.ax.x);
            dy = (std::round(py) - py) / (pixelsPerUnit_ * world.ay.y);
        }
        if (g.slant0 != 0 || g.slant1 != 0)
            SlantedQuad(g.texture, world, g.x0 + dx, g.y0 + dy, g.x1 + dx, g.y1 + dy, g.slant0, g.slant1, g.u0, g.v0,
                        g.u1, g.v1, c);
        else
            Quad(g.texture, world, g.x0 + dx, g.y0 + dy, g.x1 + dx, g.y1 + dy, g.u0, g.v0, g.u1, g.v1, c);
    }
}

const UiRenderer::TextLayout& UiRenderer::Layout(const Text& text, float scale) {
    const Rect rect = ui_detail::RectOf(text.Owner())->Rect();
    // Two layouts are kept for each text, so one drawn at two scales in turn, for example by two
    // cameras, is not laid out every time. Scales A, B, A: the first two are laid out, and the
    // third finds A in the spare and swaps it back.
    TextLayout& l = texts_[text.InstanceId()];
    const bool wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
    const bool truncate = text.verticalOverflow == VerticalWrapMode::Truncate;
    // The key holds what the layout depends on, and the text pointer guards against an id used by
    // another object. An input newly read by Arrange has to be compared here and also stored
    // below, or stale layouts will be drawn.
    const auto current = [&](const TextLayout& k) {
        return k.text.Get() == &text && k.source == text.text && k.fontSize == text.fontSize &&
               k.minSize == text.resizeTextMinSize && k.maxSize == text.resizeTextMaxSize &&
               k.style == static_cast<int>(text.fontStyle) && k.alignment == static_cast<int>(text.alignment) &&
               k.scale == scale && k.richText == text.richText && k.bestFit == text.resizeTextForBestFit &&
               k.wrap == wrap && k.truncate == truncate && k.lineSpacing == text.lineSpacing &&
               k.width == rect.width && k.height == rect.height && k.px == rect.x && k.py == rect.y;
    };
    if (current(l)) return l;
    // The other layout may be the one; if not, it is laid out anew in the spare's buffers.
    std::swap(l, spares_[text.InstanceId()]);
    if (current(l)) return l;
    // Counts misses. A number that rises every frame means some text changes its key every frame.
    ++stats_.layouts;
    l.text = Ref<Text>(const_cast<Text*>(&text));
    l.source = text.text;
    l.fontSize = text.fontSize;
    l.minSize = text.resizeTextMinSize;
    l.maxSize = text.resizeTextMaxSize;
    l.style = static_cast<int>(text.fontStyle);
    l.alignment = static_cast<int>(text.alignment);
    l.scale = scale;
    l.richText = text.richText;
    l.bestFit = text.resizeTextForBestFit;
    l.wrap = wrap;
    l.truncate = truncate;
    l.lineSpacing = text.lineSpacing;
    l.width = rect.width;
    l.height = rect.height;
    l.px = rect.x;
    l.py = rect.y;
    const bool bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;
    const bool italic = text.fontStyle == FontStyle::Italic || text.fontStyle == FontStyle::BoldAndItalic;
    // Comes last because Arrange reads the source, scale, alignment and flags from l. The size in
    // use is asked for on a miss, not compared in the key.
    Arrange(l, rect, text.FontSizeUsed(), bold, italic);
    return l;
}

// Lays the text out in rect units with glyph bitmaps measured in pixels: the generator breaks the
// lines, and this method places glyphs and caret stops within them. Callers fill in l's inputs
// first. A reused l keeps the memory of its lists.
void UiRenderer::Arrange(TextLayout& l, const Rect& rect, int size, bool bold, bool italic) {
    l.glyphs.clear();
    l.caretLines.clear();
    const bool wrap = l.wrap, truncate = l.truncate;
    const float scale = l.scale;
    TextSettings settings;
    settings.fontSize = size;
    settings.lineSpacing = l.lineSpacing;
    settings.richText = l.richText;
    settings.wrap = wrap;
    settings.width = wrap ? rect.width : 0.0f;
    TextGenerator& generator = scratch_->generator;
    generator.Generate(l.source, settings);

    std::vector<char32_t>& codes = scratch_->codes;
    codes.clear();
    const std::string& stripped = generator.Stripped();
    // Line ranges from the generator are used as indices into this list of code points, not as
    // byte offsets.
    for (size_t pos = 0; pos < stripped.size();) codes.push_back(NextCodePoint(stripped, pos));
    std::vector<GlyphStyle>& styles = scratch_->styles;
    styles.clear();
    ParseStyles(l.source, l.richText, size, bold, italic, styles, scratch_->stacks);
    // The loops below index styles by code point, so a list of another length cannot be used as it
    // is.
    if (styles.size() != codes.size()) {
        Log::ErrorOnce("ui renderer: rich-text styles do not match the text layout; drawn plain");
        styles.assign(codes.size(), GlyphStyle{static_cast<float>(size), bold, false, Color32(), italic});
    }
    l.pens.assign(codes.size(), 0.0f);
    // The pixel size a glyph is rendered at, and its pixels per rect unit (below the scale when
    // the size is past the largest rendered).
    auto pixels = [scale](float s) { return std::clamp(static_cast<int>(std::lround(s * scale)), 1, Fonts::kMaxPixelSize); };
    // Pixel sizes are whole numbers, so the true ratio differs from the scale: size 15 at scale
    // 1.25 is rendered at 19 pixels, or 1.267 a unit. Dividing a glyph's pixels by this ratio, not
    // by the scale, brings it to its proper size in the rect.
    auto density = [&](float s) { return static_cast<float>(pixels(s)) / s; };
    // A caret on a line spans the first font's ascender to its descender at the line's size.
    auto caretLine = [&](size_t begin, size_t end, float x0, float x1, float top, float height, float s) {
        if (!(s > 0)) return;
        const float ascender = fonts_.Ascender(pixels(s)) / density(s);
        const float descender = fonts_.Descender(pixels(s)) / density(s);
        // Centres the span from ascender to descender in the line. With top 100, height 24,
        // ascender 16 and descender -4 the baseline is 82, and the caret runs from 78 to 98 around
        // the line's middle at 88.
        const float baseline = top - height * 0.5f - (ascender + descender) * 0.5f;
        l.caretLines.push_back({begin, end, x0, x1, baseline + descender, baseline + ascender});
    };

    const auto& lines = generator.Lines();
    // When truncating, whole lines are dropped from the first that does not fit, and total holds
    // the height of those that remain, so they are aligned as a block. Lines of 20 in a height of
    // 50 leave two, with a total of 40. The small allowance absorbs rounding.
    size_t shown = lines.size();
    float total = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (truncate && total + lines[i].height > rect.height + 0.001f) {
            shown = i;
            break;
        }
        total += lines[i].height;
    }
    // Alignment counts row by row from the top left: 4 is row 1, column 1, the middle centre.
    const int row = l.alignment / 3, column = l.alignment % 3;
    float top = row == 0 ? rect.YMax() : row == 1 ? rect.Center().y + total * 0.5f : rect.y + total;
    for (size_t i = 0; i < shown; ++i) {
        const auto& line = lines[i];
        const size_t end = std::min(line.end, codes.size());
        // A first pass measures the line with the real glyph advances, which the column alignment
        // and the condensing need before any glyph can be placed. It also finds the largest size,
        // which sets the line's baseline for all its glyphs.
        float real = 0;
        float largest = 0;
        for (size_t g = line.begin; g < end; ++g) {
            const GlyphStyle& style = styles[g];
            if (!(style.size > 0)) continue;
            real += fonts_.Get(codes[g], pixels(style.size), style.bold).advance / density(style.size);
            largest = std::max(largest, style.size);
        }
        // An empty line, or one whose glyphs all have size zero, draws nothing but still takes up
        // its height and gives the caret a place.
        if (!(largest > 0)) {
            const float x = column == 0 ? rect.x : column == 1 ? rect.Center().x : rect.XMax();
            caretLine(line.begin, end, x, x, top, line.height, static_cast<float>(size));
            top -= line.height;
            continue;
        }
        // Narrower than the engine measured: as drawn; wider: condensed to its measure.
        const float condense = real > line.width && real > 0 ? line.width / real : 1.0f;
        const float drawn = real * condense;
        float pen = column == 0 ? rect.x : column == 1 ? rect.Center().x - drawn * 0.5f : rect.XMax() - drawn;
        const int linePixels = pixels(largest);
        const float ascender = fonts_.Ascender(linePixels) / density(largest);
        const float descender = fonts_.Descender(linePixels) / density(largest);
        const float baseline = top - line.height * 0.5f - (ascender + descender) * 0.5f;
        const float start = pen;
        for (size_t g = line.begin; g < end; ++g) {
            // Recorded before the size test, so that a glyph of size zero also has a caret
            // position.
            l.pens[g] = pen;
            const GlyphStyle& style = styles[g];
            if (!(style.size > 0)) continue;
            const Fonts::Glyph& glyph = fonts_.Get(codes[g], pixels(style.size), style.bold);
            const float unit = density(style.size);
            // A glyph without a texture just moves the pen on.
            if (glyph.texture != 0) {
                TextGlyph q;
                // Condensing applies to horizontal distances; heights stay as they are.
                q.x0 = pen + glyph.left / unit * condense;
                q.x1 = q.x0 + glyph.width / unit * condense;
                q.y1 = baseline + glyph.top / unit;
                q.y0 = q.y1 - glyph.height / unit;
                // Bitmap rows are stored bottom-up: v0 is the glyph's bottom.
                q.u0 = glyph.u0;
                q.v0 = glyph.v0;
                q.u1 = glyph.u1;
                q.v1 = glyph.v1;
                q.texture = glyph.texture;
                q.tagged = style.tagged;
                q.tag = style.color;
                if (style.italic) {
                    // A top edge 10 above the baseline moves right by 2 and a bottom edge 3 below
                    // it moves left by 0.6, so the letter leans about its baseline.
                    q.slant0 = (q.y0 - baseline) * kSlant;
                    q.slant1 = (q.y1 - baseline) * kSlant;
                }
                l.glyphs.push_back(q);
            }
            pen += glyph.advance / unit * condense;
        }
        l.caretLines.push_back({line.begin, end, start, pen, baseline + descender, baseline + ascender});
        top -= line.height;
    }
    // Happens when the generator gives no lines, or when truncation drops even the first one. With
    // no line to measure, the height is taken as 1.2 times the size, 24 for size 20 at normal
    // spacing.
    if (l.caretLines.empty()) {
        // No line shown: a caret stands where the first would start.
        const float height = lines.empty() ? 1.2f * static_cast<float>(size) * l.lineSpacing : lines[0].height;
        const float first = row == 0 ? rect.YMax() : row == 1 ? rect.Center().y + height * 0.5f : rect.y + height;
        const float x = column == 0 ? rect.x : column == 1 ? rect.Center().x : rect.XMax();
        caretLine(0, 0, x, x, first, height, static_cast<float>(size));
    }
}

void UiRenderer::AddMaskStep(Step step, const Affine& world, const Rect& r) {
    // Tells Flush that this pass needs the stencil. Passes without masks skip clearing and testing
    // it.
    masked_ = true;
    const Color32 none(255, 255, 255, 255);
    // The clip area is the object's rect, whatever shape its graphic has. It goes through the same
    // transform as the graphics, so rotated masks clip along their rotated edges.
    const Vector3 p[4] = {world.Apply(r.x, r.y), world.Apply(r.XMax(), r.y), world.Apply(r.XMax(), r.YMax()),
                          world.Apply(r.x, r.YMax())};
    auto v = [&](int i) { return Vertex{p[i].x, p[i].y, p[i].z, 0, 0, none.r, none.g, none.b, none.a}; };
    const Vertex quad[6] = {v(0), v(1), v(2), v(0), v(2), v(3)};
    vertices_.insert(vertices_.end(), quad, quad + 6);
    Emit(textures_.White(), step, 6);
}

void UiRenderer::Triangle(unsigned texture, const Vertex& a, const Vertex& b, const Vertex& c) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    Emit(texture, Step::Draw, 3);
}

void UiRenderer::Quad(unsigned texture, const Affine& world, float x0, float y0, float x1, float y1, float u0,
                      float v0, float u1, float v1, Color32 c) {
    SlantedQuad(texture, world, x0, y0, x1, y1, 0, 0, u0, v0, u1, v1, c);
}

// Expects the count vertices to be at the end of vertices_ already, since it works out where they
// begin from the list's size.
void UiRenderer::Emit(unsigned texture, Step step, int count) {
    if (step == Step::Draw && !commands_.empty()) {
        Command& last = commands_.back();
        // Merging needs no copying, because the new vertices follow directly on those of the last
        // command. Two sibling masks have the same depth, but their pop and push lie between the
        // draws and keep them apart.
        if (last.step == Step::Draw && last.texture == texture && last.depth == depth_ && last.depthTest == depthTest_) {
            last.count += count;
            return;
        }
    }
    const int first = static_cast<int>(vertices_.size()) - count;
    commands_.push_back({texture, step, depth_, depthTest_, first, count});
}

void UiRenderer::Order(const Matrix4x4& mvp, int width, int height) {
    // Cuts draw calls by moving a command back into an earlier batch when that cannot change the
    // picture. For an icon, a text and another icon from the same texture, the second icon joins
    // the first if it does not touch the text: two draws in place of three. Overlapping things
    // keep their order.
    batches_.clear();
    // Each batch is a linked list of commands: head and tail in the batch, the next index here,
    // and -1 at the end. This avoids a separate list for every batch.
    nextInBatch_.assign(commands_.size(), -1);
    const bool reorder = width > 0 && height > 0;
    for (size_t i = 0; i < commands_.size(); ++i) {
        const Command& c = commands_[i];
        // Where it may touch: its vertices' pixels, a pixel wider each way; anywhere when one is
        // behind the eye.
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int v = c.first; v < c.first + c.count && reorder; ++v) {
            const Vertex& p = vertices_[static_cast<size_t>(v)];
            const Vector4 clip = mvp * Vector4(p.x, p.y, p.z, 1.0f);
            // A vertex behind the eye has no usable pixel position, so the command is taken to
            // cover everything and cannot be moved past another draw.
            if (!(clip.w > 1e-6f)) {
                x0 = y0 = -1e30f;
                x1 = y1 = 1e30f;
                break;
            }
            const float px = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
            const float py = (clip.y / clip.w * 0.5f + 0.5f) * static_cast<float>(height);
            x0 = std::min(x0, px - 1), y0 = std::min(y0, py - 1), x1 = std::max(x1, px + 1), y1 = std::max(y1, py + 1);
        }
        // Joins the latest batch of its texture and state unless something drawn after that
        // batch overlaps it; mask steps are drawn where they are.
        int into = -1;
        // Searches from the newest batch back. Overlap with the matching batch itself does not
        // matter, since the command is appended to it and still drawn later.
        for (size_t b = batches_.size(); c.step == Step::Draw && b-- > 0;) {
            const Batch& k = batches_[b];
            const bool same = k.command.step == Step::Draw && k.command.texture == c.texture &&
                              k.command.depth == c.depth && k.command.depthTest == c.depthTest;
            if (same) {
                into = static_cast<int>(b);
                break;
            }
            const bool overlaps = !(k.x1 < x0 || x1 < k.x0 || k.y1 < y0 || y1 < k.y0);
            // Mask steps change the stencil, so a draw must not be moved across one. Boxes that
            // just touch count as overlapping. Without a target size there are no boxes, and a
            // command can join the newest batch at most.
            if (!reorder || k.command.step != Step::Draw || overlaps) break;
        }
        if (into < 0) {
            batches_.push_back({c, x0, y0, x1, y1, static_cast<int>(i), static_cast<int>(i)});
            continue;
        }
        Batch& k = batches_[static_cast<size_t>(into)];
        nextInBatch_[static_cast<size_t>(k.tail)] = static_cast<int>(i);
        k.tail = static_cast<int>(i);
        // The box covers all the batch's members and the gaps between them, so it may report an
        // overlap where there is none. That costs a draw call but does not change the order of
        // what is seen.
        k.x0 = std::min(k.x0, x0), k.y0 = std::min(k.y0, y0), k.x1 = std::max(k.x1, x1), k.y1 = std::max(k.y1, y1);
    }
    // The vertices in batch order.
    ordered_.clear();
    for (Batch& k : batches_) {
        k.command.first = static_cast<int>(ordered_.size());
        for (int i = k.head; i >= 0; i = nextInBatch_[static_cast<size_t>(i)]) {
            const Command& c = commands_[static_cast<size_t>(i)];
            // Commands are copied in the order they were emitted within the batch, so each batch
            // becomes one unbroken range for glDrawArrays.
            ordered_.insert(ordered_.end(), vertices_.begin() + c.first, vertices_.begin() + c.first + c.count);
        }
        k.command.count = static_cast<int>(ordered_.size()) - k.command.first;
    }
}

void UiRenderer::Flush(const Matrix4x4& mvp, int width, int height) {
    if (commands_.empty()) {
        vertices_.clear();
        return;
    }
    Order(mvp, width, height);
    glUseProgram(program_);
    // GL is given the 16 floats from m00 on without transposing, so the matrix has to be stored
    // column by column.
    glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, &mvp.m00);
    // The stream buffer may hold earlier passes' vertices, so base is added to each batch's first
    // vertex.
    const int base = stream_->Append(ordered_.data(), static_cast<int>(ordered_.size()));
    glBindVertexArray(stream_->Vao());
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage builds up in the target: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5. This matters for render textures that are shown
    // again later.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    // UI is tested against the scene's depth but does not write its own. Elements in one plane
    // rely on drawing order, and a mask's push and pop meet the same depth values.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    // Clearing obeys both the scissor and the stencil mask, so the scissor is off and the mask
    // full before the clear. Otherwise old values could remain and let draws through or block
    // them.
    if (masked_) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
    unsigned bound = 0;
    for (const Batch& batch : batches_) {
        const Command& c = batch.command;
        if (c.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, c.texture);
            bound = c.texture;
        }
        if (c.depthTest)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        if (masked_) {
            // The depth in the command is the stencil value a pixel needs: the number of masks
            // around it. The operation applies where the depth test passes too, so a mask step
            // changes no pixels hidden by the scene, where its children would not show either.
            glStencilFunc(GL_EQUAL, c.depth, 0xFF);
            const GLenum op = c.step == Step::PushMask ? GL_INCR : c.step == Step::PopMask ? GL_DECR : GL_KEEP;
            glStencilOp(GL_KEEP, GL_KEEP, op);
            // Mask steps change the stencil and leave the colours alone.
            const GLboolean color = c.step == Step::Draw ? GL_TRUE : GL_FALSE;
            glColorMask(color, color, color, color);
        }
        glDrawArrays(GL_TRIANGLES, base + c.first, c.count);
        ++stats_.drawCalls;
        // Counted from vertices, so two triangles of a radial fill count as one quad.
        if (c.step == Step::Draw) stats_.quads += c.count / 6;
    }
    // Drawing elsewhere should not inherit this pass's state. The colour mask matters most: the
    // last batch is often a pop, which leaves colour writes switched off.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
    commands_.clear();
    vertices_.clear();
    masked_ = false;
}

// ---- effects, caret, immediate-mode labels ----

void UiRenderer::AddEffects(const Graphic& graphic, const Affine& world, Color shown) {
    // At most this many copies: each outline takes five times as many as there were.
    constexpr size_t kMaxCopies = 125;
    // Builds a list of copies to draw, in back-to-front order, from the object's shadow and
    // outline components taken in their order. The plain entry stands for the graphic itself,
    // which AddGraphic draws afterwards.
    const Object* owner = graphic.Owner();
    bool any = false;
    for (int i = 0; owner && i < owner->ComponentCount(); ++i) {
        const Component* c = owner->ComponentAt(i);
        if (!c->Enabled() || c->IsMarkedForDestroy() || !ui_detail::Is<ShadowSettings>(c)) continue;
        const auto* effect = dynamic_cast<const ShadowSettings*>(c);
        if (!effect) continue;
        if (!any) {
            any = true;
            copies_.assign(1, EffectCopy{});
        }
        const bool outline = ui_detail::Is<Outline>(c);
        const size_t made = outline ? 4 : 1;
        // Checked before the list grows. A shadow doubles it and an outline multiplies it by five:
        // 1, 5, 25, 125, so three outlines fit and a fourth is refused. Effects already applied
        // are still drawn.
        if (copies_.size() * (made + 1) > kMaxCopies) {
            Log::ErrorOnce("ui renderer: '" + owner->Name() + "' has more shadows and outlines than are drawn");
            break;
        }
        const Vector2 d = effect->effectDistance;
        const Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
        // Each moved copy of what there is so far, then that on top.
        grown_.clear();
        // Later effects also apply to the copies made by earlier ones. A shadow gives 2 entries,
        // and an outline after it adds 4 copies of both, for 10 in all. The new copies go in front
        // of the old in the list and so lie beneath them.
        for (size_t k = 0; k < made; ++k)
            for (const EffectCopy& under : copies_) {
                EffectCopy copy;
                copy.offset = under.offset + offsets[k];
                copy.color = effect->effectColor;
                copy.plain = false;
                // Alpha multiplies along a chain of effects that use the graphic's alpha: an
                // outline at 0.5 around a shadow at 0.5 is drawn at 0.25. An effect that does not
                // use it starts again from its own alpha.
                copy.alpha = effect->effectColor.a * (under.plain || !effect->useGraphicAlpha ? 1.0f : under.alpha);
                // Once one effect in the chain ignores the graphic's alpha, the copy fades with
                // the canvas group alone.
                copy.graphicAlpha = effect->useGraphicAlpha && (under.plain || under.graphicAlpha);
                grown_.push_back(copy);
            }
        grown_.insert(grown_.end(), copies_.begin(), copies_.end());
        std::swap(copies_, grown_);
    }
    if (!any) return;
    float group = -1;  // looked up once a copy needs it
    for (const EffectCopy& copy : copies_) {
        if (copy.plain) continue;
        if (!copy.graphicAlpha && group < 0) group = CanvasGroup::GroupAlpha(owner);
        const float base = copy.graphicAlpha ? shown.a : group;
        if (!(copy.alpha * base > 0.0f)) continue;
        Affine moved = world;
        // The offset is in rect units, so it turns and scales with the object. The axes are
        // unchanged, so a text finds the same layout again for each copy.
        moved.origin = world.Apply(copy.offset.x, copy.offset.y);
        const size_t first = vertices_.size();
        // Draws the whole shape again and then overwrites its colours. The alpha of the vertices
        // is read first where it counts, so gradients and colour tags still fade the shadow, while
        // their hues are lost.
        AddShape(graphic, moved, shown);
        const Color32 rgb = ToBytes(copy.color);
        for (size_t i = first; i < vertices_.size(); ++i) {
            Vertex& v = vertices_[i];
            v.r = rgb.r;
            v.g = rgb.g;
            v.b = rgb.b;
            v.a = Byte(copy.alpha * (copy.graphicAlpha ? v.a / 255.0f : group));
        }
    }
}

void UiRenderer::AddCaret(const Graphic& graphic, const Affine& world, Color shown) {
    const InputField* field = InputField::focused().Get();
    if (!field || field->textComponent.Get() != &graphic || !field->caretVisible()) return;
    // Uses the layout that AddText has just brought up to date for this text, so AddCaret has to
    // follow AddShape. Without a layout there is no place to put a caret and none is drawn.
    const auto found = texts_.find(graphic.InstanceId());
    if (found == texts_.end() || found->second.text.Get() != &graphic || found->second.caretLines.empty()) return;
    const TextLayout& l = found->second;
    const Text& text = *field->textComponent;
    const size_t at = StrippedIndex(text.text.value(), text.richText, field->caretPosition());
    // On the last line that starts at or before the caret.
    const CaretLine* line = &l.caretLines.front();
    // The lines are in order of their start, so the last match wins. A caret between the end of
    // one line and the start of the next stays at the end of the earlier one.
    for (const CaretLine& c : l.caretLines)
        if (c.begin <= at) line = &c;
    float x = at >= line->end ? line->x1 : at <= line->begin ? line->x0 : l.pens[at];
    // One rect unit wide and at least a pixel; on whole pixels where glyphs are.
    const float pixels = world.ax.Magnitude() * pixelsPerUnit_;
    if (!(pixels > 1e-6f) || !std::isfinite(pixels)) return;
    // At 0.5 pixels a unit the width becomes 2 units, which is one pixel; a caret one unit wide
    // could fall between pixel centres and vanish.
    float width = std::max(1.0f, 1.0f / pixels);
    if (!perspective_ && world.ax.y == 0 && world.ay.x == 0 && world.ax.x > 0 && world.ay.y > 0) {
        const float px = (world.origin.x + world.ax.x * x) * pixelsPerUnit_;
        x += (std::round(px) - px) / pixels;
        // When snapped the width is a whole number of pixels too: 1.5 pixels a unit gives 2
        // pixels, or 1.333 units.
        width = std::max(1.0f, std::round(pixels)) / pixels;
    }
    Quad(textures_.White(), world, x, line->bottom, x + width, line->top, 0, 0, 1, 1, ToBytes(shown));
}

void UiRenderer::RenderGui(Framebuffer& screen) {
    BeginFrame();
    const std::vector<GuiLabel>& labels = Gui::Labels();
    if (labels.empty() || screen.Width() <= 0 || screen.Height() <= 0) return;
    screen.Bind();
    const float width = static_cast<float>(Screen::Width() > 0 ? Screen::Width() : screen.Width());
    const float height = static_cast<float>(Screen::Height() > 0 ? Screen::Height() : screen.Height());
    perspective_ = false;
    depthTest_ = false;
    pixelsPerUnit_ = static_cast<float>(screen.Height()) / height;
    // Layouts belong to a label's position in the list. An unchanged label at the same position is
    // not laid out again, and slots beyond the current count keep their buffers for later.
    if (labels_.size() < labels.size()) labels_.resize(labels.size());
    {
        const Fonts::Batch batch(fonts_);
        for (size_t i = 0; i < labels.size(); ++i) AddLabel(labels[i], labels_[i], height);
    }
    Flush(Ortho(width, height), screen.Width(), screen.Height());
}

void UiRenderer::AddLabel(const GuiLabel& label, TextLayout& l, float screenHeight) {
    // Labels measure y from the top of the screen down, while the rest of this code measures from
    // the bottom up. A label at y = 10 with height 20 on a screen of 1080 gets its lower edge at
    // 1080 - 10 - 20 = 1050.
    const Rect& g = label.rect;
    // A NaN would also make the comparison below fail every frame and lay the label out again each
    // time.
    if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.width) || !std::isfinite(g.height)) {
        Log::ErrorOnce("ui renderer: a GUI label's rect is not finite; it is not drawn");
        return;
    }
    const GuiStyle& style = label.style;
    const Color32 color = ToBytes(style.color);
    if (color.a == 0 || label.text.empty()) return;
    // From the top-left corner, y down, to screen units from the bottom-left; a negative size is none.
    const Rect rect(g.x, screenHeight - g.y - std::max(g.height, 0.0f), std::max(g.width, 0.0f),
                    std::max(g.height, 0.0f));
    const float scale = std::max(std::round(pixelsPerUnit_ * 1000.0f) / 1000.0f, 1e-3f);
    const int alignment = static_cast<int>(style.alignment);
    const int bold = style.bold ? 1 : 0;
    // The same idea as the key in Layout, with one slot. Rich text, wrapping, truncation and line
    // spacing are fixed for labels and need no comparing.
    if (l.source != label.text || l.fontSize != style.fontSize || l.style != bold || l.alignment != alignment ||
        l.scale != scale || l.width != rect.width || l.height != rect.height || l.px != rect.x || l.py != rect.y) {
        l.source = label.text;
        l.fontSize = style.fontSize;
        l.style = bold;
        l.alignment = alignment;
        l.scale = scale;
        l.richText = l.wrap = l.truncate = false;
        l.lineSpacing = 1;
        l.width = rect.width;
        l.height = rect.height;
        l.px = rect.x;
        l.py = rect.y;
        Arrange(l, rect, style.fontSize, style.bold, false);
    }
    // The layout is already in screen units, so the transform changes nothing.
    const Affine screen{Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    for (const TextGlyph& q : l.glyphs) {
        // Glyphs start on whole pixels.
        const float dx = (std::round(q.x0 * pixelsPerUnit_) - q.x0 * pixelsPerUnit_) / pixelsPerUnit_;
        const float dy = (std::round(q.y0 * pixelsPerUnit_) - q.y0 * pixelsPerUnit_) / pixelsPerUnit_;
        Quad(q.texture, screen, q.x0 + dx, q.y0 + dy, q.x1 + dx, q.y1 + dy, q.u0, q.v0, q.u1, q.v1, color);
    }
}

void UiRenderer::SlantedQuad(unsigned texture, const Affine& world, float x0, float y0, float x1, float y1,
                             float bottom, float top, float u0, float v0, float u1, float v1, Color32 c) {
    // Moves the bottom and top edges sideways by separate amounts, which turns the rectangle into
    // a leaning one; with both at 0 it is the plain quad. The corners run a, b, d, e
    // counter-clockwise from the bottom left, split along the diagonal from a to d.
    const Vector3 a = world.Apply(x0 + bottom, y0), b = world.Apply(x1 + bottom, y0), d = world.Apply(x1 + top, y1),
                  e = world.Apply(x0 + top, y1);
    const Vertex quad[6] = {
        {a.x, a.y, a.z, u0, v0, c.r, c.g, c.b, c.a}, {b.x, b.y, b.z, u1, v0, c.r, c.g, c.b, c.a},
        {d.x, d.y, d.z, u1, v1, c.r, c.g, c.b, c.a}, {a.x, a.y, a.z, u0, v0, c.r, c.g, c.b, c.a},
        {d.x, d.y, d.z, u1, v1, c.r, c.g, c.b, c.a}, {e.x, e.y, e.z, u0, v1, c.r, c.g, c.b, c.a},
    };
    vertices_.insert(vertices_.end(), quad, quad + 6);
    Emit(texture, Step::Draw, 6);
}

} // namespace engine::window
