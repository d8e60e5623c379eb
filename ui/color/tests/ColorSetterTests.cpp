/*
 * Checks how ColorSetter paints its targets. A test fills mList with units, each pairing a target
 * and a state with a registered or a fixed colour, applies a state, and reads the result back from
 * the engine components. The tests on the first fixture call the setter, a unit or ColorSetterUtil
 * directly and run no frames themselves. Those on the live fixture put a button under the main
 * root, then run frames, flip its interactable flag or touch it, so that the setter picks the
 * state itself. Registered colours come from the palette that the base fixture loads into
 * ColorRegister.
 */
#include "engine/core/Engine.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/MainUI.h"
#include "ui/color/ColorSetter.h"
#include "ui/color/ColorSetterUtil.h"
#include "ui/color/tests/PaletteFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using State = ColorSetter::State;
using Unit = ColorSetter::ColorUnit;

// The alpha of 0.8 equals neither 128 / 255 nor 1, so a fixed colour whose alpha was replaced by
// mAlpha or made opaque would not compare equal.
const engine::Color kFixed{0.25f, 0.75f, 0.5f, 0.8f};
// Put on a graphic before a call and expected afterwards where nothing may write to it. It differs
// from white, from kFixed and from the palette colours in every channel.
const engine::Color kUntouched{0.1f, 0.2f, 0.3f, 0.4f};

// The helpers set just the fields their callers need. Font, effect and the other fields keep the
// unit's own defaults until a test changes them.
class ColorSetterTest : public PaletteFixture {
protected:
    // A unit of the state on the target with a registered colour (12, alpha 128).
    static Unit Registered(const engine::Ref<engine::Object>& target, State state) {
        // mColor stays at its default, because with mIsRegColor set the colour is looked up by mID
        // and takes its alpha from mAlpha.
        Unit unit;
        unit.mTarget = target;
        unit.mState = state;
        unit.mIsRegColor = true;
        unit.mID = 12;
        unit.mAlpha = 128;
        return unit;
    }
    static Unit Fixed(const engine::Ref<engine::Object>& target, State state, engine::Color color) {
        Unit unit;
        unit.mTarget = target;
        unit.mState = state;
        unit.mColor = color;
        return unit;
    }
    // mAlpha counts to 255 while a colour channel runs from 0 to 1, so 128 becomes about 0.502.
    // The float divisor matters: 128 / 255 in integers is 0.
    static engine::Color Reg12() { return WithAlpha(kTwelve, 128 / 255.0f); }
};

