/*
 * Two ways lead to a pairing: a scan of a fixed tier table for a computer opponent, or a waiting
 * list shared by all events. Either way nextMatch_ is called only once an opponent is found, so a
 * refusal or a wait uses up no match id. The waiting list holds at most one user per event,
 * because a second one is paired instead of added.
 */
#include "server/match/Matchmaker.h"

#include <algorithm>

namespace Server {

Matchmaker::Matchmaker(std::vector<Tier> matching, std::function<int32_t()> nextMatch)
    : matching_(std::move(matching)), nextMatch_(std::move(nextMatch)) {}

std::optional<Matchmaker::Pairing> Matchmaker::AgainstComputer(int32_t account, int event, int grade, int level) {
    const auto row = std::find_if(matching_.begin(), matching_.end(),
                                  [&](const Tier& t) { return t.userGrade == grade && t.userLevel == level; });
    if (row == matching_.end()) return std::nullopt;
    Pairing pairing;
    pairing.match = nextMatch_();
    pairing.event = event;
    pairing.accounts = {account, 0};
    pairing.opponentGrade = row->opponentGrade;
    pairing.opponentLevel = row->opponentLevel;
    return pairing;
}

std::optional<Matchmaker::Pairing> Matchmaker::Queue(int32_t account, int event) {
    // Without this check a second call for the same event would pair the user with himself.
    if (Queued(account)) return std::nullopt;
    const auto other = std::find_if(queue_.begin(), queue_.end(), [event](const Waiting& w) { return w.event == event; });
    if (other == queue_.end()) {
        queue_.push_back({account, event});
        return std::nullopt;
    }
    Pairing pairing;
    pairing.match = nextMatch_();
    pairing.event = event;
    pairing.accounts = {other->account, account};
    // Erased only after other->account is read, since erasing invalidates the iterator.
    queue_.erase(other);
    return pairing;
}

bool Matchmaker::Cancel(int32_t account) {
    return std::erase_if(queue_, [account](const Waiting& w) { return w.account == account; }) > 0;
}

bool Matchmaker::Queued(int32_t account) const {
    return std::any_of(queue_.begin(), queue_.end(), [account](const Waiting& w) { return w.account == account; });
}

} // namespace Server
