#include "app/ObjectPool.h"
#include "app/SceneObjectUtil.h"
#include "testing/EngineFixture.h"
#include "ui/UIManager.h"

#include <string>
#include <vector>

namespace {

using engine::Object;
using engine::Ref;

class Marker : public engine::Cloneable<Marker> {};

class ObjectPoolTest : public testing_support::EngineFixture {
protected:
    Ref<Object> MakeTemplate() {
        Ref<Object> item = Object::CreateUI("Item");
        item->AddComponent<Marker>();
        item->SetActive(false);
        return item;
    }
    static int Clones() {
        int count = 0;
        for (const Ref<Object>& root : engine::Scenes::ActiveScene().RootObjects())
            count += static_cast<int>(root->GetComponentsInChildren<Marker>(true).size());
        return count;
    }
};

TEST_F(ObjectPoolTest, PoolHandsOutItsFillThenGrowsByTheStep) {
    Ref<Object> holder = Object::CreateUI("Holder");
    holder->layer = 5;
    Ref<Object> list = Object::CreateUI("List");
    auto pool = ObjectPool::MakeComponent(holder, MakeTemplate(), 3, 2);
    ASSERT_TRUE(pool);
    ASSERT_TRUE(pool->goRoot);
    EXPECT_EQ(pool->goRoot->Name(), "_GoPool_");
    EXPECT_FALSE(pool->goRoot->ActiveSelf());
    EXPECT_EQ(pool->goRoot->layer, 5);
    EXPECT_EQ(pool->goList.size(), 3u);
    const int afterFill = Clones();  // the template and three clones

    std::vector<Ref<Object>> handed;
    for (int i = 0; i < 3; ++i) handed.push_back(pool->AddChild(list));
    EXPECT_EQ(Clones(), afterFill);
    Ref<Marker> fourth = pool->AddChild<Marker>(list);
    ASSERT_TRUE(fourth);
    EXPECT_EQ(Clones(), afterFill + 2);
    EXPECT_EQ(pool->goList.size(), 1u);
    EXPECT_EQ(list->ChildCount(), 4);
    EXPECT_TRUE(handed[0]->ActiveSelf());
    EXPECT_EQ(handed[0]->Parent(), list);
}

TEST_F(ObjectPoolTest, AnEmptyPoolWithoutTemplateGivesNone) {
    Ref<Object> holder = Object::CreateUI("Holder");
    auto pool = holder->AddComponent<ObjectPool>();
    EXPECT_TRUE(pool->goRoot);
    EXPECT_FALSE(pool->AddChild(Object::CreateUI("Parent")));
    EXPECT_FALSE(pool->Pop());
}

TEST_F(ObjectPoolTest, RemoveTakesEveryChildIntoThePool) {
    Ref<Object> holder = Object::CreateUI("Holder");
    auto pool = ObjectPool::MakeComponent(holder, MakeTemplate(), 1, 1);
    Ref<Object> list = Object::CreateUI("List");
    EXPECT_FALSE(pool->Remove(list));
    pool->AddChild(list);
    Ref<Object> stranger = Object::CreateUI("Stranger");
    stranger->SetParent(list);
    EXPECT_TRUE(pool->Remove(list));
    EXPECT_EQ(list->ChildCount(), 0);
    EXPECT_EQ(pool->goList.size(), 2u);
    EXPECT_EQ(stranger->Parent(), pool->goRoot);
    EXPECT_FALSE(stranger->ActiveSelf());
    // First in, first out: the stranger comes back second.
    EXPECT_NE(pool->Pop(), stranger);
    EXPECT_EQ(pool->Pop(), stranger);
}

TEST_F(ObjectPoolTest, FindByNameSearchesDepthFirstFromTheObjectItself) {
    Ref<Object> root = Object::Create("Root");
    Ref<Object> a = Object::Create("A");
    Ref<Object> b = Object::Create("B");
    Ref<Object> deep = Object::Create("X");
    Ref<Object> shallow = Object::Create("X");
    a->SetParent(root);
    deep->SetParent(a);
    b->SetParent(root);
    shallow->SetParent(b);
    deep->SetActive(false);
    shallow->AddComponent<Marker>();

    EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "Root"), root);
    EXPECT_EQ(SceneObjectUtil::FindChildByName(root, "X"), deep);
    EXPECT_FALSE(SceneObjectUtil::FindChildByName(root, "None"));
    // The first match lacks the component: none, the search does not go on.
    EXPECT_FALSE(SceneObjectUtil::FindChildComponentByName<Marker>(root->transform(), "X"));
    EXPECT_EQ(SceneObjectUtil::FindChildInComponent<Marker>(root->transform())->gameObject(), shallow);

    std::vector<std::string> visited;
    SceneObjectUtil::IterateChildren(root, [&](const Ref<Object>& child) { visited.push_back(child->Name()); }, true);
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "X", "B", "X"}));
    visited.clear();
    SceneObjectUtil::IterateChildren(root, [&](const Ref<Object>& child) { visited.push_back(child->Name()); }, false);
    EXPECT_EQ(visited, (std::vector<std::string>{"A", "B"}));

    EXPECT_TRUE(SceneObjectUtil::IsParentObject(root, deep));
    EXPECT_TRUE(SceneObjectUtil::IsParentObject(deep, deep));
    EXPECT_FALSE(SceneObjectUtil::IsParentObject(b, deep));
}

