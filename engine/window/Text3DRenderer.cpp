/*
 * Turns each visible text into world-space glyph quads and draws them with one program and one
 * matrix. Draw filters the live texts, gets each one's cached layout from ShapeOf, has PlaceGlyphs
 * fit glyph quads to the pixel size needed, sorts the items, and lets AddGlyphs fill a vertex list
 * and a list of draw commands. Layout is cached per text and glyph placement per pixel size, so an
 * unchanged text costs only its transform and vertices. The item, vertex and command lists are
 * members merely to reuse their memory; Draw empties them at its start.
 */
#include "engine/window/Text3DRenderer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "engine/window/Fonts.h"
#include "engine/window/GlProgram.h"
#include "engine/window/ModelMatrix.h"
#include "engine/window/StreamBuffer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

namespace engine::window {
namespace {

// NaN and infinities become 0, as lround has no defined result for them; 0.5 gives 127.5, rounded
// to 128.
uint8_t Byte(float v) {
    return std::isfinite(v) ? static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)) : 0;
}

// The size a text is laid out at; -1 for a negative one.
int SizeOf(const Text3D& text) {
    if (text.fontSize < 0) return -1;
    return text.fontSize == 0 ? Text3DRenderer::kDefaultFontSize : text.fontSize;
}

// LocalRect and ShapeOf both lay out with these settings, so the reported rect matches the box
// used for culling and drawing.
TextSettings Settings(int size) {
    TextSettings settings;
    settings.fontSize = size;
    settings.richText = false;
    settings.wrap = false;
    return settings;
}

// Whether a rect of the x-y plane lies wholly beyond one plane of the view.
bool OutsideView(const Matrix4x4& clip, const Rect& r) {
    // The namespace is spelled out because this function's own name hides the outer one here. The
    // box has no depth, as the text is flat.
    return window::OutsideView(clip, Bounds(Vector3(r.Center().x, r.Center().y, 0), Vector3(r.width, r.height, 0)));
}

// Viewport pixels per local unit along the longer of the object's x and y axes, at its origin;
// 0 when the origin is not in front of the view.
float PixelsPerUnit(const Matrix4x4& clip, int width, int height) {
    const Vector4 o = clip * Vector4(0, 0, 0, 1);
    // Written as a negated comparison so that a NaN w is rejected too.
    if (!(o.w > 1e-6f)) return 0;
    float best = 0;
    for (const Vector4 axis : {Vector4(1, 0, 0, 1), Vector4(0, 1, 0, 1)}) {
        const Vector4 p = clip * axis;
        if (!(p.w > 1e-6f)) continue;
        // After the divide by w the view spans -1 to 1, two units across the width, hence the
        // half.
        const float dx = (p.x / p.w - o.x / o.w) * static_cast<float>(width) * 0.5f;
        const float dy = (p.y / p.w - o.y / o.w) * static_cast<float>(height) * 0.5f;
        best = std::max(best, std::hypot(dx, dy));
    }
    return std::isfinite(best) ? best : 0;
}

} // namespace

Text3DRenderer::Text3DRenderer(Fonts& fonts) : fonts_(fonts) {
    program_ = BuildTexturedProgram("3D text renderer");
    mvpLocation_ = glGetUniformLocation(program_, "mvp");

    // Room for 1024 glyphs at six vertices each before the buffer has to wrap or grow.
    stream_ = std::make_unique<StreamBuffer>(sizeof(Vertex), 6 * 1024, SetTexturedVertexLayout);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    items_.reserve(16);
    vertices_.reserve(6 * 256);
    commands_.reserve(16);
}

Text3DRenderer::~Text3DRenderer() { glDeleteProgram(program_); }

// Needs no GL and no renderer instance. A layout 30 wide and 14 high gives Rect(-1.5, -0.7, 3,
// 1.4).
Rect Text3DRenderer::LocalRect(const Text3D& text) {
    const int size = SizeOf(text);
    if (size < 0 || text.text.value().empty()) return Rect();
    const TextGenerator layout(text.text.value(), Settings(size));
    const float w = layout.Width() * kUnitsPerSize, h = layout.Height() * kUnitsPerSize;
    return Rect(-w * 0.5f, -h * 0.5f, w, h);
}

// Items hold bare pointers to shapes, but they are read only within the Draw that filled them, so
// erasing between draws leaves nothing in use.
void Text3DRenderer::Collect() {
    std::erase_if(shapes_, [](const auto& entry) { return !entry.second.text; });
}

