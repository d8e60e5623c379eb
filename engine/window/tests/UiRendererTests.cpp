#include "engine/window/UiRenderer.h"

#include "engine/audio/VideoPlayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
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
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/tests/GlFixture.h"

#include <dlfcn.h>
#include <epoxy/gl.h>
#include <execinfo.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

// The sanitizer runtime's allocation hooks; absent (null) in a build without it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                        void (*)(const volatile void*)) __attribute__((weak));

namespace engine::window {
namespace {

// Allocations on this thread while counting, made by the program itself (the GL driver's own
// are not the renderer's to avoid): the first caller past the sanitizer's allocator is the
// program or its C++ library.
thread_local bool t_counting = false;
thread_local int t_allocations = 0;

bool InLibrary(void* address, const char* name) {
    Dl_info info{};
    return dladdr(address, &info) && info.dli_fname && std::strstr(info.dli_fname, name);
}

bool InProgram(void* address) {
    Dl_info info{}, self{};
    dladdr(address, &info);
    dladdr(reinterpret_cast<void*>(&InProgram), &self);
    return info.dli_fbase == self.dli_fbase;
}

void CountAllocation(const volatile void*, size_t) {
    if (!t_counting) return;
    t_counting = false;
    // This hook, then the allocator, then its caller.
    void* frames[16];
    const int n = backtrace(frames, 16);
    int i = 0;
    while (i < n && !InProgram(frames[i])) ++i;
    ++i;
    while (i < n && InLibrary(frames[i], "libasan")) ++i;
    if (i < n && (InProgram(frames[i]) || InLibrary(frames[i], "libstdc++"))) ++t_allocations;
    t_counting = true;
}

bool CountAllocations() {
    static const bool installed = [] {
        if (!__sanitizer_install_malloc_and_free_hooks) return false;
        void* warm[2];
        backtrace(warm, 2);  // loads its unwinder now, not while counting
        return __sanitizer_install_malloc_and_free_hooks(CountAllocation, [](const volatile void*) {}) != 0;
    }();
    return installed;
}

constexpr int kWidth = 480;
constexpr int kHeight = 320;

struct Rgba {
    int r, g, b, a;
};

// Colour classes with a tolerance, for pixels read back.
bool Near(Rgba p, Rgba want, int tolerance = 24) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
}

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// The repository root: above this file, or above the working folder.
std::filesystem::path SourceRoot() {
    for (std::filesystem::path p : {std::filesystem::absolute(__FILE__).parent_path(), std::filesystem::current_path()})
        for (; !p.empty() && p != p.root_path(); p = p.parent_path())
            if (std::filesystem::exists(p / "resources/AppStringTBL")) return p;
    return {};
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

class UiRendererTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Scenes::ClearBuildList();
        Scenes::Register("Main", [] {});
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        ASSERT_TRUE(screen_.Resize(kWidth, kHeight));
        textures_ = std::make_unique<TextureCache>();
        fonts_ = std::make_unique<Fonts>();
        ui_ = std::make_unique<UiRenderer>(*textures_, *fonts_);
    }
    void TearDown() override {
        if (ui_) {
            ui_.reset();
            fonts_.reset();
            textures_.reset();
            Engine::Shutdown();
        }
        screen_.Resize(0, 0);  // its GL objects go before the context
        GlFixture::TearDown();
    }

    // An overlay canvas over the whole screen.
    static Ref<Object> MakeCanvas(int sortingOrder = 0) {
        Ref<Object> root = Object::CreateUI("Canvas");
        root->AddComponent<Canvas>()->sortingOrder = sortingOrder;
        return root;
    }
    // A child whose rect is (x, y, w, h) in screen pixels of an overlay canvas.
    static Ref<Object> Place(const Ref<Object>& parent, Rect r, const std::string& name = "Element") {
        Ref<Object> child = Object::CreateUI(name);
        child->SetParent(parent, false);
        auto rect = child->GetComponent<RectTransform>();
        rect->SetAnchorMin(Vector2(0, 0));
        rect->SetAnchorMax(Vector2(0, 0));
        rect->SetPivot(Vector2(0, 0));
        rect->SetAnchoredPosition(Vector2(r.x, r.y));
        rect->SetSizeDelta(Vector2(r.width, r.height));
        return child;
    }
    static Ref<Image> AddImage(const Ref<Object>& object, Color color) {
        auto image = object->AddComponent<Image>();
        image->color = color;
        return image;
    }
    static Ref<Texture2D> AddTexture(const std::string& name, int width, int height, std::vector<uint8_t> png) {
        Resources::Register("Image/" + name, std::make_unique<TextAsset>(name, std::move(png)));
        auto texture = std::make_unique<Texture2D>(name, width, height);
        texture->SetImagePath("Image/" + name);
        return Resources::Register("Texture/" + name, std::move(texture));
    }

    // Clears to black, draws the overlay, reads the screen back.
    void Draw() {
        screen_.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ui_->RenderOverlay(screen_);
        pixels_ = screen_.ReadPixels();
    }
    Rgba At(int x, int y) const {
        const uint32_t p = PixelAt(pixels_, kWidth, x, y);
        return {static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255),
                static_cast<int>(p & 255)};
    }
    // Pixels brighter than the background inside and outside a rect (outside: a pixel apart).
    std::pair<int, int> LitInsideAndOutside(Rect r) const {
        int inside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba p = At(x, y);
                if (p.r + p.g + p.b < 60) continue;
                const bool in = x >= r.x - 1 && x <= r.XMax() && y >= r.y - 1 && y <= r.YMax();
                (in ? inside : outside)++;
            }
        return {inside, outside};
    }
    void KeepScreenshotOnFailure(const std::string& name) {
        if (!::testing::Test::HasFailure()) return;
        WritePng(name + ".png", kWidth, kHeight, pixels_);
    }

    Framebuffer screen_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<UiRenderer> ui_;
    std::vector<uint8_t> pixels_;

    static bool LogContains(const std::string& fragment) {
        for (const std::string& line : Log::Lines())
            if (line.find(fragment) != std::string::npos) return true;
        return false;
    }
};