// What each application does on each kind of target: the first component it finds, only.
TEST_F(ColorSetterTest, EachApplicationColoursTheComponentsOfItsKind) {
    // Powers of two, so a case can combine the parts to add and name the part expected to change.
    // kToggle | kImage is 17; an expected kToggle (16) means that the image must keep its colour,
    // and an expected 0 that nothing may change.
    enum Part { kImage = 1, kText = 2, kRaw = 4, kButton = 8, kToggle = 16, kGroup = 32 };
    using Apply = std::function<void(ColorSetter&, State)>;
    // SetColor also has a static form that takes an object. The lambda settles on the member form
    // by its single argument.
    const Apply full = [](ColorSetter& s, State st) { s.SetColor(st); };
    const Apply graphic = [](ColorSetter& s, State st) { s.SetColorGraphics(st); };
    const Apply selectable = [](ColorSetter& s, State st) { s.SetColorSelectable(st); };
    const Apply canvas = [](ColorSetter& s, State st) { s.SetColorCanvasGroup(st); };
    struct Case {
        const char* name;
        int parts;
        Apply apply;
        int coloured;
    };
    // The rows pin an order of preference. Full application takes a toggle or a button before a
    // graphic, and a graphic before a canvas group. The graphic form takes a text before a raw
    // image, and the selectable form a toggle before a button. A narrower form does nothing when
    // its kind is absent.
    const Case cases[] = {
        {"full on an image", kImage, full, kImage},
        {"full on a text", kText, full, kText},
        {"full on a raw image", kRaw, full, kRaw},
        {"full on a toggle with an image", kToggle | kImage, full, kToggle},
        {"full on a button with an image", kButton | kImage, full, kButton},
        {"full on a canvas group alone", kGroup, full, kGroup},
        {"full on an image under a canvas group", kGroup | kImage, full, kImage},
        {"graphic on a toggle with an image", kToggle | kImage, graphic, kImage},
        {"graphic on a text with a raw image", kText | kRaw, graphic, kText},
        {"graphic on a button alone", kButton, graphic, 0},
        {"selectable on a button with an image", kButton | kImage, selectable, kButton},
        {"selectable on a toggle and a button", kToggle | kButton, selectable, kToggle},
        {"selectable on an image", kImage, selectable, 0},
        {"canvas group on a group with an image", kGroup | kImage, canvas, kGroup},
        {"canvas group on an image", kImage, canvas, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Object> target = Make("Target");
        engine::Ref<engine::Graphic> graphic;
        if (c.parts & kImage) graphic = target->AddComponent<engine::Image>();
        if (c.parts & kText) graphic = target->AddComponent<engine::Text>();
        if (c.parts & kRaw) {
            engine::Ref<engine::RawImage> raw = target->AddComponent<engine::RawImage>();
            // The variable holds the one graphic whose colour is checked. On a text with a raw
            // image it stays the text, the component that should win.
            if (!graphic) graphic = raw;
        }
        if (graphic) graphic->color = kUntouched;
        engine::Ref<engine::Button> button = c.parts & kButton ? target->AddComponent<engine::Button>() : nullptr;
        engine::Ref<engine::Toggle> toggle = c.parts & kToggle ? target->AddComponent<engine::Toggle>() : nullptr;
        engine::Ref<engine::CanvasGroup> group =
            c.parts & kGroup ? target->AddComponent<engine::CanvasGroup>() : nullptr;
        // With both selectables on the target this is the button's colour. That is enough, because
        // in that row the toggle is expected to change and just the button is compared with its
        // old value.
        const engine::Color before = button ? button->colors().normalColor : toggle ? toggle->colors().normalColor
                                                                                     : engine::Color::white;

        // The setter sits on an object of its own, so it can reach the target through the unit's
        // mTarget alone.
        engine::Ref<ColorSetter> setter = Make("Setter")->AddComponent<ColorSetter>();
        setter->mList.push_back(Registered(target, State::Custom3));
        c.apply(*setter, State::Custom3);

        if (graphic) {
            // For a toggle with an image under full application, coloured is 16; 16 & 7 is 0, so
            // the image must still be kUntouched.
            const bool expected = (c.coloured & (kImage | kText | kRaw)) != 0;
            EXPECT_TRUE(SameColor(graphic->color, expected ? Reg12() : kUntouched));
        }
        if (button) {
            EXPECT_TRUE(SameColor(button->colors().normalColor, c.coloured & kButton ? Reg12() : before));
        }
        if (toggle) {
            EXPECT_TRUE(SameColor(toggle->colors().normalColor, c.coloured & kToggle ? Reg12() : before));
        }
        if (group) {
            // A canvas group has no colour to set, so what arrives is the unit's alpha: 128 / 255,
            // or still the starting 1 when a graphic was taken instead.
            EXPECT_FLOAT_EQ(group->alpha, c.coloured & kGroup ? 128 / 255.0f : 1.0f);
        }
    }
}

TEST_F(ColorSetterTest, ASelectableStateReplacesOneTransitionColour) {
    struct Case {
        State state;
        // A pointer to member names the entry a state should write, which lets one loop check that
        // entry and the three others.
        engine::Color engine::ColorBlock::*entry;
    };
    // The four interaction states have an entry each. The custom states share normalColor, so
    // applying one of them replaces the colour that Normal would show.
    const Case cases[] = {{State::Normal, &engine::ColorBlock::normalColor},
                          {State::Highlight, &engine::ColorBlock::highlightedColor},
                          {State::Press, &engine::ColorBlock::pressedColor},
                          {State::Disable, &engine::ColorBlock::disabledColor},
                          {State::Custom0, &engine::ColorBlock::normalColor},
                          {State::Custom3, &engine::ColorBlock::normalColor},
                          {State::Custom9, &engine::ColorBlock::normalColor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.state));
        engine::Ref<engine::Button> button = Make("Button")->AddComponent<engine::Button>();
        // A copy by value, so the application cannot change both sides of the comparison.
        const engine::ColorBlock before = button->colors();
        engine::Ref<ColorSetter> setter = Make("Setter")->AddComponent<ColorSetter>();
        setter->mList.push_back(Fixed(button->gameObject(), c.state, kFixed));
        setter->SetColor(c.state);
        const engine::ColorBlock after = button->colors();
        // For Press, pressedColor must be kFixed while the normal, highlighted and disabled
        // entries equal the copy taken before.
        for (auto entry : {&engine::ColorBlock::normalColor, &engine::ColorBlock::highlightedColor,
                           &engine::ColorBlock::pressedColor, &engine::ColorBlock::disabledColor})
            EXPECT_TRUE(SameColor(after.*entry, entry == c.entry ? kFixed : before.*entry));
    }
}

