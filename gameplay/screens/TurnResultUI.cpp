/*
 * Turns the match's turn-result event into a banner that hides itself again. Init subscribes to
 * the event; OnTurnResult then sets the image, writes the texts and shows the banner only if
 * Set_Text had a line for the result and the match is not being simulated. The ball and strike
 * counts are read from the live match info at that moment, not from the event's arguments.
 */
#include "gameplay/screens/TurnResultUI.h"

#include "engine/core/Log.h"
#include "gameplay/screens/ScreenUtil.h"
#include "match/game/GameInterface.h"
#include "match/game/Instance.h"
#include "match/live/GameInfo.h"
#include "tables/ContentsColorTBL.h"
#include "ui/UIUtil.h"

#include <string>

namespace Vark::Orv3::GamePlay {

using Match::TurnResult;

void TurnResultUI::Init() {
    UICanvasGroup::Init();
    // Runs before the interface check, so the banner starts hidden even when there is nothing to
    // subscribe to.
    Hide();
    Match::GameInterface* gi = Match::Instance::gameInterface();
    if (!gi) return;
    engine::Ref<TurnResultUI> self(this);
    gi->AttachDelegate("OnTurnResult", Match::GameInterface::MakeDelegate([self](const Match::GameInterface::Args& args) {
                           if (self) self->OnTurnResult(args);
                       }));
}

void TurnResultUI::OnTurnResult(const std::vector<std::any>& args) {
    if (args.empty()) {
        engine::Log::Error("[ TURN RESULT ] NOT Parameter !! ");
        return;
    }
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the first
    // argument must hold exactly a TurnResult.
    const TurnResult* result = std::any_cast<TurnResult>(&args[0]);
    if (!result) {
        engine::Log::Error("[ TURN RESULT ] NOT Parameter !! ");
        return;
    }
    const bool simulating = screens::IsSimulating();
    Set_Image(*result);
    // Set_Text stands first in the condition, so the texts are written during a simulation too;
    // only the showing is held back.
    if (Set_Text(*result) && !simulating)
        Show();
    else
        Hide();
    engine::StartRoutine(engine::Ref<engine::Component>(this), Co_Deactive(kShowTime));
}

bool TurnResultUI::Set_Image(TurnResult result) {
    // Relies on the numeric order of the enum: values past NicePlay return before any image is
    // touched, so moving an enumerator changes which results are accepted.
    if (static_cast<int>(result) > static_cast<int>(TurnResult::NicePlay) || static_cast<int>(result) < 0) return false;
    // Results without a case below, such as Safe, the home runs and NicePlay, keep this blue
    // sprite and colour 20014.
    const char* sprite = "bg_result_blue";
    int colour = 20014;
    switch (result) {
    case TurnResult::Strike:
    case TurnResult::StrikeOut:
        sprite = "bg_result_strike";
        colour = 20012;
        break;
    case TurnResult::Out:
    case TurnResult::Foul:
    case TurnResult::HitByPitch:
        sprite = "bg_result_etc";
        colour = 20013;
        break;
    case TurnResult::Ball:
    case TurnResult::BaseOnBalls:
        sprite = "bg_result_ball";
        colour = 20011;
        break;
    default: break;
    }
    if (image_JudgResult) UIUtil::SetImage(image_JudgResult, UIUtil::GetAtlas(kAtlas), sprite, false);
    if (image_Situation) image_Situation->color = ContentsColorTBL::GetColor(colour);
    // Out and Safe write no count text, so zero alpha keeps an earlier call's line from appearing
    // under them.
    const bool count = result == TurnResult::Strike || result == TurnResult::StrikeOut || result == TurnResult::Ball ||
                       result == TurnResult::BaseOnBalls || result == TurnResult::HitByPitch;
    if (canvasGroup_Situation) canvasGroup_Situation->alpha = count ? 1.0f : 0.0f;
    return true;
}

bool TurnResultUI::Set_Text(TurnResult result) {
    Match::GameInfo* info = screens::LiveInfo();
    // Without live info the count reads as 0 and 0, which passes the range checks below.
    const int b = info ? info->ballCount : 0;
    const int s = info ? info->strikeCount : 0;
    const bool wildPitch = info && info->isWildPitch();
    // A full count of 3 balls and 2 strikes has its own text without numbers. Any other count
    // fills in balls first, then strikes: 1 ball and 2 strikes passes 1, 2.
    auto count = [&] {
        if (b == 3 && s == 2)
            UIUtil::SetText(text_Situation, 8000150);
        else
            UIUtil::SetText(text_Situation, 8000149, b, s);
    };
    switch (result) {
    case TurnResult::Strike:
        if (s < 0 || s > 3) return false;
        // The first strike has a text of its own; other counts put the number into a shared one.
        // Balls are handled the same way below.
        if (s == 1)
            UIUtil::SetText(text_JudgResult, 8000141);
        else
            UIUtil::SetText(text_JudgResult, 8000142, s);
        count();
        return true;
    case TurnResult::StrikeOut:
        if (s < 0 || s > 3) return false;
        // The number is fixed at 3 whatever strikeCount holds; the counter is only checked to lie
        // within 0 to 3. A walk does the same with a fixed 4.
        UIUtil::SetText(text_JudgResult, 8000142, std::string("3"));
        UIUtil::SetText(text_Situation, 8000147);
        return true;
    case TurnResult::Out: UIUtil::SetText(text_JudgResult, 8000153); return true;
    case TurnResult::Safe: UIUtil::SetText(text_JudgResult, 8000157); return true;
    case TurnResult::Foul:
        UIUtil::SetText(text_JudgResult, 8000152);
        UIUtil::SetText(text_Situation, 8000149, b, s);
        return true;
    case TurnResult::Ball:
        // Returning false on a wild pitch makes OnTurnResult hide the banner, so neither a ball
        // nor a walk is announced then.
        if (wildPitch || b < 0 || b > 4) return false;
        if (b == 1)
            UIUtil::SetText(text_JudgResult, 8000143);
        else
            UIUtil::SetText(text_JudgResult, 8000144, b);
        count();
        return true;
    case TurnResult::BaseOnBalls:
        if (wildPitch || b < 0 || b > 4) return false;
        UIUtil::SetText(text_JudgResult, 8000144, std::string("4"));
        UIUtil::SetText(text_Situation, 8000148);
        return true;
    case TurnResult::HitByPitch:
        UIUtil::SetText(text_JudgResult, 8000145);
        UIUtil::SetText(text_Situation, 8000148);
        return true;
    case TurnResult::GroundRuleDouble: UIUtil::SetText(text_JudgResult, 8000158); return true;
    case TurnResult::IntentionalWalk: UIUtil::SetText(text_JudgResult, 8000151); return true;
    // The four home-run kinds share one text, so the banner does not tell how many runs scored.
    case TurnResult::SoloHomerun:
    case TurnResult::TwoRunHomerun:
    case TurnResult::ThreeRunHomerun:
    case TurnResult::Grandslam: UIUtil::SetText(text_JudgResult, 8000030); return true;
    case TurnResult::NicePlay: UIUtil::SetText(text_JudgResult, 8000159); return true;
    // No line of its own: a banner would show the last result's.
    default: return false;
    }
}

// The delay is in seconds. The wait suspends only this routine, so OnTurnResult returns without
// blocking the match.
engine::Routine TurnResultUI::Co_Deactive(float delay) {
    co_await engine::Seconds(delay);
    Hide();
}

} // namespace Vark::Orv3::GamePlay
