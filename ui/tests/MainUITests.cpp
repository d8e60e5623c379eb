#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "scenes/MainTopUI.h"
#include "testing/UIFrameFixture.h"
#include "ui/boxes/AlarmBoxUI.h"
#include "ui/boxes/BroadcastUI.h"
#include "ui/DepthUnit.h"
#include "ui/boxes/LongTouchUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/boxes/TimerBoxUI.h"
#include "ui/ToastPopupUI.h"
#include "ui/UITemplate.h"
#include "ui/WaitingUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

class ScenePopup : public engine::Cloneable<ScenePopup, UIBase> {
public:
    bool Shuts() override {
        SetActive(false);
        return true;
    }
};

class MainUITest : public UIFrameFixture {
protected:
    void RegisterScenes() override {
        engine::Scenes::Register("First", [] { engine::Object::Create("FirstObject"); });
        engine::Scenes::Register("Second", [] { engine::Object::Create("SecondObject"); });
    }
    void SetUp() override {
        UIFrameFixture::SetUp();
        UITemplate::Register("UI/Test/ScenePopup",
                             [](const engine::Ref<engine::Object>& panel) { panel->AddComponent<ScenePopup>(); });
    }
    static engine::Ref<ScenePopup> OpenPopup(UI slot, bool active, bool isStatic) {
        return MainUI::ActiveUI<ScenePopup>(slot, UIResc("Test", "ScenePopup"), 920, active, isStatic);
    }
    static int CountObjects(const std::string& name) {
        int count = 0;
        for (int i = 0; i < engine::Scenes::SceneCount(); ++i)
            for (const auto& root : engine::Scenes::SceneAt(i).RootObjects())
                if (root->Name() == name) ++count;
        for (const auto& root : engine::Scenes::Persistent().RootObjects())
            if (root->Name() == name) ++count;
        return count;
    }
    static int DepthOf(const engine::Ref<UIBase>& panel) {
        engine::Ref<engine::Object> layer = panel->Owner()->Parent();
        engine::Ref<DepthUnit> unit = layer ? layer->GetComponent<DepthUnit>() : engine::Ref<DepthUnit>();
        return unit ? unit->depth : -1;
    }
};

TEST_F(MainUITest, SettingUIBuildsTheRootAndEachGlobalPopupOnce) {
    MakeRoot();
    engine::Ref<MessageBoxUI> box = MessageBoxUI::main;
    MainUI::SettingUI();
    EXPECT_EQ(CountObjects("MainUI(Clone)"), 1);
    EXPECT_EQ(MessageBoxUI::main, box);
    ASSERT_TRUE(UIManager::uiMainMgr->isValid());
    EXPECT_EQ(static_cast<int>(UIManager::uiMainMgr->uiBases->size()), 41);

    struct Expect {
        UI slot;
        engine::Ref<UIBase> panel;
        int depth;
        bool active;
    };
    const std::vector<Expect> expected = {
        {UI::MainTopUI, MainTopUI::instance, 910, false},    {UI::BroadcastUI, BroadcastUI::instance, 900, false},
        {UI::AlarmBoxUI, AlarmBoxUI::instance, 1000, false}, {UI::TimerBox, TimerBoxUI::main, 1000, false},
        {UI::ToastPopup, ToastPopupUI::main, 1000, false},   {UI::MessageBox, MessageBoxUI::main, 1000, false},
        {UI::Waiting, WaitingUI::main, 1000, false},         {UI::LongTouch, LongTouchUI::instance, 1100, true},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(engine::EnumName(e.slot));
        ASSERT_TRUE(e.panel);
        EXPECT_EQ(UIManager::uiMainMgr->At(static_cast<int>(e.slot)), e.panel);
        EXPECT_TRUE(e.panel->isStatic);
        EXPECT_EQ(e.panel->isActive(), e.active);
        EXPECT_EQ(DepthOf(e.panel), e.depth);
    }
}

TEST_F(MainUITest, LayersSortByDepthAndKeepTheCreationOrderInside) {
    MakeRoot();
    engine::Ref<engine::Object> top = MainUI::Layer(1000);
    EXPECT_EQ(MainUI::Layer(1000), top);
    EXPECT_EQ(top->Name(), "Depth1000");
    EXPECT_EQ(MainUI::Layer(900)->Name(), "Depth0900");
    for (int depth : {900, 910, 1000, 1100}) {
        engine::Ref<engine::Canvas> canvas = MainUI::Layer(depth)->GetComponent<engine::Canvas>();
        ASSERT_TRUE(canvas);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, depth);
    }
    std::vector<std::string> order;
    for (int i = 0; i < top->ChildCount(); ++i) order.push_back(top->Child(i)->Name());
    EXPECT_EQ(order, (std::vector<std::string>{"AlarmBoxUI(Clone)", "TimerBoxUI(Clone)", "ToastPopupUI(Clone)",
                                               "MessageBoxUI(Clone)", "WaitingUI(Clone)"}));
}

