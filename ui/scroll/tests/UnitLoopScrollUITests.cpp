/*
 * Drives a paging carousel and a picker built on it with simulated touches and frame stepping, and
 * checks what they report and select. The fixtures build scroll views through MakeView, join them
 * to snap components and the widget under test, and run frames so that settling and timers can
 * happen. Listeners append reported indices or values to vectors, which a test clears before the
 * step it wants to measure. An Apply call comes before the checks in each test, since it fills or
 * opens the widget whose reports and selection are then compared.
 */
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "ui/scroll/UnitFluidScrollUI.h"
#include "ui/scroll/UnitLoopScrollUI.h"
#include "ui/scroll/tests/ScrollViewFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::Ref;
using engine::Vector2;

// A carousel of pages 400 wide in a view of 400 on a 1280 x 720 screen.
class UnitLoopScrollUITest : public ScrollViewFixture {
protected:
    Ref<LoopScrollRect> ring;
    Ref<engine::HorizontalScrollSnap> pager;
    Ref<Unit::UnitLoopScrollUI> carousel;
    // Indices in the order the carousel's two events gave them, so a repeated or missing report
    // shows as a different vector.
    std::vector<int> changing, changed;
    // Game time of each page change the pager reports after Apply; the turning test measures its 2
    // s waits from these.
    std::vector<float> settledAt;

    void SetUp() override {
        ScrollViewFixture::SetUp();
        engine::Screen::SetResolution(1280, 720, false);
        engine::Engine::Frame();
    }

    // `pages` children already in the ring; the carousel turns them.
    void MakeCarousel(int pages) {
        ring = MakeView<LoopScrollRect>(false, Vector2(400, 300), pages, 400);
        for (int i = 0; i < pages; ++i) content->gameObject()->Child(i)->AddComponent<Unit::UnitLoopScrollItem>();
        pager = ring->gameObject()->AddComponent<engine::HorizontalScrollSnap>();
        Ref<engine::Object> holder = engine::Object::CreateUI("Carousel");
        holder->SetParent(MainUI::Layer(100), false);
        carousel = holder->AddComponent<Unit::UnitLoopScrollUI>();
        carousel->uiLoopScroll = ring;
        carousel->uiSnap = pager;
        carousel->onChangingItem.AddListener([this](int i) { changing.push_back(i); });
        carousel->onChangeItem.AddListener([this](int i) { changed.push_back(i); });
        engine::Engine::Frame();
    }
    // The pager's listener is added after the carousel has opened, so a page change made while
    // opening is not in settledAt. A second call in one test would add a second listener and
    // record each later change twice.
    void Apply(int count) {
        carousel->Apply(count);
        pager->onPageChanged.AddListener([this](int) { settledAt.push_back(engine::Time::GameTime()); });
    }
};

TEST_F(UnitLoopScrollUITest, OpeningReportsCarryTheItemAtTheStartPage) {
    MakeCarousel(3);
    pager->startingPage = 1;
    carousel->SetAnimation(false);
    Apply(3);
    EXPECT_EQ(changing, std::vector<int>{1});
    EXPECT_EQ(changed, std::vector<int>{1});
    EXPECT_EQ(carousel->centerObject(), content->gameObject()->Child(1));
    // Asking for a page that does not exist also clears the centre object, so the check on
    // Child(1) has to come before this call.
    EXPECT_EQ(carousel->GetCenterIndex(7), -1);
    EXPECT_FALSE(carousel->centerObject());
}