TEST_F(ColorSetterTest, UnitColours) {
    struct Case {
        const char* name;
        bool registered;
        int id;
        float alpha;
        bool emptyRegister;
        engine::Color expected;
    };
    // Alpha 51 gives 51 / 255 = 0.2, and the fixed row ignores its mAlpha of 128. The row over an
    // empty register has to stay last: Destroy is not undone within the loop, so a registered row
    // after it would get its fixed colour in place of the palette's.
    const Case cases[] = {
        {"registered 12 at 128", true, 12, 128, false, WithAlpha(kTwelve, 128 / 255.0f)},
        {"registered 5 opaque", true, 5, 255, false, kFive},
        {"an unknown id is white", true, 999, 51, false, WithAlpha(engine::Color::white, 0.2f)},
        {"fixed, alpha included", false, 12, 128, false, kFixed},
        {"registered over an empty register", true, 12, 128, true, kFixed},
    };
    // The target is empty here: GetColor works from the unit and the register alone.
    EXPECT_NEAR(Registered({}, State::Normal).GetColor().a, 0.502f, 1e-3f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.emptyRegister) ColorRegister::Destroy();
        Unit unit;
        unit.mColor = kFixed;
        unit.mIsRegColor = c.registered;
        unit.mID = c.id;
        unit.mAlpha = c.alpha;
        EXPECT_TRUE(SameColor(unit.GetColor(), c.expected));
    }
}

// With no palette loaded, SetColor leaves even fixed colours unapplied, although they need no
// lookup, while SetColorGraphics still applies them. Code that uses the full form before the
// register is filled sees no colour until it applies the state again.
TEST_F(ColorSetterTest, AnEmptyRegisterStopsOnlyTheFullApplication) {
    ColorRegister::Destroy();
    engine::Ref<engine::Image> image = Make("Image")->AddComponent<engine::Image>();
    engine::Ref<engine::Text> text = Make("Text")->AddComponent<engine::Text>();
    engine::Ref<engine::RawImage> raw = Make("Raw")->AddComponent<engine::RawImage>();
    engine::Ref<ColorSetter> setter = Make("Setter")->AddComponent<ColorSetter>();
    for (engine::Ref<engine::Graphic> graphic : std::vector<engine::Ref<engine::Graphic>>{image, text, raw}) {
        graphic->color = kUntouched;
        setter->mList.push_back(Fixed(graphic->gameObject(), State::Normal, kFixed));
    }
    // The full form has to go first. After SetColorGraphics the graphics hold kFixed, and a
    // skipped application would look the same as a completed one.
    setter->SetColor(State::Normal);
    for (engine::Ref<engine::Graphic> graphic : std::vector<engine::Ref<engine::Graphic>>{image, text, raw})
        EXPECT_TRUE(SameColor(graphic->color, kUntouched));
    setter->SetColorGraphics(State::Normal);
    for (engine::Ref<engine::Graphic> graphic : std::vector<engine::Ref<engine::Graphic>>{image, text, raw})
        EXPECT_TRUE(SameColor(graphic->color, kFixed));
}

