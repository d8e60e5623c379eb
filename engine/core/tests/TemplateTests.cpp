/*
 * Checks that `Instantiate` copies an object tree, whether a template's prototype or a live
 * object, and redirects the handles inside it. A handle to something within the source tree must
 * point to its counterpart in the copy, while one to an outside object stays as it is. The helper
 * components hold handles in different shapes, and `Linker` reports its `Awake` calls through
 * `g_log`. The fixture registers a small "UI/Card" template, which the first tests copy and count.
 */
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Points at the running fixture's `log`, because components have no other way to reach the
// fixture. It is null outside a test, hence the check in `Awake`.
std::vector<std::string>* g_log = nullptr;

// Holds one handle into its own tree and one outside it.
class Linker : public Cloneable<Linker> {
public:
    Ref<Object> inside;
    Ref<Object> outside;
    int value = 0;
    void Awake() override {
        if (g_log) g_log->push_back(Name() + ".Awake");
    }
};

// Not derived from any component type, so a `Ref<IPart>` can hold an address different from that
// of the component it belongs to.
struct IPart {
    virtual ~IPart() = default;
};
class Part : public Cloneable<Part>, public IPart {};

// Handles in the shapes components keep them: plain, typed by interface, in containers, in
// structs in containers, captured by a listener; and a list grown while the copy is built.
class Holder : public Cloneable<Holder> {
public:
    struct Slot {
        Ref<Object> object;
        Ref<Part> part;
    };
    // Declaring a copy constructor suppresses the implicit default one, so it is asked for here to
    // allow `AddComponent<Holder>()` without arguments.
    Holder() = default;
    // Lists the fields by hand, so a new field must be added here or its copy stays empty. `grown`
    // is deliberately not copied: it is filled with 40 handles to the source's root, and since
    // nothing is reserved, its storage can move while the copy is being made. Those handles must
    // still be redirected.
    Holder(const Holder& other)
        : Cloneable<Holder>(other), root(other.root), rootTransform(other.rootTransform),
          byInterface(other.byInterface), objects(other.objects), slots(other.slots), maybeParts(other.maybeParts),
          pair(other.pair), listener(other.listener) {
        for (int i = 0; i < 40; ++i) grown.push_back(other.root);
    }
    Ref<Object> root;
    Ref<Transform> rootTransform;
    Ref<IPart> byInterface;
    std::vector<Ref<Object>> objects;
    std::vector<Slot> slots;
    std::optional<std::vector<Ref<Part>>> maybeParts;
    std::array<Ref<Object>, 2> pair;
    // The handle sits inside the lambda's captured state, where no field of `Holder` exposes it.
    std::function<Ref<Object>()> listener;
    std::vector<Ref<Object>> grown;
};

// Cloned through its base's Clone: the copy is a SlicedBase, not a Sliced.
class SlicedBase : public Cloneable<SlicedBase> {};
class Sliced : public SlicedBase {};
class SlicedKeeper : public Cloneable<SlicedKeeper> {
public:
    // Typed as the base, so the sliced copy would fit it. The handle is still expected to read
    // none after cloning.
    Ref<SlicedBase> target;
};

class TemplateTest : public EngineFixture {
protected:
    std::vector<std::string> log;
    Ref<Object> external;
    Ref<Template> tmpl;
    int builds = 0;
    void SetUp() override {
        EngineFixture::SetUp();
        g_log = &log;
        // Lives outside the template's tree, so copies must share it rather than get their own.
        external = Object::Create("external");
        tmpl = Templates::Register("UI/Card", [this](const Ref<Object>& root) {
            ++builds;
            auto face = Object::Create("Face");
            face->SetParent(root, false);
            face->transform()->SetLocalPosition(Vector3(1, 2, 3));
            auto linker = root->AddComponent<Linker>();
            linker->inside = face;
            linker->outside = external;
            linker->value = 7;
            // Its handles stay none. It is here so that the child logs an `Awake` too, which makes
            // the parent-before-child order visible.
            face->AddComponent<Linker>();
        });
    }
    // Clears the pointer before the engine shuts down, so nothing can write through it once `log`
    // is gone.
    void TearDown() override {
        g_log = nullptr;
        EngineFixture::TearDown();
    }
};

} // namespace

