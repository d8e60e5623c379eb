/*
 * Runs the gauge as a tween that Update steps by hand. Entering Ready2Hit empties the slider and
 * refreshes the fatigue bar and the pitch's texts. OnStart plays the tween, each step reaches the
 * slider through OnPlaying, and a full gauge raises onPitch through OnFinish. The value reached
 * stays in fTargetValue, from which fGaugeRate is worked out, while fRate comes from the fatigue
 * share stored by the last Apply.
 */
#include "gameplay/pitching/PitchGaugeUI.h"

#include "app/Log.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "match/game/Instance.h"
#include "match/game/MatchUtility.h"
#include "match/live/GameInfo.h"
#include "match/team/Player.h"
#include "match/team/Team.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/AddPitcherTBL.h"
#include "tables/BallDataTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/RankupDefineTBL.h"
#include "ui/UIUtil.h"

using Match::GameStateType;

namespace {

constexpr const char* kTag = "[INGAME]";

// Null when there is no defending team or it has no pitcher, so callers test the result before
// using it.
Match::Player* DefendingPitcher() {
    Match::Team* team = Match::Instance::defenseTeam();
    return team ? team->pitcher().get() : nullptr;
}

} // namespace

void PitchGaugeUI::SetActive(GameStateType state) {
    SetActive(state == GameStateType::Ready2Hit || state == GameStateType::ThrowWait ||
              state == GameStateType::ThrowStart);
}

void PitchGaugeUI::OnEnter(GameStateType state) {
    SetActive(state);
    // The slider is emptied only on entering Ready2Hit, so the fill reached at release stays
    // visible through ThrowWait and ThrowStart.
    if (state != GameStateType::Ready2Hit || !UIBase::isActive()) return;
    if (slider) slider->SetValue(0);
    Apply();
}

// Reads pitchType_, whose setter only stores the value, so a change of pitch shows only once this
// runs again.
void PitchGaugeUI::Apply() {
    SetErrorGauge();
    SetVelocity();
    SetPitchInfo();
}

void PitchGaugeUI::SetErrorGauge() {
    if (!img_Error) return;
    Match::Player* pitcher = DefendingPitcher();
    const float used = pitcher ? pitcher->useStaminaTotal : 0.0f;
    const float max = DefaultPitcherTBL::GetData(DefaultPitcherData::Stamina_MAX_Value);
    // With 30 used of 120 the share is 0.25: a bar 400 wide gets an error image 100 wide, and
    // fRate returns 0.75.
    fReduceRate = max > 0 ? used / max : 0.0f;
    // Stays zero without a slider rectangle, which gives the error image no size.
    engine::Vector2 bar(0, 0);
    if (slider)
        if (auto rect = engine::Ref<engine::RectTransform>::Cast(slider->transform())) bar = rect->Size();
    img_Error->rectTransform()->SetSizeDelta(engine::Vector2(fReduceRate * bar.x, bar.y));
    Vark::Log::Output(kTag, "UseStaminaTotal : {0}", used);
}

// The mental stat picks an offset between the table's two limits, which is added to the normal
// time. Without a pitcher or his base data the normal time is used alone, so the gauge still runs.
float PitchGaugeUI::GetGaugeSpeedByStat() const {
    const float base = DefaultPitcherTBL::GetData(DefaultPitcherData::Pitching_Gauge_Normal_Speed);
    Match::Player* pitcher = DefendingPitcher();
    if (!pitcher || !pitcher->playerBase) {
        engine::Log::Error("[PitchGaugeUI][GetGaugeSpeedByStat()] pitcher is Null");
        return base;
    }
    const float mental = static_cast<float>(pitcher->playerBase->GetStat(PlayerStat::P_Mental));
    return base + Match::MatchUtility::LerpByStat(
                      AddPitcherTBL::GetData(AddPitcherData::Add_Mental_Stat_Control_Gauge_Speed_Min),
                      AddPitcherTBL::GetData(AddPitcherData::Add_Mental_Stat_Control_Gauge_Speed_Max), mental);
}

void PitchGaugeUI::OnStart() {
    if (!tweenValue) return;
    // OnPlaying moves the slider only while this is set, so it is raised before Play.
    bActiveGauge = true;
    fTargetValue = fStartValue;
    // Stepped here, on real time, so that a paused match holds the gauge.
    tweenValue->SetEnabled(false);
    engine::Ref<PitchGaugeUI> self(this);
    tweenValue->onPlaying = [self](float v) {
        if (self) self->OnPlaying(v);
    };
    tweenValue->onFinish = [self](float v) {
        if (self) self->OnFinish(v);
    };
    tweenValue->Play(fStartValue, fEndValue, GetGaugeSpeedByStat());
}

