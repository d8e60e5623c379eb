/*
 * Checks that a canvas's answer to IsRootCanvas stays right while the tree around it changes. One
 * table of steps runs in order on the fixture's objects, each step starting from the tree the last
 * one left, so reordering or removing a row alters what later rows expect.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {
namespace {

// "Top" (canvas) { "Mid" { "Leaf" (canvas) } } and "Other" (canvas).
class CanvasRootTest : public EngineFixture {
public:
    Ref<Object> top, mid, leaf, other;

    void SetUp() override {
        EngineFixture::SetUp();
        top = Object::CreateUI("Top");
        top->AddComponent<Canvas>();
        mid = Object::CreateUI("Mid");
        mid->SetParent(top, false);
        leaf = Object::CreateUI("Leaf");
        leaf->SetParent(mid, false);
        leaf->AddComponent<Canvas>();
        other = Object::CreateUI("Other");
        other->AddComponent<Canvas>();
    }

    // Every canvas whose remembered answer differs from a walk up its parents now.
    static int Mismatches() {
        // Passing the parent to Canvas::Of leaves the canvas itself out of the walk; starting at
        // the owner would let it find itself.
        int wrong = 0;
        for (const Ref<Canvas>& canvas : Object::FindAllOfType<Canvas>(true)) {
            const Object* owner = canvas->Owner();
            if (canvas->IsRootCanvas() != !Canvas::Of(owner->ParentRaw())) ++wrong;
        }
        return wrong;
    }
};

struct Change {
    const char* what;
    std::function<void(CanvasRootTest&)> change;
    // Whether Leaf's canvas must be a root after the step. Hiding Top hides Leaf as well, yet Leaf
    // is still expected to answer true, as the canvas above no longer counts.
    bool leafRoot;
};

TEST_F(CanvasRootTest, ACanvasIsARootExactlyWhenNoEnabledCanvasLiesAboveAfterEveryChange) {
    // Asking here, before the first change, means the steps begin with answers already given.
    ASSERT_FALSE(leaf->GetComponent<Canvas>()->IsRootCanvas());
    ASSERT_TRUE(top->GetComponent<Canvas>()->IsRootCanvas());
    const std::vector<Change> changes = {
        {"the canvas above switched off", [](auto& t) { t.top->template GetComponent<Canvas>()->SetEnabled(false); }, true},
        {"and on again", [](auto& t) { t.top->template GetComponent<Canvas>()->SetEnabled(true); }, false},
        {"the canvas's object above hidden", [](auto& t) { t.top->SetActive(false); }, true},
        {"and shown again", [](auto& t) { t.top->SetActive(true); }, false},
        {"moved out to the roots", [](auto& t) { t.leaf->SetParent(Ref<Object>(), false); }, true},
        {"moved under another canvas", [](auto& t) { t.leaf->SetParent(t.other, false); }, false},
        {"the canvas above marked for destruction",
         [](auto& t) { Object::Destroy(Ref<Component>(t.other->template GetComponent<Canvas>())); }, true},
        {"and destroyed", [](auto&) { Engine::Frame(); }, true},
        {"a canvas added above", [](auto& t) { t.other->template AddComponent<Canvas>(); }, false},
        {"the canvas above destroyed at once",
         [](auto& t) { Object::DestroyImmediate(Ref<Component>(t.other->template GetComponent<Canvas>())); }, true},
        {"a canvas added above again", [](auto& t) { t.other->template AddComponent<Canvas>(); }, false},
        {"a copy of the tree", [](auto& t) { Instantiate(t.other); }, false},
    };
    for (const Change& change : changes) {
        // A mismatch after a step is only recorded, but here it ends the test, so later steps do
        // not pile failures onto a broken state.
        ASSERT_EQ(Mismatches(), 0) << "before " << change.what;
        change.change(*this);
        EXPECT_EQ(Mismatches(), 0) << change.what;
        EXPECT_EQ(leaf->GetComponent<Canvas>()->IsRootCanvas(), change.leafRoot) << change.what;
    }
    // Top, Leaf and Other make three. Other's canvas is removed and added again twice, which
    // leaves three, and the copy of Other brings its own canvas and that of Leaf beneath it.
    EXPECT_EQ(Object::FindAllOfType<Canvas>(true).size(), 5u);
}

} // namespace
} // namespace engine
