// Whole games driven through the recorder and the live state the way the match states call them,
// each from a script of plate-appearance outcomes, checked against the box-score rules.
#include "match/game/GameManager.h"
#include "match/records/GameResult.h"
#include "match/tests/RecordedGameFixture.h"
#include "tables/IngameCommonTBL.h"
#include "testing/RecordSums.h"

#include <array>
#include <map>
#include <sstream>

namespace {

using match_test::CountIn;
using match_test::Sum;

using Match::GameRecorder;
using Match::GameSituationType;
using Match::InningType;
using PlayerPtr = std::shared_ptr<Match::Player>;
using BType = BatterRecord::Type;
using PType = PitcherRecord::Type;

// Splits on whitespace, so repeated blanks give no empty tokens and an empty text gives an empty
// list, which PlayGame takes as no override.
std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// A pitching change at the start of a half inning, by the fielding side.
struct Change {
    int inning;
    InningType half;
};

// Outcomes of one half inning in place of the side's running pattern.
struct Override {
    int inning;
    InningType half;
    std::string outcomes;
};

// One scripted game. The rows are filled by position, so the order of the fields matters. A
// finishInning of 0 marks a game whose end is not fixed in advance; its half and runs are then not
// compared.
struct GameCase {
    const char* name;
    // Outcomes cycled through each side's plate appearances: K GO FO SF SAC S1 S2 S3 HR BB HBP
    // ROE GDP; SB and CS are steals by the lead runner, taken without using up the batter.
    std::string away;
    std::string home;
    std::vector<Override> overrides;
    std::vector<Change> changes;
    // Expected end: inning, half, runs; winner "away", "home" or "draw".
    int finishInning;
    InningType finishHalf;
    int awayRuns;
    int homeRuns;
};

// What the driver saw, per side, to compare with the records.
struct SideTally {
    std::map<int, int> plateAppearances; // by card id
    std::map<int, int> atBats;
    int outsMadeInField = 0;              // outs this side recorded while fielding
};

// Plays scripts against the live match and keeps its own tallies beside the recorder's, so the box
// score is checked against an independent count. Within bases, index 0 is first base, 1 second and
// 2 third; null means empty.
class ScriptedGameTest : public match_test::RecordedGameTest {
protected:
    // Tells the sides apart by pointer; a team that is not the away team is taken as home.
    SideTally& Tally(const Match::Team* team) { return team == gm.awayTeam.get() ? awayTally : homeTally; }


    // The batter takes first; only forced runners move.
    int Force(const PlayerPtr& batter) {
        int runs = 0;
        // Works from the farthest forced runner back, so nobody is overwritten. With first and
        // third taken, the runner on first goes to second and the one on third stays; with all
        // bases taken, the one on third scores and the result is 1.
        if (bases[0]) {
            if (bases[1]) {
                if (bases[2]) {
                    Score(bases[2]);
                    ++runs;
                }
                bases[2] = bases[1];
            }
            bases[1] = bases[0];
        }
        bases[0] = batter;
        return runs;
    }
    // Raises the live out count and the fielding side's tally together; the two must not drift
    // apart, because the tally is later compared with the pitchers' Outs.
    void Out(Match::Team* defense, int count = 1) {
        for (int i = 0; i < count; ++i) info().IncOutCount();
        Tally(defense).outsMadeInField += count;
    }

