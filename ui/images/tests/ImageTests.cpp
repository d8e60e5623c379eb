/*
 * Checks how AtlasImage and UnitImage choose the sprite they show, through their setters, their
 * static forms and their start-up. The fixture registers two small atlases whose textures bear the
 * atlas's name, so a result reads as sprite@atlas and shows which atlas it came from. AtlasImage
 * takes effect on the first engine frame, UnitImage when its object becomes active, and the tests
 * store names and atlases before that moment.
 */
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "ui/color/tests/PaletteFixture.h"
#include "ui/images/AtlasImage.h"
#include "ui/images/UnitImage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace ui_test {
namespace {

class ImageTest : public PaletteFixture {
protected:
    engine::Ref<engine::SpriteAtlas> icons;
    engine::Ref<engine::SpriteAtlas> marks;

    void SetUp() override {
        PaletteFixture::SetUp();
        // "gold" is in both atlases, so only the texture tells which one was used; "cash" and
        // "T_07" are each in one. The sprite with the empty name gives the empty-name case
        // something to find.
        icons = Atlas("Icons", {"gold", "cash", ""});
        marks = Atlas("Marks", {"gold", "T_07"});
    }
    // An atlas of the UI resources ("UI/UIAtlas/<name>") with sprites of those names.
    static engine::Ref<engine::SpriteAtlas> Atlas(const std::string& name, std::initializer_list<std::string> sprites) {
        auto atlas = std::make_unique<engine::SpriteAtlas>(name);
        // The atlas takes the texture over and hands back a reference, which its sprites then
        // share.
        auto texture = atlas->SetTexture(std::make_unique<engine::Texture2D>(name, 64, 64));
        for (const std::string& sprite : sprites)
            atlas->AddSprite(std::make_unique<engine::Sprite>(sprite, texture, engine::Rect(0, 0, 8, 8)));
        // UnitImage finds the atlas under this path when it loads by name, so "Marks" must be
        // registered here before such a load.
        return engine::Resources::Register("UI/UIAtlas/" + name, std::move(atlas));
    }
    // Reads the texture's name without a check, so a shown sprite must have a texture.
    static std::string Shown(const engine::Ref<engine::Image>& image) {
        return image->sprite ? image->sprite->Name() + "@" + image->sprite->Texture()->Name() : "none";
    }
};

TEST_F(ImageTest, AnAtlasImageShowsItsSpriteOnItsFirstFrame) {
    struct Case {
        const char* name;
        std::string spriteName;
        bool hasSprite;
        std::string shown;
    };
    // The flag puts T_07 of the other atlas on the image first. An empty name keeps it, but "ruby"
    // clears it: a failed lookup by a real name leaves no sprite, not the old one.
    const Case cases[] = {{"a name", "cash", false, "cash@Icons"},
                          {"a name over a sprite", "cash", true, "cash@Icons"},
                          {"an empty name over a sprite keeps it", "", true, "T_07@Marks"},
                          {"an empty name over no sprite: the atlas's empty name", "", false, "@Icons"},
                          {"a sprite the atlas lacks", "ruby", true, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Object> object = Make("Icon");
        engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
        if (c.hasSprite) image->sprite = marks->GetSprite("T_07");
        engine::Ref<AtlasImage> atlasImage = object->AddComponent<AtlasImage>();
        atlasImage->SetSpriteAtlas(icons);
        // The two setters only store; the image changes when the frame below runs Start.
        atlasImage->SetSpriteName(c.spriteName);
        EXPECT_FALSE(atlasImage->rectTransform()) << "none before the image is looked up";
        engine::Engine::Frame();
        EXPECT_EQ(Shown(image), c.shown);
        EXPECT_EQ(atlasImage->image(), image);
        EXPECT_TRUE(atlasImage->rectTransform());
    }
    // Counted after the loop, as just the "ruby" case may log; an empty name is never reported.
    EXPECT_EQ(CountLog("[UI] sprite not found : Icons / ruby"), 1);
}

TEST_F(ImageTest, AtlasImageStaticFormsFindTheComponentOnTheTarget) {
    engine::Ref<engine::Object> object = Make("Icon");
    engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
    engine::Ref<AtlasImage> atlasImage = object->AddComponent<AtlasImage>();
    atlasImage->SetSpriteAtlas(icons);
    engine::Ref<engine::Transform> transform = object->transform();
    using Call = std::function<bool(const engine::Ref<engine::Object>&)>;
    struct Case {
        const char* name;
        Call call;
        std::string shown;
    };
    // The cases share one component, so their order matters. The first two rely on the Icons atlas
    // set above; the third stores Marks in its place, and "cash" would not be found after that.
    const Case cases[] = {
        {"object with a name: its own atlas", [](auto& o) { return AtlasImage::SetSprite(o, "gold"); }, "gold@Icons"},
        {"transform with a name",
         [](auto& o) { return AtlasImage::SetSprite(o->transform(), std::string("cash")); }, "cash@Icons"},
        {"object with an atlas", [this](auto& o) { return AtlasImage::SetSprite(o, marks, "gold"); }, "gold@Marks"},
        {"transform with an atlas",
         [this](auto& o) { return AtlasImage::SetSprite(o->transform(), marks, "T_07"); }, "T_07@Marks"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.call(object));
        EXPECT_EQ(Shown(image), c.shown);
    }
    EXPECT_EQ(atlasImage->spriteAtlas(), marks) << "the atlas given is remembered";
    EXPECT_EQ(atlasImage->spriteName(), "T_07");

    engine::Ref<engine::Object> plain = Make("Plain");
    // An image alone is not enough: the static forms look for the AtlasImage and return false
    // without it.
    plain->AddComponent<engine::Image>();
    EXPECT_FALSE(AtlasImage::SetSprite(plain, "gold"));
    EXPECT_FALSE(AtlasImage::SetSprite(plain->transform(), icons, "gold"));
    EXPECT_FALSE(AtlasImage::SetSprite(engine::Ref<engine::Object>(), "gold"));
    EXPECT_FALSE(AtlasImage::SetSprite(engine::Ref<engine::Transform>(), icons, "gold"));
    (void)transform;
}

TEST_F(ImageTest, AUnitImageLoadsItsAtlasByNameAtCreation) {
    struct Case {
        const char* name;
        std::string atlasName;
        std::string spriteName;
        std::string shown, atlasAfter;
    };
    // In the second case the load fails, which leaves no atlas and empties the name, so the image
    // keeps the "gold" it had. The third has nothing to load and ends in the same state.
    const Case cases[] = {{"a stored atlas name", "Marks", "T_07", "T_07@Marks", "Marks"},
                          {"an atlas that cannot be loaded", "Nowhere", "T_07", "gold@Icons", ""},
                          {"no atlas name", "", "T_07", "gold@Icons", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Object> object = Make("Unit");
        // Kept inactive while the names are stored, since Awake would otherwise run with empty
        // ones. SetActive(true) below sets it off.
        object->SetActive(false);
        engine::Ref<UnitImage> image = object->AddComponent<UnitImage>();
        image->sprite = icons->GetSprite("gold");
        image->SetAtlasName(c.atlasName);
        image->SetSpriteName(c.spriteName);
        object->SetActive(true);
        EXPECT_EQ(Shown(image), c.shown);
        EXPECT_EQ(image->atlasName(), c.atlasAfter);
        // Atlas and name must agree after waking: both present or both absent.
        EXPECT_EQ(static_cast<bool>(image->spriteAtlas()), !c.atlasAfter.empty());
    }
}

// One image goes through the whole sequence, so each step starts from the atlas and sprite the one
// before left.
TEST_F(ImageTest, UnitImageSetters) {
    engine::Ref<engine::Object> object = Make("Unit");
    engine::Ref<UnitImage> image = object->AddComponent<UnitImage>();
    image->SetSprite("Marks", "gold");
    EXPECT_EQ(Shown(image), "gold@Marks");
    EXPECT_EQ(image->atlasName(), "Marks");
    image->SetSprite("T_07");
    EXPECT_EQ(Shown(image), "T_07@Marks");
    image->SetSprite(icons, "cash");
    EXPECT_EQ(Shown(image), "cash@Icons");
    EXPECT_EQ(image->atlasName(), "Icons");
    image->SetSpriteAtlas(marks);
    EXPECT_EQ(image->atlasName(), "Icons") << "the property leaves the name";
    // The failed load replaces the Marks atlas set just above with none. The sprite still comes
    // from Icons, since SetSpriteAtlas did not touch it.
    image->SetSprite("Nowhere", "gold");
    EXPECT_EQ(Shown(image), "cash@Icons") << "no atlas: the sprite stays";
    EXPECT_EQ(image->atlasName(), "");

    EXPECT_TRUE(UnitImage::SetSprite(object, icons, "gold"));
    EXPECT_EQ(Shown(image), "gold@Icons");
    // Works by name alone because the call before stored Icons again.
    EXPECT_TRUE(UnitImage::SetSprite(object->transform(), std::string("cash")));
    EXPECT_EQ(Shown(image), "cash@Icons");
    // A RectTransform reference is accepted as the target too.
    EXPECT_TRUE(UnitImage::SetSprite(object->GetComponent<engine::RectTransform>(), marks, "T_07"));
    EXPECT_EQ(Shown(image), "T_07@Marks");
    EXPECT_FALSE(UnitImage::SetSprite(Make("Plain"), "gold"));
    EXPECT_FALSE(UnitImage::SetSprite(engine::Ref<UnitImage>(), icons, "gold"));
    EXPECT_FALSE(UnitImage::SetSprite(engine::Ref<engine::Transform>(), icons, "gold"));
}

} // namespace
} // namespace ui_test
