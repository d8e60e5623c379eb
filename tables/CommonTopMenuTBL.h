#pragma once
// CommonTopMenuTBL: which parts of the top bar show for each page kind (file "CommonTopMenu":
// sceneType; the user block, back button and title flags; the title text id; the gold, cash,
// home button, quick-menu button and content-item flags; then up to ten content item ids in
// columns 10 to 19, a 0 ending the list). A flag cell is a byte, on exactly when 1.
#include "common/Singleton.h"
#include "engine/core/OrderedMap.h"
#include "tables/CommonSceneType.h"
#include "tables/ITable.h"

#include <string>
#include <vector>

class CommonTopMenuData {
public:
    static constexpr int kMaxContentItems = 10;

    CommonSceneType sceneType = CommonSceneType::None;
    bool isActiveUserInfo = false;
    bool isActiveBackBtn = false;
    bool isActiveNaviName = false;
    int naviNameStringTID = 0;
    bool isActiveGameMoney = false;
    bool isActiveCash = false;
    bool isActiveHomeBtn = false;
    bool isActiveQuickBtn = false;
    bool isActiveContentItem = false;
    std::vector<int> lstContentItems;
};

class CommonTopMenuTBL : public Singleton<CommonTopMenuTBL>, public ITable {
    friend class Singleton<CommonTopMenuTBL>;

public:
    // None after "[TBL] {0} : CommonTopMenuData({1}) is not exists!" ({1} the member name).
    static const CommonTopMenuData* GetData(CommonSceneType sceneType);

    std::string ToString() const override;
    bool Initialize() override { return LoadData("TBL", "CommonTopMenu"); }
    void Destroy() override { datas.Clear(); }
    bool LoadData(const std::string& path, const std::string& file);

    engine::OrderedMap<CommonSceneType, CommonTopMenuData> datas;

private:
    CommonTopMenuTBL() = default;
};
