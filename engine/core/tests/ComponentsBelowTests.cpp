/*
 * Checks a cache of the components on an object and below it against a fresh search of the same
 * tree. The fixture builds a small tree with one inactive branch and one object outside it, and
 * the tests change that tree and ask the cache again. The tree's version number is tested from the
 * other side: changes that cannot alter the gathered list must leave it as it was. Two more tests
 * cover a cache asked about several objects and a cache inside a copied object.
 */
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

class Mark : public Cloneable<Mark> {
public:
    std::string id;
};

class OtherMark : public Cloneable<OtherMark> {};

// Keeps a cache of the marks below its object, as a canvas keeps its texts.
class MarksBelow : public Cloneable<MarksBelow> {
public:
    ComponentsBelow<Mark> marks;
};

Ref<Mark> AddMark(const Ref<Object>& o, const std::string& id) {
    Ref<Mark> mark = o->AddComponent<Mark>();
    mark->id = id;
    return mark;
}

std::vector<std::string> Ids(const std::vector<Ref<Mark>>& marks) {
    std::vector<std::string> ids;
    // An empty reference becomes a visible entry, so a cache that still holds a destroyed mark
    // gives a failed comparison instead of a null access.
    for (const Ref<Mark>& mark : marks) ids.push_back(mark ? mark->id : "(none)");
    return ids;
}

// root { a { a1 }, b (inactive) { b1 }, c }, each with a mark named after it.
class ComponentsBelowTest : public EngineFixture {
public:
    Ref<Object> root, a, a1, b, b1, c, outside;

    void SetUp() override {
        // The base fixture goes first, so the engine is set up before any object is created.
        EngineFixture::SetUp();
        root = Object::Create("root");
        a = Child("a", root);
        a1 = Child("a1", a);
        b = Child("b", root);
        b1 = Child("b1", b);
        c = Child("c", root);
        outside = Object::Create("outside");
        // Marks are added in every place, also below b. Once b is inactive, a search from root
        // leaves out b and b1 and yields root, a, a1, c: parents before children, siblings in
        // order.
        for (const Ref<Object>& o : {root, a, a1, b, b1, c, outside}) AddMark(o, o->Name());
        b->SetActive(false);
    }

    static Ref<Object> Child(const std::string& name, const Ref<Object>& parent) {
        Ref<Object> o = Object::Create(name);
        o->SetParent(parent);
        return o;
    }
};

// The change takes the fixture as an argument because the objects are rebuilt before each change;
// it must reach the current ones.
struct TreeChange {
    const char* what;
    std::function<void(ComponentsBelowTest&)> change;
};

