#pragma once
// The UI frame fixture with a palette of three colours (ids 5, 6 and 12) in the colour register,
// and helpers that build UI objects.
#include "engine/core/Object.h"
#include "testing/UIFrameFixture.h"
#include "ui/ColorRegister.h"

#include <string>

namespace ui_test {

class PaletteFixture : public UIFrameFixture {
protected:
    static inline const engine::Color kFive{0.5f, 0, 0, 1};
    static inline const engine::Color kSix{0, 0.5f, 0, 1};
    static inline const engine::Color kTwelve{0, 0, 0.5f, 1};

    void SetUp() override {
        UIFrameFixture::SetUp();
        PutTable("ContentsColor", "5,Five,0.5,0,0\n6,Six,0,0.5,0\n12,Twelve,0,0,0.5\n");
        ContentsColorTBL::Inst().Destroy();
        ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
        ColorRegister::Initialize();
        ASSERT_EQ(ColorRegister::colorSize(), 3);
    }

    static engine::Ref<engine::Object> Make(const std::string& name, const engine::Ref<engine::Object>& parent = {}) {
        engine::Ref<engine::Object> object = engine::Object::CreateUI(name);
        if (parent) object->SetParent(parent, false);
        return object;
    }

    static engine::Color WithAlpha(engine::Color color, float alpha) {
        color.a = alpha;
        return color;
    }
};

// Colours compared channel by channel, to a float's rounding.
inline ::testing::AssertionResult SameColor(const engine::Color& actual, const engine::Color& expected) {
    const float eps = 1e-4f;
    auto near = [eps](float a, float b) { return a - b < eps && b - a < eps; };
    if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
        near(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not " << expected.ToString();
}

} // namespace ui_test
