/*
 * Labels the running buttons, ties them to their handlers and turns each click into a running
 * order for the game interface. Awake does the binding and Init the labels, and both pass over
 * buttons that are not set. Visibility is worked out only on entering a state, since the update
 * and exit hooks do nothing. A change of auto running within a state therefore shows at the next
 * entry.
 */
#include "gameplay/hud/RunnerControlUI.h"

#include "match/game/Instance.h"

namespace {

constexpr int kAdvanceLabels[] = {8001009, 8001010, 8001011, 8001012};
constexpr int kAdvanceAllLabel = 8001014;
constexpr int kReturnAllLabel = 8001015;
constexpr int kAllSubLabel = 8001013;

void Run(Match::BaseType base, bool isAdvance) {
    // Without a game interface the order is dropped.
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnRun(base, isAdvance);
}

void RunAll(bool isAdvance) {
    if (Match::GameInterface* gi = Match::Instance::gameInterface()) gi->OnRunAll(isAdvance);
}

void Bind(const std::vector<engine::Ref<CommonControlItemUI>>& items, size_t index, CommonControlItemUI::Handler h) {
    // An index past the end or an empty reference is skipped, so a layout may leave buttons out.
    if (index < items.size() && items[index]) items[index]->onClick = std::move(h);
}

} // namespace

void RunnerControlUI::Init() {
    UIBase::Init();
    SetString();
}

void RunnerControlUI::SetString() {
    // Labels go by position, so label i belongs to the button at index i; the loop stops at the
    // shorter of the two arrays.
    for (size_t i = 0; i < item_advance.size() && i < std::size(kAdvanceLabels); ++i)
        if (item_advance[i]) item_advance[i]->SetText(kAdvanceLabels[i], 0);
    if (item_advanceAll) {
        // Text 0 takes the button's own label and text 1 the sub-label shared by both all-runner
        // buttons.
        item_advanceAll->SetText(kAdvanceAllLabel, 0);
        item_advanceAll->SetText(kAllSubLabel, 1);
    }
    if (item_returnAll) {
        item_returnAll->SetText(kReturnAllLabel, 0);
        item_returnAll->SetText(kAllSubLabel, 1);
    }
}

void RunnerControlUI::SetActive(Match::GameStateType state) {
    bool show = false;
    // Validity is tested before the other match facts are read; with no valid match the buttons
    // are hidden.
    if (state == Match::GameStateType::Control && Match::Instance::MatchInfo::isValid()) {
        Match::Team* attack = Match::Instance::attackTeam();
        show = Match::Instance::MatchInfo::isManualGame() && attack && attack->isMyTeam() &&
               !Match::Instance::MatchInfo::isAutoRunning();
    }
    UIBase::SetActive(show);
}

void RunnerControlUI::OnAdvance2B() { Run(Match::BaseType::Base_2, true); }
void RunnerControlUI::OnAdvance3B() { Run(Match::BaseType::Base_3, true); }
void RunnerControlUI::OnAdvanceHB() { Run(Match::BaseType::Base_H, true); }
void RunnerControlUI::OnReturn1B() { Run(Match::BaseType::Base_1, false); }
void RunnerControlUI::OnReturn2B() { Run(Match::BaseType::Base_2, false); }
void RunnerControlUI::OnReturn3B() { Run(Match::BaseType::Base_3, false); }
void RunnerControlUI::OnAdvanceAll() { RunAll(true); }
void RunnerControlUI::OnReturnAll() { RunAll(false); }

void RunnerControlUI::Awake() {
    engine::Ref<RunnerControlUI> self(this);
    auto call = [self](void (RunnerControlUI::*handler)()) {
        return [self, handler] {
            // The reference is tested when the click arrives, not when the handler is bound.
            if (self) (self.Get()->*handler)();
        };
    };
    // The adv values start at 0, so they serve directly as indices: adv_hb is 0, adv_2b is 2 and
    // adv_3b is 3.
    Bind(item_advance, static_cast<size_t>(runnerItem::adv_hb), call(&RunnerControlUI::OnAdvanceHB));
    Bind(item_advance, static_cast<size_t>(runnerItem::adv_2b), call(&RunnerControlUI::OnAdvance2B));
    Bind(item_advance, static_cast<size_t>(runnerItem::adv_3b), call(&RunnerControlUI::OnAdvance3B));
    // The ret values follow the adv ones, so ret_1b (4) is subtracted to get an index: ret_3b
    // gives 6 - 4 = 2.
    const auto ret = [](runnerItem item) { return static_cast<size_t>(item) - static_cast<size_t>(runnerItem::ret_1b); };
    Bind(item_return, ret(runnerItem::ret_1b), call(&RunnerControlUI::OnReturn1B));
    Bind(item_return, ret(runnerItem::ret_2b), call(&RunnerControlUI::OnReturn2B));
    Bind(item_return, ret(runnerItem::ret_3b), call(&RunnerControlUI::OnReturn3B));
    if (item_advanceAll) item_advanceAll->onClick = call(&RunnerControlUI::OnAdvanceAll);
    if (item_returnAll) item_returnAll->onClick = call(&RunnerControlUI::OnReturnAll);
}
