// Jersey names and numbers drawn into render textures: the scale by characters, the build through
// the shipped templates, bad texts (empty, too long, not UTF-8) and set-ups, the manager's table,
// the club fonts, and the images texture files name (missing or cut short: a line naming them).
#include "engine/core/Crc32.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderLog.h"
#include "presentation/RenderTextureBuilder.h"
#include "presentation/TextureImage.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Vark::RenderTextureBuilder;
using Vark::RenderTextureManager;

// The templates are registered in SetUp because Builder loads them by path.
class RenderTextureTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RenderTextureBuilder::RegisterTemplates();
    }
    // A builder instantiated from a shipped template.
    static engine::Ref<RenderTextureBuilder> Builder(const std::string& path) {
        // A template that cannot be instantiated gives an empty reference, so the tests assert the
        // builder before they use it.
        engine::Ref<engine::Object> made = engine::Instantiate(engine::Resources::Load<engine::Template>(path));
        return made ? made->GetComponent<RenderTextureBuilder>() : engine::Ref<RenderTextureBuilder>();
    }
    // Counts lines, not occurrences: a line that holds the fragment twice still adds 1. An exact
    // count lets a test show that a message was logged once and not repeated.
    static int LinesWith(const std::string& fragment) {
        int count = 0;
        for (const std::string& line : LogLines()) count += line.find(fragment) != std::string::npos;
        return count;
    }
};

TEST_F(RenderTextureTest, TheScaleFollowsTheCharactersNotTheBytes) {
    struct Case {
        const char* text;
        int characters;
        float scale;
    };
    // Six characters are the most shown here at full scale, and seven give 0.8. A UTF-8 sequence
    // counts as one character however many bytes it has, and a sequence cut off at the end still
    // counts, so counting works even on text that a build refuses.
    const Case cases[] = {
        {"LEE", 3, 1.0f},
        {"PARKER", 6, 1.0f},
        {"JOHNSON", 7, 0.8f},
        {"\xEA\xB9\x80\xEB\xAF\xBC\xEC\x88\x98", 3, 1.0f},  // a three-character Korean name, nine bytes
        {"\xEA\xB9\x80\xEB\xAF\xBC\xEC\x88\x98\xEA\xB9\x80\xEB\xAF\xBC\xEC\x88", 6, 1.0f},  // five and a cut one
        {"\xEB\x82\xA8\xEA\xB6\x81\xEB\x82\xA8\xEA\xB6\x81\xEB\x82\xA8\xEA\xB6\x81\xEB\x82\xA8", 7, 0.8f},
        {"Jos\xC3\xA9", 4, 1.0f},
        {"", 0, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RenderTextureBuilder::CharacterCount(c.text), c.characters) << c.text;
        EXPECT_FLOAT_EQ(RenderTextureBuilder::ScaleOf(c.text), c.scale) << c.text;
    }
}

