// The authored UI art through the engine's readers and the game's own look-ups: every name of
// tools/ui_assets_listing.txt loads with the rect and border listed, every art column of the
// shipped tables finds its picture through the helpers that read it, and the main root's scaler
// fits the 1280x720 reference to the screen.
#include "app/AssetManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Fs.h"
#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "model/ItemsUtility.h"
#include "model/Utility.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerDefineRankCardResouceTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/StadiumTBL.h"
#include "tables/TeamResourceTBL.h"
#include "tables/UniformListTBL.h"
#include "tables/UserInfoNationListTBL.h"
#include "tables/UserInfoProfileTBL.h"
#include "tables/UserTierTBL.h"
#include "tables/WeatherSettingTBL.h"
#include "testing/UIFrameFixture.h"
#include "ui/images/AtlasImage.h"
#include "ui/UIUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace ui_test {
namespace {

// Empty fields between separators are kept, but one after the last separator is not: "a,,b" gives
// three fields and "a," gives one. An empty line gives an empty vector, so callers must check the
// size before indexing.
std::vector<std::string> Split(const std::string& line, char by) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, by)) out.push_back(field);
    return out;
}

// Turns "0,0,48,48" into four floats. std::stof throws on a field that does not start with a
// number, so a malformed listing ends the test with an exception.
std::vector<float> Numbers(const std::string& text) {
    std::vector<float> out;
    for (const std::string& n : Split(text, ',')) out.push_back(std::stof(n));
    return out;
}

// The listing read back: the sprites of each atlas and the sprites and textures on their own,
// with their rects and borders, and the names looked up.
struct ListedSprite {
    std::string atlas; // empty for a texture that is a sprite
    std::string name;  // the resource path of a texture that is a sprite
    // Held as x, y, width, height, the order in which the test lays out the loaded sprite's rect
    // for comparison.
    std::vector<float> rect;
    // Held in the order x, y, z, w of the sprite's border vector.
    std::vector<float> border;
};
struct ListedTexture {
    std::string path;
    int width = 0;
    int height = 0;
};
// The members follow the column order of the listing's look-up section, since the reader fills
// them by position. The last two may be empty.
struct LookUp {
    std::string status, kind, path, sprite, source;
};
struct Listing {
    std::map<std::string, int> atlasSprites; // sprite count by atlas path
    std::vector<ListedSprite> sprites;
    std::vector<ListedTexture> textures;
    std::vector<LookUp> lookUps;
};

// Reads the listing line by line with two pieces of state: the section opened by the last heading,
// and the atlas named by the last atlas row. Rows that fit no branch are skipped silently, which
// is why the tests also check that the lists they depend on are not empty.
Listing ReadListing() {
    Listing listing;
    const std::string text = engine::Fs::ReadAllText(std::string(ORV3_SOURCE_DIR) + "/tools/ui_assets_listing.txt");
    std::string section, atlas;
    for (const std::string& line : Split(text, '\n')) {
        // Searching backwards from position 0 can only match at the start of the line, so this is
        // a prefix test. The heading's three leading characters are cut off to give the section
        // name.
        if (line.rfind("== ", 0) == 0) {
            section = line.substr(3);
            continue;
        }
        const std::vector<std::string> f = Split(line, '\t');
        // Lines with fewer than two fields hold no record, and the branches below read the second
        // field without a further check.
        if (f.size() < 2) continue;
        if (section == "Atlases" && f[0] == "atlas") {
            // Remembered because the sprite rows below an atlas do not repeat its name; they
            // belong to the atlas row last seen.
            atlas = f[1];
            listing.atlasSprites[atlas] = std::stoi(f[4]);
        } else if (section == "Atlases" && f.size() == 5 && f[1] == "sprite") {
            // Here the word "sprite" is in the second field, so name, rect and border follow in
            // the third to fifth. In the separate sprite section it comes first and each of them
            // sits one field earlier. The border field starts with seven characters that are not
            // numbers and are cut off before parsing.
            listing.sprites.push_back({atlas, f[2], Numbers(f[3]), Numbers(f[4].substr(7))});
        } else if (section.rfind("Sprites", 0) == 0 && f[0] == "sprite") {
            listing.sprites.push_back({"", f[1], Numbers(f[2]), Numbers(f[3].substr(7))});
        } else if (section == "Textures" && f[0] == "texture") {
            // A size such as "64x32" splits at the x into width 64 and height 32.
            const std::vector<std::string> size = Split(f[2], 'x');
            listing.textures.push_back({f[1], std::stoi(size[0]), std::stoi(size[1])});
        } else if (section == "Looked up by the game code" && f[0] != "status") {
            // The row that starts with "status" is the column heading and is left out. Sprite and
            // source are optional trailing columns and become empty strings when the row is
            // shorter.
            listing.lookUps.push_back({f[0], f[1], f[2], f.size() > 3 ? f[3] : "", f.size() > 4 ? f[4] : ""});
        }
    }
    return listing;
}

