/*
 * Checks the global change counters for object layers, UI label texts and 3D texts. Each case
 * writes one field in one way, by literal, copy, move or from another object, and the three
 * counters are compared before and after. A write counts only if the value differs from the one
 * held, and only on the counter of its own kind.
 */
#include "engine/core/Counted.h"
#include "engine/render/Text3D.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {

class CountedTest : public engine::EngineFixture {};

// The counts of layers, labels and 3D texts move on exactly when one of their fields takes
// another value, whichever way it is written.
TEST_F(CountedTest, ACountMovesOnOnlyWhenAFieldOfItsKindTakesAnotherValue) {
    Ref<Object> object = Object::CreateUI("Label");
    Ref<Text> label = object->AddComponent<Text>();
    Ref<Text3D> sign = Object::Create("Sign")->AddComponent<Text3D>();
    label->text = "BALL 1";
    sign->text = "HOME 1";
    Ref<Text> other = Object::CreateUI("Blank")->AddComponent<Text>();
    struct Case {
        // The three numbers are how far each counter moves during this one write, not totals.
        const char* what;
        std::function<void()> write;
        int layers, labels, signs;
    };
    const std::string same = "BALL 1";
    std::string moved = "BALL 2";
    // The cases share their objects and run in order. The layer goes 0, 5, 0 and ends where it
    // began; the label goes from "BALL 1" to "BALL 2" to empty, so writing empty again counts
    // nothing. The moved string is given up in its case, so each case can run only once.
    const Case cases[] = {
        {"the layer it has", [&] { object->layer = 0; }, 0, 0, 0},
        {"another layer", [&] { object->layer = 5; }, 1, 0, 0},
        {"a layer from another object's", [&] { object->layer = Object::Create("Other")->layer; }, 1, 0, 0},
        {"the text it shows, from a literal", [&] { label->text = "BALL 1"; }, 0, 0, 0},
        {"the text it shows, from a string", [&] { label->text = same; }, 0, 0, 0},
        {"another text, moved in", [&] { label->text = std::move(moved); }, 0, 1, 0},
        {"another label's empty text", [&] { label->text = other->text; }, 0, 1, 0},
        {"the empty text again", [&] { label->text = std::string(); }, 0, 0, 0},
        {"a 3D text's own", [&] { sign->text = "HOME 1"; }, 0, 0, 0},
        {"a 3D text's other", [&] { sign->text = "HOME 2"; }, 0, 0, 1},
        {"a copied label", [&] { const Text copy(*label); (void)copy; }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The counters are never reset and the setup above has moved them already, so only
        // differences mean anything.
        const uint64_t layers = LayerChanges::changes, labels = TextChanges::changes, signs = Text3DChanges::changes;
        c.write();
        EXPECT_EQ(LayerChanges::changes - layers, static_cast<uint64_t>(c.layers)) << c.what;
        EXPECT_EQ(TextChanges::changes - labels, static_cast<uint64_t>(c.labels)) << c.what;
        EXPECT_EQ(Text3DChanges::changes - signs, static_cast<uint64_t>(c.signs)) << c.what;
    }
    EXPECT_EQ(object->layer, 0);
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(sign->text, "HOME 2");
}

} // namespace