TEST_F(RenderTextureTest, ABuildRendersTheTextIntoANewCopyOfTheTemplate) {
    struct Template {
        const char* path;
        int width, height;
    };
    // The field where the set-up stands.
    engine::Object::Create("Field")->AddComponent<engine::MeshRenderer>();
    // The two templates differ in height, so the size checks below show that a copy takes its size
    // from its own template.
    for (const Template& t : {Template{"RenderTexture/Nam01RTTX256", 256, 64}, Template{"RenderTexture/Num01RTTX256", 256, 256}}) {
        engine::Ref<RenderTextureBuilder> builder = Builder(t.path);
        ASSERT_TRUE(builder) << t.path;
        engine::Ref<engine::Font> font = engine::Font::Dynamic("Font_Name_A");
        // The first build sets a scale of 0.8 and the second gives none. The scale check further
        // down expects 1, so a build must not inherit the scale of the one before.
        std::unique_ptr<engine::RenderTexture> first = builder->Build("LEE", engine::Vector3(0.8f, 0.8f, 0.8f), font);
        std::unique_ptr<engine::RenderTexture> second = builder->Build("12", font);
        ASSERT_TRUE(first && second) << t.path;
        EXPECT_NE(first.get(), second.get());
        // The template texture must not be handed out itself, or each build would draw over the
        // text of the one before.
        EXPECT_NE(first.get(), builder->nameTexture.Get());
        EXPECT_EQ(first->Name(), "LEE");
        EXPECT_EQ(first->Width(), t.width);
        EXPECT_EQ(first->Height(), t.height);
        EXPECT_TRUE(first->IsCreated());
        // Its camera drew the text, and the text alone, into the copy.
        const engine::RenderRecord& render = engine::RenderLog::RenderCalls().back();
        // The record is the latest render call, so it belongs to the second build and carries its
        // text as the target's name.
        EXPECT_EQ(render.targetName, "12");
        ASSERT_EQ(render.texts.size(), 1u);
        EXPECT_EQ(render.texts[0].source.Get(), builder->textObject.Get());
        EXPECT_EQ(render.texts[0].text, "12");
        // The field created above has a renderer that a camera could have drawn. An empty list
        // shows that it was kept out of the picture.
        EXPECT_TRUE(render.renderers.empty());
        // The last build is the camera's target and the active one.
        EXPECT_EQ(builder->targetCamera->targetTexture.Get(), second.get());
        EXPECT_EQ(engine::RenderTexture::Active().Get(), second.get());
        EXPECT_EQ(builder->textObject->text, "12");
        EXPECT_EQ(builder->textObject->transform()->localScale(), engine::Vector3(1, 1, 1));
        EXPECT_EQ(builder->textObject->font, font);
        // Best fit follows the font: a dynamic one turns it on, and the image font in the next
        // test turns it off.
        EXPECT_TRUE(builder->textObject->resizeTextForBestFit);
        // Both objects are off outside a build.
        EXPECT_FALSE(builder->gameObject()->ActiveSelf());
        EXPECT_FALSE(builder->targetCamera->gameObject()->ActiveSelf());
    }
}

TEST_F(RenderTextureTest, FontsChooseBestFitAndAMissingFontKeepsTheTextsOwn) {
    engine::AddText("Font/ImageFont/Font_BackNumber_A", R"({"dynamic": false})");
    // The word "yes" is not a boolean, so this font fails to load and the log names its path.
    engine::AddText("Font/ImageFont/Font_Broken", R"({"dynamic": "yes"})");
    engine::Ref<engine::Font> image = engine::Resources::Load<engine::Font>("Font/ImageFont/Font_BackNumber_A");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Name(), "Font_BackNumber_A");
    EXPECT_FALSE(RenderTextureBuilder::IsDynamic(*image));
    EXPECT_FALSE(engine::Resources::Load<engine::Font>("Font/ImageFont/Font_Broken"));
    EXPECT_TRUE(LogContains("font 'Font/ImageFont/Font_Broken'"));

    engine::Ref<RenderTextureBuilder> builder = Builder("RenderTexture/Num01RTTX256");
    ASSERT_TRUE(builder);
    // Turned on by hand first, so that the false checked below can only come from the build.
    builder->textObject->resizeTextForBestFit = true;
    ASSERT_TRUE(builder->Build("7", image));
    EXPECT_EQ(builder->textObject->font, image);
    EXPECT_FALSE(builder->textObject->resizeTextForBestFit);

    // No font given and none authored: the text object's own font stays.
    engine::Ref<RenderTextureBuilder> plain = Builder("RenderTexture/Nam01RTTX256");
    ASSERT_TRUE(plain);
    const engine::Ref<engine::Font> own = engine::Font::Dynamic("Own");
    // The builder's default is emptied and the build gets no font either, which leaves the text
    // object's own font as the last choice.
    plain->defaultFont = {};
    plain->textObject->font = own;
    ASSERT_TRUE(plain->Build("KIM", {}));
    EXPECT_EQ(plain->textObject->font, own);
    // The authored default is used when a build gets none.
    plain->defaultFont = image;
    ASSERT_TRUE(plain->Build("KIM", {}));
    EXPECT_EQ(plain->textObject->font, image);
}