TEST_F(UiRendererTest, GraphicsShowTheirColoursInTheirRectsAndNothingOutside) {
    struct Probe {
        int x, y;
        Rgba want;
    };
    struct Case {
        const char* name;
        std::function<void(UiRendererTest&, const Ref<Object>& canvas)> build;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"a coloured image",
         [](UiRendererTest&, const Ref<Object>& canvas) { AddImage(Place(canvas, {100, 100, 80, 60}), Color::red); },
         {{140, 130, kRed}, {101, 101, kRed}, {178, 158, kRed}, {98, 130, kBlack}, {182, 130, kBlack}, {140, 162, kBlack}}},
        {"a later sibling on top",
         [](UiRendererTest&, const Ref<Object>& canvas) {
             AddImage(Place(canvas, {100, 100, 80, 60}), Color::red);
             AddImage(Place(canvas, {140, 100, 80, 60}), Color::blue);
         },
         {{120, 130, kRed}, {160, 130, kBlue}, {200, 130, kBlue}}},
        {"a higher sorting order on top, whatever the order enabled",
         [](UiRendererTest&, const Ref<Object>& canvas) {
             canvas->GetComponent<Canvas>()->sortingOrder = 5;
             AddImage(Place(canvas, {100, 100, 80, 60}), Color::red);
             Ref<Object> below = MakeCanvas(1);
             AddImage(Place(below, {100, 100, 80, 60}), Color::blue);
         },
         {{140, 130, kRed}}},
        {"a sliced sprite keeps its borders",
         [](UiRendererTest& t, const Ref<Object>& canvas) {
             // 12 x 12: a blue frame 4 pixels wide around green.
             auto texture = t.AddTexture("frame", 12, 12, EncodePng(12, 12, [](int x, int y) {
                                             const bool frame = x < 4 || y < 4 || x >= 8 || y >= 8;
                                             return frame ? 0x0000ffffu : 0x00ff00ffu;
                                         }));
             auto sprite = Resources::Register(
                 "Sprite/frame", std::make_unique<Sprite>("frame", texture, Rect(0, 0, 12, 12), Vector2(0.5f, 0.5f),
                                                          100.0f, Vector4(4, 4, 4, 4)));
             auto image = AddImage(Place(canvas, {100, 100, 200, 100}), Color::white);
             image->sprite = sprite;
             image->type = Image::Type::Sliced;
         },
         // Stretched, the frame would be 66 pixels wide; sliced it stays 4.
         {{101, 150, kBlue}, {150, 150, kGreen}, {200, 101, kBlue}, {200, 150, kGreen}, {298, 150, kBlue}}},
        {"a horizontal fill from the right",
         [](UiRendererTest&, const Ref<Object>& canvas) {
             auto image = AddImage(Place(canvas, {100, 100, 200, 100}), Color::green);
             image->type = Image::Type::Filled;
             image->fillMethod = Image::FillMethod::Horizontal;
             image->fillOrigin = 1;
             image->SetFillAmount(0.25f);
         },
         {{290, 150, kGreen}, {255, 150, kGreen}, {240, 150, kBlack}, {150, 150, kBlack}}},
        {"a radial fill of a quarter, clockwise from the bottom",
         [](UiRendererTest&, const Ref<Object>& canvas) {
             auto image = AddImage(Place(canvas, {100, 100, 100, 100}), Color::green);
             image->type = Image::Type::Filled;
             image->fillMethod = Image::FillMethod::Radial360;
             image->fillOrigin = 0;
             image->fillClockwise = true;
             image->SetFillAmount(0.25f);
         },
         {{120, 120, kGreen}, {180, 180, kBlack}, {180, 120, kBlack}, {120, 180, kBlack}}},
        {"a raw image shows the part of its texture its uv rect names",
         [](UiRendererTest& t, const Ref<Object>& canvas) {
             auto texture =
                 t.AddTexture("halves", 8, 8, EncodePng(8, 8, [](int x, int) { return x < 4 ? 0xff0000ffu : 0x0000ffffu; }));
             auto raw = Place(canvas, {100, 100, 100, 100})->AddComponent<RawImage>();
             raw->texture = texture;
             raw->uvRect = Rect(0.5f, 0, 0.5f, 1);
         },
         {{150, 150, kBlue}, {110, 150, kBlue}, {185, 150, kBlue}}},
        {"a vertical gradient from the top colour down to the bottom one",
         [](UiRendererTest&, const Ref<Object>& canvas) {
             Ref<Object> shaded = Place(canvas, {100, 100, 100, 100});
             AddImage(shaded, Color::white);
             auto gradient = shaded->AddComponent<Gradient>();
             gradient->color1 = Color::red;
             gradient->color2 = Color::blue;
         },
         {{150, 198, kRed}, {150, 102, kBlue}, {150, 150, {128, 0, 128, 255}}}},
        {"a canvas group at half alpha",
         [](UiRendererTest&, const Ref<Object>& canvas) {
             Ref<Object> group = Place(canvas, {100, 100, 100, 100});
             group->AddComponent<CanvasGroup>()->alpha = 0.5f;
             AddImage(Place(group, {0, 0, 100, 100}), Color::white);
         },
         {{150, 150, {128, 128, 128, 255}}}},
        {"a mask clips its child to its rect, its graphic hidden",
         [](UiRendererTest&, const Ref<Object>& canvas) {
             Ref<Object> masked = Place(canvas, {100, 100, 100, 100});
             AddImage(masked, Color::blue);
             masked->AddComponent<Mask>()->showMaskGraphic = false;
             AddImage(Place(masked, {-50, -50, 300, 300}), Color::red);
         },
         {{150, 150, kRed}, {101, 101, kRed}, {90, 150, kBlack}, {210, 150, kBlack}, {150, 210, kBlack}}},
        {"nested rect masks clip to where both are",
         [](UiRendererTest&, const Ref<Object>& canvas) {
             Ref<Object> outer = Place(canvas, {100, 100, 100, 100});
             outer->AddComponent<RectMask>();
             Ref<Object> inner = Place(outer, {50, 0, 100, 100});
             inner->AddComponent<RectMask>();
             AddImage(Place(inner, {-100, -50, 300, 300}), Color::red);
             // Drawn after the masks end: not clipped.
             AddImage(Place(canvas, {300, 100, 20, 20}), Color::green);
         },
         {{175, 150, kRed}, {125, 150, kBlack}, {225, 150, kBlack}, {310, 110, kGreen}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Shutdown();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        c.build(*this, MakeCanvas());
        Draw();
        for (const Probe& p : c.probes) {
            const Rgba got = At(p.x, p.y);
            EXPECT_TRUE(Near(got, p.want)) << "at " << p.x << "," << p.y << ": " << got.r << " " << got.g << " " << got.b;
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        KeepScreenshotOnFailure(std::string("ui-") + c.name);
    }
}

TEST_F(UiRendererTest, OddGraphicsDrawNothingWrongAndTheRestStillShows) {
    const std::vector<std::pair<const char*, std::function<void(const Ref<Object>&)>>> cases = {
        {"a rect of no size", [](const Ref<Object>& c) { AddImage(Place(c, {50, 50, 0, 0}), Color::red); }},
        {"a rect of negative size", [](const Ref<Object>& c) { AddImage(Place(c, {50, 50, -40, -40}), Color::red); }},
        {"a scale of zero",
         [](const Ref<Object>& c) {
             auto o = Place(c, {50, 50, 40, 40});
             o->transform()->SetLocalScale(Vector3(0, 0, 0));
             AddImage(o, Color::red);
             o->AddComponent<Text>()->text = "zero";
         }},
        {"text of size zero and below",
         [](const Ref<Object>& c) {
             auto zero = Place(c, {50, 50, 100, 40})->AddComponent<Text>();
             zero->text = "none <size=0>at all</size>";
             zero->fontSize = 0;
             auto negative = Place(c, {50, 100, 100, 40})->AddComponent<Text>();
             negative->text = "below";
             negative->fontSize = -5;
         }},
        {"broken rich text and invalid UTF-8",
         [](const Ref<Object>& c) {
             auto t = Place(c, {50, 50, 200, 40})->AddComponent<Text>();
             t->text = "<color=#GG0000>a</color></b><size=>b\xff\xfe<size=9999999>c";
         }},
        {"a raw image of a texture that is not one",
         [](const Ref<Object>& c) {
             auto raw = Place(c, {50, 50, 40, 40})->AddComponent<RawImage>();
             raw->texture = Resources::Register("Video/NotATexture", std::make_unique<VideoClip>("x", 1.0f));
         }},
        {"a sprite whose texture is gone and a fill past its range",
         [](const Ref<Object>& c) {
             auto image = AddImage(Place(c, {50, 50, 40, 40}), Color::red);
             image->sprite = Resources::Register(
                 "Sprite/orphan", std::make_unique<Sprite>("orphan", Ref<Texture2D>(), Rect(0, 0, 8, 8), Vector2(0.5f, 0.5f),
                                                           100.0f, Vector4(4, 4, 4, 4)));
             image->type = Image::Type::Filled;
             image->fillMethod = Image::FillMethod::Radial180;
             image->fillOrigin = 7;
             image->SetFillAmount(3.0f);
         }},
        {"masks nested past the stencil's depth",
         [](const Ref<Object>& c) {
             Ref<Object> parent = c;
             for (int i = 0; i < 300; ++i) {
                 parent = Place(parent, {0, 0, 400, 300});
                 parent->AddComponent<RectMask>();
             }
             AddImage(Place(parent, {0, 0, 10, 10}), Color::red);
         }},
    };
    for (const auto& [name, build] : cases) {
        SCOPED_TRACE(name);
        Engine::Shutdown();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        Ref<Object> canvas = MakeCanvas();
        build(canvas);
        AddImage(Place(canvas, {300, 200, 40, 40}), Color::green);
        Draw();
        EXPECT_TRUE(Near(At(320, 220), kGreen));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        KeepScreenshotOnFailure(std::string("ui-odd-") + name);
    }
}

TEST_F(UiRendererTest, ALabelDrawsItsTextInsideItsRectAndNoneOutside) {
    const Rect label(120, 120, 240, 80);
    const struct {
        const char* name;
        const char* text;
        TextAnchor alignment;
        bool bestFit;
        int size;
        Rect rect;
    } cases[] = {
        {"English", "Start the game", TextAnchor::MiddleCenter, false, 32, label},
        {"Korean", "게임 시작하기", TextAnchor::MiddleCenter, false, 32, label},
        {"wider than the metric: condensed", "WWWWWWWWWWWW", TextAnchor::MiddleLeft, false, 32, label},
        {"wrapped, right aligned, rich text", "<b>Play</b> ball <color=#00FF00>now</color> <size=30>big</size> end",
         TextAnchor::UpperRight, false, 32, label},
        {"best fit", "Login with a guest account", TextAnchor::LowerLeft, true, 32, label},
        {"past the largest size glyphs are rendered at", "Hi", TextAnchor::MiddleCenter, false, 220,
         Rect(40, 10, 400, 300)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Shutdown();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        auto text = Place(MakeCanvas(), c.rect)->AddComponent<Text>();
        text->text = c.text;
        text->fontSize = c.size;
        text->color = Color::white;
        text->alignment = c.alignment;
        text->resizeTextForBestFit = c.bestFit;
        Draw();
        const auto [inside, outside] = LitInsideAndOutside(c.rect);
        EXPECT_GT(inside, 150);
        EXPECT_EQ(outside, 0);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        KeepScreenshotOnFailure(std::string("ui-text-") + c.name);
    }
}

TEST_F(UiRendererTest, TextLinesStandWhereTheEngineLaidThemOut) {
    // Two lines at 20: each 24 high from the top of the rect, the second wrapped there.
    auto text = Place(MakeCanvas(), {100, 100, 200, 100})->AddComponent<Text>();
    text->text = "Top line\nsecond";
    text->fontSize = 20;
    text->color = Color::white;
    text->alignment = TextAnchor::UpperLeft;
    Draw();
    auto litRow = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 100; x < 300; ++x)
                if (At(x, y).r > 100) return true;
        return false;
    };
    EXPECT_TRUE(litRow(178, 198));   // first line: 176..200
    EXPECT_TRUE(litRow(154, 174));   // second line: 152..176
    EXPECT_FALSE(litRow(100, 150));  // nothing below
}

TEST_F(UiRendererTest, AGlyphInNoFontIsNamedOnceAndDrawnAsABox) {
    constexpr char32_t kNowhere = 0x10FFFD;
    ASSERT_FALSE(fonts_->Covers(kNowhere));
    const Rect rect(100, 100, 200, 60);
    auto canvas = MakeCanvas();
    for (int i = 0; i < 2; ++i) {
        auto text = Place(canvas, Rect(rect.x, rect.y + 70.0f * i, rect.width, rect.height))->AddComponent<Text>();
        text->text = "\xF4\x8F\xBF\xBD";
        text->fontSize = 40;
        text->color = Color::white;
        text->alignment = TextAnchor::MiddleCenter;
    }
    Draw();
    Draw();
    int named = 0;
    for (const std::string& line : Log::Lines())
        if (line.find("U+10FFFD") != std::string::npos) ++named;
    EXPECT_EQ(named, 1);
    EXPECT_GT(LitInsideAndOutside(rect).first, 20);
}

TEST_F(UiRendererTest, AFamilyNotInstalledIsNamedOnceAndTheOthersServe) {
    Fonts fonts({"No Such Family Here", "DejaVu Sans"});
    int named = 0;
    for (const std::string& line : Log::Lines())
        if (line.find("'No Such Family Here' is not installed") != std::string::npos) ++named;
    EXPECT_EQ(named, 1);
    ASSERT_EQ(fonts.Families(), std::vector<std::string>{"DejaVu Sans"});
    EXPECT_NE(fonts.Get(U'A', 20, false).texture, 0u);

    // With no font at all every character is a box, named once.
    Fonts none({"No Such Family Here"});
    const Fonts::Glyph& box = none.Get(U'A', 20, false);
    EXPECT_NE(box.texture, 0u);
    EXPECT_GT(box.width, 2);
    EXPECT_GT(box.advance, 0.0f);
    EXPECT_TRUE(LogContains("U+0041 'A'"));
}

TEST_F(UiRendererTest, EveryCharacterOfTheShippedTextsHasAGlyph) {
    const std::filesystem::path root = SourceRoot();
    ASSERT_FALSE(root.empty());
    std::vector<std::filesystem::path> files{root / "resources/AppStringTBL"};
    for (const auto& entry : std::filesystem::directory_iterator(root / "TBL"))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_GT(files.size(), 10u);
    std::set<char32_t> missing;
    size_t characters = 0;
    for (const auto& file : files) {
        const std::string text = ReadFile(file);
        if (text.find('\0') != std::string::npos) continue;  // a binary table
        for (size_t pos = 0; pos < text.size();) {
            const char32_t c = NextCodePoint(text, pos);
            ++characters;
            if (c >= 0x20 && (c < 0x7F || c >= 0xA0) && c != 0xFEFF && !fonts_->Covers(c)) missing.insert(c);
        }
    }
    EXPECT_GT(characters, 10000u);
    std::string named;
    for (char32_t c : missing) named += " " + std::to_string(static_cast<int>(c));
    EXPECT_TRUE(missing.empty()) << "no glyph for" << named;
}

TEST_F(UiRendererTest, AHundredThousandCharactersDrawWithoutAGlError) {
    std::string text;
    for (int i = 0; i < 100000 / 4; ++i) text += (i % 50 == 49) ? "ab \n" : "ab c";
    text.replace(40, 3, "한");
    for (VerticalWrapMode mode : {VerticalWrapMode::Truncate, VerticalWrapMode::Overflow}) {
        Engine::Shutdown();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        auto label = Place(MakeCanvas(), {10, 10, 460, 300})->AddComponent<Text>();
        label->text = text;
        label->fontSize = 12;
        label->color = Color::white;
        label->verticalOverflow = mode;
        Draw();
        const uint64_t uploads = ui_->stats().glyphUploads;
        Draw();
        EXPECT_EQ(ui_->stats().glyphUploads, uploads);
        EXPECT_LT(uploads, 32u);
        EXPECT_GT(ui_->stats().quads, 100);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(UiRendererTest, ASteadyFrameUploadsNothingAndDrawsTheSame) {
    auto canvas = MakeCanvas();
    auto texture = AddTexture("dot", 4, 4, EncodePng(4, 4, [](int, int) { return 0xff00ffffu; }));
    auto raw = Place(canvas, {10, 10, 50, 50})->AddComponent<RawImage>();
    raw->texture = texture;
    auto label = Place(canvas, {100, 100, 200, 50})->AddComponent<Text>();
    label->text = "Score 3 : 2 점수";
    Draw();
    const UiRenderer::Stats first = ui_->stats();
    const uint64_t textureUploads = textures_->counts().uploads;
    Engine::Frame();
    Draw();
    const UiRenderer::Stats second = ui_->stats();
    EXPECT_EQ(second.glyphUploads, first.glyphUploads);
    EXPECT_EQ(textures_->counts().uploads, textureUploads);
    EXPECT_EQ(second.drawCalls, first.drawCalls);
    EXPECT_EQ(second.quads, first.quads);
    EXPECT_GT(first.drawCalls, 0);
    EXPECT_LE(first.drawCalls, 3);  // the image, and the glyphs of one atlas page

    if (!CountAllocations()) GTEST_SKIP() << "no allocation hooks in this build";
    Engine::Frame();
    t_allocations = 0;
    t_counting = true;
    ui_->RenderOverlay(screen_);
    t_counting = false;
    EXPECT_EQ(t_allocations, 0);
}

// Draws of one texture are one draw call where nothing drawn between them overlaps them; what
// overlaps keeps its order.
TEST_F(UiRendererTest, GraphicsOfOneTextureAreDrawnTogetherUnlessWhatIsBetweenOverlapsThem) {
    auto canvas = MakeCanvas();
    auto texture = AddTexture("magenta", 4, 4, EncodePng(4, 4, [](int, int) { return 0xff00ffffu; }));
    // Apart: two plain images and two labels, taking turns.
    AddImage(Place(canvas, {10, 10, 40, 40}), Color::red);
    Place(canvas, {60, 10, 80, 40})->AddComponent<Text>()->text = "AB";
    AddImage(Place(canvas, {150, 10, 40, 40}), Color::green);
    Place(canvas, {200, 10, 80, 40})->AddComponent<Text>()->text = "CD";
    Draw();
    EXPECT_EQ(ui_->stats().drawCalls, 2);
    EXPECT_TRUE(Near(At(30, 30), kRed));
    EXPECT_TRUE(Near(At(170, 30), kGreen));

    // Overlapping: red under magenta under green, each over the one before.
    AddImage(Place(canvas, {10, 100, 50, 50}), Color::red);
    Place(canvas, {30, 100, 50, 50})->AddComponent<RawImage>()->texture = texture;
    AddImage(Place(canvas, {50, 100, 50, 50}), Color::green);
    Engine::Frame();
    Draw();
    EXPECT_EQ(ui_->stats().drawCalls, 4) << "the green image waits for the magenta one";
    EXPECT_TRUE(Near(At(20, 120), kRed));
    EXPECT_TRUE(Near(At(40, 120), Rgba{255, 0, 255, 255}));
    EXPECT_TRUE(Near(At(55, 120), kGreen));
    EXPECT_TRUE(Near(At(90, 120), kGreen));
    KeepScreenshotOnFailure("ui-batches");
}

TEST_F(UiRendererTest, AChangedTextIsLaidOutAgainInTheBuffersItHadAndAnUnchangedOneNot) {
    auto canvas = MakeCanvas();
    auto label = Place(canvas, {100, 100, 200, 50})->AddComponent<Text>();
    label->text = "Score 3 : 2";
    Draw();
    EXPECT_EQ(ui_->stats().layouts, 1u);
    Draw();
    EXPECT_EQ(ui_->stats().layouts, 1u) << "unchanged";
    const auto [before, outsideBefore] = LitInsideAndOutside({100, 100, 200, 50});
    label->text = "Score 3 : 2 : 1 : 0";
    Draw();
    EXPECT_EQ(ui_->stats().layouts, 2u);
    EXPECT_GT(LitInsideAndOutside({100, 100, 200, 50}).first, before) << "the longer text shows";
    EXPECT_EQ(outsideBefore, 0);

    if (!CountAllocations()) GTEST_SKIP() << "no allocation hooks in this build";
    label->text = "Score 2 : 3 : 1 : 0";
    Draw();  // both layouts have had a text this long, in glyphs drawn before
    label->text = "Score 0 : 1 : 2 : 3";
    t_allocations = 0;
    t_counting = true;
    ui_->RenderOverlay(screen_);
    t_counting = false;
    EXPECT_EQ(ui_->stats().layouts, 4u);
    EXPECT_EQ(t_allocations, 0);
}

// A world canvas seen by two cameras at two distances is drawn at two scales every frame.
TEST_F(UiRendererTest, AWorldTextSeenByTwoCamerasIsLaidOutOnceForEachNotAgainEveryFrame) {
    for (float distance : {10.0f, 40.0f}) {
        auto camera = Object::Create("Eye")->AddComponent<Camera>();
        camera->clearFlags = distance < 20 ? CameraClearFlags::SolidColor : CameraClearFlags::Depth;
        camera->backgroundColor = Color::black;
        camera->depth = distance;
        camera->transform()->SetPosition(Vector3(0, 0, 10 - distance));
    }
    auto board = Object::CreateUI("Board");
    board->AddComponent<Canvas>()->SetRenderMode(RenderMode::World);
    auto rect = board->GetComponent<RectTransform>();
    rect->SetSizeDelta(Vector2(200, 200));
    rect->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    board->transform()->SetPosition(Vector3(0, 0, 10));
    Place(board, {0, 80, 200, 40})->AddComponent<Text>()->text = "Home 3 Away 2";

    SceneRenderer scene(*textures_);
    scene.Render(screen_, ui_.get());
    EXPECT_EQ(ui_->stats().layouts, 2u);
    scene.Render(screen_, ui_.get());
    EXPECT_EQ(ui_->stats().layouts, 2u);
    if (!CountAllocations()) GTEST_SKIP() << "no allocation hooks in this build";
    t_allocations = 0;
    t_counting = true;
    scene.Render(screen_, ui_.get());
    t_counting = false;
    EXPECT_EQ(ui_->stats().layouts, 2u);
    EXPECT_EQ(t_allocations, 0) << "a steady frame of both renderers";
}

TEST_F(UiRendererTest, APlayingVideoShowsItsClipsStillInItsTarget) {
    Resources::Register("Video/Intro_Still", std::make_unique<TextAsset>("Intro_Still", EncodePng(16, 9, [](int, int) {
                                                                             return 0x00ff00ffu;
                                                                         })));
    auto clip = Resources::Register("Video/Intro", std::make_unique<VideoClip>("Intro", 3.0f));
    RenderTexture target(64, 36, 100);
    auto canvas = MakeCanvas();
    auto raw = Place(canvas, {100, 100, 160, 90})->AddComponent<RawImage>();
    raw->texture = Ref<Asset>(&target);
    auto player = Object::Create("Player")->AddComponent<VideoPlayer>();
    player->clip = clip;
    player->targetTexture = Ref<RenderTexture>(&target);
    Draw();
    EXPECT_FALSE(Near(At(180, 145), kGreen));  // not playing: nothing drawn into the target

    player->Play();
    Engine::Frame();
    Draw();
    EXPECT_TRUE(Near(At(180, 145), kGreen));
    EXPECT_TRUE(Near(At(102, 102), kGreen));
    EXPECT_TRUE(Near(At(95, 145), kBlack));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    KeepScreenshotOnFailure("ui-video");
}

TEST_F(UiRendererTest, TheSceneRendererDrawsAWorldCanvasInItsCamerasPass) {
    auto eye = Object::Create("Eye");
    auto camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color::black;
    auto board = Object::CreateUI("Board");
    board->AddComponent<Canvas>()->SetRenderMode(RenderMode::World);
    auto rect = board->GetComponent<RectTransform>();
    rect->SetSizeDelta(Vector2(200, 200));
    rect->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    board->transform()->SetPosition(Vector3(0, 0, 10));
    AddImage(Place(board, {0, 0, 200, 200}), Color::red);

    SceneRenderer scene(*textures_);
    scene.Render(screen_, ui_.get());
    pixels_ = screen_.ReadPixels();
    const Vector3 centre = camera->WorldToScreenPoint(Vector3(0, 0, 10));
    const Vector3 outside = camera->WorldToScreenPoint(Vector3(2, 0, 10));
    EXPECT_TRUE(Near(At(static_cast<int>(centre.x), static_cast<int>(centre.y)), kRed));
    EXPECT_FALSE(Near(At(static_cast<int>(outside.x), static_cast<int>(outside.y)), kRed));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    KeepScreenshotOnFailure("ui-scene");
}

TEST_F(UiRendererTest, EveryLogoClipHasAStillOfTheLogoTargetsSize) {
    const std::filesystem::path video = SourceRoot() / "resources/Video";
    const std::string list = ReadFile(video / "LogoClips.json");
    size_t clips = 0;
    for (size_t at = list.find("\"name\""); at != std::string::npos; at = list.find("\"name\"", at + 1)) {
        const size_t open = list.find('"', list.find(':', at)) + 1;
        const std::string name = list.substr(open, list.find('"', open) - open);
        SCOPED_TRACE(name);
        const std::string bytes = ReadFile(video / (name + "_Still.png"));
        int width = 0, height = 0;
        std::vector<uint8_t> rgba;
        std::string why;
        EXPECT_TRUE(TextureCache::DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.end()), width, height, rgba, why))
            << why;
        EXPECT_EQ(width, 1280);
        EXPECT_EQ(height, 720);
        ++clips;
    }
    EXPECT_EQ(clips, 2u);
}

TEST_F(UiRendererTest, WorldAndCameraCanvasesDrawThroughTheCamerasProjection) {
    auto eye = Object::Create("Eye");
    auto camera = eye->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5;
    // A world canvas 2 units wide at the origin, 10 units ahead; layer 3, culled when masked off.
    auto board = Object::CreateUI("Board");
    board->layer = 3;
    board->AddComponent<Canvas>()->SetRenderMode(RenderMode::World);
    auto rect = board->GetComponent<RectTransform>();
    rect->SetSizeDelta(Vector2(200, 200));
    rect->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    board->transform()->SetPosition(Vector3(0, 0, 10));
    AddImage(Place(board, {100, 100, 100, 100}), Color::red);  // the upper-right quarter
    // A camera canvas in the lower-left corner of the view.
    auto hud = Object::CreateUI("Hud");
    auto hudCanvas = hud->AddComponent<Canvas>();
    hudCanvas->SetRenderMode(RenderMode::Camera);
    hudCanvas->worldCamera = camera;
    hudCanvas->planeDistance = 5;
    Canvas::UpdateRootRects();
    AddImage(Place(hud, {0, 0, 40, 40}), Color::blue);

    const Matrix4x4 viewProjection = camera->projectionMatrix() * camera->worldToCameraMatrix();
    for (bool seen : {true, false}) {
        camera->cullingMask = seen ? 0xFFFFFFFFu : ~(1u << 3);
        screen_.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ui_->RenderForCamera(*camera, viewProjection, kWidth, kHeight);
        pixels_ = screen_.ReadPixels();
        const Vector3 inBoard = camera->WorldToScreenPoint(Vector3(0.5f, 0.5f, 10));
        const Vector3 outBoard = camera->WorldToScreenPoint(Vector3(-0.5f, -0.5f, 10));
        EXPECT_EQ(Near(At(static_cast<int>(inBoard.x), static_cast<int>(inBoard.y)), kRed), seen);
        EXPECT_TRUE(Near(At(static_cast<int>(outBoard.x), static_cast<int>(outBoard.y)), kBlack));
        EXPECT_TRUE(Near(At(10, 10), kBlue));
        EXPECT_TRUE(Near(At(kWidth / 2, 60), kBlack));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        KeepScreenshotOnFailure("ui-camera");
    }
    // The overlay pass draws neither.
    Draw();
    EXPECT_TRUE(Near(At(10, 10), kBlack));
}

// The box of the pixels that differ between two pictures of the screen, and how many.
struct Changed {
    int x0 = kWidth, y0 = kHeight, x1 = -1, y1 = -1, count = 0;
};
Changed Difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    Changed c;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
            if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) < 60) continue;
            c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y), c.x1 = std::max(c.x1, x), c.y1 = std::max(c.y1, y);
            ++c.count;
        }
    return c;
}