TEST_F(MainUITest, TheRootOutlivesSceneLoadsAndCleanUIsKeepsOnlyStaticPanels) {
    MakeRoot();
    engine::Ref<ScenePopup> scenePopup = OpenPopup(UI::ShopProbInfoBoxUI, true, false);
    engine::Ref<ScenePopup> page = OpenPopup(UI::LoadingPage, true, true);
    ASSERT_TRUE(scenePopup && page);

    engine::Scenes::LoadNow("Second");
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(engine::Object::Find("FirstObject"));
    ASSERT_TRUE(UIManager::uiMainMgr);
    EXPECT_TRUE(MessageBoxUI::main);
    EXPECT_TRUE(scenePopup);

    MainUI::CleanUIs();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(scenePopup);
    EXPECT_FALSE(MainUI::GetUI<ScenePopup>(UI::ShopProbInfoBoxUI));
    EXPECT_TRUE(page);
    EXPECT_EQ(MainUI::GetUI<ScenePopup>(UI::LoadingPage), page);
    EXPECT_TRUE(WaitingUI::main && ToastPopupUI::main && LongTouchUI::instance && MainTopUI::instance);
}

TEST_F(MainUITest, ActiveUIReusesTheSlotPanelAndBringsItToTheFront) {
    MakeRoot();
    engine::Ref<ScenePopup> first = OpenPopup(UI::UserInfoPopupUI, true, false);
    engine::Ref<ScenePopup> other = OpenPopup(UI::UserInfoRecordPopupUI, true, false);
    ASSERT_TRUE(first && other);
    EXPECT_EQ(DepthOf(first), 920);
    EXPECT_GT(other->Owner()->SiblingIndex(), first->Owner()->SiblingIndex());

    EXPECT_EQ(OpenPopup(UI::UserInfoPopupUI, false, true), first);
    EXPECT_GT(first->Owner()->SiblingIndex(), other->Owner()->SiblingIndex());
    EXPECT_FALSE(first->isActive());
    EXPECT_TRUE(first->isStatic);
    EXPECT_EQ(CountObjects("ScenePopup(Clone)"), 0); // both live under the layer, not as roots

    EXPECT_EQ(MainUI::ActiveUI<ScenePopup>(UI::UserInfoPopupUI), first);
    EXPECT_TRUE(MainUI::IsActiveUI(UI::UserInfoPopupUI));
    EXPECT_EQ(MainUI::InactiveUI<ScenePopup>(UI::UserInfoPopupUI), first);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::UserInfoPopupUI));
    MainUI::RemoveUI(UI::UserInfoPopupUI);
    EXPECT_FALSE(MainUI::GetUI<ScenePopup>(UI::UserInfoPopupUI));
}

TEST_F(MainUITest, SlotsWithoutPanelsAnswerNone) {
    EXPECT_FALSE(MainUI::GetUI<UIBase>(UI::MessageBox));
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MessageBox));
    MainUI::CleanUIs();
    MainUI::ShutsUIs();
    MakeRoot();
    for (UI slot : {UI::Message, UI::GamePlayScene, UI::Max}) {
        EXPECT_FALSE(MainUI::GetUI<UIBase>(slot)) << engine::EnumName(slot);
        EXPECT_FALSE(MainUI::ActiveUI<UIBase>(slot));
    }
}

TEST_F(MainUITest, TouchSensitivityBelowOneIsStoredAsThirty) {
    struct Case {
        int setting;
        int threshold;
    };
    for (const Case& c : {Case{0, 30}, Case{55, 55}}) {
        GameSetting::touchSens = c.setting;
        MainUI::SettingUI();
        ASSERT_TRUE(MainUI::eventSystem);
        EXPECT_EQ(MainUI::eventSystem->dragThreshold, c.threshold);
        EXPECT_EQ(GameSetting::GetSetting_Int(SettingType::TouchSens), c.threshold);
    }
}

TEST_F(MainUITest, TheBackKeyFollowsSlotOrder) {
    MakeRoot();
    MessageBoxUI::Open(
        MsgType::OkCancel, [](MsgID) {}, "Quit?");
    WaitingUI::Active(true);
    // The waiting overlay (slot 4) swallows the key before the box (slot 7).
    EXPECT_TRUE(UIManager::uiMainMgr->Shuts());
    EXPECT_TRUE(MessageBoxUI::main->isActive());
    WaitingUI::Active(false);
    EXPECT_TRUE(UIManager::uiMainMgr->Shuts());
    EXPECT_FALSE(MessageBoxUI::main->isActive());
    EXPECT_FALSE(UIManager::uiMainMgr->Shuts());
}

TEST_F(MainUITest, CameraClearFlagsAndDestroy) {
    MakeRoot();
    ASSERT_TRUE(UIManager::uiMainMgr->uiCamera);
    MainUI::ApplyCameraClear(engine::CameraClearFlags::Depth);
    EXPECT_EQ(UIManager::uiMainMgr->uiCamera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(MainUI::GetCanvas(), UIManager::uiMainMgr->GetComponent<engine::Canvas>());
    MainUI::Destroy();
    EXPECT_FALSE(UIManager::uiMainMgr);
    EXPECT_FALSE(WaitingUI::main);
    engine::Engine::RunFrames(1);
    EXPECT_EQ(CountObjects("MainUI(Clone)"), 0);
    EXPECT_FALSE(MessageBoxUI::main);
}

TEST_F(MainUITest, AMissingRootTemplateIsReported) {
    engine::Resources::Register("UI/In_Common/MainUI", std::make_unique<engine::TextAsset>("MainUI", ""));
    EXPECT_FALSE(MainUI::Initialize());
    EXPECT_TRUE(LogContains("[UI] MainUI_UGUI object load failed!"));
    EXPECT_FALSE(MessageBoxUI::Open(MsgType::Ok, "no root"));
}

} // namespace
} // namespace ui_test