// "UI/UIAtlas/<name>" gives the name the game's helpers take.
std::string AtlasName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Adds the game tables to the frame fixture, because the picture helpers are tested with ids and
// names taken from table rows.
class UIArtTest : public UIFrameFixture {
protected:
    void SetUp() override {
        UIFrameFixture::SetUp();
        // A table that fails to initialize stops SetUp here, and the test body is then not run.
        // TearDown still runs and goes through the whole list.
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize());
    }
    void TearDown() override {
        for (ITable* table : Tables()) table->Destroy();
        UIFrameFixture::TearDown();
    }
    // The one list behind both SetUp and TearDown, so a table added here is loaded and unloaded
    // alike. The pointers refer to the shared instances and are not owned by the vector.
    static std::vector<ITable*> Tables() {
        return {&ItemTBL::Inst(), &TeamResourceTBL::Inst(), &StadiumTBL::Inst(),
                &PlayerDefineRankCardResouceTBL::Inst(), &UserInfoNationListTBL::Inst(),
                &UserInfoProfileTBL::Inst(), &UserTierTBL::Inst(), &WeatherSettingTBL::Inst(),
                &PlayerTBL::Inst(), &UniformListTBL::Inst()};
    }
    // Each call makes a new object, so a sprite found on the image afterwards was put there by the
    // helper under test.
    static engine::Ref<engine::Image> NewImage() {
        return engine::Object::CreateUI("Picture")->AddComponent<engine::Image>();
    }
    static engine::Vector2 Size(const engine::Ref<engine::Image>& image) {
        return image->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta();
    }
};

// Checks in both directions: the count per atlas catches a sprite the listing does not have, and
// the loop over the listed sprites catches one that is absent or has other numbers.
TEST_F(UIArtTest, EveryListedSpriteLoadsWithItsRectAndBorder) {
    const Listing listing = ReadListing();
    ASSERT_FALSE(listing.sprites.empty());
    for (const auto& [path, count] : listing.atlasSprites) {
        engine::Ref<engine::SpriteAtlas> atlas = Manage::Utility::GetUIAtlas(AtlasName(path));
        ASSERT_TRUE(atlas) << path;
        EXPECT_EQ(atlas->SpriteCount(), count) << path;
        EXPECT_EQ(atlas->Tag(), AtlasName(path)) << path;
    }
    int checked = 0;
    for (const ListedSprite& listed : listing.sprites) {
        engine::Ref<engine::Sprite> sprite;
        if (!listed.atlas.empty()) {
            // Goes through the UI's own atlas getter, while the loop above used the model's, so
            // both are covered.
            engine::Ref<engine::SpriteAtlas> atlas = UIUtil::GetAtlas(AtlasName(listed.atlas));
            sprite = atlas ? atlas->GetSprite(listed.name) : engine::Ref<engine::Sprite>();
            if (sprite) {
                // Sprites of an atlas are regions of one picture, so each must refer to the
                // atlas's own texture.
                EXPECT_EQ(sprite->Texture(), atlas->Texture()) << listed.name;
            }
        } else {
            sprite = engine::Resources::Load<engine::Sprite>(listed.name);
            // A texture that is a sprite: the same path loads as the sprite's texture.
            if (sprite) {
                EXPECT_EQ(sprite->Texture(), engine::Resources::Load<engine::Texture2D>(listed.name)) << listed.name;
            }
        }
        ASSERT_TRUE(sprite) << listed.atlas << " " << listed.name;
        const engine::Rect& r = sprite->TextureRect();
        // Compared exactly, without a tolerance: the listing has to state the very numbers the
        // reader produces.
        EXPECT_EQ(std::vector<float>({r.x, r.y, r.width, r.height}), listed.rect) << listed.name;
        const engine::Vector4 b = sprite->Border();
        EXPECT_EQ(std::vector<float>({b.x, b.y, b.z, b.w}), listed.border) << listed.name;
        ++checked;
    }
    for (const ListedTexture& listed : listing.textures) {
        engine::Ref<engine::Texture2D> texture = engine::Resources::Load<engine::Texture2D>(listed.path);
        ASSERT_TRUE(texture) << listed.path;
        EXPECT_EQ(texture->Width(), listed.width) << listed.path;
        EXPECT_EQ(texture->Height(), listed.height) << listed.path;
    }
    EXPECT_GT(checked, 0);
    // Loading may succeed and still log something about a sprite, atlas or texture. The three
    // counts are added so that one such line is enough to fail.
    EXPECT_EQ(CountLog("sprite '") + CountLog("sprite atlas '") + CountLog("texture '"), 0);
}