TEST_F(ObjectPoolTest, AttachingSetsLayoutScaleAndLayers) {
    Ref<Object> parent = Object::CreateUI("Parent");
    parent->layer = 5;
    Ref<Object> child = Object::CreateUI("Child");
    Ref<Object> grandChild = Object::CreateUI("GrandChild");
    grandChild->SetParent(child);
    child->transform()->SetLocalScale(engine::Vector3(2, 2, 2));

    EXPECT_FALSE(SceneObjectUtil::AttachUIObject(parent, {}, true));
    ASSERT_TRUE(SceneObjectUtil::AttachUIObject(parent, child, false));
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->transform()->localScale(), engine::Vector3(1, 1, 0));
    EXPECT_EQ(child->layer, 5);
    EXPECT_EQ(grandChild->layer, 0);

    // Same layer already: the descendants are left alone.
    Ref<Object> other = Object::CreateUI("Other");
    other->layer = 5;
    SceneObjectUtil::AttachUIObject(other, child, true);
    EXPECT_EQ(grandChild->layer, 0);

    Ref<Object> plain = Object::Create("Plain");
    EXPECT_FALSE(SceneObjectUtil::AttachObject_Rect(parent, plain));
    EXPECT_TRUE(SceneObjectUtil::AttachObject(parent, plain));
    EXPECT_EQ(plain->transform()->localPosition(), engine::Vector3(0, 0, 0));

    SceneObjectUtil::SetLayer(child, 7, true);
    EXPECT_EQ(grandChild->layer, 7);
    SceneObjectUtil::SetActive({}, false);
    SceneObjectUtil::SetPosition({}, 1, 2, 3);
}

TEST_F(ObjectPoolTest, ParentsScaleMultipliesTheUIChain) {
    Ref<Object> top = Object::CreateUI("Top");
    Ref<Object> middle = Object::CreateUI("Middle");
    Ref<Object> leaf = Object::CreateUI("Leaf");
    middle->SetParent(top, false);
    leaf->SetParent(middle, false);
    top->transform()->SetLocalScale(engine::Vector3(2, 2, 1));
    middle->transform()->SetLocalScale(engine::Vector3(0.5f, 3, 1));
    leaf->transform()->SetLocalScale(engine::Vector3(1, 2, 1));
    const engine::Vector3 scale = SceneObjectUtil::GetParentsScale(leaf->GetComponent<engine::RectTransform>());
    EXPECT_FLOAT_EQ(scale.x, 1);
    EXPECT_FLOAT_EQ(scale.y, 12);

    // The main UI root's own scale is not part of it.
    UIManager::uiMainMgr = top->AddComponent<UIManager>();
    const engine::Vector3 underRoot = SceneObjectUtil::GetParentsScale(middle->GetComponent<engine::RectTransform>());
    EXPECT_FLOAT_EQ(underRoot.x, 0.5f);
    EXPECT_FLOAT_EQ(underRoot.y, 3);
    UIManager::uiMainMgr = {};
}

} // namespace
