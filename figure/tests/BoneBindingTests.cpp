// A part attached to a figure binds each of its bones to the figure's first object of that
// name depth first, or to none when the figure has no such object.
#include "engine/render/SkinnedMeshRenderer.h"
#include "figure/ResourceBuilder.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Ref;
using engine::SkinnedMeshRenderer;
using engine::Transform;

class BoneBinding : public testing_support::EngineFixture {
protected:
    Ref<Object> Child(const Ref<Object>& parent, const std::string& name) {
        Ref<Object> child = Object::Create(name);
        child->SetParent(parent);
        return child;
    }
};

TEST_F(BoneBinding, EachBoneFindsTheFiguresFirstObjectOfItsNameDepthFirst) {
    // Figure: Root { Spine { Hand }, Arm { Hand, Elbow, L_Hand, R_Hand }, Root }.
    Ref<Object> figure = Object::Create("Root");
    Ref<Object> spine = Child(figure, "Spine");
    Ref<Object> deepHand = Child(spine, "Hand");
    Ref<Object> arm = Child(figure, "Arm");
    Child(arm, "Hand");
    Ref<Object> elbow = Child(arm, "Elbow");
    Child(arm, "L_Hand");
    Ref<Object> right = Child(arm, "R_Hand");
    Child(figure, "Root");

    // The source's bones: names only, on objects of their own.
    Ref<Object> source = Object::Create("Sleeve");
    Ref<SkinnedMeshRenderer> from = source->AddComponent<SkinnedMeshRenderer>();
    struct Case {
        const char* bone;
        Ref<Object> expected;
    };
    const std::vector<Case> cases = {
        {"Hand", deepHand},   // deeper in the first branch beats shallower in the second
        {"Root", figure},     // the figure itself before its child of that name
        {"Elbow", elbow},
        {"R_Hand", right},    // same length and last letter as a name before it
        {"X_Hand", {}},
        {"", {}},
        {"Missing", {}},
        {"Hand", deepHand},   // a bone repeated binds the same object again
    };
    std::vector<Ref<Transform>> bones;
    for (const Case& c : cases) bones.push_back(Object::Create(c.bone)->transform());
    bones.push_back({});
    from->SetBones(bones);

    Ref<Object> part = ResourceBuilder::AttachPlayerBone(figure, source);
    ASSERT_TRUE(part);
    Ref<SkinnedMeshRenderer> to = part->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(to);
    ASSERT_EQ(to->bones().size(), cases.size() + 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        Ref<Transform> expected = cases[i].expected ? cases[i].expected->transform() : Ref<Transform>();
        EXPECT_EQ(to->bones()[i], expected) << cases[i].bone;
        Ref<Object> searched = ResourceBuilder::FindChildByName(cases[i].bone, figure);
        EXPECT_EQ(to->bones()[i], searched ? searched->transform() : Ref<Transform>()) << cases[i].bone;
    }
    EXPECT_FALSE(to->bones().back()) << "a none bone stays none";
}

TEST_F(BoneBinding, WithoutAFigureEveryBoneIsNone) {
    Ref<Object> source = Object::Create("Sleeve");
    source->AddComponent<SkinnedMeshRenderer>()->SetBones({Object::Create("Hand")->transform()});
    Ref<Object> part = ResourceBuilder::AttachPlayerBone({}, source);
    ASSERT_TRUE(part);
    ASSERT_EQ(part->GetComponent<SkinnedMeshRenderer>()->bones().size(), 1u);
    EXPECT_FALSE(part->GetComponent<SkinnedMeshRenderer>()->bones()[0]);
}

} // namespace
