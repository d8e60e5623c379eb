#pragma once
// The team carousel: a horizontal snapping list of teams (TeamSelectListUI) whose centred team is
// highlighted and reported, an info panel of that team's club (TeamSelectInfoUI), and a year
// list (TeamSelectYearUI). No scene flow opens it; a screen that uses it binds its handlers.
//
//   carousel->onSelectTeam = [](const TeamSelect::TeamBase* team) { ... };
//   carousel->Apply(&set, true);
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "scenes/TeamSelect.h"
#include "ui/UIBase.h"

#include <functional>
#include <string>
#include <vector>

class ObjectPool;

namespace Unit {
class UnitScrollRectUI;
class UnitStringUI;
class UnitTeamUI;
class UnitTweener;
} // namespace Unit

class TeamSelectItemUI : public engine::Cloneable<TeamSelectItemUI, UIBase> {
public:
    static constexpr const char* kDefaultTheme = "S_T_001";

    // The team and its page; the club's emblem on the club's colour.
    void Apply(const TeamSelect::TeamBase* team, int page);
    // The team's emblem name: its art row's, or the default.
    static std::string GetTheme(int teamTID);
    // The sorting order; the tween put (first call after Apply) or played toward the centre
    // look for distance 0, away otherwise; then the selection look.
    void Set(int distance, int sortingOrder);
    void SetSelected(bool selected);
    void OnClickItem();

    engine::Ref<engine::RectTransform> rtTweenTarget;
    engine::Ref<Unit::UnitTweener> unitTween;
    engine::Ref<engine::Image> imgTeamMarkBG;
    engine::Ref<engine::RawImage> imgTeamMark;
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<engine::Object>> selectedObjs;
    std::vector<engine::Ref<engine::Object>> noneSelectObjs;
    bool mInitTween = false;
    int index = 0;
    TeamSelect::TeamBase teamData;
    std::function<void(int)> onClickItem;
};

class TeamSelectInfoUI : public engine::Cloneable<TeamSelectInfoUI, UIBase> {
public:
    void Apply(const TeamSelect::TeamBase* team);
    void ApplyTeamUnit(int teamGroupTID);

    engine::Ref<Unit::UnitTeamUI> unitTeamUI;
    // Not written.
    engine::Ref<engine::Text> txtTeamDesc;
};

class TeamSelectListUI : public engine::Cloneable<TeamSelectListUI, UIBase> {
public:
    // The arrows: left above page 2, right below page 7.
    static constexpr int kLeftArrowAbove = 2;
    static constexpr int kRightArrowBelow = 7;

    void Init() override;
    // Built anew when the list is empty or the set changed, else moved to the start team.
    void Apply(TeamSelect::SetInfo* set, bool changed);
    void ApplyScroll(TeamSelect::SetInfo* set);
    void RefreshScroll(TeamSelect::SetInfo* set);
    // The page of the last team with the start team's id (0 without one); the middle page when
    // the start team is not valid.
    int StartPage(const TeamSelect::SetInfo& set) const;

    void OnPageChangeStart(int page);
    void OnPageChanged(int page);
    void OnPageChangeEnd(int page);
    void OnPageClikced(int page);

    engine::Ref<Unit::UnitScrollRectUI> unitScollRect;
    engine::Ref<engine::HorizontalScrollSnap> scrollSnap;
    engine::Ref<engine::Object> goLeftArrow;
    engine::Ref<engine::Object> goRightArrow;
    std::function<void()> onPageChangeStart;
    TeamSelect::dgOnTeamSelect onPageChanged;
    TeamSelect::dgOnTeamSelect onPageChangeEnd;
    // Not used.
    engine::Ref<ObjectPool> poolPagination;

private:
    int shownPage = -1;
    engine::Ref<TeamSelectItemUI> ItemOnPage(int page) const;
    void ConnectSnap(int startPage);
};

class TeamSelectYearUI : public engine::Cloneable<TeamSelectYearUI, UIBase> {
public:
    static constexpr int kYearCount = 10;
    static constexpr int kListMessageID = 900200;

    void Init() override;
    void OnClickList();

    engine::Ref<Unit::UnitScrollRectUI> unitScrollRect;
    bool isOpen = false;
};

class TeamSelectUI : public engine::Cloneable<TeamSelectUI, UIBase> {
public:
    void Init() override;
    void Clear() override {}
    void Apply(TeamSelect::SetInfo* set, bool changed);
    // The centred team: the info panel and the set's selected team follow, then onSelectTeam.
    void OnCentered(const TeamSelect::TeamBase* team);
    void OnClickClose();
    void OnCancelSound();

    int selectTeamTID() const { return setInfo ? setInfo->selectedTeam.teamTID : 0; }
    int selectGroupTID() const { return setInfo ? setInfo->selectedTeam.teamGroupTID : 0; }

    engine::Ref<TeamSelectInfoUI> infoUI;
    engine::Ref<Unit::UnitStringUI> stringUI;
    engine::Ref<TeamSelectListUI> listUI;
    // Held by the screen that applies it.
    TeamSelect::SetInfo* setInfo = nullptr;
    std::function<void()> onClose;
    TeamSelect::dgOnTeamSelect onSelectTeam;
};
