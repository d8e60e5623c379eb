#pragma once
// Match::DataManager: the set-up and hand-back record of one match (the current match set-up is
// held and tested for none).
namespace Match {

class DataManager {
public:
    DataManager() = default;
    virtual ~DataManager() = default;
};

} // namespace Match
