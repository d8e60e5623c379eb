#include "model/UIColor.h"
#include "testing/UIFrameFixture.h"
#include "ui/ColorRegister.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

class ColorRegisterTest : public UIFrameFixture {};

TEST_F(ColorRegisterTest, RecordsKeepTheTableOrder) {
    PutTable("ContentsColor", "10,Ten,1,0,0\n3,Three,0,1,0\n7,Seven,0.5,0.25,1\n");
    ContentsColorTBL::Inst().Destroy();
    ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
    ColorRegister::Initialize();
    EXPECT_EQ(ColorRegister::colorSize(), 3);
    ASSERT_TRUE(ColorRegister::GetColorByIndex(0));
    EXPECT_EQ(ColorRegister::GetColorByIndex(0)->ID, 10);
    EXPECT_EQ(ColorRegister::GetColorByIndex(2)->ID, 7);
    EXPECT_FALSE(ColorRegister::GetColorByIndex(3));
    EXPECT_FALSE(ColorRegister::GetColorByIndex(-1));
    EXPECT_EQ(ColorRegister::GetColorByIndex(2)->uiColor().ToString(), "7F3FFF");
    EXPECT_FLOAT_EQ(ColorRegister::GetColor(3).g, 1);
    EXPECT_FLOAT_EQ(ColorRegister::GetColor(3).a, 1);
}

TEST_F(ColorRegisterTest, UnknownIdsAndAnEmptyRegisterGiveWhite) {
    EXPECT_GT(ColorRegister::colorSize(), 0); // the shipped palette
    EXPECT_FALSE(ColorRegister::GetColorData(123456));
    EXPECT_EQ(ColorRegister::GetColor(123456).ToString(), engine::Color::white.ToString());
    ColorRegister::Destroy();
    EXPECT_EQ(ColorRegister::colorSize(), 0);
    EXPECT_EQ(ColorRegister::GetColor(1).ToString(), engine::Color::white.ToString());
    EXPECT_FALSE(ColorRegister::GetFont(ColorSetter::FontStyle::Bold));
    ColorRegister::Initialize();
    EXPECT_EQ(ColorRegister::colorSize(), static_cast<int>(ContentsColorTBL::GetDicData().Size()));
}

TEST_F(ColorRegisterTest, EffectsAndFonts) {
    EXPECT_EQ(ColorRegister::effectSize(), 0);
    ColorRegister::SetEffect(4, 1, engine::Color::black, engine::Vector2(2, -2), true);
    ColorRegister::SetEffect(4, 2, engine::Color::red, engine::Vector2(1, 1), false);
    ASSERT_TRUE(ColorRegister::GetEffectData(4));
    EXPECT_EQ(ColorRegister::GetEffectData(4)->effectType, 1);
    EXPECT_FALSE(ColorRegister::GetEffectData(5));
    EXPECT_FALSE(ColorRegister::GetFont(ColorSetter::FontStyle::None));
    EXPECT_FALSE(ColorRegister::GetFont(ColorSetter::FontStyle::Midium));
}

TEST(UIColorTest, BytesAreTruncatedAndCapped) {
    struct Case {
        UIColor color;
        int r, g, b, a;
        const char* hex;
    };
    const Case cases[] = {
        {UIColor(0.5f, 0.25f, 1.0f), 127, 63, 255, 255, "7F3FFF"},
        {UIColor(300, 20, 255), 255, 20, 255, 255, "FF14FF"},
        {UIColor(2.0f, 0.0f, 0.1f, 0.5f), 255, 0, 25, 127, "FF0019"},
        {UIColor(engine::Color(1, 0.5f, 0, 1)), 255, 127, 0, 255, "FF7F00"},
        {UIColor(), 0, 0, 0, 255, "000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.color.r, c.r);
        EXPECT_EQ(c.color.g, c.g);
        EXPECT_EQ(c.color.b, c.b);
        EXPECT_EQ(c.color.a, c.a);
        EXPECT_EQ(c.color.ToString(), c.hex);
    }
    EXPECT_EQ(UIColor(255, 0, 0).ToString("Win"), "[FF0000]Win[-]");
    const engine::Color back = UIColor(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    UIColor set;
    set.Set(1, 2, 300, 4);
    EXPECT_EQ(static_cast<std::string>(set), "0102FF");
}

TEST_F(ColorRegisterTest, TheContentsFormTakesAStringId) {
    EXPECT_EQ(UIColor(0, 255, 0).ToString(1001001), "[00FF00]OK[-]");
}

} // namespace
} // namespace ui_test
