/*
 * Checks how textures, sprites and sprite atlases are read from JSON texts through Resources. A
 * test puts texts in place with AddText, loads them by path and looks at both the asset and the
 * log. One test covers valid files and the defaults for left-out keys; the other runs a table of
 * faulty files, each of which must load nothing and leave one error line. A sprite names its
 * texture by path, while an atlas holds its texture's size inline.
 */
#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

class AssetFileTest : public EngineFixture {
protected:
    // Counts log entries, so a path repeated within one entry counts once. The quotes are part of
    // the search, which keeps a path from matching inside a longer one, such as 'Bad/a' in
    // 'Bad/ab'.
    static int ErrorLinesNaming(const std::string& path) {
        int count = 0;
        for (const LogEntry& entry : Log::Entries())
            if (entry.level == LogLevel::Error && entry.text.find("'" + path + "'") != std::string::npos) ++count;
        return count;
    }
};

TEST_F(AssetFileTest, TexturesSpritesAndAtlasesLoadFromJsonTexts) {
    AddText("UI/Texture/Logo", R"({"width": 256, "height": 128})");
    AddText("UI/Sprite/Logo", R"({"texture": "UI/Texture/Logo"})");
    AddText("UI/Sprite/Badge", R"({"texture": "UI/Texture/Logo", "rect": [16, 8, 64, 32], "pivot": [0, 1],
                                   "border": [4, 2, 4, 2], "pixelsPerUnit": 50})");
    // The icon touches both far edges exactly: 824 + 200 = 1024 and 412 + 100 = 512. An off-by-one
    // in the bounds check would refuse it.
    AddText("UI/UIAtlas/Common", R"({"tag": "CommonTag", "texture": {"width": 1024, "height": 512},
        "sprites": [{"name": "btn_ok", "rect": [0, 0, 200, 80], "border": [20, 10, 20, 10]},
                    {"name": "icon", "rect": [824, 412, 200, 100], "pivot": [0.5, 0], "pixelsPerUnit": 200}]})");
    AddText("UI/UIAtlas/Empty", R"({"texture": {"width": 1, "height": 1}, "sprites": []})");
    AddText("UI/Texture/Shown", R"({"width": 4, "height": 4, "image": "Image/shown"})");

    Ref<Texture2D> texture = Resources::Load<Texture2D>("UI/Texture/Logo");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Name(), "Logo");
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(texture->Height(), 128);
    EXPECT_EQ(Resources::Load<Texture2D>("UI/Texture/Logo"), texture) << "made once per path";
    EXPECT_EQ(texture->ImagePath(), "");
    Ref<Texture2D> shown = Resources::Load<Texture2D>("UI/Texture/Shown");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->ImagePath(), "Image/shown");

    Ref<Sprite> whole = Resources::Load<Sprite>("UI/Sprite/Logo");
    ASSERT_TRUE(whole);
    // Equal references show that the sprite's path leads to the texture already loaded and not to
    // a second copy.
    EXPECT_EQ(whole->Texture(), texture);
    EXPECT_TRUE(whole->TextureRect() == Rect(0, 0, 256, 128)) << "the rect defaults to the whole texture";
    EXPECT_TRUE(whole->Pivot() == Vector2(0.5f, 0.5f));
    EXPECT_EQ(whole->PixelsPerUnit(), 100.0f);

    Ref<Sprite> badge = Resources::Load<Sprite>("UI/Sprite/Badge");
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->TextureRect() == Rect(16, 8, 64, 32));
    EXPECT_TRUE(badge->Pivot() == Vector2(0, 1));
    EXPECT_TRUE(badge->Border() == Vector4(4, 2, 4, 2));
    EXPECT_EQ(badge->PixelsPerUnit(), 50.0f);

    Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("UI/UIAtlas/Common");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Name(), "Common");
    EXPECT_EQ(atlas->Tag(), "CommonTag");
    ASSERT_TRUE(atlas->Texture());
    EXPECT_EQ(atlas->Texture()->Width(), 1024);
    EXPECT_EQ(atlas->Texture()->Height(), 512);
    ASSERT_EQ(atlas->SpriteCount(), 2);
    EXPECT_EQ(atlas->GetSprites()[0]->Name(), "btn_ok");
    Ref<Sprite> icon = atlas->GetSprite("icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Texture(), atlas->Texture());
    EXPECT_TRUE(icon->TextureRect() == Rect(824, 412, 200, 100)) << "a rect may reach the texture's far edges";
    EXPECT_TRUE(icon->Pivot() == Vector2(0.5f, 0));
    EXPECT_EQ(icon->PixelsPerUnit(), 200.0f);
    EXPECT_TRUE(atlas->GetSprite("btn_ok")->Border() == Vector4(20, 10, 20, 10));
    // An unknown sprite name gives an empty reference; the log check at the end shows that it is
    // not reported.
    EXPECT_FALSE(atlas->GetSprite("missing"));

    Ref<SpriteAtlas> empty = Resources::Load<SpriteAtlas>("UI/UIAtlas/Empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->Tag(), "Empty") << "the tag defaults to the name";
    EXPECT_EQ(empty->SpriteCount(), 0);

    // The text stays a text; another type at the same path is none.
    EXPECT_TRUE(Resources::Load<TextAsset>("UI/UIAtlas/Common"));
    // front() on an empty list would be undefined, but the message is built only when the check
    // fails, and then there is a line.
    EXPECT_TRUE(LogLines().empty()) << LogLines().front();
}

TEST_F(AssetFileTest, MalformedFilesGiveOneErrorLineNamingThePathAndLoadNothing) {
    // The rect and border cases below are worked out against this 100x50 size. The text sits
    // outside Bad/, so no case overwrites it.
    AddText("T/Small", R"({"width": 100, "height": 50})");
    // The values double as indexes into kTypes, so both lists must stay in the same order.
    enum Kind { Texture, SpriteFile, Atlas };
    // `what` serves as trace label and as the last part of the resource path, so it must differ
    // from case to case. `error` needs to be only a part of the message.
    struct Case {
        const char* what;
        Kind kind;
        const char* json;
        const char* error;
    };
    // Several cases sit just past a limit. A width of 16385 is one above 16384; x 50 plus width 51
    // gives 101 on a texture 100 wide; borders of 60 and 41 also need 101 of the 100 available; in
    // the atlas, y 4 plus height 5 gives 9 in a texture 8 high. 1e39 is valid JSON but beyond the
    // largest float, about 3.4e38, so it is refused as a number and not for its bounds.
    const Case cases[] = {
        {"texture not JSON", Texture, "{width", "not a JSON object"},
        {"texture a list", Texture, "[256, 256]", "not a JSON object"},
        {"texture without height", Texture, R"({"width": 256})", "\"height\" is not a whole number from 1 to 16384"},
        {"texture of width 0", Texture, R"({"width": 0, "height": 4})", "\"width\" is not a whole number"},
        {"texture of negative height", Texture, R"({"width": 4, "height": -4})", "\"height\" is not a whole number"},
        {"texture too wide", Texture, R"({"width": 16385, "height": 4})", "\"width\" is not a whole number"},
        {"texture of fractional size", Texture, R"({"width": 2.5, "height": 4})", "\"width\" is not a whole number"},
        {"texture size as text", Texture, R"({"width": "256", "height": 4})", "\"width\" is not a whole number"},
        {"texture image a number", Texture, R"({"width": 4, "height": 4, "image": 3})", "\"image\" is not a resource path"},
        {"sprite not JSON", SpriteFile, "", "not a JSON object"},
        {"sprite without texture", SpriteFile, R"({"rect": [0, 0, 1, 1]})", "\"texture\" is not a resource path"},
        {"sprite of a missing texture", SpriteFile, R"({"texture": "T/None"})", "no texture 'T/None'"},
        {"sprite rect short", SpriteFile, R"({"texture": "T/Small", "rect": [0, 0, 1]})", "\"rect\" is not 4 numbers"},
        {"sprite rect of text", SpriteFile, R"({"texture": "T/Small", "rect": [0, 0, "1", 1]})", "\"rect\" is not 4 numbers"},
        {"sprite rect past the texture", SpriteFile, R"({"texture": "T/Small", "rect": [50, 0, 51, 10]})",
         "outside the 100x50 texture"},
        {"sprite rect of width 0", SpriteFile, R"({"texture": "T/Small", "rect": [0, 0, 0, 10]})", "is empty or outside"},
        {"sprite rect at a negative x", SpriteFile, R"({"texture": "T/Small", "rect": [-1, 0, 10, 10]})", "is empty or outside"},
        {"sprite rect of 1e39", SpriteFile, R"({"texture": "T/Small", "rect": [0, 0, 1e39, 1]})", "\"rect\" is not 4 numbers"},
        {"sprite pivot of one number", SpriteFile, R"({"texture": "T/Small", "pivot": [0.5]})", "\"pivot\" is not 2 numbers"},
        {"sprite negative border", SpriteFile, R"({"texture": "T/Small", "border": [-1, 0, 0, 0]})", "\"border\" is not 4 numbers"},
        {"sprite borders wider than the rect", SpriteFile, R"({"texture": "T/Small", "border": [60, 0, 41, 0]})",
         "fit the rect"},
        {"sprite zero pixels per unit", SpriteFile, R"({"texture": "T/Small", "pixelsPerUnit": 0})",
         "\"pixelsPerUnit\" is not a number above 0"},
        {"atlas not JSON", Atlas, "{\"sprites\": [", "not a JSON object"},
        {"atlas tag a number", Atlas, R"({"tag": 3, "texture": {"width": 8, "height": 8}, "sprites": []})",
         "\"tag\" is not a text"},
        {"atlas without texture", Atlas, R"({"sprites": []})", "\"texture\" is not an object"},
        {"atlas texture a path", Atlas, R"({"texture": "T/Small", "sprites": []})", "\"texture\" is not an object"},
        {"atlas texture without width", Atlas, R"({"texture": {"height": 8}, "sprites": []})",
         "texture \"width\" is not a whole number"},
        {"atlas without sprites", Atlas, R"({"texture": {"width": 8, "height": 8}})", "\"sprites\" is not a list"},
        {"atlas sprite not an object", Atlas, R"({"texture": {"width": 8, "height": 8}, "sprites": [3]})",
         "sprite 0: not an object"},
        {"atlas sprite without a name", Atlas,
         R"({"texture": {"width": 8, "height": 8}, "sprites": [{"rect": [0, 0, 1, 1]}]})", "sprite 0: \"name\" is not a text"},
        {"atlas sprite without a rect", Atlas, R"({"texture": {"width": 8, "height": 8}, "sprites": [{"name": "a"}]})",
         "sprite 'a': \"rect\" is not 4 numbers"},
        {"atlas sprite past the texture", Atlas,
         R"({"texture": {"width": 8, "height": 8}, "sprites": [{"name": "a", "rect": [0, 4, 8, 5]}]})",
         "sprite 'a': rect [0, 4, 8, 5] is empty or outside the 8x8 texture"},
        {"atlas sprite twice", Atlas,
         R"({"texture": {"width": 8, "height": 8}, "sprites": [{"name": "a", "rect": [0, 0, 1, 1]},
                                                             {"name": "a", "rect": [1, 1, 1, 1]}]})",
         "sprite 'a' given twice"},
    };
    static const char* const kTypes[] = {"texture", "sprite", "sprite atlas"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, lines of earlier cases would still be searched below.
        Log::Clear();
        const std::string path = std::string("Bad/") + c.what;
        AddText(path, c.json);
        // Each branch turns its typed reference into a bool, so the lambda has one return type and
        // the checks below are the same for the three kinds.
        auto load = [&] {
            switch (c.kind) {
            case Texture: return static_cast<bool>(Resources::Load<Texture2D>(path));
            case SpriteFile: return static_cast<bool>(Resources::Load<Sprite>(path));
            case Atlas: return static_cast<bool>(Resources::Load<SpriteAtlas>(path));
            }
            // Reached only by a kind without a branch; true then makes the EXPECT_FALSE checks
            // fail instead of passing unnoticed.
            return true;
        };
        EXPECT_FALSE(load());
        // The count below runs after both loads, so a second report of the same fault would make
        // it 2.
        EXPECT_FALSE(load()) << "still nothing at the second load";
        EXPECT_EQ(ErrorLinesNaming(path), 1) << "one line, also after the second load";
        // For the case "sprite rect short" this is: sprite 'Bad/sprite rect short': and a space.
        const std::string start = std::string(kTypes[c.kind]) + " '" + path + "': ";
        const std::vector<std::string> lines = LogLines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            // The search for the reason begins after the prefix, so words in the path itself
            // cannot satisfy it. Type, path and reason must stand in the same line.
            const size_t at = line.find(start);
            return at != std::string::npos && line.find(c.error, at + start.size()) != std::string::npos;
        })) << (lines.empty() ? "" : lines.back());
    }
}

} // namespace
} // namespace engine