TEST_F(UnitLoopScrollUITest, TurnsByItselfUntilADragBegins) {
    MakeCarousel(5);
    const float start = engine::Time::GameTime();
    Apply(5);
    // Drops the opening report; what follows is only what the timer brings.
    changed.clear();
    engine::Engine::RunFor(1.9);
    EXPECT_TRUE(changed.empty()) << "no turn before 2 s";
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return !changed.empty(); }, 300));
    EXPECT_EQ(changed, std::vector<int>{1});
    ASSERT_EQ(settledAt.size(), 1u);
    EXPECT_GE(settledAt[0] - start, 2.0f);

    // The next turn is due 2 s after that settling; a drag begun 1.5 s in prevents it.
    changed.clear();
    engine::Engine::RunFor(1.5);
    // A direction of -1 presses 40 pixels right of the centre and moves to the centre, a leftward
    // drag. With the 1.0 s run below, 2.5 s pass since the settling, so the 2 s turn would have
    // come if the drag had not stopped it.
    const Vector2 from = Grab(-1);
    engine::Engine::RunFor(1.0);
    EXPECT_TRUE(changed.empty()) << "the turn due while the finger was down never came";
    // One move of zero length keeps the finger at the grab point, so the page has hardly shifted
    // when it lifts and the snap returns to page 1.
    Pull(from, 0, 1);
    Lift();
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return settledAt.size() == 2; }, 300));
    const float dragSettled = settledAt[1];
    EXPECT_EQ(changed, std::vector<int>{1}) << "the drag settled back on its page";
    changed.clear();
    ASSERT_TRUE(engine::Engine::RunUntil([this] { return !changed.empty(); }, 400));
    ASSERT_EQ(settledAt.size(), 3u);
    // The wait starts again from the drag's settling and not from the turn that was missed.
    EXPECT_GE(settledAt[2] - dragSettled, 2.0f);
    EXPECT_EQ(changed, std::vector<int>{2});
}

// The carousel fills from a list widget; one page or none cannot turn.
TEST_F(UnitLoopScrollUITest, ShortCountsBlockTheDragAndALongerOneLiftsIt) {
    ring = MakeView<LoopScrollRect>(false, Vector2(400, 300), 1, 400);
    // The child MakeView made is destroyed at once, so that the child count compared below is that
    // of the list's own items.
    engine::Object::DestroyImmediate(content->gameObject()->Child(0));
    pager = ring->gameObject()->AddComponent<engine::HorizontalScrollSnap>();
    Ref<engine::Object> holder = engine::Object::CreateUI("Carousel");
    holder->SetParent(MainUI::Layer(100), false);
    Ref<engine::Object> page = engine::Object::CreateUI("Page");
    page->SetParent(holder, false);
    RectOf(page)->SetSizeDelta(Vector2(400, 300));
    page->AddComponent<Unit::UnitLoopScrollItem>();
    page->SetActive(false);
    Ref<Unit::UnitScrollRectUI> list = holder->AddComponent<Unit::UnitScrollRectUI>();
    list->itemTemplate = page;
    list->ScrollRectObject(ring);
    carousel = holder->AddComponent<Unit::UnitLoopScrollUI>();
    carousel->unitScroll = list;
    carousel->uiLoopScroll = ring;
    carousel->uiSnap = pager;
    carousel->SetAnimation(false);
    carousel->onChangingItem.AddListener([this](int i) { changing.push_back(i); });
    carousel->onChangeItem.AddListener([this](int i) { changed.push_back(i); });

    // The cases run in order on one carousel: 4 after 1 has to lift the block, 1 after 4 has to
    // set it again and shrink the list, and 3 has to lift it once more.
    struct Case {
        int count;
        bool enabled;
    } cases[] = {{0, false}, {1, false}, {4, true}, {1, false}, {3, true}};
    for (const Case& c : cases) {
        changing.clear();
        changed.clear();
        const auto items = carousel->Apply(c.count);
        ASSERT_EQ(static_cast<int>(items.size()), c.count);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(items[static_cast<size_t>(i)]->scrollIndex(), i) << c.count;
        EXPECT_EQ(content->gameObject()->ChildCount(), c.count);
        EXPECT_EQ(ring->Enabled(), c.enabled) << c.count;
        EXPECT_EQ(pager->dragBlock, !c.enabled) << c.count;
        // Index 0 is reported once by each event for every count, even for 0, where there is no
        // item to stand at it.
        EXPECT_EQ(changing, std::vector<int>{0}) << c.count;
        EXPECT_EQ(changed, std::vector<int>{0}) << c.count;
    }
}

