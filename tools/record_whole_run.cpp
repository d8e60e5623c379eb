// Writes the shipped input script (resources/Input/WholeRun.input): runs orv3 on its defaults as
// the program runs them, its own backend on a fresh folder, with a player that reads the UI tree
// after every frame and taps what the road needs, each tap written as a script line with its
// time. The script played back on the same seed repeats the run frame for frame.
//
//   record_whole_run OUT [--seed N] [--log FILE]
#include "program/Options.h"
#include "program/Program.h"

#include "engine/core/Engine.h"
#include "engine/core/Parse.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/net/Crypto.h"
#include "engine/testing/UiProbe.h"
#include "engine/ui/RectUtil.h"
#include "engine/ui/Text.h"
#include "server/backend/EmbeddedBackend.h"
#include "testing/MatchTestPlayer.h"
#include "testing/RoadPlayer.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string ActiveScene() { return engine::Scenes::ActiveScene().Name(); }

// An empty reference when nothing at the path is shown, which the road's tests read as "not yet";
// the same question is simply asked again later.
engine::Ref<engine::Object> Shown(const std::string& path) { return engine::UiProbe::FindShown(path); }

// The shown element named `name` under `under` whose text is `text`, left of `right` on the screen.
engine::Ref<engine::Object> ShownText(const std::string& under, const std::string& name, const std::string& text,
                                      float right = 1e9f) {
    // The search starts at a shown ancestor, so a list that is still hidden or not yet built gives
    // an empty reference here, not a match inside it.
    engine::Ref<engine::Object> root = Shown(under);
    if (!root) return {};
    for (const engine::Ref<engine::Text>& label : root->GetComponentsInChildren<engine::Text>()) {
        engine::Ref<engine::Object> at = label->gameObject();
        engine::Rect rect;
        // The cheap tests come first, and ScreenRect must succeed before rect is read, as an
        // element without a screen rectangle leaves nothing to compare. The limit is strict and
        // applies to the centre: with right = 1380 a label centred at 1379 is taken, one centred
        // at 1380 or 1450 is passed over. The first label that fits wins, so duplicates further on
        // are ignored.
        if (at->Name() == name && label->text == text && engine::RectUtil::ScreenRect(at, rect) && rect.Center().x < right &&
            at->ActiveInHierarchy())
            return at;
    }
    return {};
}

// The buy button of the shop's goods of that name.
engine::Ref<engine::Object> GoodsBuy(const std::string& name) {
    engine::Ref<engine::Object> label = ShownText("ShopListUI", "txtName", name, 1400);
    // The name label sits two levels below the object that also holds the buy button, so the walk
    // goes up twice. Each level is checked, and a missing one ends in an empty reference instead
    // of a call on nothing.
    engine::Ref<engine::Object> info = label && label->Parent() ? label->Parent()->Parent() : nullptr;
    engine::Ref<engine::Object> buy = info ? info->FindChild("btn_ShopBuy") : nullptr;
    // A button that exists but is inactive counts as absent, so the road waits for it and does not
    // tap it.
    return buy && buy->ActiveInHierarchy() ? buy : nullptr;
}

using testing_support::RoadStep;

// The road's player that writes each of its taps as a script line with its time.
class Recorder : public testing_support::RoadPlayer {
public:
    // The steps arrive by value and are moved one by one into the base player, in list order,
    // which is the order of the road.
    explicit Recorder(std::vector<RoadStep> steps) : RoadPlayer("record") {
        for (RoadStep& step : steps) Add(std::move(step));
    }

    // Writes the line before handing the tap to the base player, so the time noted is the moment
    // of the tap, ahead of whatever the tap sets off. Taps made by the match's player do not come
    // through here; PlayMatch copies those.
    void TapAt(engine::Vector2 at) override {
        AddLine(engine::TimeControl::UnscaledTimeDouble(), at);
        RoadPlayer::TapAt(at);
    }
    // Whole milliseconds, rounded down: the line is due in the frame after the one it was made in.
    void AddLine(double time, engine::Vector2 at) {
        char line[96];
        // For a tap at 12.3456 s on (800, 360), floor(12345.6) / 1000 gives 12.345 and the line
        // "12.345 tap 800 360". Formatting with %.3f alone would round up to 12.346, a time after
        // the tap. %g writes up to six significant digits of a coordinate.
        std::snprintf(line, sizeof line, "%.3f tap %g %g\n", std::floor(time * 1000.0) / 1000.0,
                      static_cast<double>(at.x), static_cast<double>(at.y));
        script_ += line;
    }

