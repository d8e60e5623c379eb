#pragma once
// Server::Matchmaker: who plays whom. The basic mode and the simulated ranking battle get a
// computer opponent at once, of the tier the matching table gives for the user's; the network
// ranking battle pairs the first two users queued for one event, in the order they came, and the
// others wait. A user is in one queue at most and leaves it by cancelling or leaving.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Server {

class Matchmaker {
public:
    // One row of the matching table: the opponent's tier for a user's tier.
    class Tier {
    public:
        int userGrade = 0;
        int userLevel = 0;
        int opponentGrade = 0;
        int opponentLevel = 0;
    };
    class Pairing {
    public:
        int32_t match = 0;
        int event = 0;
        // Away, home; 0 is the computer.
        std::array<int32_t, 2> accounts{};
        // The computer's tier (against the computer only).
        int opponentGrade = 0;
        int opponentLevel = 0;
    };

    // `nextMatch` gives each pairing its match id.
    Matchmaker(std::vector<Tier> matching, std::function<int32_t()> nextMatch);

    // A computer opponent for the user's tier; none when the table has no row for it.
    std::optional<Pairing> AgainstComputer(int32_t account, int event, int grade, int level);
    // Queues the user; the pairing once a second user waits for the same event (the first
    // queued plays away). None while he waits, and none when he already waits (nothing changes).
    std::optional<Pairing> Queue(int32_t account, int event);
    // False when the user was not queued.
    bool Cancel(int32_t account);
    bool Queued(int32_t account) const;

private:
    class Waiting {
    public:
        int32_t account = 0;
        int event = 0;
    };
    std::vector<Tier> matching_;
    std::function<int32_t()> nextMatch_;
    std::vector<Waiting> queue_;
};

} // namespace Server