// The picker: a vertical short list for up to four entries, a doubled carousel for more,
// both filled by one list widget from an item template 400 x 100.
class UnitFluidScrollUITest : public ScrollViewFixture {
protected:
    using ItemUI = Unit::UnitFluidScrollItemUI;
    using Picker = Unit::UnitFluidScrollUI;
    Ref<Picker> picker;
    Ref<engine::ScrollRect> shortView;
    Ref<engine::VerticalScrollSnap> screens;
    Ref<LoopScrollRect> ring;
    Ref<engine::HorizontalScrollSnap> pager;
    // MakeView overwrites the base's content on each call, so both contents are kept here; after
    // SetUp the base's own fields describe the ring.
    Ref<engine::RectTransform> shortContent, ringContent;
    std::vector<int> chosen;

    void SetUp() override {
        ScrollViewFixture::SetUp();
        engine::Screen::SetResolution(1280, 720, false);
        engine::Engine::Frame();
        Ref<engine::Object> holder = engine::Object::CreateUI("Picker");
        holder->SetParent(MainUI::Layer(100), false);
        Ref<engine::Object> item = engine::Object::CreateUI("Entry");
        item->SetParent(holder, false);
        RectOf(item)->SetSizeDelta(Vector2(400, 100));
        Ref<ItemUI> itemUI = item->AddComponent<ItemUI>();
        itemUI->group_Default = engine::Object::CreateUI("Default");
        itemUI->group_Default->SetParent(item, false);
        Ref<engine::Object> name = engine::Object::CreateUI("Name");
        name->SetParent(itemUI->group_Default, false);
        itemUI->text_DefaultName = name->AddComponent<engine::Text>();
        itemUI->group_Cost = engine::Object::CreateUI("Cost");
        itemUI->group_Cost->SetParent(item, false);
        Ref<engine::Object> price = engine::Object::CreateUI("Price");
        price->SetParent(itemUI->group_Cost, false);
        itemUI->text_Cost = price->AddComponent<engine::Text>();
        item->SetActive(false);

        shortView = MakeView<engine::ScrollRect>(true, Vector2(400, 100), 1, 100);
        // Both views start without items, since the list widget supplies them when the picker is
        // applied.
        engine::Object::DestroyImmediate(content->gameObject()->Child(0));
        shortContent = content;
        screens = shortView->gameObject()->AddComponent<engine::VerticalScrollSnap>();
        ring = MakeView<LoopScrollRect>(false, Vector2(400, 100), 1, 400);
        engine::Object::DestroyImmediate(content->gameObject()->Child(0));
        ringContent = content;
        pager = ring->gameObject()->AddComponent<engine::HorizontalScrollSnap>();

        Ref<Unit::UnitScrollRectUI> list = holder->AddComponent<Unit::UnitScrollRectUI>();
        list->itemTemplate = item;
        Ref<Unit::UnitLoopScrollUI> carousel = holder->AddComponent<Unit::UnitLoopScrollUI>();
        carousel->unitScroll = list;
        carousel->uiLoopScroll = ring;
        carousel->uiSnap = pager;
        carousel->SetAnimation(false);
        picker = holder->AddComponent<Picker>();
        picker->Init();
        // The same list widget serves both views: directly here, and through the carousel's
        // unitScroll for the ring.
        picker->limitScrollUI = {shortView->gameObject(), screens, shortView, list};
        picker->infinityScrollUI = {ring->gameObject(), pager, ring, carousel};
        engine::Engine::Frame();
    }

