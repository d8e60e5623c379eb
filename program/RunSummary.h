#pragma once
// The summary of a run, read from the game's model after every frame and given a line at a time
// as each event happens, once (the program writes each after "orv3: "):
//
//   account 1 created, club 7 "Harborview Gulls"
//   basic match: Harborview Gulls 5, Eastport Owls 3 (9 innings, 76 plate appearances): won
//   line score: away 0 2 0 0 1 0 2 0 0, home 0 0 0 3 0 0 0 0 0
//   reward: 1,200 gold, 3 golden balls to the box, 20 rank points
//   shop: "Gold Draft" for 1,000 gold: 1 card; gold 1,700 -> 700
//   ranking battle against the computer: lost 2-4; rank points 20 -> 32; tickets 5 -> 4
//   line score: away 1 0 0 0 0 1 0 0 0, home 0 0 3 0 1 0 0 0 x
//
// The account line for an account the login server made in this sign-in, once its club is set;
// a match's lines once the match server's result is read into its set-up (the user's side
// first; the line score by side, away first, as the result has it); a purchase's once the server
// booked it; the ranking battle's points before the match and after its reward, the tickets
// before and after the one it took.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Match {
class DataManager;
}

class RunSummary {
public:
    explicit RunSummary(std::function<void(const std::string&)> say) : say_(std::move(say)) {}

    // After each frame.
    void Frame();

    // "1 card", "2 cards".
    static std::string Count(int64_t n, const std::string& one, const std::string& many);

private:
    // A mode's set-up and how many of its results were reported.
    struct Watched {
        std::weak_ptr<Match::DataManager> data;
        int reported = 0;
    };

    void Account();
    void Results(const std::shared_ptr<Match::DataManager>& data, Watched& watched, bool ranking);
    void BasicMatch(const Match::DataManager& data);
    void RankingBattle(const Match::DataManager& data);
    void Purchases();

    std::function<void(const std::string&)> say_;
    bool accountSaid_ = false;
    Watched basic_, ranking_;
    size_t purchasesSaid_ = 0;
    // The ranking battle's points and tickets at the end of the last frame, and the tickets
    // before their last change.
    std::optional<int64_t> points_, tickets_, ticketsBefore_;
};
