#pragma once
// NewAccountCreateGiftTBL: the gift for a new account, in file order (file
// "NewAccountCreateGift"). Not registered: empty in a running game.
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <cstdint>
#include <string>
#include <vector>

class NewAccountCreateGiftData {
public:
    int itemTID = 0;
    int64_t itemCount = 0;
};

class NewAccountCreateGiftTBL : public Singleton<NewAccountCreateGiftTBL>, public ITable {
    friend class Singleton<NewAccountCreateGiftTBL>;

public:
    static const std::vector<NewAccountCreateGiftData>& GetList() { return Inst().lstData; }
    int count() const { return static_cast<int>(lstData.size()); }

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "NewAccountCreateGift"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<NewAccountCreateGiftData> lstData;

private:
    NewAccountCreateGiftTBL() = default;
};