TEST_F(TemplateTest, InstantiateCopiesTreeAndRemapsHandles) {
    auto copy = Instantiate(Resources::Load<Template>("UI/Card"));
    ASSERT_TRUE(copy);
    // The name is the last part of the path "UI/Card" plus the "(Clone)" suffix.
    EXPECT_EQ(copy->Name(), "Card(Clone)");
    auto face = copy->FindChild("Face");
    ASSERT_TRUE(face);
    auto linker = copy->GetComponent<Linker>();
    EXPECT_EQ(linker->inside, face);        // remapped into the copy
    EXPECT_EQ(linker->outside, external);   // outside the tree: kept
    EXPECT_EQ(linker->value, 7);
    EXPECT_FLOAT_EQ(face->transform()->localPosition().y, 2);
    // Awake after the copy, in tree order; the prototype itself never wakes.
    EXPECT_EQ(log, (std::vector<std::string>{"Card(Clone).Awake", "Face.Awake"}));
    EXPECT_TRUE(copy->ActiveInHierarchy());
    EXPECT_EQ(copy->SceneId(), Scenes::ActiveScene().Id());
}

TEST_F(TemplateTest, PrototypeIsBuiltOnceAndStaysOutsideScenes) {
    Instantiate(tmpl);
    Instantiate(tmpl);
    EXPECT_EQ(builds, 1);
    // The prototype is named "Card", yet a search by name must not find it.
    EXPECT_FALSE(Object::Find("Card"));
    EXPECT_FALSE(tmpl->Prototype()->ActiveInHierarchy());
}

// The local position is what carries over, not the world position: local x = 1 under a parent at x
// = 10 gives world x = 11. Keeping the world position would have given local x = -9.
TEST_F(TemplateTest, InstantiateUnderParentKeepsLocalValues) {
    auto parent = Object::Create("parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    auto source = Object::Create("source");
    source->transform()->SetLocalPosition(Vector3(1, 0, 0));
    auto copy = Instantiate(source, parent);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_FLOAT_EQ(copy->transform()->localPosition().x, 1);
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 11);
}

TEST_F(TemplateTest, InactiveSourceGivesInactiveClone) {
    auto source = Object::Create("source");
    source->AddComponent<Linker>();
    source->SetActive(false);
    // Drops anything the live source logged, so that only the clone's calls are counted below.
    log.clear();
    auto copy = Instantiate(source);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_TRUE(log.empty());
    // The `Awake` held back by the inactive state runs now, on first activation.
    copy->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"source(Clone).Awake"}));
}

// A none source gives a none result and a log entry, not an exception.
TEST_F(TemplateTest, NoneSourceIsRefused) {
    EXPECT_FALSE(Instantiate(Ref<Object>()));
    EXPECT_TRUE(LogContains("Instantiate: the source is none"));
}

TEST_F(TemplateTest, UiTemplateRootHasARectTransform) {
    auto panel = Templates::RegisterUI("UI/Panel", [](const Ref<Object>& root) {
        auto label = Object::CreateUI("Label");
        label->SetParent(root, false);
    });
    auto copy = Instantiate(panel);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetComponent<RectTransform>());
    EXPECT_TRUE(copy->FindChild("Label")->GetComponent<RectTransform>());
}