TEST_F(ColorSetterTest, UnitsOfAStateInListOrderTheLaterWinning) {
    engine::Ref<engine::Image> image = Make("Image")->AddComponent<engine::Image>();
    engine::Ref<ColorSetter> setter = Make("Setter")->AddComponent<ColorSetter>();
    // Both Press units share a target, so kFive is written first and kTwelve over it. The Normal
    // unit between them must not be counted or applied.
    setter->mList = {Fixed(image->gameObject(), State::Press, kFive), Fixed(image->gameObject(), State::Normal, kSix),
                     Fixed(image->gameObject(), State::Press, kTwelve)};
    ASSERT_EQ(setter->FindUnits(State::Press).size(), 2u);
    // The result points into mList, not at a copy, so growing or replacing the list can leave it
    // dangling.
    EXPECT_EQ(setter->FindUnit(State::Press), &setter->mList[0]);
    setter->SetColor(State::Press);
    EXPECT_TRUE(SameColor(image->color, kTwelve));

    // A state without units yields an empty list and a null unit, and applying it writes nothing.
    // The reset makes a stray write visible, as the image still holds kTwelve from above.
    image->color = kUntouched;
    EXPECT_TRUE(setter->FindUnits(State::Custom5).empty());
    EXPECT_EQ(setter->FindUnit(State::Custom5), nullptr);
    setter->SetColor(State::Custom5);
    setter->SetColorGraphics(State::Custom5);
    EXPECT_TRUE(SameColor(image->color, kUntouched));
}

// Either mIsRegColor or mIsRegEffect makes a unit count as registered: lost has the first,
// lostEffect the second together with a fixed colour. The plain fixed unit without a target is
// passed over silently, so three units without targets give two log lines.
TEST_F(ColorSetterTest, ARegisteredUnitWithoutTargetIsLoggedAndSkipped) {
    engine::Ref<engine::Image> image = Make("Image")->AddComponent<engine::Image>();
    engine::Ref<ColorSetter> setter = Make("Setter")->AddComponent<ColorSetter>();
    Unit lost = Registered({}, State::Custom1);
    Unit lostEffect = Fixed({}, State::Custom1, kFixed);
    lostEffect.mIsRegEffect = true;
    // The unit that has a target stands last, so its colour shows that the loop carries on past
    // the three without one.
    setter->mList = {lost, Fixed({}, State::Custom1, kFixed), lostEffect, Registered(image->gameObject(), State::Custom1)};
    setter->SetColor(State::Custom1);
    EXPECT_EQ(CountLog("not exist mTarget : Setter"), 2) << "once per registered unit without a target";
    EXPECT_TRUE(SameColor(image->color, Reg12()));
    setter->SetColor(State::Custom1);
    // The count covers the whole test: two lines from the first SetColor and two from the second.
    EXPECT_EQ(CountLog("not exist mTarget"), 4) << "again at each full application";
    setter->SetColorGraphics(State::Custom1);
    setter->SetColorSelectable(State::Custom1);
    setter->SetColorCanvasGroup(State::Custom1);
    EXPECT_EQ(CountLog("not exist mTarget"), 4) << "the narrower applications log nothing";
}

