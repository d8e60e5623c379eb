#pragma once
// PlayerDefineSECardResouceTBL: special card frames by kind and title, in file order (file
// "PlayerDefineSECardResouce"). A sprite name of "-1" hides that frame.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class PlayerDefineSECardResouceData {
public:
    int kindID = 0;
    int titleID = 0;
    std::string bgFrontIconName;
    std::string bgBackIconName;
    std::string effName;
};

class PlayerDefineSECardResouceTBL : public Singleton<PlayerDefineSECardResouceTBL>, public ITable {
    friend class Singleton<PlayerDefineSECardResouceTBL>;

public:
    // The first row with both ids; miss (information level):
    // "[TBL] {0} : kind({1}), title({2}) is not exists!".
    static const PlayerDefineSECardResouceData* GetData(int kindID, int titleID);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "PlayerDefineSECardResouce"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<PlayerDefineSECardResouceData> lstData;

private:
    PlayerDefineSECardResouceTBL() = default;
};