// The tree is root > A > Deep, with B beside A. Each handle shape gets at least one target inside
// the tree, and `objects` and `pair` also mix in the outside object.
TEST_F(TemplateTest, HandlesInEveryShapePointIntoTheCopy) {
    auto tree = Templates::Register("UI/Tree", [this](const Ref<Object>& root) {
        auto a = Object::Create("A");
        a->SetParent(root, false);
        auto deep = Object::Create("Deep");
        deep->SetParent(a, false);
        auto b = Object::Create("B");
        b->SetParent(root, false);
        auto aPart = a->AddComponent<Part>();
        auto deepPart = deep->AddComponent<Part>();
        auto bPart = b->AddComponent<Part>();
        auto holder = root->AddComponent<Holder>();
        holder->root = root;
        holder->rootTransform = root->transform();
        holder->byInterface = Ref<IPart>(deepPart.Get());
        // The trailing none must remain none, and the order and length of the list must not
        // change.
        holder->objects = {a, deep, external, Ref<Object>()};
        holder->slots = {{a, aPart}, {b, bPart}};
        holder->maybeParts = std::vector<Ref<Part>>{deepPart, bPart};
        holder->pair = {deep, external};
        holder->listener = [deep] { return deep; };
        // From a nested child back up and across.
        auto up = deep->AddComponent<Holder>();
        up->root = root;
        // B comes after Deep in the tree, so this handle can be redirected only once B's copy
        // exists.
        up->objects = {b};
    });
    auto copy = Instantiate(tree);
    ASSERT_TRUE(copy);
    auto a = copy->FindChild("A");
    auto deep = copy->FindChild("A/Deep");
    auto b = copy->FindChild("B");
    auto holder = copy->GetComponent<Holder>();
    EXPECT_EQ(holder->root, copy);
    EXPECT_EQ(holder->rootTransform, copy->transform());
    EXPECT_EQ(holder->byInterface, deep->GetComponent<Part>());
    EXPECT_EQ(holder->objects, (std::vector<Ref<Object>>{a, deep, external, Ref<Object>()}));
    ASSERT_EQ(holder->slots.size(), 2u);
    EXPECT_EQ(holder->slots[0].object, a);
    EXPECT_EQ(holder->slots[0].part, a->GetComponent<Part>());
    EXPECT_EQ(holder->slots[1].part, b->GetComponent<Part>());
    ASSERT_TRUE(holder->maybeParts);
    EXPECT_EQ(*holder->maybeParts, (std::vector<Ref<Part>>{deep->GetComponent<Part>(), b->GetComponent<Part>()}));
    EXPECT_EQ(holder->pair[0], deep);
    EXPECT_EQ(holder->pair[1], external);
    EXPECT_EQ(holder->listener(), deep);
    ASSERT_EQ(holder->grown.size(), 40u);
    EXPECT_EQ(holder->grown.front(), copy);
    EXPECT_EQ(holder->grown.back(), copy);
    auto up = deep->GetComponent<Holder>();
    EXPECT_EQ(up->root, copy);
    EXPECT_EQ(up->objects, (std::vector<Ref<Object>>{b}));
    // The prototype keeps its own handles.
    auto prototype = tree->Prototype();
    EXPECT_EQ(prototype->GetComponent<Holder>()->root, prototype);
    // The copy's listener returned the copy's Deep while this one still returns the prototype's,
    // so the two functions do not share their captured handle.
    EXPECT_EQ(prototype->GetComponent<Holder>()->listener(), prototype->FindChild("A/Deep"));
}

TEST_F(TemplateTest, CopyOfALiveObjectPointsIntoItselfAndKeepsOutsideHandles) {
    auto source = Object::Create("source");
    auto child = Object::Create("child");
    child->SetParent(source, false);
    auto holder = source->AddComponent<Holder>();
    holder->root = source;
    holder->objects = {child, external};
    auto copy = Instantiate(source);
    auto copied = copy->GetComponent<Holder>();
    EXPECT_EQ(copied->root, copy);
    EXPECT_EQ(copied->objects, (std::vector<Ref<Object>>{copy->FindChild("child"), external}));
    // Redirecting must write to the copy alone, so the live source still points to itself and its
    // own child.
    EXPECT_EQ(holder->root, source);
    EXPECT_EQ(holder->objects[0], child);
}

TEST_F(TemplateTest, ComponentClonedAsAnotherTypeLeavesNoHandleToIt) {
    auto source = Object::Create("source");
    auto sliced = source->AddComponent<Sliced>();
    source->AddComponent<SlicedKeeper>()->target = sliced;
    auto copy = Instantiate(source);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetComponent<SlicedBase>());
    // The handle is emptied rather than left on the source's component, which would tie the copy
    // to another object.
    EXPECT_FALSE(copy->GetComponent<SlicedKeeper>()->target);
    EXPECT_TRUE(LogContains("a component of 'source' was cloned as another type; handles to it read none"));
}