TEST_F(RenderTextureTest, BadTextsGiveALineNamingThem) {
    engine::Ref<RenderTextureBuilder> builder = Builder("RenderTexture/Nam01RTTX256");
    ASSERT_TRUE(builder);
    struct Case {
        const char* what;
        std::string text;
        bool built;
        std::string line;
        std::string shown;
    };
    // In the second row \xC3 opens a two-byte sequence, but "(" cannot continue it. In the third,
    // \xEA announces three bytes and only two are there. The log shows such bytes as escapes and
    // the readable ones as they are. Text that is merely too long is still built, cut from 1000
    // characters to 32.
    const Case cases[] = {
        {"empty", "", false, "[RenderTexture] : no text to render into Nam01RTTX256", ""},
        {"not UTF-8", "LE\xC3\x28", false, "[RenderTexture] : text is not UTF-8, not rendered: LE\\xC3(", ""},
        {"a cut sequence", "KIM\xEA\xB9", false, "text is not UTF-8, not rendered: KIM\\xEA\\xB9", ""},
        {"1,000 characters", std::string(1000, 'A'), true, "[RenderTexture] : text of 1000 characters cut to 32: " + std::string(32, 'A'),
         std::string(32, 'A')},
    };
    // Off between builds, as the match's cache keeps it; a refused text leaves it off.
    builder->gameObject()->SetActive(false);
    for (const Case& c : cases) {
        // Clearing the log for each row makes the count of 1 below belong to that row alone.
        engine::Log::Clear();
        std::unique_ptr<engine::RenderTexture> texture = builder->Build(c.text, {});
        EXPECT_EQ(static_cast<bool>(texture), c.built) << c.what;
        EXPECT_EQ(LinesWith(c.line), 1) << c.what;
        // The text object is compared only after a successful build, since a refused text has no
        // shown form.
        if (c.built) {
            EXPECT_EQ(builder->textObject->text, c.shown) << c.what;
        }
        EXPECT_FALSE(builder->gameObject()->ActiveSelf()) << c.what;
    }
}

TEST_F(RenderTextureTest, TheManagerBuildsEachTextOnceAtItsScale) {
    engine::Ref<engine::Object> holder = engine::Object::Create("Names");
    engine::Ref<RenderTextureManager> manager = holder->AddComponent<RenderTextureManager>();
    engine::Ref<RenderTextureBuilder> shipped = Builder("RenderTexture/Nam01RTTX256");
    ASSERT_TRUE(shipped);
    // The manager borrows the camera, texture and text object of a shipped template, so its
    // effects can be read from that text object.
    manager->targetCamera = shipped->targetCamera;
    manager->nameTexture = shipped->nameTexture;
    manager->textObject = shipped->textObject;
    struct Case {
        const char* text;
        float scale;
    };
    for (const Case& c : {Case{"PARKER", 1.0f}, Case{"JOHNSON", 0.8f}}) {
        // The manager works out the scale from the text: PARKER has six characters and stays at 1,
        // JOHNSON has seven and gets 0.8.
        manager->AddRenderTexture(c.text, {});
        EXPECT_EQ(manager->textObject->transform()->localScale(), engine::Vector3(c.scale, c.scale, c.scale)) << c.text;
    }
    engine::Ref<engine::RenderTexture> first = manager->GetTexture("KIM");
    ASSERT_TRUE(first);
    // The changed text is a probe. A second build of KIM would write its name here again, so the
    // unchanged "other" proves that the stored texture was returned.
    manager->textObject->text = "other";
    EXPECT_EQ(manager->GetTexture("KIM"), first);
    EXPECT_EQ(manager->textObject->text, "other");

    // Without a camera: logged once, and none for that text from then on.
    manager->targetCamera = {};
    // The failure is remembered for this text: the second request also gives nothing but adds no
    // line. Textures built earlier are still found without a camera.
    EXPECT_FALSE(manager->GetTexture("LEE"));
    EXPECT_FALSE(manager->GetTexture("LEE"));
    EXPECT_EQ(LinesWith("[ERROR] : RenderTexture objects is null pointer."), 1);
    EXPECT_EQ(manager->GetTexture("KIM"), first);
}

// PNG bytes: the signature and chunks of the given types (an IHDR of the size first).
std::vector<uint8_t> Png(int width, int height, bool end = true) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // PNG stores its numbers with the highest byte first, so 16 is written as 00 00 00 10.
    auto be = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    // A chunk is the data length, a four-letter type, the data and a checksum. The length counts
    // the data alone, while the checksum covers type and data together, which is why the two are
    // joined before it is computed.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        be(static_cast<uint32_t>(data.size()));
        std::vector<uint8_t> typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        out.insert(out.end(), typed.begin(), typed.end());
        be(engine::Crc32(typed));
    };
    std::vector<uint8_t> header;
    for (uint32_t v : {static_cast<uint32_t>(width), static_cast<uint32_t>(height)})
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(v >> shift));
    // These five bytes complete the 13-byte header after width and height: 8 bits per sample, RGB
    // colour, then the compression, filter and interlace fields.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk("IHDR", header);
    // The picture data is five bytes whatever size the header names, and the result still passes
    // as whole below.
    chunk("IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00});
    if (end) chunk("IEND", {});
    return out;
}