// Lays the text out again only when the object, size or string differs from the cached one. The
// pointer survives later insertions, since an unordered_map does not move its elements when it
// rehashes; Draw depends on this while it collects items.
Text3DRenderer::Shape* Text3DRenderer::ShapeOf(const Text3D& text, int size) {
    Shape& shape = shapes_[text.InstanceId()];
    if (shape.text.Get() == &text && shape.size == size && shape.source == text.text) return &shape;
    shape.text = Ref<Text3D>(const_cast<Text3D*>(&text));
    shape.source = text.text;
    shape.size = size;
    // Zero is below the smallest pixel size Draw asks for, so PlaceGlyphs cannot mistake the old
    // glyphs for current ones.
    shape.pixels = 0;
    const TextGenerator layout(text.text.value(), Settings(size));
    shape.codes.clear();
    const std::string& stripped = layout.Stripped();
    // NextCodePoint moves pos forward. The line ranges are later used as indices into these code
    // points.
    for (size_t pos = 0; pos < stripped.size();) shape.codes.push_back(NextCodePoint(stripped, pos));
    shape.lines = layout.Lines();
    shape.box = Rect(-layout.Width() * 0.5f, -layout.Height() * 0.5f, layout.Width(), layout.Height());
    return &shape;
}

// Quads are stored in layout units, so the pixel size affects only which bitmaps are used and how
// sharp they look, not how large the text is. size is never 0 here, as SizeOf maps 0 to the
// default and Draw skips negatives.
void Text3DRenderer::PlaceGlyphs(Shape& shape, int pixels) {
    if (shape.pixels == pixels) return;
    shape.pixels = pixels;
    shape.glyphs.clear();
    // Glyph pixels per layout unit.
    const float unit = static_cast<float>(pixels) / static_cast<float>(shape.size);
    const float ascender = fonts_.Ascender(pixels) / unit, descender = fonts_.Descender(pixels) / unit;
    float top = shape.box.YMax();
    for (const TextGenerator::Line& line : shape.lines) {
        const size_t end = std::min(line.end, shape.codes.size());
        float real = 0;
        for (size_t g = line.begin; g < end; ++g) real += fonts_.Get(shape.codes[g], pixels, false).advance / unit;
        // Narrower than the engine measured: as drawn; wider: condensed to its measure.
        const float condense = real > line.width && real > 0 ? line.width / real : 1.0f;
        // Centres the line on x = 0. With a measure of 100, advances adding up to 110 are scaled
        // by 0.909 and start at -50; advances of 80 stay as they are and start at -40.
        float pen = -real * condense * 0.5f;
        // Puts the midpoint between ascender and descender on the middle of the line's height.
        const float baseline = top - line.height * 0.5f - (ascender + descender) * 0.5f;
        for (size_t g = line.begin; g < end; ++g) {
            const Fonts::Glyph& glyph = fonts_.Get(shape.codes[g], pixels, false);
            // A glyph without a texture adds no quad but still advances the pen below.
            if (glyph.texture != 0) {
                Glyph q;
                q.x0 = pen + static_cast<float>(glyph.left) / unit * condense;
                q.x1 = q.x0 + static_cast<float>(glyph.width) / unit * condense;
                q.y1 = baseline + static_cast<float>(glyph.top) / unit;
                q.y0 = q.y1 - static_cast<float>(glyph.height) / unit;
                // Bitmap rows are stored bottom-up: v0 is the glyph's bottom.
                q.u0 = glyph.u0;
                q.v0 = glyph.v0;
                q.u1 = glyph.u1;
                q.v1 = glyph.v1;
                q.texture = glyph.texture;
                shape.glyphs.push_back(q);
            }
            pen += glyph.advance / unit * condense;
        }
        top -= line.height;
    }
}

