// What the window shows of the game's UI: the logo's picture in its raw image, a login-screen
// button's label inside the button, in English and in Korean.
#include "desktop/tests/DesktopFixture.h"

#include "app/LogoSceneUI.h"
#include "engine/core/Text.h"
#include "engine/ui/TextGenerator.h"
#include "model/Utility.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/boxes/MsgBoxParts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace desktop_test {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb Split(uint32_t rgba) {
    return {static_cast<int>(rgba >> 24), static_cast<int>((rgba >> 16) & 255), static_cast<int>((rgba >> 8) & 255)};
}

bool Near(Rgb p, Rgb want, int tolerance) {
    return std::abs(p.r - want.r) <= tolerance && std::abs(p.g - want.g) <= tolerance &&
           std::abs(p.b - want.b) <= tolerance;
}

// Pixels of a colour class inside a rect and outside it by more than a pixel.
struct Count {
    int inside = 0;
    int outside = 0;
};

class UiPictureTest : public DesktopFixture {
protected:
    Count CountWhere(const std::vector<uint8_t>& pixels, const engine::Rect& r, bool (*match)(Rgb),
                     const engine::Rect& area) {
        Count c;
        for (int y = static_cast<int>(area.y); y < static_cast<int>(area.YMax()); ++y)
            for (int x = static_cast<int>(area.x); x < static_cast<int>(area.XMax()); ++x) {
                if (!match(Split(PixelAt(pixels, x, y)))) continue;
                const bool in = x >= r.x - 1 && x <= r.XMax() && y >= r.y - 1 && y <= r.YMax();
                (in ? c.inside : c.outside)++;
            }
        return c;
    }
    engine::Rect Whole() const {
        return engine::Rect(0, 0, static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height()));
    }
};

constexpr Rgb kCharcoal{24, 26, 32};
constexpr Rgb kNavy{16, 32, 72};

TEST_F(UiPictureTest, TheLogoSceneShowsEachClipsPictureInItsRawImage) {
    ASSERT_TRUE(RunUntilScene("LogoScene", 120));
    engine::Ref<LogoSceneUI> logo = engine::Object::FindFirstOfType<LogoSceneUI>();
    ASSERT_TRUE(logo && logo->videoPlayer);
    RunFrames(3);
    engine::Rect rect;
    ASSERT_TRUE(ScreenRectOf("LogoSceneUI/imageLogo", rect));
    ASSERT_GT(rect.width, 8);
    auto inset = [&](float fx, float fy) {
        return engine::Vector2(rect.x + 2 + fx * (rect.width - 4), rect.y + 2 + fy * (rect.height - 4));
    };

    // The studio: orange letters on charcoal, nothing of it outside the image.
    ASSERT_EQ(logo->videoPlayer->clip->Name(), "Logo_Vark");
    std::vector<uint8_t> pixels = Pixels();
    Screenshot("studio");
    for (engine::Vector2 corner : {inset(0, 0), inset(1, 0), inset(0, 1), inset(1, 1)})
        EXPECT_TRUE(Near(Split(PixelAt(pixels, static_cast<int>(corner.x), static_cast<int>(corner.y))), kCharcoal, 6));
    const Count orange = CountWhere(pixels, rect, [](Rgb p) { return Near(p, {240, 140, 40}, 40); }, Whole());
    EXPECT_GT(orange.inside, 10);
    EXPECT_EQ(orange.outside, 0);

    // The game: a white ball on navy, once the second clip plays.
    ASSERT_TRUE(RunUntil([&] { return logo->videoPlayer->clip && logo->videoPlayer->clip->Name() == "Logo_Orv3"; },
                         600));
    RunFrames(2);
    pixels = Pixels();
    Screenshot("game");
    for (engine::Vector2 corner : {inset(0, 0), inset(1, 0), inset(0, 1), inset(1, 1)})
        EXPECT_TRUE(Near(Split(PixelAt(pixels, static_cast<int>(corner.x), static_cast<int>(corner.y))), kNavy, 6));
    const Count white = CountWhere(pixels, rect, [](Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }, rect);
    EXPECT_GT(white.inside, 10);
}

class LoginButtonLabelTest : public UiPictureTest, public ::testing::WithParamInterface<const char*> {
protected:
    void Configure(DesktopSetup& setup) override { setup.language = GetParam(); }
};

// The guest login's question box: its Ok button's label, in the device's language. The label's
// pixels are those that change when the label is hidden: all inside the button, and some.
TEST_P(LoginButtonLabelTest, TheQuestionBoxsOkLabelIsDrawnInsideItsButton) {
    ASSERT_TRUE(RunUntilScene("LoginScene", 900));
    engine::Ref<LoginScene> login = engine::Object::FindFirstOfType<LoginScene>();
    ASSERT_TRUE(login && login->sceneUI);
    // The box's labels come from the string tables the login road loads.
    constexpr int kOk = 1001001;
    ASSERT_TRUE(RunUntil([] { return Manage::Utility::GetString(kOk) != std::to_string(kOk); }, 1800));
    login->sceneUI->OnClickGuest();
    RunFrames(30);
    ASSERT_TRUE(MessageBoxUI::main && MessageBoxUI::main->gameObject()->ActiveInHierarchy());
    const MsgBoxParts::ButtonItem& ok = MessageBoxUI::main->btnOK;
    ASSERT_TRUE(ok.button && ok.text && ok.button->gameObject()->ActiveInHierarchy());
    engine::Rect rect;
    ASSERT_TRUE(engine::RectUtil::ScreenRect(ok.button->gameObject(), rect));
    const std::string label = ok.text->text;
    EXPECT_EQ(label, std::string(GetParam()) == "Korean" ? "확인" : "OK");
    // Korean has wide characters, English none.
    bool wide = false;
    for (size_t pos = 0; pos < label.size();)
        wide = engine::TextGenerator::IsWide(engine::NextCodePoint(label, pos)) || wide;
    EXPECT_EQ(wide, std::string(GetParam()) == "Korean") << label;

    const std::vector<uint8_t> shown = Pixels();
    Screenshot("box");
    ok.text->SetEnabled(false);
    RunFrames(1);
    const std::vector<uint8_t> hidden = Pixels();
    ok.text->SetEnabled(true);
    Count changed;
    for (int y = 0; y < engine::Screen::Height(); ++y)
        for (int x = 0; x < engine::Screen::Width(); ++x) {
            const Rgb a = Split(PixelAt(shown, x, y)), b = Split(PixelAt(hidden, x, y));
            if (Near(a, b, 16)) continue;
            const bool in = x >= rect.x - 1 && x <= rect.XMax() && y >= rect.y - 1 && y <= rect.YMax();
            (in ? changed.inside : changed.outside)++;
        }
    EXPECT_GT(changed.inside, 100);
    EXPECT_EQ(changed.outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, LoginButtonLabelTest, ::testing::Values("English", "Korean"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
} // namespace desktop_test
