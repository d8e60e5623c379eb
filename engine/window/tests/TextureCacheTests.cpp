#include "engine/window/TextureCache.h"

#include "engine/testing/EngineFixture.h"
#include "engine/window/tests/GlFixture.h"

#include <epoxy/gl.h>

namespace engine::window {
namespace {

std::vector<uint8_t> Png(int width, int height, uint32_t rgba) {
    return EncodePng(width, height, [rgba](int, int) { return rgba; });
}

class TextureCacheTest : public GlFixture {
protected:
    void SetUp() override {
        GlFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Scenes::ClearBuildList();
        Scenes::Register("Main", [] {});
        Engine::Start(EngineConfig{});
    }
    void TearDown() override {
        Engine::Shutdown();
        GlFixture::TearDown();
    }
    static Ref<Texture2D> AddTexture(const std::string& path, const std::string& image, std::vector<uint8_t> bytes) {
        if (!bytes.empty()) Resources::Register(image, std::make_unique<TextAsset>("img", std::move(bytes)));
        auto texture = std::make_unique<Texture2D>(path, 2, 2);
        texture->SetImagePath(image);
        return Resources::Register(path, std::move(texture));
    }
};

TEST_F(TextureCacheTest, AnImageIsUploadedOnceAndDroppedWithItsTexture) {
    TextureCache cache;
    Resources::Register("Image/red", std::make_unique<TextAsset>("red", Png(2, 2, 0xff0000ff)));
    auto red = std::make_unique<Texture2D>("Red", 2, 2);
    red->SetImagePath("Image/red");
    const unsigned id = cache.Get(red.get());
    EXPECT_NE(id, cache.White());
    EXPECT_NE(id, cache.Broken());
    EXPECT_EQ(cache.Get(red.get()), id);
    EXPECT_EQ(cache.counts().uploads, 1u);
    EXPECT_EQ(cache.counts().textures, 1);

    red.reset();
    cache.Collect();
    EXPECT_EQ(cache.counts().textures, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(TextureCacheTest, ATextureThatCannotBeShownIsNamedOnceAndDrawnAsTheReplacement) {
    std::vector<uint8_t> cut = Png(2, 2, 0x00ff00ff);
    cut.resize(cut.size() / 2);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    } cases[] = {
        {"missing", {}, "missing"},
        {"cut short", cut, ""},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0}, ""},
    };
    TextureCache cache;
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = "T/Bad" + std::to_string(n++);
        Ref<Texture2D> bad = AddTexture(path, "Image/" + path, c.bytes);
        EXPECT_EQ(cache.Get(bad.Get()), cache.Broken());
        EXPECT_EQ(cache.Get(bad.Get()), cache.Broken());
        int lines = 0;
        for (const std::string& line : Log::Lines())
            if (line.find("texture '" + path.substr(2) + "'") != std::string::npos ||
                line.find("'Image/" + path + "' cannot be shown") != std::string::npos)
                ++lines;
        EXPECT_EQ(lines, 1);
        bool named = false;
        for (const std::string& line : Log::Lines()) named = named || line.find(c.why) != std::string::npos;
        EXPECT_TRUE(named);
    }
    EXPECT_EQ(cache.Get(static_cast<const Texture2D*>(nullptr)), cache.White());
    EXPECT_EQ(cache.counts().textures, 0);
}

TEST_F(TextureCacheTest, ARenderTextureOfNoSizeHasNoTargetAndShowsWhite) {
    TextureCache cache;
    Ref<RenderTexture> none = Resources::Register("RT/None", std::make_unique<RenderTexture>(0, 0, 24));
    Ref<RenderTexture> some = Resources::Register("RT/Some", std::make_unique<RenderTexture>(64, 32, 24));
    EXPECT_EQ(cache.TargetFor(none.Get()), nullptr);
    EXPECT_EQ(cache.Get(none.Get()), cache.White());
    Framebuffer* target = cache.TargetFor(some.Get());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 64);
    EXPECT_EQ(cache.Get(some.Get()), target->ColorTexture());
    EXPECT_EQ(cache.counts().targets, 1);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
} // namespace engine::window
