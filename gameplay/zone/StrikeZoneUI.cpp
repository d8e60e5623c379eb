/*
 * Fits the strike zone image to the camera's view and lays out marks for the latest pitches.
 * Refresh does the whole job: it resizes the zone, moves the panel and then fills the marks that
 * Init cloned from a template. OnEnter picks visibility per state and refreshes where the zone or
 * marks are needed; during Ready2Hit, OnUpdate repeats the refresh on every call so that both keep
 * up with the camera. A watched match goes through the same steps but stays hidden.
 */
#include "gameplay/zone/StrikeZoneUI.h"

#include "engine/core/Template.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "ui/UIUtil.h"

#include <algorithm>

namespace {

using State = Match::GameStateType;
using Info = Match::Instance::MatchInfo;

// Without valid match info the match counts as not watched.
bool IsViewGame() { return Info::isValid() && Info::isViewGame(); }

} // namespace

std::string StrikeZoneUI::MarkSpriteName(Match::HitResult result) {
    switch (result) {
    case Match::HitResult::Strike:
    case Match::HitResult::StrikeOut:
        return "ID_ICON_STRIKE";
    case Match::HitResult::Ball:
    case Match::HitResult::HitByPitch:
    case Match::HitResult::Balls:
        return "ID_ICON_BALL";
    default:
        return "ID_ICON_HIT";
    }
}

void StrikeZoneUI::Init() {
    UIBase::Init();
    // Marks that already exist stop a second Init from cloning another set.
    if (!img_PitchResult || !img_ball.empty()) return;
    engine::Ref<engine::Object> source = img_PitchResult->gameObject();
    engine::Ref<engine::Object> parent = source->transform()->parent() ? source->transform()->parent()->gameObject()
                                                                       : engine::Ref<engine::Object>();
    for (int i = 0; i < kMarkCount; ++i) {
        engine::Ref<engine::Object> copy = engine::Instantiate(source, parent);
        // A failed copy is skipped, so img_ball can hold fewer than kMarkCount entries; later
        // loops go by its real size.
        if (!copy) continue;
        copy->SetName("PitchResult_" + std::to_string(i));
        img_ball.push_back(copy->GetComponent<engine::Image>());
    }
    source->SetActive(false);
}

void StrikeZoneUI::Refresh() {
    engine::Rect rect = Match::GameUtil::GetStrikeZoneSize();
    Resize(rect);
    Reposition(engine::Vector2(rect.x, rect.y));
    Refresh_Log(false);
}

void StrikeZoneUI::Resize(const engine::Rect& rect) {
    if (!img_StrikeZone) return;
    engine::Ref<engine::RectTransform> zone = img_StrikeZone->rectTransform();
    engine::Vector2 size = zone->Size();
    // Scale is wanted size over unscaled size: a 200 wide rect on a 100 wide image gives 2. A zero
    // size falls back to 1 and avoids the division.
    float sx = size.x > 0 ? rect.width / size.x : 1.0f;
    float sy = size.y > 0 ? rect.height / size.y : 1.0f;
    zone->SetLocalScale(engine::Vector3(sx, sy, 1));
    for (const engine::Ref<engine::Image>& mark : img_ball)
        if (mark) mark->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
}

void StrikeZoneUI::Reposition(engine::Vector2 position) {
    if (!img_StrikeZone) return;
    // The panel's own transform moves, not just the image.
    transform()->SetPosition(engine::Vector3(position.x, position.y, 0));
}