// Each name the game looks up, through the helper that looks it up.
TEST_F(UIArtTest, EveryLookedUpNameIsFound) {
    const Listing listing = ReadListing();
    ASSERT_FALSE(listing.lookUps.empty());
    engine::Ref<engine::Image> image = NewImage();
    std::map<std::string, int> kinds;
    for (const LookUp& look : listing.lookUps) {
        // A row the listing itself marks as missing fails here, whatever the look-up below gives.
        EXPECT_NE(look.status, "MISSING") << look.path << " " << look.sprite;
        // Counted so that the end of the test can tell whether each kind occurred at all.
        ++kinds[look.kind];
        const std::string what = look.kind + " " + look.path + " " + look.sprite + " (" + look.source + ")";
        if (look.kind == "atlas") {
            EXPECT_TRUE(Manage::Utility::GetUIAtlas(AtlasName(look.path))) << what;
        } else if (look.kind == "atlas sprite") {
            engine::Ref<engine::SpriteAtlas> atlas = Manage::Utility::GetUIAtlas(AtlasName(look.path));
            ASSERT_TRUE(atlas) << what;
            // The image is shared by the whole loop. Without this reset, a look-up that sets
            // nothing would pass on the sprite left by an earlier row.
            image->sprite = {};
            UIUtil::SetImageWithAtlas(image, atlas, look.sprite);
            EXPECT_TRUE(image->sprite) << what;
            // Being set is not enough: the helper must have put this atlas's sprite of that name
            // on the image.
            EXPECT_EQ(image->sprite, atlas->GetSprite(look.sprite)) << what;
        } else if (look.kind == "sprite") {
            EXPECT_TRUE(engine::Resources::Load<engine::Sprite>(look.path)) << what;
        } else if (look.kind == "texture") {
            EXPECT_TRUE(engine::Resources::Load<engine::Texture2D>(look.path)) << what;
        } else if (look.kind == "shader") {
            EXPECT_TRUE(engine::Shader::Find(look.path)) << what;
        } else {
            // A kind with no branch above is accepted only when its status is "none", so a new
            // kind in the listing cannot pass unnoticed.
            EXPECT_EQ(look.status, "none") << what;
        }
    }
    // Indexing the map gives 0 for a kind that never came up, so a listing that lost a whole kind
    // fails instead of passing with nothing checked.
    for (const char* kind : {"atlas", "atlas sprite", "sprite", "texture", "shader"}) EXPECT_GT(kinds[kind], 0) << kind;
}

