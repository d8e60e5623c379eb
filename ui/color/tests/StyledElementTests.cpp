/*
 * Checks the styled UI elements, which carry their own colour, effect and text-style records in
 * place of a separate setter. The fixture loads small shadow, outline, gradient and text-style
 * tables beside the palette; a test fills an element's records, triggers them by activation, a
 * frame, a touch or a direct call, and reads the engine components back. Records refer to colours
 * by id, so a result passes from the tables and ColorRegister through a unit to the component.
 * Elements differ in when they first apply their records, which decides whether a test must fill
 * them before the object becomes active.
 */
#include "engine/core/Engine.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "tables/ContentsGradientTBL.h"
#include "tables/ContentsOutLineTBL.h"
#include "tables/ContentsShadowTBL.h"
#include "tables/TextUIEffectTBL.h"
#include "ui/MainUI.h"
#include "ui/color/BarGraphEx.h"
#include "ui/color/ColorUnitUtility.h"
#include "ui/color/UIButton.h"
#include "ui/color/UIColorGroup.h"
#include "ui/color/UILabel.h"
#include "ui/color/UIScrollRect.h"
#include "ui/color/UISprite.h"
#include "ui/color/UIToggle.h"
#include "ui/color/tests/PaletteFixture.h"
#include "ui/images/UITexture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using Vark::UI::ColorUnit;
using Vark::UI::EffectUnit;
using CState = ColorUnit::State;
using EState = EffectUnit::State;
using Kind = EffectUnit::TextEffect;

// Marks a graphic that nothing has written to; no palette colour shares a channel value with it.
const engine::Color kUntouched{0.1f, 0.2f, 0.3f, 0.4f};
const engine::Color kMagenta{1, 0, 1, 1};

// The default alpha of 255 gives the palette colour unchanged, as its entries are opaque.
ColorUnit CU(CState state, int id, int alpha = 255) {
    ColorUnit unit(state);
    unit.mID = id;
    unit.mAlpha = alpha;
    return unit;
}

class StyledElementTest : public PaletteFixture {
protected:
    // The rows are put in place before the loop. Destroy then drops whatever a table already held,
    // so that Initialize reads these rows.
    void SetUp() override {
        PaletteFixture::SetUp();
        PutTable("ContentsShadow", "4,6,3,-2\n");
        PutTable("ContentsOutLine", "2,5,1,1\n");
        PutTable("ContentsGradient", "3,5,12\n");
        // After the colour id come the ids of the gradient, outline and shadow rows. Style 10 uses
        // colour 5 and shadow 4; style 12 uses colour 6, gradient 3 and outline 2. An id of 0
        // means that the style has no such part.
        PutTable("TextUIEffect", "10,20,5,0,0,4\n11,20,0,0,0,0\n12,20,6,3,2,0\n");
        for (ITable* table : Tables()) {
            table->Destroy();
            ASSERT_TRUE(table->Initialize());
        }
    }
    void TearDown() override {
        // The tables are reached through Inst() and outlive the test, so rows left in them would
        // still be there for the next one.
        for (ITable* table : Tables()) table->Destroy();
        PaletteFixture::TearDown();
    }
    static std::vector<ITable*> Tables() {
        return {&ContentsShadowTBL::Inst(), &ContentsOutLineTBL::Inst(), &ContentsGradientTBL::Inst(),
                &TextUIEffectTBL::Inst()};
    }

    // A label made inactive, its records filled, then activated (its creation step).
    static engine::Ref<Vark::UI::UILabel> Label(std::vector<ColorUnit> colors, std::vector<EffectUnit> effects = {}) {
        engine::Ref<engine::Object> object = Make("Label");
        object->SetActive(false);
        engine::Ref<Vark::UI::UILabel> label = object->AddComponent<Vark::UI::UILabel>();
        label->color = kUntouched;
        label->mColors = std::move(colors);
        label->mEffects = std::move(effects);
        // Activation applies the Normal records at once, so both lists have to be filled by now.
        object->SetActive(true);
        return label;
    }
};