    // The match scene played by touch until the match has ended and the scene has routed to
    // `modeScene`: true then, its touches written.
    bool PlayMatch(const std::string& modeScene) {
        // The match's player is made on the first call that finds the match scene with its UI, and
        // kept across calls. Until then the answer is false and nothing has been touched.
        if (!match_) {
            engine::Ref<GamePlayScene> scene = scene_play::RunningScene();
            if (!scene || !scene->sceneUI()) return false;
            match_ = std::make_unique<scene_play::MatchTestPlayer>(scene->sceneUI());
            match_->screens = true;
            match_->breaks = false;
            // A touch later than the tests' player: the batters put more balls in play.
            match_->swingRing = 0.86f;
            // Cleared for each new match: the road plays two, and a flag left true by the first
            // could end the second before its manager exists.
            matchSeen_ = false;
        }
        // The manager is null both before a match is set up and after it is gone. Remembering that
        // it was once there tells the two apart.
        matchSeen_ |= Match::Instance::gameMgr != nullptr;
        // A vanished manager is not enough: the scene must also have changed to modeScene, or the
        // next step would start while the match scene is still being left.
        if (matchSeen_ && !Match::Instance::gameMgr && ActiveScene() == modeScene) {
            // The match's touches are added in one go at its end, before later steps tap, so the
            // script stays in time order. Each is rewritten by AddLine with its time and position
            // alone; anything after the position is dropped, and a line that does not parse, such
            // as the empty one after the last newline, is skipped.
            for (const std::string& line : engine::Split(match_->Script(), '\n')) {
                double time = 0;
                float x = 0, y = 0;
                if (std::sscanf(line.c_str(), "%lf tap %f %f", &time, &x, &y) != 3) continue;
                AddLine(time, {x, y});
            }
            std::fprintf(stderr, "record: the match: %d readies, %d swings, %d pitches\n", match_->readies,
                         match_->swings, match_->pitchStarts);
            // Dropping the player makes the next match build a fresh one on its own scene's UI.
            match_.reset();
            return true;
        }
        // While the scene loads or is being left there is no manager, and the player is not asked
        // to act.
        if (Match::Instance::gameMgr) match_->Act();
        return false;
    }

    // Holds a match's touches only once PlayMatch has returned true for it; those of a match still
    // running are not in it yet.
    const std::string& Script() const { return script_; }

protected:
    void Acted(const RoadStep& step) override {
        std::fprintf(stderr, "record: %s at %.3f s\n", step.what.c_str(), engine::TimeControl::UnscaledTimeDouble());
    }

private:
    std::string script_;
    // Set from the first PlayMatch call that finds the scene's UI until that match has ended, null
    // otherwise.
    std::unique_ptr<scene_play::MatchTestPlayer> match_;
    bool matchSeen_ = false;
};

} // namespace