// The shipped tables' art columns through the model's and the UI's look-ups, row by row: a table
// edited without the art written again fails here.
TEST_F(UIArtTest, EveryTableArtColumnFindsItsPicture) {
    const Listing listing = ReadListing();
    // Misses are collected rather than reported one by one: the test walks all the rows and ends
    // with a single failure that gives their number and the first of them.
    std::vector<std::string> missing;
    // The parameter type is generic because sprites and textures both pass through here; all it
    // needs is a test for being set.
    auto expect = [&](const auto& found, const std::string& what) {
        if (!found) missing.push_back(what);
    };

    engine::Ref<engine::SpriteAtlas> small = Manage::Utility::GetUIAtlas("SmallItemIcon");
    ASSERT_TRUE(small);
    for (const auto& [tid, item] : ItemTBL::Inst().dicData) {
        expect(Manage::Utility::GetItemIcon(tid), "ItemIcon of item " + std::to_string(tid));
        // The small icons have their own atlas, and the false flag selects the name used there.
        expect(small->GetSprite(Items::Utility::GetItemIconName(tid, false)), "SmallItemIcon of item " + std::to_string(tid));
    }
    for (const auto& [tid, uniform] : UniformListTBL::GetDicData())
        expect(Manage::Utility::GetUniformIcon(tid), "uniform icon " + std::to_string(tid));
    for (const auto& [teamTID, team] : TeamResourceTBL::Inst().dicData) {
        const std::string who = " of team " + std::to_string(teamTID);
        // The sprite helpers start from the team's id, while the texture helpers further down take
        // the name stored in the team's row. Both ways must lead to a picture.
        expect(Manage::Utility::GetSpriteTeamMark32(teamTID), "TeamMark32" + who);
        expect(Manage::Utility::GetSpriteTeamMark64(teamTID), "TeamMark64" + who);
        expect(Manage::Utility::GetTextureTeamMark32(team.emblem_32), "TeamMark32 texture" + who);
        expect(Manage::Utility::GetTextureTeamMark64(team.emblem_64), "TeamMark64 texture" + who);
        expect(Manage::Utility::GetTextureTeamMark256(team.emblem_256), "TeamMark256" + who);
        expect(Manage::Utility::GetTextureTeamMark256Primary(team.emblem_256_P), "TeamMark256_P" + who);
    }
    // League emblems have no table row here; the name comes from the league number and goes
    // through the same helper as the teams' primary emblems.
    for (int league : {1, 2})
        expect(Manage::Utility::GetTextureTeamMark256Primary(Manage::Utility::GetLeagueSpriteName(league)),
               "league emblem " + std::to_string(league));
    engine::Ref<engine::SpriteAtlas> frames = Manage::Utility::GetUIAtlas("PlayerCardFrame");
    ASSERT_TRUE(frames);
    for (int rank = 0; rank <= 5; ++rank) {
        // Ranks 0 to 5 must each have a row. This is asserted, not collected, because the row is
        // dereferenced right after.
        const PlayerDefineRankCardResouceData* data = PlayerDefineRankCardResouceTBL::GetData(static_cast<uint8_t>(rank));
        ASSERT_TRUE(data) << rank;
        expect(frames->GetSprite(data->rankFrameIconName), "rank frame " + std::to_string(rank));
        expect(frames->GetSprite(data->levelFrameIconName), "level frame " + std::to_string(rank));
    }
    engine::Ref<engine::SpriteAtlas> flags = Manage::Utility::GetUIAtlas("Flag");
    engine::Ref<engine::SpriteAtlas> profiles = Manage::Utility::GetUIAtlas("Profile");
    ASSERT_TRUE(flags && profiles);
    for (const UserInfoNationListData& nation : UserInfoNationListTBL::GetList())
        expect(flags->GetSprite(Manage::Utility::GetNationIconName(nation.nationID)), "flag " + nation.icon);
    // An id without a row must still give a name that has a picture in the atlas. The profile
    // icons are held to the same rule below.
    expect(flags->GetSprite(Manage::Utility::GetNationIconName(-1)), "flag of an unknown nation");
    for (const UserInfoProfileData& profile : UserInfoProfileTBL::GetList())
        expect(profiles->GetSprite(Manage::Utility::GetUserProfileIconName(profile.profileID)), "profile " + profile.profile_Icon);
    expect(profiles->GetSprite(Manage::Utility::GetUserProfileIconName(-1)), "profile of an unknown id");
    for (const UserTierData& tier : UserTierTBL::GetList())
        expect(Manage::Utility::GetUserTierGradeIcon(tier.userTierGrade, tier.userTierLevel), "tier " + tier.iconName);
    engine::Ref<engine::SpriteAtlas> weather = Manage::Utility::GetWeatherAtlas();
    ASSERT_TRUE(weather);
    for (const WeatherSettingData* data : WeatherSettingTBL::GetListData())
        expect(weather->GetSprite(data->weatherIcon), "weather " + data->weatherIcon);
    for (const StadiumData* stadium : StadiumTBL::GetListData()) {
        // A fresh image per stadium keeps the previous stadium's sprite from hiding a missing one.
        engine::Ref<engine::Image> image = NewImage();
        UIUtil::SetImage(image, "Stadium", "StadiumIcon", stadium->icon, true);
        expect(image->sprite, "stadium icon " + stadium->icon);
    }
    int photos = 0;
    for (const auto& [tid, player] : PlayerTBL::GetDicData()) {
        // The photo is addressed by two columns of the row, its folder and its name, so an error
        // in either shows up as a miss.
        expect(AssetManager::Inst().LoadAssetRes<engine::Texture2D>(RESOURCE_TYPE::PlayerPhoto, player.photoPath, player.photo),
               "photo of card " + std::to_string(tid));
        ++photos;
    }
    expect(AssetManager::Inst().LoadAssetRes<engine::Texture2D>(RESOURCE_TYPE::PlayerPhoto, "Common", "shadow"),
           "the photo stand-in");
    // The loading page's pictures from its first (index 0 shows LOADING_IMG_003) to the last listed.
    int pictures = 0;
    for (const LookUp& look : listing.lookUps)
        if (look.path.rfind("Texture/GameTutorial/", 0) == 0) ++pictures;
    // The name is the index plus 3, padded to three digits: index 0 gives LOADING_IMG_003 and
    // index 10 gives LOADING_IMG_013. Since the count comes from the listing, the numbering has to
    // be without gaps for every index to find its picture.
    for (int index = 0; index < pictures; ++index)
        expect(AssetManager::Inst().LoadAssetRes<engine::Sprite>(RESOURCE_TYPE::Texture, "GameTutorial",
                                                                 engine::Format("LOADING_IMG_{0:D3}", index + 3)),
               "loading picture " + std::to_string(index));

    // Guards against an empty player table, with which the photo loop would pass without checking
    // anything.
    EXPECT_GT(photos, 0);
    EXPECT_GE(pictures, 11); // the page's item 10 shows LOADING_IMG_013
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << (missing.empty() ? "" : missing[0]);
}