TEST_F(ComponentsBelowTest, TheCacheShowsWhatAFreshSearchFindsAfterEveryKindOfChange) {
    const std::vector<TreeChange> changes = {
        {"a component added below", [](auto& t) { AddMark(t.a1, "a1 second"); }},
        {"a component of another type added", [](auto& t) { t.a1->template AddComponent<OtherMark>(); }},
        {"a component destroyed at once", [](auto& t) { Object::DestroyImmediate(t.a1->template GetComponent<Mark>()); }},
        {"a component destroyed at the destruction point",
         [](auto& t) {
             // Destroy leaves the removal to the destruction point, which the next call brings on
             // without running a frame.
             Object::Destroy(t.c->template GetComponent<Mark>());
             World::Get().DestroyPending();
         }},
        {"an object created under the tree", [](auto& t) { AddMark(ComponentsBelowTest::Child("d", t.a1), "d"); }},
        {"an object moved in from outside", [](auto& t) { t.outside->SetParent(t.a); }},
        {"an object moved out", [](auto& t) { t.a->SetParent(Ref<Object>()); }},
        {"an object moved within", [](auto& t) { t.c->SetParent(t.a1); }},
        {"siblings reordered", [](auto& t) { t.c->SetAsFirstSibling(); }},
        {"an inactive branch activated", [](auto& t) { t.b->SetActive(true); }},
        {"an active branch deactivated", [](auto& t) { t.a->SetActive(false); }},
        {"a leaf deactivated", [](auto& t) { t.a1->SetActive(false); }},
        {"an object destroyed at once", [](auto& t) { Object::DestroyImmediate(t.a); }},
        {"an object destroyed at the destruction point",
         [](auto& t) {
             // Destroying the object must also take its mark out of the list, again only once the
             // pending destructions run.
             Object::Destroy(t.a1);
             World::Get().DestroyPending();
         }},
        {"a template copy placed under the tree", [](auto& t) { Instantiate(t.outside, t.c); }},
        {"detached children", [](auto& t) { t.root->DetachChildren(); }},
    };
    for (const TreeChange& change : changes) {
        SCOPED_TRACE(change.what);
        // The test framework sets up once per test, so the loop rebuilds the tree itself. Each
        // change then starts from the same state, and the framework's own teardown ends the last
        // round.
        TearDown();
        SetUp();
        ComponentsBelow<Mark> cache;
        // This first request fills the cache. Without it the later request would be a plain first
        // search and could not reveal a stale list.
        ASSERT_EQ(Ids(cache.Of(*root)), (std::vector<std::string>{"root", "a", "a1", "c"}));
        change.change(*this);
        // The fresh search is the reference, so no expected list is needed per change. Some
        // changes, such as adding another type, leave the list the same.
        EXPECT_EQ(Ids(cache.Of(*root)), Ids(root->GetComponentsInChildren<Mark>()));
    }
}

TEST_F(ComponentsBelowTest, AChangeOutsideTheTreeOrOfPoseNameOrEnabledStateKeepsItsVersion) {
    const uint64_t before = root->TreeVersion();
    AddMark(outside, "outside second");
    Child("elsewhere", outside);
    outside->SetActive(false);
    a1->transform()->SetPosition(Vector3(1, 2, 3));
    a1->SetName("renamed");
    // Disabling a component does not take it out of the search; the final list still holds "a1".
    // The list shows mark ids, so renaming the object does not change it either.
    a1->GetComponent<Mark>()->SetEnabled(false);
    b1->SetActive(false);  // below an inactive branch: nothing below root changes its activation
    EXPECT_EQ(root->TreeVersion(), before);
    EXPECT_EQ(Ids(root->GetComponentsInChildren<Mark>()), (std::vector<std::string>{"root", "a", "a1", "c"}));
}

TEST_F(ComponentsBelowTest, ACacheFollowsTheObjectItIsAskedAbout) {
    // One cache serves three objects in turn. It must gather anew when the object differs, even if
    // nothing in the tree has changed, as between a and c.
    ComponentsBelow<Mark> cache;
    EXPECT_EQ(Ids(cache.Of(*a)), (std::vector<std::string>{"a", "a1"}));
    EXPECT_EQ(Ids(cache.Of(*c)), (std::vector<std::string>{"c"}));
    b->SetActive(true);
    EXPECT_EQ(Ids(cache.Of(*b)), (std::vector<std::string>{"b", "b1"}));
}

TEST_F(ComponentsBelowTest, AnInstantiatedCopyGathersItsOwnComponents) {
    Ref<MarksBelow> holder = a->AddComponent<MarksBelow>();
    // The original's cache is filled before copying, so that a copy which kept the gathered list
    // would be caught.
    ASSERT_EQ(Ids(holder->marks.Of(*a)), (std::vector<std::string>{"a", "a1"}));
    Ref<Object> copy = Instantiate(a);
    Ref<MarksBelow> copied = copy->GetComponent<MarksBelow>();
    ASSERT_TRUE(copied);
    const std::vector<Ref<Mark>>& marks = copied->marks.Of(*copy);
    ASSERT_EQ(marks.size(), 2u);
    // Ids are copied along with the marks and would read "a", "a1" for both trees, so only the
    // owners tell the copy's marks from the original's.
    EXPECT_EQ(marks[0]->Owner(), copy.Get());
    EXPECT_EQ(marks[1]->Owner(), copy->Child(0).Get());
}

} // namespace