void PitchGaugeUI::OnStop() {
    if (tweenValue) tweenValue->Stop();
    // fTargetValue is left as it is, so fGaugeRate still gives the point of release: 750 of 1000
    // reads as 0.75.
    bActiveGauge = false;
    Vark::Log::Output(kTag, "ReduceRate : {0}, GaugeRate : {1}, Rate : {2}", fReduceRate, fGaugeRate(), fRate());
}

void PitchGaugeUI::OnPlaying(float value) {
    fTargetValue = value;
    if (bActiveGauge && slider && fEndValue > 0) slider->SetValue(value / fEndValue);
}

void PitchGaugeUI::OnFinish(float value) {
    // Stored before onPitch is raised, so a handler that reads fGaugeRate gets the final value.
    fTargetValue = value;
    if (onPitch) onPitch();
}

// Either the match's pause flag or a stopped time scale counts. Without game info the time scale
// alone decides.
bool PitchGaugeUI::isPaused() {
    Match::GameInfo* info = Match::Instance::gameInfo();
    return (info && info->pause) || engine::Time::TimeScale() <= 0;
}

void PitchGaugeUI::Update() {
    if (!tweenValue || !tweenValue->isPlaying || isPaused()) return;
    // Unscaled time goes on during a pause, which is why isPaused is tested first. A time scale of
    // 0.5 does not slow the gauge.
    tweenValue->Step(engine::Time::UnscaledDeltaTime());
}

void PitchGaugeUI::SetPitchInfo() {
    Match::Player* pitcher = DefendingPitcher();
    const int pitchTID = pitcher && pitcher->playerAttribute ? pitcher->playerAttribute->GetPitchTID(pitchType_) : 0;
    if (text_PitchInfo)
        UIUtil::SetText(text_PitchInfo, 8001002, Manage::Utility::GetPitchTypeString(pitchTID),
                        Manage::Utility::GetPitchTypeEngString(pitchTID));
    const PlayerPitchStat* pitch =
        pitcher && pitcher->playerAttribute ? pitcher->playerAttribute->GetPitch(pitchType_) : nullptr;
    // A missing or invalid pitch counts as average 40, so the grade text and its colour still come
    // from the same number.
    const int avg = pitch && pitch->isValid() ? pitch->average() : 40;
    std::string grade;
    Match::MatchUtility::GetPitchGrade(avg, grade);
    if (text_Grade) UIUtil::SetText(text_Grade, grade);
    if (img_Grade) UIUtil::SetColor(engine::Ref<engine::Graphic>(img_Grade), Manage::Utility::GetPitchGradeColorID(avg));
}

void PitchGaugeUI::SetVelocity() {
    // Hidden first and shown again only after every lookup has succeeded, so a failed one leaves
    // no speed from an earlier pitch on screen.
    if (go_Velocity) go_Velocity->SetActive(false);
    Match::Player* pitcher = DefendingPitcher();
    if (!pitcher || !pitcher->playerAttribute) return;
    const int pitchTID = pitcher->playerAttribute->GetPitchTID(pitchType_);
    const PlayerPitchStat* pitch = pitcher->playerAttribute->GetPitch(pitchType_);
    if (!pitch || !pitch->isValid()) return;
    const BallData* ball = BallDataTBL::GetBallData(pitchTID, true);
    if (!ball) return;
    // The shown slot's pitch for both the ball data and the ball stat: GameInfo's pitch id is the
    // pitch last thrown, which may be another pitch.
    const PlayerPitchStat* ballStat = PlayerBallStatTBL::GetBallStat(pitcher->cardTID(), pitchTID);
    if (!ballStat) return;
    float stat = static_cast<float>(ballStat->velocityMax());
    // The rank-up bonus raises the stat before the interpolation, so it moves the speed within the
    // ball's range and is not added as km/h.
    if (pitcher->playerBase) stat += RankupDefineTBL::GetUpPitchSpeedStatValue(*pitcher->playerBase);
    // The ball data holds km/h; a thousandth of it would show as no number at all.
    const float speed = Match::MatchUtility::LerpByStat(ball->minSpeed, ball->maxSpeed, stat);
    if (go_Velocity) go_Velocity->SetActive(true);
    if (text_Velocity) UIUtil::SetText(text_Velocity, 8001001, engine::ToString(speed, "#"));
}
