#pragma once
// CommonSlangTBL: a forbidden-word list in file order (file "CommonSlang": TID, value).
#include "common/Singleton.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class CommonSlangData {
public:
    int TID = 0;
    std::string value;
};

class CommonSlangTBL : public Singleton<CommonSlangTBL>, public ITable {
    friend class Singleton<CommonSlangTBL>;

public:
    // True when the text contains any word of the list (exact, case-sensitive substring).
    static bool IsContain(const std::string& text);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "CommonSlang"); }
    void Destroy() override { lst.clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    std::vector<CommonSlangData> lst;

private:
    CommonSlangTBL() = default;
};