// The unit is applied directly, without a setter or a list. Both effects exist beforehand in a
// chosen state, so that a row can tell an effect that was switched off from one that was left
// alone.
TEST_F(ColorSetterTest, EffectKindsSwitchTheLabelsEffects) {
    struct Case {
        const char* name;
        int kind;
        bool registered;
        bool outlineBefore, shadowBefore;
        bool outlineAfter, shadowAfter;
    };
    // Choosing one effect does not switch the other off. In the second row the outline goes on and
    // the shadow, on before, stays on, so both show at once. Kind 0 is what clears them.
    const Case cases[] = {
        {"none switches both off", 0, false, true, true, false, false},
        {"outline switches the outline on, the shadow stays", 1, false, false, true, true, true},
        {"shadow switches the shadow on, the outline stays", 2, false, false, false, false, true},
        {"an unknown kind leaves both", 3, false, true, false, true, false},
        {"a registered effect the register lacks switches both off", 1, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Ref<engine::Text> label = Make("Label")->AddComponent<engine::Text>();
        engine::Ref<engine::Outline> outline = label->gameObject()->AddComponent<engine::Outline>();
        engine::Ref<engine::Shadow> shadow = label->gameObject()->AddComponent<engine::Shadow>();
        outline->SetEnabled(c.outlineBefore);
        shadow->SetEnabled(c.shadowBefore);
        Unit unit = Fixed(label->gameObject(), State::Normal, kFixed);
        unit.mEffect = static_cast<ColorSetter::Effect>(c.kind);
        unit.mEffectColor = kSix;
        unit.mEffectDistance = engine::Vector2(2, -3);
        unit.mGraphicAlpha = true;
        unit.mIsRegEffect = c.registered;
        // The register holds no effect 77. The registered row therefore ends like kind 0, with
        // both effects off, although the unit's own kind is 1.
        unit.mEffectID = 77;
        unit.ApplyText();
        EXPECT_EQ(outline->Enabled(), c.outlineAfter);
        EXPECT_EQ(shadow->Enabled(), c.shadowAfter);
        if (c.kind == 2) {
            EXPECT_TRUE(SameColor(shadow->effectColor, kSix));
            EXPECT_FLOAT_EQ(shadow->effectDistance.y, -3);
            EXPECT_TRUE(shadow->useGraphicAlpha);
        }
        if (c.kind == 1 && !c.registered) {
            EXPECT_TRUE(SameColor(outline->effectColor, kSix));
        }
    }
}

TEST_F(ColorSetterTest, EffectsAreAddedOnlyWhenSwitchedOnAndRegisteredOnesComeFromTheRegister) {
    // The register says Shadow for 40 while the unit below says Outline, so the component that
    // appears tells which of the two was followed.
    ColorRegister::SetEffect(40, static_cast<int>(ColorSetter::Effect::Shadow), kFive, engine::Vector2(4, -4), false);
    engine::Ref<engine::Image> image = Make("Image")->AddComponent<engine::Image>();
    Unit unit = Fixed(image->gameObject(), State::Normal, kFixed);
    // The unit's default effect switches nothing on, and an effect that is absent must not be
    // created just to be off.
    unit.ApplyImage();
    EXPECT_FALSE(image->GetComponent<engine::Shadow>());
    EXPECT_FALSE(image->GetComponent<engine::Outline>());
    unit.mIsRegEffect = true;
    unit.mEffectID = 40;
    unit.mEffect = ColorSetter::Effect::Outline;
    unit.ApplyImage();
    ASSERT_TRUE(image->GetComponent<engine::Shadow>());
    EXPECT_FALSE(image->GetComponent<engine::Outline>());
    EXPECT_TRUE(SameColor(image->GetComponent<engine::Shadow>()->effectColor, kFive));
    EXPECT_FALSE(image->GetComponent<engine::Shadow>()->useGraphicAlpha);
}

TEST_F(ColorSetterTest, ATextTakesTheFontSizeAboveZero) {
    // Sizes of 0 and -3 leave the text at its 14, and 22 replaces it.
    const std::pair<int, int> cases[] = {{0, 14}, {-3, 14}, {22, 22}};
    for (const auto& [size, shown] : cases) {
        engine::Ref<engine::Text> text = Make("Text")->AddComponent<engine::Text>();
        Unit unit = Fixed(text->gameObject(), State::Normal, kFixed);
        unit.mFontSize = size;
        unit.mFont = ColorSetter::FontStyle::Bold;
        // A font that cannot be found for Bold is no failure: the result is still true and the
        // size is still set.
        EXPECT_TRUE(unit.ApplyText());
        EXPECT_EQ(text->fontSize, shown) << size;
        EXPECT_FALSE(text->font) << "the register holds no fonts";
    }
}

// Setter, image and button share the object that the unit targets, so every kind of reference has
// to lead back to the same setter. Full application then colours the button's block, while the
// _Graphics calls colour the image.
TEST_F(ColorSetterTest, TheUtilityReachesTheSetterFromAnyPartOfItsObject) {
    engine::Ref<engine::Object> object = Make("Button");
    engine::Ref<engine::Image> image = object->AddComponent<engine::Image>();
    engine::Ref<engine::Button> button = object->AddComponent<engine::Button>();
    engine::Ref<ColorSetter> setter = object->AddComponent<ColorSetter>();
    setter->mList = {Fixed(object, State::Custom1, kFixed)};
    using Call = std::function<void()>;
    const std::pair<const char*, Call> cases[] = {
        {"object", [&] { ColorSetterUtil::SetColorSetter(object, State::Custom1); }},
        {"graphic", [&] { ColorSetterUtil::SetColorSetter(engine::Ref<engine::Graphic>(image), State::Custom1); }},
        {"selectable", [&] { ColorSetterUtil::SetColorSetter(engine::Ref<engine::Selectable>(button), State::Custom1); }},
        {"static", [&] { ColorSetter::SetColor(object, State::Custom1); }},
    };
    for (const auto& [name, call] : cases) {
        SCOPED_TRACE(name);
        // The block is a copy, so the change reaches the button through SetColors. Resetting it
        // for each call keeps the kFixed of one call from passing for the result of the next.
        engine::ColorBlock block = button->colors();
        block.normalColor = kUntouched;
        button->SetColors(block);
        call();
        EXPECT_TRUE(SameColor(button->colors().normalColor, kFixed)) << "full application: the button first";
    }
    image->color = kUntouched;
    ColorSetterUtil::SetColorSetter_Graphics(engine::Ref<engine::Selectable>(button), State::Custom1);
    EXPECT_TRUE(SameColor(image->color, kFixed));
    image->color = kUntouched;
    ColorSetterUtil::SetColorSetter_Graphics(engine::Ref<engine::Graphic>(image), State::Custom1);
    EXPECT_TRUE(SameColor(image->color, kFixed));

    // No check follows these three. With an empty object, an empty graphic or an object that has
    // no setter, the call just has to return.
    ColorSetterUtil::SetColorSetter(engine::Ref<engine::Object>(), State::Custom1);
    ColorSetterUtil::SetColorSetter_Graphics(engine::Ref<engine::Graphic>(), State::Custom1);
    ColorSetterUtil::SetColorSetter(Make("NoSetter"), State::Custom1);
}

// A button with a setter that follows interaction, under the main root.
class ColorSetterLiveTest : public ColorSetterTest {
protected:
    // Each Build replaces these three, so a looping test reads the objects of its current case.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;
    engine::Ref<ColorSetter> setter;

    void SetUp() override {
        // The base goes first, since it prepares the UI frame and loads the palette; MakeRoot then
        // adds the root for Build to place its button under.
        ColorSetterTest::SetUp();
        MakeRoot();
    }
    // Runs no frame itself. The flag and the list are filled in after AddComponent, so callers
    // must run frames before they read the starting colour.
    void Build(bool interactable, bool follows) {
        engine::Ref<engine::Object> object = Make("SetterButton", MainUI::Layer(500));
        object->GetComponent<engine::RectTransform>()->SetSizeDelta(engine::Vector2(200, 80));
        object->AddComponent<engine::Image>();
        button = object->AddComponent<engine::Button>();
        button->interactable = interactable;
        // The units colour a face under the button: full application would take the button's
        // own object as a button.
        image = Make("Face", object)->AddComponent<engine::Image>();
        // The face lies over the button, and as a raycast target it could take the touch meant for
        // the button.
        image->raycastTarget = false;
        engine::Ref<engine::Object> face = image->gameObject();
        setter = object->AddComponent<ColorSetter>();
        setter->mIsInteractable = follows;
        // Each state has a colour of its own, so the face's colour tells which state was applied
        // last.
        setter->mList = {Fixed(face, State::Normal, kFive), Fixed(face, State::Highlight, kSix),
                         Fixed(face, State::Press, kTwelve), Fixed(face, State::Disable, kFixed)};
    }
};

TEST_F(ColorSetterLiveTest, TheStartAndTheInteractableFlagPickNormalOrDisable) {
    struct Case {
        bool follows, interactableAtStart;
        engine::Color atStart, offAfter, onAfter;
    };
    // With the flag off, the setter starts on Normal and stays there, even over a button that
    // starts switched off. With it on, a button that starts off begins on Disable and must still
    // reach Normal once it is switched on.
    const Case cases[] = {{true, true, kFive, kFixed, kFive},
                          {true, false, kFixed, kFixed, kFive},
                          {false, true, kFive, kFive, kFive},
                          {false, false, kFive, kFive, kFive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.follows ? "following" : "not following") +
                     (c.interactableAtStart ? ", interactable" : ", not interactable"));
        Build(c.interactableAtStart, c.follows);
        engine::Engine::RunFrames(2);
        EXPECT_TRUE(SameColor(image->color, c.atStart));
        ASSERT_TRUE(button->IsInteractable() == c.interactableAtStart);
        button->interactable = false;
        engine::Engine::Frame();
        EXPECT_TRUE(SameColor(image->color, c.offAfter));
        button->interactable = true;
        engine::Engine::Frame();
        EXPECT_TRUE(SameColor(image->color, c.onAfter));
        // Destroyed within the row, with a frame after it, so that the next Build does not put a
        // second SetterButton beside this one.
        engine::Object::Destroy(button->gameObject());
        engine::Engine::Frame();
    }
}

TEST_F(ColorSetterLiveTest, ATouchPressesAndReleasesThroughTheSetter) {
    struct Case {
        bool interactable, follows;
        engine::Color pressed, released;
    };
    // Releasing leads to Highlight, not Normal: kTwelve while pressed, then kSix. A button that is
    // switched off stays on Disable through the touch, and a setter that does not follow stays on
    // Normal.
    const Case cases[] = {{true, true, kTwelve, kSix}, {false, true, kFixed, kFixed}, {true, false, kFive, kFive}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interactable ? "interactable" : "not interactable") +
                     (c.follows ? ", following" : ", not following"));
        Build(c.interactable, c.follows);
        engine::Engine::RunFrames(2);
        ASSERT_TRUE(engine::UiProbe::Press("SetterButton"));
        // The test runs no frame between the touch and this check, so the colour has to be in
        // place when Press returns.
        EXPECT_TRUE(SameColor(image->color, c.pressed));
        engine::UiProbe::Release();
        EXPECT_TRUE(SameColor(image->color, c.released));
        engine::Object::Destroy(button->gameObject());
        engine::Engine::Frame();
    }
}

} // namespace
} // namespace ui_test