    // One plate appearance (or a steal); false when the token was a steal that used no batter.
    bool Play(const std::string& token, Match::Team* attack, Match::Team* defense) {
        // Both players are taken before the play, since the batting order moves on at the end of
        // it.
        const PlayerPtr batter = attack->curBatter();
        const PlayerPtr pitcher = defense->pitcher();
        // Steals leave before OnEnterAtBat and the tallies, so they count as no plate appearance
        // and the same batter stays up.
        if (token == "SB" || token == "CS") {
            Steal(token == "SB", defense);
            return false;
        }
        GameRecorder::OnEnterAtBat(batter, pitcher);
        SideTally& tally = Tally(attack);
        ++tally.plateAppearances[batter->cardTID()];
        std::string outcome = token;
        // Taken before the outcome adds its own outs; the three checks below depend on the
        // situation before the play.
        const bool lessThanTwo = info().outCount < 2;
        // An outcome the situation does not allow becomes a plain out, so a cycling script fits
        // any state of the bases. A GDP with two outs, for example, would otherwise make a fourth
        // out.
        if (outcome == "SF" && !(bases[2] && lessThanTwo)) outcome = "FO";
        if (outcome == "SAC" && !((bases[0] || bases[1] || bases[2]) && lessThanTwo)) outcome = "GO";
        if (outcome == "GDP" && !(bases[0] && lessThanTwo)) outcome = "GO";
        // Uses the outcome after those replacements: an SF turned into FO costs an at-bat, a real
        // SF does not. Reaching on an error also counts as an at-bat.
        const bool atBat = outcome != "BB" && outcome != "HBP" && outcome != "SF" && outcome != "SAC";
        if (atBat) ++tally.atBats[batter->cardTID()];

        int rbi = 0;
        Match::HitResult result = Match::HitResult::GroundBall;
        if (outcome == "K") {
            GameRecorder::OnStrikeOut(batter);
            GameRecorder::OnSituation(GameSituationType::SO, batter, 0);
            result = Match::HitResult::StrikeOut;
            Out(defense);
        } else if (outcome == "GO" || outcome == "FO") {
            GameRecorder::OnHitOut(batter);
            GameRecorder::OnSituation(outcome == "GO" ? GameSituationType::GO : GameSituationType::AO, batter, 0);
            result = outcome == "GO" ? Match::HitResult::GroundBall : Match::HitResult::FlyOut;
            Out(defense);
        } else if (outcome == "GDP") {
            GameRecorder::OnHitOut(batter);
            // The batter's out is recorded through the batter and the second one through the
            // pitcher, which makes the two outs added to the tally below.
            GameRecorder::OnRunnerOut(pitcher);
            GameRecorder::OnSituation(GameSituationType::GDP, batter, 0);
            // Only the runner on first is taken off; runners on second and third hold their bases.
            bases[0] = nullptr;
            Out(defense, 2);
        } else if (outcome == "SF") {
            GameRecorder::OnSacrificeHit(batter);
            Out(defense);
            // This out is at most the second, because SF requires fewer than two, so the half is
            // still open when the run scores.
            Score(bases[2]);
            bases[2] = nullptr;
            rbi = 1;
            GameRecorder::OnSituation(GameSituationType::SF, batter, rbi);
            result = Match::HitResult::SacrificeFly;
        } else if (outcome == "SAC") {
            GameRecorder::OnSacrificeHit(batter);
            Out(defense);
            if (bases[2]) {
                Score(bases[2]);
                ++rbi;
            }
            // Moves each remaining runner up one base and empties first. The runner on third has
            // scored above, so no one is lost by the shift.
            bases = {nullptr, bases[0], bases[1]};
            GameRecorder::OnSituation(GameSituationType::SAC, batter, rbi);
            result = Match::HitResult::SacrificeBunt;
        } else if (outcome == "S1" || outcome == "S2" || outcome == "S3" || outcome == "HR") {
            static const std::map<std::string, std::pair<int, GameSituationType>> kHits{
                {"S1", {1, GameSituationType::HIT}},
                {"S2", {2, GameSituationType::HIT_2B}},
                {"S3", {3, GameSituationType::HIT_3B}},
                {"HR", {4, GameSituationType::HR}}};
            // n is the number of bases the hit is worth; it selects the recorder call and is
            // passed on to Advance.
            const auto [n, type] = kHits.at(outcome);
            if (n == 1) GameRecorder::OnSingleHit(batter);
            if (n == 2) GameRecorder::OnDoubleHit(batter);
            if (n == 3) GameRecorder::OnTripleHit(batter);
            if (n == 4) GameRecorder::OnHomeRun(batter);
            // The runs that Advance returns are credited as runs batted in. A home run with empty
            // bases gives 1, the batter himself.
            rbi = Advance(batter, n);
            GameRecorder::OnSituation(type, batter, rbi);
            result = n == 4 ? Match::HitResult::Homerun : Match::HitResult::GroundBall;
        } else if (outcome == "BB" || outcome == "HBP") {
            if (outcome == "BB") GameRecorder::OnBaseOnBalls(batter);
            if (outcome == "HBP") GameRecorder::OnHitByPitchedBall(batter);
            // Runs are forced in only with all bases taken, so rbi is 1 in that case and 0
            // otherwise.
            rbi = Force(batter);
            GameRecorder::OnSituation(outcome == "BB" ? GameSituationType::BB : GameSituationType::HBP, batter, rbi);
            result = outcome == "BB" ? Match::HitResult::Balls : Match::HitResult::HitByPitch;
        } else if (outcome == "ROE") {
            // The error is charged to the shortstop, and he, not the batter, is the player in the
            // log entry.
            const PlayerPtr fielder = defense->GetDefender(PlayerPosition::SS);
            GameRecorder::OnError(fielder, 1);
            GameRecorder::OnSituation(GameSituationType::E, fielder, 1);
            GameRecorder::OnBaseByError(batter);
            // The result is dropped on purpose of the count: a run forced in by an error scores
            // but gives the batter no run batted in, so rbi stays 0.
            Force(batter);
        } else {
            ADD_FAILURE() << "unknown outcome " << token;
        }
        if (rbi > 0) GameRecorder::OnRunsBattedIn(batter, rbi);

        // The result has to be set before the turn is closed and is reset after it, so that it
        // does not carry over into the next plate appearance.
        info().SetHitResult(result);
        info().ProcessTurnEnd();
        info().ResetResult();
        gm.gameRecorder->ChangeScore();
        // Comes last, so everything above still belongs to the batter who was up.
        attack->IncBattingOrder();
        return true;
    }