// Custom4 has no unit, and asking for it keeps kSix instead of going back to Normal. An element
// therefore shows the last state that had a unit.
TEST_F(StyledElementTest, ASpriteTakesNormalAtCreationAndAStateWhenAsked) {
    engine::Ref<engine::Object> object = Make("Sprite");
    object->SetActive(false);
    engine::Ref<Vark::UI::UISprite> sprite = object->AddComponent<Vark::UI::UISprite>();
    sprite->mColors = {CU(CState::Normal, 5, 128), CU(CState::Custom0, 6)};
    object->SetActive(true);
    EXPECT_TRUE(SameColor(sprite->color, WithAlpha(kFive, 128 / 255.0f)));
    sprite->SetColorOption(CState::Custom0);
    EXPECT_TRUE(SameColor(sprite->color, kSix));
    sprite->SetColorOption(CState::Custom4);
    EXPECT_TRUE(SameColor(sprite->color, kSix)) << "a state without units changes nothing";
}

// Unlike the sprite and the label, this element is made active and has its records filled
// afterwards. It keeps its old colour until a frame runs, so code that reads the colour in between
// sees the old one.
TEST_F(StyledElementTest, ARawImageTakesNormalOnItsFirstFrame) {
    engine::Ref<Vark::UI::UITexture> texture = Make("Texture")->AddComponent<Vark::UI::UITexture>();
    texture->color = kUntouched;
    texture->mColors = {CU(CState::Normal, 12)};
    EXPECT_TRUE(SameColor(texture->color, kUntouched));
    engine::Engine::Frame();
    EXPECT_TRUE(SameColor(texture->color, kTwelve));
}

// The two kinds of record fail differently when the register is empty. A colour unit hands back
// the colour it was given, so the label does not change; an effect unit still creates its
// component, in magenta.
TEST_F(StyledElementTest, AnEmptyRegisterKeepsColoursAndMakesEffectsMagenta) {
    ColorRegister::Destroy();
    EffectUnit shadow(EState::Normal, Kind::Shadow);
    engine::Ref<Vark::UI::UILabel> label = Label({CU(CState::Normal, 5)}, {shadow});
    EXPECT_TRUE(SameColor(label->color, kUntouched));
    ASSERT_TRUE(label->GetComponent<engine::Shadow>());
    EXPECT_TRUE(SameColor(label->GetComponent<engine::Shadow>()->effectColor, kMagenta));
    // Get takes the current colour as its fallback, which is what lets the element keep it.
    EXPECT_TRUE(SameColor(ColorUnit(CState::Normal).Get(kUntouched), kUntouched));
}

