#pragma once
// Draws the 3D texts (Text3D) a camera's pass takes: enabled, active in the hierarchy, on a layer
// of its culling mask. A text lies in its object's x-y plane, read looking along +z, centred on
// the object's origin; its lines are the engine's layout (TextGenerator without rich text or
// wrapping), each centred, and one font-size unit is a tenth of a local unit (fontSize 0: 14).
// Glyphs come from the atlas of Fonts at the size they show at, unlit, in the text's colour,
// blended by alpha, depth-tested without writing depth, far texts first.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/ui/TextGenerator.h"
#include "engine/window/GlProgram.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Camera;
class Text3D;
} // namespace engine

namespace engine::window {

class Fonts;
class StreamBuffer;

class Text3DRenderer {
public:
    static constexpr int kDefaultFontSize = 14;
    static constexpr float kUnitsPerSize = 0.1f;

    explicit Text3DRenderer(Fonts& fonts);
    ~Text3DRenderer();
    Text3DRenderer(const Text3DRenderer&) = delete;
    Text3DRenderer& operator=(const Text3DRenderer&) = delete;

    // Into the target and viewport the caller has bound; `eye` orders the texts.
    void Draw(const Camera& camera, const Matrix4x4& viewProjection, Vector3 eye, int width, int height);
    // The rect the engine's layout gives a text in its object's x-y plane; empty for no text
    // and for a negative size.
    static Rect LocalRect(const Text3D& text);

    struct Stats {
        int drawCalls = 0;  // of the latest Draw
        int glyphs = 0;
    };
    Stats stats() const { return stats_; }
    // Drops what was kept for texts that are gone.
    void Collect();

private:
    struct Glyph {
        float x0, y0, x1, y1;  // layout units
        float u0, v0, u1, v1;
        unsigned texture;
    };
    // A text's lines as the engine laid them out, and its glyphs at one pixel size.
    struct Shape {
        Ref<Text3D> text;
        std::string source;
        int size = 0;
        std::vector<char32_t> codes;
        std::vector<TextGenerator::Line> lines;
        Rect box;  // layout units
        int pixels = 0;
        std::vector<Glyph> glyphs;
    };
    struct Item {
        const Shape* shape;
        Matrix4x4 model;
        uint8_t r, g, b, a;
        float distance;
        int order;
    };
    using Vertex = TexturedVertex;
    struct Command {
        unsigned texture;
        int first;
        int count;
    };

    Fonts& fonts_;
    unsigned program_ = 0;
    std::unique_ptr<StreamBuffer> stream_;
    int mvpLocation_ = -1;
    std::unordered_map<int, Shape> shapes_;
    std::vector<Item> items_;
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    Stats stats_;

    Shape* ShapeOf(const Text3D& text, int size);
    void PlaceGlyphs(Shape& shape, int pixels);
    void AddGlyphs(const Item& item);
};

} // namespace engine::window