TEST_F(RenderTextureTest, ImageBytesThatCannotBeShownAreNamed) {
    const std::vector<uint8_t> whole = Png(16, 16);
    std::vector<uint8_t> damaged = whole;
    // The file ends with a 12-byte IEND chunk, and the 4-byte IDAT checksum stands before it.
    // Counting back 20 bytes therefore lands inside the IDAT data, and the flipped byte no longer
    // matches its checksum.
    damaged[damaged.size() - 20] ^= 0xFF;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        std::string fault;
    };
    // Dropping five bytes cuts into the IEND chunk. The image without IEND stops neatly after a
    // complete chunk and must still count as truncated, so the end chunk is required. Fewer bytes
    // than the signature are not a PNG at all, and the size message gives the found size before
    // the expected one.
    const Case cases[] = {
        {"whole", whole, ""},
        {"cut in a chunk", std::vector<uint8_t>(whole.begin(), whole.end() - 5), "truncated"},
        {"no end", Png(16, 16, false), "truncated"},
        {"cut in the signature", std::vector<uint8_t>(whole.begin(), whole.begin() + 4), "not a PNG"},
        {"empty", {}, "not a PNG"},
        {"text", std::vector<uint8_t>{'{', '}'}, "not a PNG"},
        {"another size", Png(8, 16), "8x16, not 16x16"},
        {"a damaged chunk", damaged, "damaged chunk"},
    };
    for (const Case& c : cases) {
        const std::string fault = Vark::TextureImage::Fault(c.bytes, 16, 16);
        // An empty fault needs an exact comparison: searching for an empty fragment succeeds in
        // any string, so a wrongly reported fault would go unnoticed.
        if (c.fault.empty()) {
            EXPECT_EQ(fault, "") << c.what;
        } else {
            EXPECT_NE(fault.find(c.fault), std::string::npos) << c.what << ": " << fault;
        }
    }
}

TEST_F(RenderTextureTest, ATextureWhoseImageIsMissingOrCutShortIsNamed) {
    const std::vector<uint8_t> whole = Png(16, 16);
    engine::Resources::Register("Image/whole", std::make_unique<engine::TextAsset>("whole", whole));
    // Thirty bytes hold the signature, the header data and only one byte of the header's checksum,
    // so the cut falls inside the first chunk.
    engine::Resources::Register("Image/cut", std::make_unique<engine::TextAsset>(
                                                 "cut", std::vector<uint8_t>(whole.begin(), whole.begin() + 30)));
    struct Case {
        const char* texture;
        const char* file;
        bool ok;
        const char* line;
    };
    // A texture that names no image passes just as one with a whole image does. The failing lines
    // name both the image and the texture, so the file to repair can be found from the log.
    const Case cases[] = {
        {"Player/Texture/Common/Tex_whole", R"({"width": 16, "height": 16, "image": "Image/whole"})", true, ""},
        {"Player/Texture/Common/Tex_plain", R"({"width": 16, "height": 16})", true, ""},
        {"Player/Texture/Common/Tex_lost", R"({"width": 16, "height": 16, "image": "Image/lost"})", false,
         "[M.RESC][CACHE] : texture image missing: Image/lost (of Player/Texture/Common/Tex_lost)"},
        {"Player/Texture/Common/Tex_cut", R"({"width": 16, "height": 16, "image": "Image/cut"})", false,
         "[M.RESC][CACHE] : texture image unusable: Image/cut (of Player/Texture/Common/Tex_cut): truncated"},
    };
    for (const Case& c : cases) {
        engine::AddText(c.texture, c.file);
        engine::Log::Clear();
        EXPECT_EQ(Vark::TextureImage::Check(c.texture), c.ok) << c.texture;
        if (c.ok) {
            // A texture that passes must add no line at all, so the log stays free for real
            // failures.
            EXPECT_TRUE(LogLines().empty()) << c.texture;
        } else {
            EXPECT_EQ(LinesWith(c.line), 1) << c.texture;
        }
    }
    // A texture without a file of its own (a bundle's) has nothing to check.
    EXPECT_TRUE(Vark::TextureImage::Check("Player/Texture/Common/Tex_bundled"));
}

} // namespace