    // Entries "E1".."En" standing for 1..n; the caller's default counted from 1.
    std::shared_ptr<Picker::SetInfo> Info(int entries, int defaultIndex, std::vector<int> disabled = {}) {
        auto info = std::make_shared<Picker::SetInfo>();
        info->defaultIndex = defaultIndex;
        info->headTitle = "Days";
        for (int i = 1; i <= entries; ++i) {
            info->lstDetailItem.emplace_back("E" + std::to_string(i), i, ItemUI::ItemType::Default);
            // Entries are matched by their number from 1, not by their place in the list: 2
            // disables "E2", which a reversed list of four shows at place 2.
            for (int d : disabled)
                if (d == i) info->lstDetailItem.back().isDisable = true;
        }
        // A report without an item is kept as -1, so it cannot be taken for an entry, whose values
        // start at 1.
        info->onChanged = [this](const Ref<ItemUI>& item) { chosen.push_back(item ? item->value() : -1); };
        return info;
    }
    // Both contents are sized by hand, whichever view the picker will choose: five entries give a
    // ring of 2 * 5 * 400 = 4000 and a short list of 500. The count is read before info is moved
    // into the picker.
    void Apply(std::shared_ptr<Picker::SetInfo> info) {
        const float n = static_cast<float>(info->lstDetailItem.size());
        ringContent->SetSizeDelta(Vector2(2 * n * 400, 0));
        shortContent->SetSizeDelta(Vector2(0, n * 100));
        picker->Apply(std::move(info));
    }
    // Waits on both snaps, so a test need not know which view is in use, then runs two more frames
    // before anything is checked.
    void Settle() {
        engine::Engine::RunUntil([this] { return !screens->IsMoving() && !pager->IsMoving(); }, 600);
        engine::Engine::RunFrames(2);
    }
    std::vector<int> Values() const {
        std::vector<int> values;
        for (const auto& item : picker->lstScrollItem()) values.push_back(item->value());
        return values;
    }
    // Places in the list, not entry values. A vector lets a test see that nothing, or more than
    // one item, is selected.
    std::vector<int> Selected() const {
        std::vector<int> at;
        const auto& items = picker->lstScrollItem();
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i]->state() == ItemUI::State::Selected) at.push_back(static_cast<int>(i));
        return at;
    }
};

TEST_F(UnitFluidScrollUITest, FourEntriesStandReversedInAShortList) {
    Apply(Info(4, 1));
    Settle();
    EXPECT_FALSE(picker->isInfinite());
    EXPECT_TRUE(shortView->gameObject()->ActiveSelf());
    EXPECT_FALSE(ring->gameObject()->ActiveSelf());
    EXPECT_EQ(Values(), (std::vector<int>{4, 3, 2, 1}));
    EXPECT_EQ(shortContent->gameObject()->ChildCount(), 4);
    // The order is reversed, so entry v of n stands at place n - v: entry 1 of 4 is at place 3,
    // and the short list opens on that page.
    EXPECT_EQ(screens->CurrentPage(), 3);
    ASSERT_TRUE(picker->selectedItemUI());
    EXPECT_EQ(picker->selectedItemUI()->value(), 1);
    EXPECT_EQ(Selected(), std::vector<int>{3});
    EXPECT_EQ(picker->selectedItemUI()->NameText(), "E1");
}

TEST_F(UnitFluidScrollUITest, FiveEntriesTurnTwiceOverWithTheSelectionTwoAfterThePage) {
    struct Case {
        int defaultIndex, page, selected;
    } cases[] = {{1, 3, 5}, {4, 1, 3}, {3, 0, 2}, {5, 2, 4}};
    // The selection is two places after the page, within the ten items. Entry 4 stands at place 3,
    // so the page is 1. Entry 1 stands at 0 and again at 5; two before 0 is no page, so the ring
    // starts at 3 and selects the copy at 5.
    for (const Case& c : cases) {
        Apply(Info(5, c.defaultIndex));
        Settle();
        EXPECT_TRUE(picker->isInfinite());
        EXPECT_TRUE(ring->gameObject()->ActiveSelf());
        EXPECT_FALSE(shortView->gameObject()->ActiveSelf());
        EXPECT_EQ(Values(), (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5})) << c.defaultIndex;
        EXPECT_EQ(pager->startingPage, c.page) << c.defaultIndex;
        EXPECT_EQ(Selected(), std::vector<int>{c.selected}) << c.defaultIndex;
        ASSERT_TRUE(picker->selectedItemUI());
        EXPECT_EQ(picker->selectedItemUI()->value(), c.defaultIndex) << c.defaultIndex;
    }
}