    void Steal(bool success, Match::Team* defense) {
        // The lead runner is the one on second, else the one on first; a runner on third is not
        // considered. The index is therefore at most 1, and lead + 1 stays within the bases.
        int lead = bases[1] ? 1 : (bases[0] ? 0 : -1);
        // With no such runner, or with the next base taken, the token is used up without effect.
        // Runners on second and third, for example, both stay.
        if (lead < 0 || bases[lead + 1]) return;
        const PlayerPtr runner = bases[lead];
        GameRecorder::OnStolenBase(runner, success);
        bases[lead] = nullptr;
        if (success) {
            bases[lead + 1] = runner;
            GameRecorder::OnSituation(GameSituationType::SB, runner, 0);
        } else {
            // The pitcher is credited with this out as well, which keeps his Outs equal to the
            // defense's tally.
            GameRecorder::OnRunnerOut(defense->pitcher());
            GameRecorder::OnSituation(GameSituationType::CS, runner, 0);
            // This can be the third out. The half then ends with the batter still up, and since
            // the order has not moved he leads off his side's next half.
            Out(defense);
        }
        gm.gameRecorder->ChangeScore();
    }

    // The fielding side's next pitcher from the bullpen takes over.
    void ChangePitcher(Match::Team* defense) {
        // Held from before the change, because pitcher() names the new one afterwards.
        const PlayerPtr out = defense->pitcher();
        PlayerPtr in;
        // The search starts at slot 5 and stops at the first pitcher who is present, may still
        // come in and is not the one on the mound.
        for (int slot = 5; slot < Match::TeamInfo::pitcherCount && !in; ++slot) {
            const PlayerPtr candidate = defense->pitchers[static_cast<size_t>(slot)];
            if (candidate && candidate->isChangable() && candidate != out) in = candidate;
        }
        // A failed assertion leaves only this method, not the test; the parameterized test looks
        // at HasFatalFailure after PlayGame for that reason.
        ASSERT_TRUE(in && out);
        ASSERT_TRUE(defense->ChangePlayer(info().inning(), out->cardTID(), in->cardTID()));
        ASSERT_EQ(defense->pitcher(), in);
    }