// Builds the road, runs the program with the backend and the road attached as its companion, and
// writes OUT if the road was finished. Returns 2 for wrong arguments, the program's own status
// when that is not 0, and 1 for an unfinished road or a file that cannot be opened.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    ProgramOptions options;
    std::string logPath;
    // OUT plus pairs of option and value makes an odd count: "OUT --seed 5" is three words and
    // passes, "OUT --seed" is two and is refused.
    bool usable = !args.empty() && args.size() % 2 == 1;
    for (size_t i = 1; usable && i + 1 < args.size(); i += 2) {
        int64_t seed = 0;
        // A negative seed is refused before the cast, which would turn it into a huge unsigned
        // number. A seed that does not parse falls through to the last branch and stops the loop.
        if (args[i] == "--seed" && engine::TryParseInt64(args[i + 1], seed) && seed >= 0)
            options.seed = static_cast<unsigned long long>(seed);
        else if (args[i] == "--log")
            logPath = args[i + 1];
        else
            usable = false;
    }
    if (!usable) {
        std::fprintf(stderr, "usage: record_whole_run OUT [--seed N] [--log FILE]\n");
        return 2;
    }
    const std::string out = args[0];
    // The process id in the name keeps recorders running side by side in separate folders; the
    // removal that follows clears what an earlier process with the same id may have left.
    const std::string data = (std::filesystem::temp_directory_path() / ("orv3-record-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(data);
    options.dataDir = data;
    // 60 * 3600 = 216,000 frames. If the run returns with the road unfinished, the Done() check
    // below refuses to write a script.
    options.frames = 60LL * 3600;

    // The steps need the recorder and the recorder is built from the steps, so the lambdas hold
    // this pointer by reference. It is null while the list is made and must be set before the
    // first step runs.
    Recorder* player = nullptr;
    // The path is copied into the returned lambda, because the argument is gone by the time the
    // step runs.
    auto tap = [&player](const std::string& path) { return [&player, path] { return player->Tap(path); }; };
    auto scene = [](const std::string& name) { return [name] { return ActiveScene() == name; }; };
    auto shown = [](const std::string& path) { return [path] { return static_cast<bool>(Shown(path)); }; };
    // Each entry has a name for the progress lines, a test that the screen is ready and an action
    // that tells whether it is done; the numbers replace the step's default limits. Entries whose
    // action just returns true tap nothing and wait for a scene. Elements found by text are looked
    // up in the test and again in the action, so no reference is kept between them. The order
    // matters: the swap button, for example, follows the choice of both batters.
    std::vector<RoadStep> steps = {
        {"the touch prompt", shown("LoginSceneUI/loginCompleteUI/button_Touch"), tap("LoginSceneUI/loginCompleteUI/button_Touch"), 30},
        {"the welcome page", shown("TeamCreateSceneUI/WelcomeUI/btn_NextStep"), tap("TeamCreateSceneUI/WelcomeUI/btn_NextStep")},
        {"the club", shown("TeamCreateSceneUI/TeamSelectUI/btn_NextStep"), tap("TeamCreateSceneUI/TeamSelectUI/btn_NextStep")},
        {"the confirm", shown("TeamCreateSceneUI/SelectConfirmUI/btn_Confirm"), tap("TeamCreateSceneUI/SelectConfirmUI/btn_Confirm")},
        {"the main menu", scene("MainMenuScene"), [] { return true; }, 60},
        {"the quick menu", shown("MainTopUI(Clone)/Bar/btn_QuickMenu"), tap("MainTopUI(Clone)/Bar/btn_QuickMenu"), 60},
        {"the team entry", shown("QuickMenuPageUI/btn_TeamManage"), tap("QuickMenuPageUI/btn_TeamManage")},
        {"the team scene", scene("TeamManageScene"), [] { return true; }, 60},
        {"the batter tab", shown("TeamRosterManageTopUI/btn_BatterTab"), tap("TeamRosterManageTopUI/btn_BatterTab")},
        // The designated hitter, then the fourth bench batter among his swap candidates.
        {"the designated hitter", [] { return static_cast<bool>(ShownText("PlayerSelectListUI/scrollview_Lineup", "txtLineupPosition", "DH", 1380)); },
         [&player] { return player->TapOn(ShownText("PlayerSelectListUI/scrollview_Lineup", "txtLineupPosition", "DH", 1380)); }},
        {"the bench batter", [] { return static_cast<bool>(ShownText("PlayerSelectListUI/scrollview_Inven", "txtLineupPosition", "SUB4", 1380)); },
         [&player] { return player->TapOn(ShownText("PlayerSelectListUI/scrollview_Inven", "txtLineupPosition", "SUB4", 1380)); }},
        {"the swap", shown("uiInvenPlayerDetail/go_MainPage/Growth/go_Swap/btn_Swap"), tap("uiInvenPlayerDetail/go_MainPage/Growth/go_Swap/btn_Swap")},
        {"the batting order", shown("TeamRosterBaseInfoUI/btn_BattingOrder"), tap("TeamRosterBaseInfoUI/btn_BattingOrder"), 60},
        {"the leadoff down", shown("TeamBattingOrderItemUI(Clone)/go_BtnDown"), tap("TeamBattingOrderItemUI(Clone)/go_BtnDown"), 30},
        {"the order's ok", shown("TeamBattingOrderBoxUI(Clone)/Content/btn_Ok"), tap("TeamBattingOrderBoxUI(Clone)/Content/btn_Ok")},
        {"the order's result", shown("TeamBattingOrderResultBoxUI(Clone)/Content/btn_Ok"), tap("TeamBattingOrderResultBoxUI(Clone)/Content/btn_Ok"), 60},
        {"home", shown("MainTopUI(Clone)/Bar/button_home"), tap("MainTopUI(Clone)/Bar/button_home")},
        {"the basic mode", [] { return ActiveScene() == "MainMenuScene" && Shown("BaseModePlayUI/btn_BaseMode"); }, tap("BaseModePlayUI/btn_BaseMode"), 60},
        {"the ready page's start", shown("MatchReadyUI/btn_GameStart"), tap("MatchReadyUI/btn_GameStart"), 60},
        {"the basic match", [] { return true; }, [&player] { return player->PlayMatch("BasicModeScene"); }, 1, 60 * 3600 * 4},
        {"the result's next", shown("GameResultUI/btn_Next"), tap("GameResultUI/btn_Next"), 90},
        {"the reward's exit", shown("GameRewardUI/btn_Exit"), tap("GameRewardUI/btn_Exit"), 90},
        {"the quick menu again", [] { return ActiveScene() == "MainMenuScene" && Shown("MainTopUI(Clone)/Bar/btn_QuickMenu"); },
         tap("MainTopUI(Clone)/Bar/btn_QuickMenu"), 60},
        {"the shop entry", shown("QuickMenuPageUI/btn_Shop"), tap("QuickMenuPageUI/btn_Shop")},
        {"the shop", scene("ShopScene"), [] { return true; }, 60},
        {"the gold draft's buy", [] { return static_cast<bool>(GoodsBuy("Normal Player Pack")); },
         [&player] { return player->TapOn(GoodsBuy("Normal Player Pack")); }, 30},
        {"one for 5,000 gold", shown("ShopPurchaseBoxUI(Clone)/Content/uiBuyOption0/btn_Buy"), tap("ShopPurchaseBoxUI(Clone)/Content/uiBuyOption0/btn_Buy"), 30},
        {"the pack's open", shown("go_OpenShopItem/btn_ItemOpen"), tap("go_OpenShopItem/btn_ItemOpen"), 60},
        {"the card shown", shown("btn_ShowNextItem"), tap("btn_ShowNextItem"), 60},
        {"home again", [] { return ActiveScene() == "ShopScene" && !Shown("ShopOpenEffectBoxUI(Clone)"); },
         tap("MainTopUI(Clone)/Bar/button_home"), 60},
        {"the ranking battle", [] { return ActiveScene() == "MainMenuScene" && Shown("MainPageUI/MainMenuModeBtnUI"); },
         tap("MainPageUI/MainMenuModeBtnUI"), 60},
        {"the lobby", scene("RankingBattleScene"), [] { return true; }, 60},
        {"the lobby's play", shown("RankingBattleSceneUI/MainUI/button_Play"), tap("RankingBattleSceneUI/MainUI/button_Play"), 30},
        {"the ranking ready page's start", shown("MatchReadyUI/button_GameStart"), tap("MatchReadyUI/button_GameStart"), 60},
        {"the ranking match", [] { return true; }, [&player] { return player->PlayMatch("RankingBattleScene"); }, 1, 60 * 3600 * 4},
        {"the ranking result's reward", shown("GameResultUI/button_Reward"), tap("GameResultUI/button_Reward"), 90},
        {"to the lobby", shown("RankingBattleSceneUI/GameRewardUI/button_Lobby"), tap("RankingBattleSceneUI/GameRewardUI/button_Lobby"), 90},
        // The last touch, on the lobby's information panel (nothing there takes it): the run ends
        // with the lobby shown.
        {"the lobby again", shown("RankingBattleInfoUI/text_EndTime"), tap("RankingBattleInfoUI/text_EndTime"), 60},
    };
    Recorder road(std::move(steps));
    // From here the lambdas in the steps have a recorder to call; road lives in main, so it
    // outlasts the run.
    player = &road;

    SetDefaultResourceRoot(ORV3_SOURCE_DIR);
    engine::net::Crypto::SetDeterministic(false);
    Server::EmbeddedBackend backend;
    ProgramCompanion companion;
    // The backend keeps its data in a subfolder of the run's folder and takes the same seed as the
    // program, so one number sets both. On failure the reason goes back through why.
    companion.start = [&](const std::string& dataDir, std::string& why) {
        return backend.Start(dataDir + "/server", options.seed, why);
    };
    // The backend takes its turn first and the road looks at the screen after it, in the same
    // order each time.
    companion.step = [&] {
        backend.Step();
        road.Frame();
    };
    companion.stop = [&] { backend.Stop(); };
    std::ofstream logFile;
    if (!logPath.empty()) logFile.open(logPath);
    ProgramStop stop;
    std::string error;
    const int status = RunProgram(options, logPath.empty() ? nullptr : &logFile, error, &stop, &companion);
    // Done ahead of the status checks, so the folder is removed after a failed run too.
    std::filesystem::remove_all(data);
    if (status != 0) {
        std::fprintf(stderr, "record: %s\n", error.c_str());
        return status;
    }
    // OUT has not been opened yet, so a road that stops halfway leaves an earlier script as it
    // was.
    if (!road.Done()) {
        std::fprintf(stderr, "record: the road did not end (%s)\n", stop.ToString().c_str());
        return 1;
    }
    std::ofstream file(out, std::ios::trunc);
    // The seed goes into the header because the taps fit the run of that seed; played on another,
    // the same times and places may meet a different screen.
    file << "# The shipped road of orv3 on its defaults (seed " << options.seed
         << "), written by tools/record_whole_run.cpp: taps in\n# the pixels of the game's 1600x720 screen.\n"
         << road.Script();
    std::fprintf(stderr, "record: %s\n", stop.ToString().c_str());
    return file ? 0 : 1;
}
