#pragma once
// Match::xPlayerValue: one value of a card (the in-match stamina message).
namespace Match {

class xPlayerValue {
public:
    int cardTID = 0;
    int statValue = 0;
};

} // namespace Match