    void PlayGame(const GameCase& game) {
        const std::vector<std::string> away = Tokens(game.away);
        const std::vector<std::string> home = Tokens(game.home);
        // The cursors live outside the loop, so each side's pattern goes on in its next half where
        // it stopped, instead of starting again.
        size_t awayCursor = 0;
        size_t homeCursor = 0;
        // Counts half innings. The longest row ends after 12 innings, or 24 halves, so 100 is
        // reached only if the end is not detected; the assertion after the loop then fails.
        for (int guard = 0; guard < 100 && !info().IsGameEnd(); ++guard) {
            const int inning = info().inning();
            const InningType half = info().inningType();
            const bool top = half == InningType::Top;
            Match::Team* attack = top ? gm.awayTeam.get() : gm.homeTeam.get();
            Match::Team* defense = top ? gm.homeTeam.get() : gm.awayTeam.get();
            // Changes come before the first batter of the half and concern the side in the field:
            // an entry for a Bottom half changes the away pitcher.
            for (const Change& change : game.changes) {
                if (change.inning == inning && change.half == half) ChangePitcher(defense);
            }
            std::vector<std::string> halfTokens;
            for (const Override& o : game.overrides) {
                // If two overrides name the same half, the later one replaces the earlier.
                if (o.inning == inning && o.half == half) halfTokens = Tokens(o.outcomes);
            }
            size_t halfCursor = 0;
            // The end of the game is checked after each play, so a walk-off stops the half at
            // once, before it has three outs.
            while (info().outCount < 3 && !info().IsGameEnd()) {
                std::string token;
                if (!halfTokens.empty()) {
                    // Wraps around when the list is shorter than the half. The side's own cursor
                    // does not move meanwhile, so its pattern resumes unchanged after the
                    // override.
                    token = halfTokens[halfCursor++ % halfTokens.size()];
                } else {
                    const auto& pattern = top ? away : home;
                    size_t& cursor = top ? awayCursor : homeCursor;
                    token = pattern[cursor++ % pattern.size()];
                }
                Play(token, attack, defense);
            }
            // Leaves before the reset below, so the final inning, half and out count stay as they
            // were for the checks of the tests.
            if (info().IsGameEnd()) break;
            // Runners left on base must not appear in the other side's half.
            bases = {};
            info().ClearPitchingData();
            info().ChangeInning();
        }
        ASSERT_TRUE(info().IsGameEnd()) << "the game never ended";
        // Called once, after the last play; the tests read wins, losses, saves and starter credits
        // only after it.
        GameRecorder::OnGameEnd();
    }