TEST_F(UnitFluidScrollUITest, DisabledEntryIsPassedOverByPageChanges) {
    Apply(Info(4, 1, {2}));
    Settle();
    // Reversed: the default entry 1 at place 3, the disabled entry 2 at place 2.
    EXPECT_EQ(Selected(), std::vector<int>{3});
    // Reaching the disabled entry takes the selection from place 3 and gives it to nobody; the
    // next page, an enabled one, is selected again.
    screens->GoToScreen(2);
    Settle();
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(picker->lstScrollItem()[2]->state(), ItemUI::State::Disable);
    screens->GoToScreen(1);
    Settle();
    EXPECT_EQ(Selected(), std::vector<int>{1});
    // Leaving the page must not reset the entry to an ordinary unselected state.
    EXPECT_EQ(picker->lstScrollItem()[2]->state(), ItemUI::State::Disable);
}

TEST_F(UnitFluidScrollUITest, FreshPickerSelectsADisabledDefault) {
    Apply(Info(4, 2, {2}));
    Settle();
    // A default is selected on opening even when disabled, unlike an entry reached by a page
    // change. Entry 2 of 4 stands at place 4 - 2 = 2.
    EXPECT_EQ(Selected(), std::vector<int>{2});
    EXPECT_EQ(picker->selectedItemUI()->value(), 2);
}

TEST_F(UnitFluidScrollUITest, ShortListReportsEachPageChangeOnceHoweverOftenApplied) {
    Apply(Info(3, 1));
    Settle();
    Apply(Info(3, 1));
    Settle();
    // Two applies and a reset each have a chance to register the page listener again; a second
    // registration would make the single move below report {3, 3}.
    picker->Reset();
    Settle();
    chosen.clear();
    screens->GoToScreen(0);
    Settle();
    EXPECT_EQ(chosen, std::vector<int>{3});
    EXPECT_EQ(picker->selectedItemUI()->value(), 3);
    // Goes to the picker directly, because the fixture's Apply reads the info's entries. A null
    // info leaves the three items standing.
    picker->Apply(nullptr);
    EXPECT_EQ(picker->lstScrollItem().size(), 3u);
}

TEST_F(UnitFluidScrollUITest, CostEntryNamesItsPrice) {
    // Built by hand because Info makes only Default entries; defaultIndex and onChanged keep the
    // values SetInfo starts with.
    auto info = std::make_shared<Picker::SetInfo>();
    info->lstDetailItem.emplace_back("1,200", 7, ItemUI::ItemType::Cost, MoneyType::Cash);
    Apply(info);
    Settle();
    ASSERT_EQ(picker->lstScrollItem().size(), 1u);
    const Ref<ItemUI> cost = picker->lstScrollItem()[0];
    EXPECT_EQ(cost->NameText(), "1,200");
    EXPECT_EQ(cost->moneyType(), MoneyType::Cash);
    EXPECT_TRUE(cost->group_Cost->ActiveSelf());
    EXPECT_FALSE(cost->group_Default->ActiveSelf());
    // The second component has only its default name text wired, with no groups and no cost text,
    // so Apply from another item has to carry value and name across without them.
    Ref<ItemUI> copy = picker->lstScrollItem()[0]->gameObject()->AddComponent<ItemUI>();
    copy->text_DefaultName = cost->text_DefaultName;
    copy->Apply(cost);
    EXPECT_EQ(copy->value(), 7);
    EXPECT_EQ(copy->NameText(), "1,200");
}

} // namespace
} // namespace ui_test