void Text3DRenderer::Draw(const Camera& camera, const Matrix4x4& viewProjection, Vector3 eye, int width, int height) {
    stats_ = {};
    items_.clear();
    vertices_.clear();
    commands_.clear();
    if (width <= 0 || height <= 0) return;
    int order = 0;
    // Glyphs new to the pass reach the atlas before it draws, in one upload a page.
    std::optional<Fonts::Batch> batch(std::in_place, fonts_);
    for (const Ref<Text3D>& ref : Text3D::Live()) {
        const Text3D* text = ref.Get();
        const Object* owner = text ? text->Owner() : nullptr;
        if (!owner || !text->Enabled() || !owner->ActiveInHierarchy() || text->text.value().empty()) continue;
        if ((camera.cullingMask & LayerMask::Bit(owner->layer)) == 0) continue;
        const int size = SizeOf(*text);
        if (size < 0) {
            Log::ErrorOnce(
                Format("3D text '{0}': font size {1} is below zero; not drawn", owner->Path(), text->fontSize));
            continue;
        }
        // Alpha that rounds to 0, below about 0.002, would draw nothing, so layout and glyph work
        // are skipped.
        if (Byte(text->color.a) == 0) continue;
        Item item{};
        item.order = order++;
        // Layout units to world.
        item.model = owner->TransformRaw()->localToWorldMatrix() * Matrix4x4::TRS(Vector3(), Quaternion::identity,
                                                                       Vector3(kUnitsPerSize, kUnitsPerSize, 1));
        if (!Finite(item.model)) continue;
        Shape* shape = ShapeOf(*text, size);
        // Takes layout units straight to clip space, so shape->box can be tested as it is and
        // perUnit below counts pixels per layout unit.
        const Matrix4x4 clip = viewProjection * item.model;
        if (shape->lines.empty() || OutsideView(clip, shape->box)) continue;
        // The size glyphs show at, in steps of an eighth of an octave, so that a moving camera
        // does not lay them out again every frame.
        const float perUnit = PixelsPerUnit(clip, width, height);
        // Keeps zero and NaN away from log2.
        if (!(perUnit > 1e-4f)) continue;
        // For perUnit 3.0, log2 is 1.585, times 8 is 12.68, rounded to 13, which gives 2^1.625 =
        // 3.08. At size 14 that is 43 pixels, kept until perUnit crosses into the next step.
        const float raster = std::exp2(std::round(std::log2(perUnit) * 8.0f) / 8.0f);
        const float wanted = std::min(raster * static_cast<float>(size), static_cast<float>(Fonts::kMaxPixelSize));
        PlaceGlyphs(*shape, std::clamp(static_cast<int>(std::lround(wanted)), 1, Fonts::kMaxPixelSize));
        item.shape = shape;
        item.r = Byte(text->color.r);
        item.g = Byte(text->color.g);
        item.b = Byte(text->color.b);
        item.a = Byte(text->color.a);
        // Squared distance is enough for ordering. It is taken at the object's origin, so a text
        // is sorted as a whole and not glyph by glyph.
        item.distance = (item.model.MultiplyPoint3x4(Vector3(0, 0, 0)) - eye).SqrMagnitude();
        items_.push_back(item);
    }
    // Far to near, ties in creation order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return a.distance != b.distance ? a.distance > b.distance : a.order < b.order;
    });
    // The batch sits in an optional so that it can end here, ahead of the draws, and not at the
    // end of the function.
    batch.reset();
    for (const Item& item : items_) AddGlyphs(item);
    // Leaves before any of the GL state below is touched, and ensures Append gets at least one
    // vertex and so returns a valid index.
    if (commands_.empty()) return;

    glUseProgram(program_);
    // Passed untransposed, so GL reads the floats from m00 on column by column.
    glUniformMatrix4fv(mvpLocation_, 1, GL_FALSE, &viewProjection.m00);
    // Without waiting for the draws queued from the buffer before.
    const int base = stream_->Append(vertices_.data(), static_cast<int>(vertices_.size()));
    glBindVertexArray(stream_->Vao());
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    // Without culling a text also shows from behind, mirrored.
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    for (const Command& c : commands_) {
        glBindTexture(GL_TEXTURE_2D, c.texture);
        glDrawArrays(GL_TRIANGLES, base + c.first, c.count);
        ++stats_.drawCalls;
    }
    // Depth writes must come back on, because glClear leaves the depth buffer unchanged while the
    // mask is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(0);
}

// Transforms corners on the CPU, so texts with different models can share one draw call.
void Text3DRenderer::AddGlyphs(const Item& item) {
    for (const Glyph& g : item.shape->glyphs) {
        const Vector3 a = item.model.MultiplyPoint3x4(Vector3(g.x0, g.y0, 0));
        const Vector3 b = item.model.MultiplyPoint3x4(Vector3(g.x1, g.y0, 0));
        const Vector3 c = item.model.MultiplyPoint3x4(Vector3(g.x1, g.y1, 0));
        const Vector3 d = item.model.MultiplyPoint3x4(Vector3(g.x0, g.y1, 0));
        const Vertex quad[6] = {
            {a.x, a.y, a.z, g.u0, g.v0, item.r, item.g, item.b, item.a},
            {b.x, b.y, b.z, g.u1, g.v0, item.r, item.g, item.b, item.a},
            {c.x, c.y, c.z, g.u1, g.v1, item.r, item.g, item.b, item.a},
            {a.x, a.y, a.z, g.u0, g.v0, item.r, item.g, item.b, item.a},
            {c.x, c.y, c.z, g.u1, g.v1, item.r, item.g, item.b, item.a},
            {d.x, d.y, d.z, g.u0, g.v1, item.r, item.g, item.b, item.a},
        };
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), quad, quad + 6);
        ++stats_.glyphs;
        // Only neighbouring quads are merged, which keeps the far-to-near order. Three glyphs on
        // page A and then two on page B become {A, 0, 18} and {B, 18, 12}.
        if (!commands_.empty() && commands_.back().texture == g.texture) {
            commands_.back().count += 6;
            continue;
        }
        commands_.push_back({g.texture, first, 6});
    }
}

} // namespace engine::window