    SideTally awayTally;
    SideTally homeTally;
};

// Two tests below pick rows by index, 1 for the walk-off and 3 for the saved lead, so new rows
// belong at the end. In the first row the home side hits one home run in each of its 8 halves,
// which gives 8 runs and no bottom of the ninth.
const GameCase kGames[] = {
    {"HomeLeadsAfterTheTopOfTheNinth", "K", "HR K K K", {}, {}, 9, InningType::Top, 0, 8},
    {"WalkOffInTheTenth", "K", "K", {{10, InningType::Bottom, "S1 HR K"}}, {{8, InningType::Bottom}}, 10,
     InningType::Bottom, 0, 2},
    {"DrawAtTheInningLimit", "K", "K", {}, {}, 12, InningType::Bottom, 0, 0},
    {"OneRunLeadSavedByTheReliever", "K", "K", {{1, InningType::Top, "HR K K K"}}, {{6, InningType::Bottom}}, 9,
     InningType::Bottom, 1, 0},
    {"BusyGame", "S1 BB K GO S2 SF HBP ROE HR FO SB GDP SAC S3 CS K",
     "GO HR S1 S1 K BB S2 FO SAC K HBP K ROE", {},
     {{5, InningType::Bottom}, {6, InningType::Top}, {7, InningType::Bottom}, {8, InningType::Top}}, 0,
     InningType::Max, -1, -1},
};

// GoogleTest finds this overload through the type's namespace and shows the row's name in its
// messages in place of the raw bytes.
void PrintTo(const GameCase& game, std::ostream* os) { *os << game.name; }

// The parameter is added here and not in the base, so the tests that pick a fixed row can use
// ScriptedGameTest directly.
class ScriptedGames : public ScriptedGameTest, public testing::WithParamInterface<GameCase> {};

TEST_P(ScriptedGames, BoxScoreHoldsAfterTheLastOut) {
    const GameCase& game = GetParam();
    StartGame();
    // A fatal failure inside a helper ends just that helper, so it has to be checked here before
    // going on with a half-built match.
    ASSERT_FALSE(HasFatalFailure());
    PlayGame(game);
    ASSERT_FALSE(HasFatalFailure());

    const Match::GameScoreboard& board = *info().gameScore;
    if (game.finishInning > 0) {
        EXPECT_EQ(board.inning(), game.finishInning);
        EXPECT_EQ(board.inningType(), game.finishHalf);
        EXPECT_EQ(board.awayScore(), game.awayRuns);
        EXPECT_EQ(board.homeScore(), game.homeRuns);
    }

    const GameRecorder& rec = *gm.gameRecorder;
    // Puts what belongs to one side next to each other, so the same rules run for both. It holds
    // references only and reads the live match.
    struct Side {
        const Match::TeamRecorder& team;
        const Match::ScoreInfo& innings;
        const Match::BaseRecord& line;
        const SideTally& tally;
    };
    const Side sides[] = {{*rec.awayTeam, board.awayInningScore(), *board.awayRecord(), awayTally},
                          {*rec.homeTeam, board.homeInningScore(), *board.homeRecord(), homeTally}};
    for (const Side& side : sides) {
        SCOPED_TRACE(side.team.teamTID);
        // The runs are kept in three places, the line, the inning list and the batters' counters,
        // and all must agree.
        EXPECT_EQ(side.line.runs, side.innings.GetTotalScore());
        EXPECT_EQ(side.line.runs, Sum(side.team, BType::Runs));
        EXPECT_EQ(side.line.hits, Sum(side.team, BType::Hit1) + Sum(side.team, BType::Hit2) +
                                      Sum(side.team, BType::Hit3) + Sum(side.team, BType::Homerun));
        // The line's balls take in hit batters as well as walks.
        EXPECT_EQ(side.line.balls, Sum(side.team, BType::Balls) + Sum(side.team, BType::BallD));
        // An error may stand in a player's batter record or in his pitcher record, so both are
        // added.
        EXPECT_EQ(side.line.errors, Sum(side.team, BType::BError) + Sum(side.team, PType::PError));
        EXPECT_EQ(Sum(side.team, PType::Outs), side.tally.outsMadeInField);
        for (const auto& r : side.team.playerRecorders) {
            const BatterRecord& b = r->batterRecord;
            const auto pa = side.tally.plateAppearances.find(r->cardTID);
            // Players who did not come to bat are missing from the tally, and their records must
            // show 0.
            const int expectedPA = pa == side.tally.plateAppearances.end() ? 0 : pa->second;
            const auto ab = side.tally.atBats.find(r->cardTID);
            const int expectedAB = ab == side.tally.atBats.end() ? 0 : ab->second;
            EXPECT_EQ(b.GetRecord(BType::Bat), expectedPA) << r->cardTID;
            EXPECT_EQ(b.AB(), expectedAB) << r->cardTID;
            // Each plate appearance is an at-bat, a walk, a hit batter or a sacrifice. For
            // example, 4 appearances with one walk and one sacrifice leave 2 at-bats.
            EXPECT_EQ(b.GetRecord(BType::Bat), b.AB() + b.GetRecord(BType::Balls) + b.GetRecord(BType::BallD) +
                                                   b.GetRecord(BType::SacrificeHit));
        }
        // Starter credits.
        const Match::PlayerRecorder* starter = side.team.GetPitcherByOrder(1);
        ASSERT_NE(starter, nullptr);
        const PitcherRecord& s = starter->pitcherRecord;
        // A highest pitching order of 1 means that nobody relieved the starter.
        const bool alone = side.team.MaxPitcherOrder() == 1;
        // At least 18 outs, which is six innings, and at most 3 earned runs; 17 outs or 4 earned
        // runs already miss it.
        const bool qs = s.GetRecord(PType::Outs) > 17 && s.GetRecord(PType::ER) < 4;
        EXPECT_EQ(s.GetRecord(PType::QS), qs ? 1 : 0);
        EXPECT_EQ(s.GetRecord(PType::CG), alone ? 1 : 0);
        // A shutout needs both the whole game and no earned run, so a relieved starter gets none
        // even at zero.
        EXPECT_EQ(s.GetRecord(PType::SHO), alone && s.GetRecord(PType::ER) == 0 ? 1 : 0);
    }
    // Three outs per complete half inning in the field, and those of the last half.
    const int before = 3 * (board.inning() - 1);
    const bool endedInTop = board.inningType() == InningType::Top;
    // The home side fields in the top. A game ending there in the ninth gives it 24 plus the
    // current outs and the away side 24. The walk-off in the tenth gives the home side 27 + 3 = 30
    // and the away side 27 + 0 = 27.
    EXPECT_EQ(Sum(*rec.homeTeam, PType::Outs), before + (endedInTop ? info().outCount : 3));
    EXPECT_EQ(Sum(*rec.awayTeam, PType::Outs), before + (endedInTop ? 0 : info().outCount));

    const int wins = Sum(*rec.awayTeam, PType::Win) + Sum(*rec.homeTeam, PType::Win);
    const int losses = Sum(*rec.awayTeam, PType::Lose) + Sum(*rec.homeTeam, PType::Lose);
    const int saves = Sum(*rec.awayTeam, PType::Save) + Sum(*rec.homeTeam, PType::Save);
    const bool drawn = board.awayScore() == board.homeScore();
    // A decided game has exactly one winning and one losing pitcher over both teams, a draw has
    // neither.
    EXPECT_EQ(wins, drawn ? 0 : 1);
    EXPECT_EQ(losses, drawn ? 0 : 1);
    EXPECT_LE(saves, 1);
    if (!drawn) {
        const bool awayWon = board.awayScore() > board.homeScore();
        const Match::TeamRecorder& winner = awayWon ? *rec.awayTeam : *rec.homeTeam;
        EXPECT_EQ(Sum(winner, PType::Win), 1);
        EXPECT_EQ(Sum(winner, PType::Lose), 0);
        // Together with the total above, this places any save on the winning side.
        EXPECT_EQ(Sum(winner, PType::Save), saves);
    }

    // The log counts what the recorders count.
    const Match::GameSituation& log = *gm.gameSituation;
    int errors = 0;
    for (const Match::TeamRecorder* team : {rec.awayTeam.get(), rec.homeTeam.get()}) errors += team->record->errors;
    auto both = [&](auto type) { return Sum(*rec.awayTeam, type) + Sum(*rec.homeTeam, type); };
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT}), both(BType::Hit1));
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT_2B}), both(BType::Hit2));
    EXPECT_EQ(CountIn(log, {GameSituationType::HIT_3B}), both(BType::Hit3));
    EXPECT_EQ(CountIn(log, {GameSituationType::HR}), both(BType::Homerun));
    EXPECT_EQ(CountIn(log, {GameSituationType::BB}), both(BType::Balls));
    EXPECT_EQ(CountIn(log, {GameSituationType::HBP}), both(BType::BallD));
    EXPECT_EQ(CountIn(log, {GameSituationType::SO}), both(BType::StrikeOut));
    // Sacrifice flies and bunts are separate entries in the log but share one counter in the
    // records.
    EXPECT_EQ(CountIn(log, {GameSituationType::SF, GameSituationType::SAC}), both(BType::SacrificeHit));
    EXPECT_EQ(CountIn(log, {GameSituationType::SB}), both(BType::StealSuccess));
    // Attempts are the successes plus the runners caught, so each SB entry counts in this check
    // and in the one above.
    EXPECT_EQ(CountIn(log, {GameSituationType::SB, GameSituationType::CS}), both(BType::StealTry));
    EXPECT_EQ(CountIn(log, {GameSituationType::E}), errors);
    // index is the highest number given. It equals the count only if the log numbered its entries
    // 1, 2, 3 and so on, without gaps or numbers from outside.
    EXPECT_EQ(log.index, log.count());

    // The result gathered from the live match.
    Match::GameResult result;
    result.GatherBy(gm);
    ASSERT_TRUE(result.isValid());
    // The result must hold a scoreboard of its own, with equal contents, so that it does not
    // follow later changes of the live one.
    EXPECT_NE(result.gameScore, info().gameScore);
    EXPECT_EQ(result.awayScore(), board.awayScore());
    EXPECT_EQ(result.homeScore(), board.homeScore());
    EXPECT_EQ(result.gameScore->inning(), board.inning());
    EXPECT_EQ(result.gameScore->inningType(), board.inningType());
    // Runs to the limit and not just to the last inning played, so innings without play must match
    // too.
    for (int inning = 1; inning <= board.inningLimit(); ++inning) {
        for (InningType half : {InningType::Top, InningType::Bottom}) {
            EXPECT_EQ(result.gameScore->GetInningScore(inning, half), board.GetInningScore(inning, half));
        }
    }
    EXPECT_EQ(result.gameScore->awayRecord()->hits, board.awayRecord()->hits);
    EXPECT_EQ(result.gameScore->homeRecord()->errors, board.homeRecord()->errors);
    EXPECT_EQ(result.gameSituation->count(), log.count());
    EXPECT_EQ(result.winPitcherTID, rec.winPitcherUID());
    EXPECT_EQ(result.losePitcherTID, rec.losePitcherUID());
    EXPECT_EQ(result.savePitcherTID, rec.savePitcherUID());
    EXPECT_EQ(result.awayStarterTID, gm.awayTeam->teamInfo->startPitcher()->cardTID());
    EXPECT_EQ(result.homeStarterTID, gm.homeTeam->teamInfo->startPitcher()->cardTID());
    // Asserted, not expected, because both records are dereferenced below.
    ASSERT_TRUE(result.awayTeamRecord && result.homeTeamRecord);
    int runs = 0;
    for (const auto& b : result.homeTeamRecord->batterRecords) runs += b->GetRecord(BType::Runs);
    EXPECT_EQ(runs, board.homeScore());
    EXPECT_TRUE(result.awayTeamRecord->streakRecords.has_value());
    EXPECT_FALSE(result.homeTeamRecord->streakRecords.has_value());
    // Users 11 and 22 stand for the away and the home side, and a draw names nobody.
    EXPECT_EQ(result.winUserID(), drawn ? 0 : (board.awayScore() > board.homeScore() ? 11 : 22));
}