TEST_F(StyledElementTest, EachEffectUnitTouchesOnlyItsOwnKind) {
    // By the numbers the templates store: shadow 1, outline 2 (ColorSetter's are the other way).
    struct Case {
        int kind;
        bool shadow, outline, gradient;
    };
    // Kinds 0 and 7 name no effect, and Set must then add no component at all.
    const Case cases[] = {
        {1, true, false, false}, {2, false, true, false}, {3, false, false, true}, {0, false, false, false},
        {7, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        engine::Ref<engine::Object> object = Make("Target");
        EffectUnit unit(EState::Normal, static_cast<Kind>(c.kind));
        unit.mColorID01 = 5;
        // Alpha 51 is 51 / 255 = 0.2 and belongs to the first colour. The second colour's alpha is
        // left at its default, so the gradient must end in an opaque kTwelve.
        unit.mAlpha01 = 51;
        unit.mColorID02 = 12;
        unit.mDistance = {2, -4};
        unit.mDirection = engine::GradientDirection::Diagonal;
        unit.Set(object, true);
        EXPECT_EQ(static_cast<bool>(object->GetComponent<engine::Shadow>()), c.shadow);
        EXPECT_EQ(static_cast<bool>(object->GetComponent<engine::Outline>()), c.outline);
        EXPECT_EQ(static_cast<bool>(object->GetComponent<engine::Gradient>()), c.gradient);
        if (c.shadow || c.outline) {
            // Shadow and Outline convert to a common settings type, so a single set of checks
            // serves both.
            engine::Ref<engine::ShadowSettings> effect = c.shadow
                                                             ? engine::Ref<engine::ShadowSettings>(object->GetComponent<engine::Shadow>())
                                                             : engine::Ref<engine::ShadowSettings>(object->GetComponent<engine::Outline>());
            EXPECT_TRUE(effect->Enabled());
            EXPECT_TRUE(SameColor(effect->effectColor, WithAlpha(kFive, 0.2f)));
            EXPECT_FLOAT_EQ(effect->effectDistance.x, 2);
            EXPECT_FLOAT_EQ(effect->effectDistance.y, -4);
            EXPECT_FALSE(effect->useGraphicAlpha);
        }
        if (c.gradient) {
            engine::Ref<engine::Gradient> gradient = object->GetComponent<engine::Gradient>();
            EXPECT_TRUE(SameColor(gradient->color1, WithAlpha(kFive, 0.2f)));
            EXPECT_TRUE(SameColor(gradient->color2, kTwelve));
            EXPECT_EQ(gradient->direction, engine::GradientDirection::Diagonal);
        }
        // Switching the unit off must leave nothing enabled. Kinds that added no component have
        // nothing to check here.
        unit.Set(object, false);
        for (engine::Ref<engine::Component> effect :
             {engine::Ref<engine::Component>(object->GetComponent<engine::Shadow>()),
              engine::Ref<engine::Component>(object->GetComponent<engine::Outline>()),
              engine::Ref<engine::Component>(object->GetComponent<engine::Gradient>())})
            if (effect) {
                EXPECT_FALSE(effect->Enabled());
            }
    }
}

// Every unit of a kind acts on the same component, also the units of other states, which switch it
// off. Asking for Normal over Normal, Custom0 turns the shadow on and then off; in the reverse
// order it is turned off and then on. The order of mEffects is thus part of the style.
TEST_F(StyledElementTest, TheLaterUnitOfAKindDecides) {
    struct Case {
        const char* name;
        std::vector<EState> order;
        bool shadowOn;
    };
    const Case cases[] = {{"Normal then Custom0", {EState::Normal, EState::Custom0}, false},
                          {"Custom0 then Normal", {EState::Custom0, EState::Normal}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<EffectUnit> effects;
        for (EState state : c.order) effects.emplace_back(state, Kind::Shadow);
        engine::Ref<Vark::UI::UILabel> label = Label({}, effects);
        label->SetEffectOption(EState::Normal);
        ASSERT_TRUE(label->GetComponent<engine::Shadow>());
        EXPECT_EQ(label->GetComponent<engine::Shadow>()->Enabled(), c.shadowOn);
    }
}

TEST_F(StyledElementTest, TextStyles) {
    // Style 10: colour 5, shadow row 4 (colour 6, distance (3, -2)); 11: nothing; 12: colour 6,
    // gradient row 3 (5 to 12), outline row 2 (colour 5, distance (1, 1)).
    engine::Ref<Vark::UI::UILabel> label = Label({CU(CState::Normal, 12)});
    // The outline and the second gradient are there before any style is applied, so the test can
    // see a style switch off effects that it does not have.
    engine::Ref<engine::Outline> outline = label->gameObject()->AddComponent<engine::Outline>();
    engine::Ref<engine::UIGradient> second = label->gameObject()->AddComponent<engine::UIGradient>();
    // Two text-set units, the second for Custom1. SetTextOption gives both the same style id and
    // builds colour and effect units for each of their states.
    label->mTextSets = {Vark::UI::TextSetUnit{}, Vark::UI::TextSetUnit{Vark::UI::TextSetUnit::State::Custom1, 0}};

    label->SetTextOption(10);
    EXPECT_EQ(label->mTextSets[0].registID(), 10);
    EXPECT_EQ(label->mTextSets[1].registID(), 10);
    ASSERT_EQ(label->mColors.size(), 2u) << "a colour unit added for Custom1";
    EXPECT_EQ(label->mColors[1].state(), CState::Custom1);
    // The Normal unit already existed with id 12 and is changed in place, while Custom1 had none
    // and gets a new one; hence two units and not three.
    EXPECT_EQ(label->mColors[0].colorID(), 5);
    ASSERT_EQ(label->mEffects.size(), 2u) << "one shadow unit per text-set state";
    for (const EffectUnit& unit : label->mEffects) {
        EXPECT_EQ(unit.effect(), Kind::Shadow);
        EXPECT_EQ(unit.mColorID01, 6);
        EXPECT_EQ(unit.distance().x, 3);
        EXPECT_EQ(unit.distance().y, -2);
    }
    // The same component is kept for the later styles, which are expected to switch it off rather
    // than replace it.
    engine::Ref<engine::Shadow> shadow = label->GetComponent<engine::Shadow>();
    ASSERT_TRUE(shadow);
    EXPECT_TRUE(shadow->Enabled());
    EXPECT_TRUE(SameColor(shadow->effectColor, kSix));
    EXPECT_FALSE(outline->Enabled()) << "the style has no outline";
    EXPECT_FALSE(second->Enabled()) << "nor a gradient";
    EXPECT_TRUE(SameColor(label->color, kFive)) << "both text-set states take colour 5";

    // Colour and effects treat an id of 0 differently. A colour of 0 is written to the unit and,
    // being unknown to the register, shows as white; an effect id of 0 adds no unit but does
    // switch off the shadow left by style 10.
    label->SetTextOption(11);
    EXPECT_EQ(label->mColors[0].colorID(), 0) << "a colour id of 0 is still given";
    EXPECT_TRUE(SameColor(label->color, engine::Color::white)) << "colour 0 is not in the register";
    EXPECT_EQ(label->mEffects.size(), 2u) << "no ids of 1 or more: no unit added";
    EXPECT_FALSE(shadow->Enabled());

    label->SetTextOption(12);
    // The two shadow units of style 10 remain in the list. Style 12 adds an outline and a gradient
    // unit for each of the two text-set states: 2 + 2 * 2 = 6.
    ASSERT_EQ(label->mEffects.size(), 6u);
    engine::Ref<engine::Gradient> gradient = label->GetComponent<engine::Gradient>();
    ASSERT_TRUE(gradient);
    EXPECT_TRUE(SameColor(gradient->color1, kFive));
    EXPECT_TRUE(SameColor(gradient->color2, kTwelve));
    EXPECT_TRUE(outline->Enabled());
    EXPECT_TRUE(SameColor(outline->effectColor, kFive));
    EXPECT_TRUE(second->Enabled()) << "the second gradient follows the style's gradient id";
    EXPECT_FALSE(shadow->Enabled());

    engine::Ref<Vark::UI::UILabel> bare = Label({});
    // No row has the id 404. It is still stored in a newly made text-set unit, so registID() can
    // name a style that was not applied.
    bare->SetTextOption(404);
    ASSERT_EQ(bare->mTextSets.size(), 1u) << "a Normal text-set unit made";
    EXPECT_EQ(bare->mTextSets[0].registID(), 404);
    EXPECT_TRUE(bare->mColors.empty()) << "a missing row changes nothing else";
}

// SetIsOnWithoutNotify sends no change event, so the toggle has to notice the new value itself
// when a frame runs. Each step therefore needs a frame before its colour is read.
TEST_F(StyledElementTest, AToggleSetByCodeIsRecolouredOnTheNextFrame) {
    engine::Ref<engine::Object> object = Make("Toggle");
    engine::Ref<engine::Image> mark = Make("Mark", object)->AddComponent<engine::Image>();
    engine::Ref<Vark::UI::UIToggle> toggle = object->AddComponent<Vark::UI::UIToggle>();
    Vark::UI::UIToggle::ToggleOption option;
    option.mTarget = mark->gameObject();
    option.mOn = CU(CState::Custom0, 5);
    option.mOff = CU(CState::Custom1, 6);
    toggle->mToggleOptions = {option};
    engine::Engine::Frame();
    // The toggle starts off, so this is the mOff colour, applied although nothing has switched the
    // toggle yet.
    EXPECT_TRUE(SameColor(mark->color, kSix)) << "forced on the first frame";
    const std::pair<bool, engine::Color> steps[] = {{true, kFive}, {false, kSix}, {true, kFive}};
    for (const auto& [on, shown] : steps) {
        toggle->SetIsOnWithoutNotify(on);
        engine::Engine::Frame();
        EXPECT_TRUE(SameColor(mark->color, shown)) << on;
    }
    // With no unit for off, the mark keeps the kFive of the last step. The option's isOn must
    // still become false, so the recorded state follows the toggle even when there is nothing to
    // paint.
    toggle->mToggleOptions[0].mOff.reset();
    toggle->SetIsOnWithoutNotify(false);
    engine::Engine::Frame();
    EXPECT_TRUE(SameColor(mark->color, kFive)) << "a missing unit leaves the target";
    EXPECT_FALSE(toggle->mToggleOptions[0].isOn);
}

TEST_F(StyledElementTest, AButtonColoursItsTargetsByInteractionState) {
    MakeRoot();
    struct Case {
        const char* name;
        bool pressedUnit;
        engine::Color whilePressed;
    };
    // Without a pressed unit the target keeps its Normal colour during the touch, so kFive is
    // expected before, during and after it.
    const Case cases[] = {{"with a pressed unit", true, kTwelve}, {"without one", false, kFive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Object> object = Make("StyledButton", MainUI::Layer(500));
        object->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(200, 80));
        // The image gives the button something to be touched on. The icon above it is taken out of
        // raycasts below, so that it does not catch the touch.
        object->AddComponent<engine::Image>();
        engine::Ref<engine::Image> icon = Make("Icon", object)->AddComponent<engine::Image>();
        icon->raycastTarget = false;
        engine::Ref<Vark::UI::UIButton> button = object->AddComponent<Vark::UI::UIButton>();
        Vark::UI::UIButton::ColorOptions option;
        option.mTarget = icon->gameObject();
        option.mNormal = CU(CState::Custom0, 5);
        option.mPressed = CU(CState::Custom1, 12);
        // The pressed unit is optional; resetting it is how a button declares that it has no
        // pressed colour.
        if (!c.pressedUnit) option.mPressed.reset();
        option.mDisable = CU(CState::Custom2, 6, 128);
        button->mColorOptions = {option};
        engine::Engine::RunFrames(2);
        button->InstantClearState();
        EXPECT_TRUE(SameColor(icon->color, kFive));
        ASSERT_TRUE(engine::UiProbe::Press("StyledButton"));
        EXPECT_TRUE(SameColor(icon->color, c.whilePressed));
        engine::UiProbe::Release();
        // The release brings back the Normal colour; this button's options hold no separate
        // highlight colour here.
        EXPECT_TRUE(SameColor(icon->color, kFive));
        button->interactable = false;
        // A touch recolours without a frame run by the test, but a change of the flag is given one
        // before its colour is read.
        engine::Engine::Frame();
        EXPECT_TRUE(SameColor(icon->color, WithAlpha(kSix, 128 / 255.0f)));
        // The button goes before the next case makes another StyledButton, the name by which the
        // touch finds its target.
        engine::Object::Destroy(object);
        engine::Engine::Frame();
    }
}

// Each object is coloured through one styled element at most. A1 carries a sprite and a label, and
// its label stays untouched although it has a unit for the state; the walk still goes on to the
// other objects.
TEST_F(StyledElementTest, SetAllColorUnitsWalksTheTreeRootFirst) {
    engine::Ref<engine::Object> root = Make("Root");
    engine::Ref<engine::Object> a = Make("A", root);
    engine::Ref<engine::Object> a1 = Make("A1", a);
    engine::Ref<engine::Object> b = Make("B", root);
    std::vector<engine::Ref<Vark::UI::UILabel>> labels;
    for (const engine::Ref<engine::Object>& object : {root, a, a1, b}) {
        engine::Ref<Vark::UI::UILabel> label = object->AddComponent<Vark::UI::UILabel>();
        label->mColors = {CU(CState::Custom2, 6)};
        label->color = kUntouched;
        labels.push_back(label);
    }
    engine::Ref<Vark::UI::UISprite> sprite = a1->AddComponent<Vark::UI::UISprite>();
    sprite->mColors = {CU(CState::Custom2, 12)};
    Vark::UI::ColorUnitUtility::SetAllColorUnits(root, CState::Custom2);
    EXPECT_TRUE(SameColor(labels[0]->color, kSix));
    EXPECT_TRUE(SameColor(labels[1]->color, kSix));
    EXPECT_TRUE(SameColor(labels[2]->color, kUntouched)) << "a styled sprite comes before a label on one object";
    EXPECT_TRUE(SameColor(sprite->color, kTwelve));
    EXPECT_TRUE(SameColor(labels[3]->color, kSix));
    // An empty root and an empty label have to be accepted. Nothing is checked afterwards, so
    // returning is enough.
    Vark::UI::ColorUnitUtility::SetAllColorUnits({}, CState::Custom2);
    Vark::UI::ColorUnitUtility::SetColorUnit(engine::Ref<Vark::UI::UILabel>(), CState::Custom2);
}

// A group differs from SetAllColorUnits in two ways: it reaches the objects listed in uis, not a
// tree, and it colours both the sprite and the label of one member.
TEST_F(StyledElementTest, AColourGroupColoursEveryStyledPartOfItsMembers) {
    engine::Ref<engine::Object> row = Make("Row");
    engine::Ref<engine::Object> member = Make("Member", row);
    engine::Ref<Vark::UI::UISprite> sprite = member->AddComponent<Vark::UI::UISprite>();
    engine::Ref<Vark::UI::UILabel> label = member->AddComponent<Vark::UI::UILabel>();
    engine::Ref<Vark::UI::UITexture> texture = Make("Picture", row)->AddComponent<Vark::UI::UITexture>();
    sprite->mColors = {CU(CState::Custom9, 5)};
    label->mColors = {CU(CState::Custom9, 6)};
    texture->mColors = {CU(CState::Custom9, 12)};
    engine::Ref<Vark::UI::UIColorGroup> group = row->AddComponent<Vark::UI::UIColorGroup>();
    // The empty entry in the middle has to be skipped without ending the loop, since the texture
    // after it is expected to change.
    group->uis = {member->GetComponent<engine::RectTransform>(), {}, texture->GetComponent<engine::RectTransform>()};
    // The list has three entries, so 3 is one past the end and -1 lies before the start. Both give
    // an empty reference instead of reading outside the list.
    EXPECT_FALSE((*group)[3]);
    EXPECT_FALSE((*group)[-1]);
    EXPECT_EQ((*group)[2], texture->GetComponent<engine::RectTransform>());
    // The group is found from the row's transform, so callers need no reference to the group
    // itself.
    Vark::UI::UIColorGroupUtil::SetColorOptionGroup(row->GetComponent<engine::RectTransform>(), CState::Custom9);
    EXPECT_TRUE(SameColor(sprite->color, kFive));
    EXPECT_TRUE(SameColor(label->color, kSix));
    EXPECT_TRUE(SameColor(texture->color, kTwelve));
}

TEST_F(StyledElementTest, ABarGraphWritesItsValueAsAWholeNumber) {
    engine::Ref<engine::Object> object = Make("Bar");
    engine::Ref<Vark::UI::BarGraphEx> bar = object->AddComponent<Vark::UI::BarGraphEx>();
    bar->label_Value = Make("Value", object)->AddComponent<Vark::UI::UILabel>();
    EXPECT_FLOAT_EQ(bar->value(), 0);
    // Without a slider the call logs the bar's name and stops before the label, whose text stays
    // empty; value() reads 0 in that state.
    bar->SetValue(0, 100, 42.6f);
    EXPECT_EQ(CountLog("slider is null : Bar"), 1);
    EXPECT_EQ(bar->label_Value->text, "") << "nothing written without a slider";

    bar->slider = Make("Slider", object)->AddComponent<engine::Slider>();
    // The text is rounded to the nearest whole number, 42.6 to 43 and 42.4 to 42, while value()
    // keeps the fraction.
    const std::pair<float, std::string> cases[] = {{42.6f, "43"}, {42.4f, "42"}, {0, "0"}, {100, "100"}};
    for (const auto& [value, text] : cases) {
        bar->SetValue(0, 100, value);
        EXPECT_FLOAT_EQ(bar->value(), value);
        EXPECT_EQ(bar->label_Value->text, text);
    }
    // 420 lies outside the range of 0 to 100 and value() gives 100, so it reads the slider and not
    // the number passed in.
    bar->SetValue(0, 100, 420);
    EXPECT_FLOAT_EQ(bar->value(), 100) << "the slider clamps";

    bar->sprite_Fill = Make("Fill", object)->AddComponent<Vark::UI::UISprite>();
    bar->sprite_Fill->mColors = {CU(CState::Custom1, 12)};
    bar->label_Value->mColors = {CU(CState::Custom1, 6)};
    // One call colours both parts, each from its own records, so the fill and the label can show
    // different colours for the same state.
    bar->SetColor(CState::Custom1);
    EXPECT_TRUE(SameColor(bar->sprite_Fill->color, kTwelve));
    EXPECT_TRUE(SameColor(bar->label_Value->color, kSix));
}

// The image is added while the object is inactive, so it already exists when the scroll view's
// creation step looks for a background.
TEST_F(StyledElementTest, AScrollViewHidesItsBackgroundAtCreation) {
    engine::Ref<engine::Object> object = Make("Scroll");
    object->SetActive(false);
    engine::Ref<engine::Image> background = object->AddComponent<engine::Image>();
    object->AddComponent<Vark::UI::UIScrollRect>();
    object->SetActive(true);
    // Hidden means an alpha of 0 over white.
    EXPECT_TRUE(SameColor(background->color, engine::Color(1, 1, 1, 0)));
}

} // namespace
} // namespace ui_test