TEST_F(UiRendererTest, ShadowsAndOutlinesDrawMovedCopiesInTheirColourUnderTheGraphic) {
    struct Probe {
        int x, y;
        Rgba want;
    };
    // An image at (100, 100) 80 x 60.
    const Rect at(100, 100, 80, 60);
    const Rgba halfBlue{0, 0, 128, 255};
    struct Case {
        const char* name;
        std::function<void(const Ref<Object>& canvas)> build;
        std::vector<Probe> probes;
    };
    auto effect = []<class T>(const Ref<Object>& o, Color color, Vector2 distance, bool graphicAlpha) {
        auto e = o->AddComponent<T>();
        e->effectColor = color;
        e->effectDistance = distance;
        e->useGraphicAlpha = graphicAlpha;
        return e;
    };
    const std::vector<Case> cases = {
        {"a shadow right and down",
         [&](const Ref<Object>& c) {
             auto o = Place(c, at);
             AddImage(o, Color::red);
             effect.operator()<Shadow>(o, Color::blue, {10, -10}, true);
         },
         {{140, 130, kRed}, {185, 95, kBlue}, {175, 95, kBlue}, {105, 95, kBlack}, {185, 155, kBlack}}},
        {"an outline all round",
         [&](const Ref<Object>& c) {
             auto o = Place(c, at);
             AddImage(o, Color::red);
             effect.operator()<Outline>(o, Color::green, {6, 6}, true);
         },
         {{140, 130, kRed}, {97, 130, kGreen}, {183, 130, kGreen}, {140, 97, kGreen}, {140, 163, kGreen},
          {95, 95, kGreen}, {90, 130, kBlack}, {190, 130, kBlack}, {140, 170, kBlack}}},
        {"the graphic's alpha taken",
         [&](const Ref<Object>& c) {
             auto o = Place(c, at);
             AddImage(o, Color(1, 0, 0, 0.5f));
             effect.operator()<Shadow>(o, Color::blue, {10, -10}, true);
         },
         {{185, 95, halfBlue}}},
        {"the graphic's alpha not taken",
         [&](const Ref<Object>& c) {
             auto o = Place(c, at);
             AddImage(o, Color(1, 0, 0, 0.5f));
             effect.operator()<Shadow>(o, Color::blue, {10, -10}, false);
         },
         {{185, 95, kBlue}}},
        {"an invisible graphic with an outline of its own alpha",
         [&](const Ref<Object>& c) {
             auto o = Place(c, at);
             AddImage(o, Color(1, 0, 0, 0));
             effect.operator()<Outline>(o, Color::green, {4, 4}, false);
         },
         {{140, 130, kGreen}, {98, 130, kGreen}, {90, 130, kBlack}}},
        {"a canvas group fades an effect that does not take the graphic's alpha",
         [&](const Ref<Object>& c) {
             auto group = Place(c, Rect(0, 0, kWidth, kHeight));
             group->AddComponent<CanvasGroup>()->alpha = 0.5f;
             auto o = Place(group, at);
             AddImage(o, Color::red);
             effect.operator()<Shadow>(o, Color::blue, {10, -10}, false);
         },
         {{185, 95, halfBlue}, {105, 155, {128, 0, 0, 255}}, {140, 130, {128, 0, 64, 255}}}},
        {"a disabled effect",
         [&](const Ref<Object>& c) {
             auto o = Place(c, at);
             AddImage(o, Color::red);
             effect.operator()<Shadow>(o, Color::blue, {10, -10}, true)->SetEnabled(false);
         },
         {{185, 95, kBlack}, {140, 130, kRed}}},
        {"a shadow, then an outline round the shadow and the graphic",
         [&](const Ref<Object>& c) {
             auto o = Place(c, at);
             AddImage(o, Color::red);
             effect.operator()<Shadow>(o, Color::blue, {20, -20}, true);
             effect.operator()<Outline>(o, Color::green, {4, 4}, true);
         },
         {{140, 130, kRed}, {190, 90, kBlue}, {202, 110, kGreen}, {182, 150, kGreen}, {140, 78, kGreen},
          {208, 110, kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Shutdown();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        c.build(MakeCanvas());
        Draw();
        for (const Probe& p : c.probes) {
            const Rgba got = At(p.x, p.y);
            EXPECT_TRUE(Near(got, p.want)) << "at " << p.x << "," << p.y << ": " << got.r << " " << got.g << " " << got.b;
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        KeepScreenshotOnFailure(std::string("ui-effect-") + c.name);
    }
}

TEST_F(UiRendererTest, ATextsShadowIsItsGlyphsMovedInTheShadowsColourAndTooManyEffectsAreNamed) {
    const Rect rect(100, 100, 280, 100);
    for (const char* shown : {"Hello", "<color=#00FF00>Hello</color>"}) {
        SCOPED_TRACE(shown);
        Engine::Shutdown();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        auto o = Place(MakeCanvas(), rect);
        auto text = o->AddComponent<Text>();
        text->text = shown;
        text->fontSize = 48;
        text->color = Color::white;
        text->alignment = TextAnchor::MiddleCenter;
        Draw();
        const std::vector<uint8_t> plain = pixels_;
        auto shadow = o->AddComponent<Shadow>();
        shadow->effectColor = Color::red;
        shadow->effectDistance = Vector2(3, -3);
        Draw();
        // Where the shadow shows, the glyph is 3 pixels left and up; the glyphs stay as they were.
        int red = 0, onGlyph = 0, glyphsKept = 0, glyphs = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba p = At(x, y);
                const size_t i = (static_cast<size_t>(y) * kWidth + x) * 4;
                if (std::max({plain[i], plain[i + 1], plain[i + 2]}) >= 250) {
                    ++glyphs;
                    glyphsKept += Near(p, {plain[i], plain[i + 1], plain[i + 2], 255}, 40);
                }
                if (!(p.r > 200 && p.g < 60 && p.b < 60)) continue;
                ++red;
                const size_t j = (static_cast<size_t>(y + 3) * kWidth + (x - 3)) * 4;
                onGlyph += plain[j] + plain[j + 1] + plain[j + 2] > 150;
            }
        EXPECT_GT(red, 100);
        EXPECT_GE(onGlyph, red * 95 / 100);
        EXPECT_GT(glyphs, 100);
        EXPECT_GE(glyphsKept, glyphs * 95 / 100);
        KeepScreenshotOnFailure("ui-text-shadow");
    }

    // Four outlines would make 625 copies: the fourth is left out, with a line naming the object.
    Engine::Shutdown();
    EngineConfig config;
    config.screenWidth = kWidth;
    config.screenHeight = kHeight;
    Engine::Start(config);
    auto o = Place(MakeCanvas(), {100, 100, 80, 60}, "Crowded");
    AddImage(o, Color::red);
    for (int i = 0; i < 4; ++i) o->AddComponent<Outline>()->effectColor = Color::green;
    Engine::Frame();  // the counts start again
    Draw();
    EXPECT_TRUE(Near(At(140, 130), kRed));
    EXPECT_TRUE(Near(At(99, 130), kGreen));
    EXPECT_TRUE(LogContains("'Crowded' has more shadows and outlines than are drawn"));
    EXPECT_EQ(ui_->stats().quads, 125);
}

TEST_F(UiRendererTest, ItalicTextLeansRightAboveItsBaselineAndStandsWhereThePlainTextStands) {
    const struct {
        const char* name;
        const char* text;
        FontStyle style;
        bool italic;
    } cases[] = {
        {"plain", "l", FontStyle::Normal, false},
        {"the italic tag", "<i>l</i>", FontStyle::Normal, true},
        {"the italic style", "l", FontStyle::Italic, true},
        {"bold and italic", "l", FontStyle::BoldAndItalic, true},
        {"a tag closed before", "<i></i>l", FontStyle::Normal, false},
    };
    float plainFoot = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Shutdown();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        auto text = Place(MakeCanvas(), {140, 40, 200, 240})->AddComponent<Text>();
        text->text = c.text;
        text->fontSize = 160;
        text->fontStyle = c.style;
        text->color = Color::white;
        text->alignment = TextAnchor::MiddleCenter;
        Draw();
        // The mean x of the lit pixels of a row; the lowest and highest lit rows.
        auto centre = [&](int y) {
            float sum = 0;
            int n = 0;
            for (int x = 0; x < kWidth; ++x)
                if (At(x, y).r > 128) sum += static_cast<float>(x), ++n;
            return n ? sum / static_cast<float>(n) : -1.0f;
        };
        int bottom = -1, top = -1;
        for (int y = 0; y < kHeight; ++y)
            if (centre(y) >= 0) {
                if (bottom < 0) bottom = y;
                top = y;
            }
        ASSERT_GT(top - bottom, 80);
        const float foot = centre(bottom + 8), head = centre(top - 8);
        const float rise = static_cast<float>(top - bottom - 16);
        EXPECT_NEAR(head - foot, c.italic ? 0.2f * rise : 0.0f, c.italic ? 4.0f : 1.5f);
        if (plainFoot < 0) plainFoot = foot;
        EXPECT_NEAR(foot, plainFoot, 4.0f) << "the glyph keeps its place on the baseline";
        KeepScreenshotOnFailure(std::string("ui-italic-") + c.name);
    }
}

TEST_F(UiRendererTest, TheFieldBeingEditedShowsItsCaretAfterItsTextBlinkingOnTheEnginesClock) {
    // The text's rect is (100, 100) 240 x 80; lines are 36 high at 30.
    const struct {
        const char* name;
        const char* text;
        TextAnchor alignment;
        int x0, x1;  // where the caret's column may be; -1: just right of the text
        int y0, y1;  // the rows it must stay in
    } cases[] = {
        {"after the text", "abc", TextAnchor::MiddleLeft, -1, -1, 118, 162},
        {"an empty field, left", "", TextAnchor::MiddleLeft, 100, 101, 118, 162},
        {"an empty field, centred", "", TextAnchor::MiddleCenter, 219, 221, 118, 162},
        {"right aligned", "abc", TextAnchor::MiddleRight, 338, 341, 118, 162},
        {"after a line break: at the start of the next line", "ab\n", TextAnchor::UpperLeft, 100, 101, 106, 146},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Shutdown();
        EngineConfig config;
        config.screenWidth = kWidth;
        config.screenHeight = kHeight;
        Engine::Start(config);
        auto object = Place(MakeCanvas(), {100, 100, 240, 80}, "Field");
        auto text = Place(object, {0, 0, 240, 80})->AddComponent<Text>();
        text->fontSize = 30;
        text->color = Color::white;
        text->alignment = c.alignment;
        auto field = object->AddComponent<InputField>();
        field->textComponent = text;
        field->lineType = InputField::LineType::MultiLineNewline;
        field->SetText(c.text);
        Draw();
        const std::vector<uint8_t> unfocused = pixels_;
        int right = -1;  // the text's last lit column
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(x, y).r > 60) right = std::max(right, x);

        field->ActivateInputField();
        Draw();
        const Changed caret = Difference(unfocused, pixels_);
        ASSERT_GT(caret.count, 20) << "a caret shows";
        EXPECT_LE(caret.x1 - caret.x0, 1) << "one pixel wide";
        EXPECT_GE(caret.y1 - caret.y0, 25) << "as high as the line";
        if (c.x0 < 0) {
            EXPECT_GE(caret.x0, right - 1);
            EXPECT_LE(caret.x0, right + 4);
        } else {
            EXPECT_GE(caret.x0, c.x0);
            EXPECT_LE(caret.x0, c.x1);
        }
        EXPECT_GE(caret.y0, c.y0);
        EXPECT_LE(caret.y1, c.y1);
        const Rgba lit = At(caret.x0, (caret.y0 + caret.y1) / 2);
        EXPECT_TRUE(Near(lit, kWhite)) << "in the text's colour";

        // 0.85 blinks a second: off from 0.588 s, on again from 1.176 s.
        Engine::RunFor(0.7);
        Draw();
        EXPECT_EQ(Difference(unfocused, pixels_).count, 0) << "off";
        Engine::RunFor(0.5);
        Draw();
        EXPECT_EQ(Difference(unfocused, pixels_).count, caret.count) << "on again";
        field->EndEdit();
        Draw();
        EXPECT_EQ(Difference(unfocused, pixels_).count, 0) << "the edit over";
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        KeepScreenshotOnFailure(std::string("ui-caret-") + c.name);
    }
}

TEST_F(UiRendererTest, ImmediateLabelsDrawOverTheCanvasesInRectsFromTheTopLeft) {
    const struct {
        const char* name;
        Rect rect;  // GUI: from the top-left, y down
        TextAnchor alignment;
        int size;
        bool bold;
        Rect within;  // screen pixels from the bottom-left the text must stay in
        Vector2 corner;  // the lit box's corner nearest the anchor, within 8 pixels
    } cases[] = {
        {"upper left", Rect(20, 30, 200, 40), TextAnchor::UpperLeft, 24, false, Rect(20, 250, 200, 40), {20, 290}},
        {"upper right, lower than its text as the frame counter's", Rect(0, 0, 470, 4), TextAnchor::UpperRight, 27,
         true, Rect(300, 280, 171, 40), {470, 320}},
        {"centred", Rect(140, 140, 200, 40), TextAnchor::MiddleCenter, 24, false, Rect(140, 140, 200, 40), {-1, -1}},
    };
    auto drawWithLabels = [&] {
        screen_.Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        ui_->RenderOverlay(screen_);
        ui_->RenderGui(screen_);
        pixels_ = screen_.ReadPixels();
    };
    AddImage(Place(MakeCanvas(), {0, 0, kWidth, kHeight}), Color::blue);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Gui::Reset();
        GuiStyle style;
        style.alignment = c.alignment;
        style.fontSize = c.size;
        style.bold = c.bold;
        style.color = Color::yellow;
        Gui::Label(c.rect, "FPS 60.0", style);
        drawWithLabels();
        Changed lit;
        int outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgba p = At(x, y);
                if (p.r < 100) continue;
                lit.x0 = std::min(lit.x0, x), lit.y0 = std::min(lit.y0, y);
                lit.x1 = std::max(lit.x1, x), lit.y1 = std::max(lit.y1, y);
                ++lit.count;
                outside += x < c.within.x - 1 || x > c.within.XMax() || y < c.within.y - 1 || y > c.within.YMax();
            }
        EXPECT_GT(lit.count, 100);
        EXPECT_EQ(outside, 0);
        EXPECT_TRUE(Near(At(5, 5), kBlue)) << "the canvas is drawn under";
        if (c.corner.x >= 0) {
            const float x = c.alignment == TextAnchor::UpperLeft ? lit.x0 : lit.x1 + 1;
            EXPECT_NEAR(x, c.corner.x, 8);
            EXPECT_NEAR(lit.y1 + 1, c.corner.y, 8);
        } else {
            EXPECT_NEAR((lit.x0 + lit.x1) / 2.0f, c.within.Center().x, 6);
            EXPECT_NEAR((lit.y0 + lit.y1) / 2.0f, c.within.Center().y, 6);
        }
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        KeepScreenshotOnFailure(std::string("ui-gui-") + c.name);
    }

    // Labels that show nothing; the one after them still shows.
    Gui::Reset();
    GuiStyle clear;
    clear.color = Color(1, 1, 0, 0);
    GuiStyle none;
    none.fontSize = 0;
    GuiStyle good;
    good.color = Color::yellow;
    good.fontSize = 24;
    Gui::Label(Rect(NAN, 10, 100, 20), "not a number");
    Gui::Label(Rect(10, 10, INFINITY, 20), "no end");
    Gui::Label(Rect(10, 10, 100, 20), "");
    Gui::Label(Rect(10, 10, 100, 20), "clear", clear);
    Gui::Label(Rect(10, 10, 100, 20), "no size", none);
    Gui::Label(Rect(10, 10, -100, -20), "negative", none);
    Gui::Label(Rect(200, 200, 100, 30), "shown", good);
    drawWithLabels();
    EXPECT_TRUE(LogContains("a GUI label's rect is not finite"));
    int stray = 0, shown = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (At(x, y).r > 100) (x >= 199 && x <= 300 && y >= 89 && y <= 120 ? shown : stray)++;
    EXPECT_EQ(stray, 0);
    EXPECT_GT(shown, 50);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    Gui::Reset();
}

} // namespace
} // namespace engine::window
