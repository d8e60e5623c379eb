#pragma once
// StringTipTBL: the loading tips, in file order (file "StringTip": guideNum, text).
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class StringTipData {
public:
    int guideNum = 0;
    std::string szString;
};

class StringTipTBL : public Singleton<StringTipTBL>, public ITable {
    friend class Singleton<StringTipTBL>;

public:
    // A tip drawn uniformly from the engine's random source; none and false with no tips.
    bool TryGetRandom(const StringTipData*& data) const;
    // The text of a random tip; with no tips the empty text after the line
    // "[TBL] {0} : data(random) is not exists!".
    static std::string GetRandomTip();

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "StringTip"); }
    void Destroy() override { lstData.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<StringTipData> lstData;

private:
    StringTipTBL() = default;
};