// The row names become part of the test names, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Games, ScriptedGames, testing::ValuesIn(kGames),
                         [](const testing::TestParamInfo<GameCase>& info) { return std::string(info.param.name); });

TEST_F(ScriptedGameTest, PitchersOfRecordFollowTheScript) {
    StartGame();
    // The away side scores once in the first inning, and its reliever takes over in the bottom of
    // the sixth with the score at 1 to 0.
    PlayGame(kGames[3]);
    const GameRecorder& rec = *gm.gameRecorder;
    const Match::PlayerRecorder* awayStarter = rec.awayTeam->GetPitcherByOrder(1);
    const Match::PlayerRecorder* awayReliever = rec.awayTeam->GetPitcherByOrder(2);
    EXPECT_EQ(rec.winPitcher, awayStarter);
    EXPECT_EQ(rec.savePitcher, awayReliever);
    EXPECT_EQ(rec.losePitcher, rec.homeTeam->GetPitcherByOrder(1));
    EXPECT_EQ(awayReliever->pitcherRecord.GetRecord(PType::Save), 1);
    EXPECT_EQ(awayReliever->pitcherRecord.GetRecord(PType::Hold), 0);
    EXPECT_EQ(rec.awayTeam->holdCondition, 1);
    // Five innings of three outs make 15, which is below the 18 outs a quality start needs.
    EXPECT_EQ(awayStarter->pitcherRecord.GetRecord(PType::Outs), 15);
    EXPECT_EQ(awayStarter->pitcherRecord.GetRecord(PType::QS), 0);
    // The keeper holds the latest value per card and counter.
    const auto& kept = gm.gameKeeper->awayData.pitchers;
    // Entries are looked up by card and counter together, since one card has an entry for more
    // than one counter.
    const auto save = std::find_if(kept.begin(), kept.end(), [&](const auto& e) {
        return e.cardTID == awayReliever->cardTID && e.type == PType::Save;
    });
    ASSERT_NE(save, kept.end());
    EXPECT_EQ(save->value, 1);
    const auto outs = std::find_if(kept.begin(), kept.end(), [&](const auto& e) {
        return e.cardTID == awayReliever->cardTID && e.type == PType::Outs;
    });
    ASSERT_NE(outs, kept.end());
    // The reliever pitches innings six to nine: 4 * 3 = 12 outs.
    EXPECT_EQ(outs->value, 12);
}

TEST_F(ScriptedGameTest, WalkOffLossGoesToTheRelieverWhoAllowedTheRuns) {
    StartGame();
    // The away reliever comes in for the bottom of the eighth and gives up a single and a home run
    // in the tenth.
    PlayGame(kGames[1]);
    const GameRecorder& rec = *gm.gameRecorder;
    EXPECT_EQ(rec.losePitcher, rec.awayTeam->GetPitcherByOrder(2));
    // The home side changes no pitcher in this row, so its starter is still the pitcher of record
    // when the game is won.
    EXPECT_EQ(rec.winPitcher, rec.homeTeam->GetPitcherByOrder(1));
    // The third token of the override, a strikeout, is not played: the home run has already ended
    // the game.
    EXPECT_EQ(info().outCount, 0);
    // The runner from the single and the batter who hit the home run both score, and both runs are
    // earned.
    EXPECT_EQ(rec.losePitcher->pitcherRecord.GetRecord(PType::ER), 2);
}

} // namespace