void StrikeZoneUI::Refresh_Log(bool) {
    // ThrowWait switches the marks' parent off, so it has to come back on before any mark can be
    // seen.
    if (img_PitchResult) {
        if (engine::Ref<engine::Transform> parent = img_PitchResult->transform()->parent())
            parent->gameObject()->SetActive(true);
        if (!img_ball.empty() && img_ball.front()) {
            static const std::vector<Match::PitchingData> kNone;
            const std::vector<Match::PitchingData>& records = Info::isValid() ? Info::listPitching() : kNone;
            const int count = static_cast<int>(records.size());
            const int shown = std::min(kMarkCount, count);
            // With 14 records, first is 4, so mark 0 shows the fifth pitch and mark 9 the
            // fourteenth.
            const int first = count > kMarkCount ? count - kMarkCount : 0;
            for (int i = 0; i < static_cast<int>(img_ball.size()); ++i) {
                const engine::Ref<engine::Image>& mark = img_ball[static_cast<size_t>(i)];
                if (!mark) continue;
                if (i >= shown) {
                    mark->gameObject()->SetActive(false);
                    continue;
                }
                const Match::PitchingData& record = records[static_cast<size_t>(first + i)];
                mark->gameObject()->SetActive(true);
                engine::Vector2 screen =
                    Match::GameUtil::GameWorldToScreen(engine::Vector3(record.pitchPos.x, record.pitchPos.y, 0));
                mark->transform()->SetPosition(engine::Vector3(screen.x, screen.y, 0));
                UIUtil::SetImage(mark, atlas, MarkSpriteName(record.result), false);
            }
        }
    }
    // Ready2Hit refreshes every frame: a held log would otherwise show for one frame only.
    if (pitchLog) pitchLog->SetActive(pitchLogHeld);
}

void StrikeZoneUI::ShowPitchLog(bool show) {
    pitchLogHeld = show;
    if (pitchLog) pitchLog->SetActive(show);
}

engine::Vector3 StrikeZoneUI::GetStrike2PitchPoint(engine::Vector3& imgScale) const {
    imgScale = engine::Vector3(0, 0, 1);
    if (!img_StrikeZone) return engine::Vector3();
    engine::Ref<engine::RectTransform> zone = img_StrikeZone->rectTransform();
    engine::Vector3 scale = zone->localScale();
    engine::Vector2 size = zone->Size();
    // Multiplying by the scale undoes Resize's division and gives back the rect's width and
    // height.
    imgScale = engine::Vector3(scale.x * size.x, scale.y * size.y, 1);
    return zone->position();
}

engine::Vector3 StrikeZoneUI::GetStrikeZoneScale() const {
    return img_StrikeZone ? img_StrikeZone->transform()->localScale() : engine::Vector3(1, 1, 1);
}

void StrikeZoneUI::SetActive(bool active, bool playAnimation) {
    if (anim_Active) {
        if (playAnimation) {
            // An animation already running is not started over.
            if (!anim_Active->IsPlaying()) {
                anim_Active->Rewind();
                anim_Active->Play();
            }
        } else if (!anim_Active->IsPlaying()) {
            anim_Active->Stop();
        }
    }
    UIBase::SetActive(active);
}

void StrikeZoneUI::OnEnter(Match::GameStateType state) {
    bool visible = false;
    switch (state) {
    case State::BatterAdmission:
        bEffect = true;
        break;
    case State::Ready2Hit: {
        // The flag is read and then cleared, so the animation plays once per BatterAdmission,
        // however often Ready2Hit is entered.
        const bool play = bEffect;
        bEffect = false;
        Refresh();
        SetActive(!IsViewGame(), play);
        return;
    }
    case State::ThrowRelease:
        bEffect = false;
        Refresh();
        visible = true;
        break;
    case State::ThrowWait:
        bEffect = false;
        if (img_PitchResult)
            if (engine::Ref<engine::Transform> parent = img_PitchResult->transform()->parent())
                parent->gameObject()->SetActive(false);
        break;
    case State::ThrowStart:
        Refresh();
        break;
    case State::ThrowEnd: {
        Match::HitResult result = Info::isValid() ? Info::hitResult() : Match::HitResult::None;
        visible = result == Match::HitResult::Ball || result == Match::HitResult::Strike;
        break;
    }
    case State::TurnEnd: {
        const bool pickOff = Info::isValid() && Info::holdBase() != Match::BaseType::None &&
                             Info::holdBase() != Match::BaseType::Max;
        // TurnEnd keeps the current visibility unless there is a steal or a held base. None and
        // Max both count as no held base.
        visible = (Info::isValid() && Info::isSteal()) || pickOff ? false : isActive();
        break;
    }
    default:
        break;
    }
    SetActive(visible && !IsViewGame(), false);
}

void StrikeZoneUI::OnUpdate(Match::GameStateType state) {
    if (state == State::Ready2Hit) Refresh();
}