// Gold and Cash get an icon and a 48 by 48 rect. Charge leaves the image without a sprite, so its
// size is not looked at.
TEST_F(UIArtTest, MoneyIconsAndNativeSizes) {
    struct Case {
        MoneyType type;
        bool shown;
    };
    for (const Case& c : {Case{MoneyType::Gold, true}, Case{MoneyType::Cash, true}, Case{MoneyType::Charge, false}}) {
        engine::Ref<engine::Image> image = NewImage();
        Manage::Utility::SetMoneyIcon(image, c.type, true);
        EXPECT_EQ(static_cast<bool>(image->sprite), c.shown) << engine::EnumName(c.type);
        if (c.shown) {
            EXPECT_EQ(Size(image), engine::Vector2(48, 48)) << engine::EnumName(c.type);
        }
    }
    // A card frame is sliced: its border leaves a stretchable middle.
    engine::Ref<engine::Sprite> frame = Manage::Utility::GetUIAtlas("PlayerCardFrame")->GetSprite("RankFrame_0");
    ASSERT_TRUE(frame);
    // The x and z borders are both taken from the width, so their sum has to stay below it for a
    // middle part to remain.
    EXPECT_GT(frame->Border().x, 0);
    EXPECT_LT(frame->Border().x + frame->Border().z, frame->TextureRect().width);
}

// Found by name alone, although the test itself loads nothing beforehand.
TEST_F(UIArtTest, BlendShaderIsLoadedWithTheTemplates) {
    EXPECT_TRUE(engine::Shader::Find("Vark Shader/UIFX/Blend_Comp"));
}

// The main root fits the 1280x720 reference: the smaller of the two ratios is its scale and the
// whole reference shows, the longer side getting more room.
TEST_F(UIArtTest, MainRootScalesTheReferenceScreen) {
    // The root's size is the screen divided by the scale. For 2400x1080 the ratios are 1.875 and
    // 1.5, so the scale is 1.5 and the root 1600x720. For 1024x768 they are 0.8 and about 1.07, so
    // the scale is 0.8 and the root 1280x960.
    struct Case {
        int width, height;
        float scale;
        float rootWidth, rootHeight;
    };
    const Case cases[] = {
        {2560, 1440, 2.0f, 1280, 720},
        {1920, 1080, 1.5f, 1280, 720},
        {1280, 720, 1.0f, 1280, 720},
        {2400, 1080, 1.5f, 1600, 720},
        {1024, 768, 0.8f, 1280, 960},
    };
    // The root has to be made before its canvas is asked for.
    MakeRoot();
    engine::Ref<engine::Canvas> canvas = MainUI::GetCanvas();
    ASSERT_TRUE(canvas);
    ASSERT_TRUE(canvas->gameObject()->GetComponent<engine::CanvasScaler>());
    for (const Case& c : cases) {
        engine::Screen::SetResolution(c.width, c.height, true);
        // Scale and root size are read after a frame has run with the new resolution.
        engine::Engine::RunFrames(1);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.width << "x" << c.height;
        engine::Ref<engine::RectTransform> rect = canvas->gameObject()->GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.rootWidth) << c.width << "x" << c.height;
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, c.rootHeight) << c.width << "x" << c.height;
    }
    // A layer of the root is a nested canvas: it takes the root's scale.
    engine::Ref<engine::Object> layer = MainUI::Layer(1000);
    ASSERT_TRUE(layer);
    engine::Ref<engine::Canvas> nested = layer->GetComponent<engine::Canvas>();
    ASSERT_TRUE(nested);
    EXPECT_FALSE(nested->IsRootCanvas());
    // The nested canvas must lead back to the very canvas whose scale was checked above.
    EXPECT_EQ(nested->rootCanvas(), canvas);
}

} // namespace
} // namespace ui_test
