#pragma once
// RewardBox: the golden-ball reward box, the balls stored in it and the amount before the last
// recorded change.

class RewardBox {
public:
    int delta() const { return static_cast<int>(static_cast<unsigned>(current) - static_cast<unsigned>(previous)); }

    void Set_RewardBoxTID(int tid) { rewardBoxTID = tid; }
    void Set(int value) { current = value; }
    void Add(int value) { current = static_cast<int>(static_cast<unsigned>(current) + static_cast<unsigned>(value)); }
    void Set_PreviousValue() { previous = current; }
    void Reset() { rewardBoxTID = previous = current = 0; }

    int rewardBoxTID = 0;
    int previous = 0;
    int current = 0;
};
