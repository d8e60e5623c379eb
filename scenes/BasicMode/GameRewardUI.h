#pragma once
// Vark::Orv3::GamePlay::BasicMode::GameRewardUI: the basic mode's reward page after a match: the
// user's tier icon, the rank points the match gave with the new total, and its golden balls.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"
#include "ui/unit/UnitStringUI.h"

#include <memory>

class UserInfo;

namespace Match {
class DataManager;
} // namespace Match

namespace Vark::Orv3::GamePlay::BasicMode {

class GameRewardUI : public engine::Cloneable<GameRewardUI, UIBase> {
public:
    // The fixed labels and the golden-ball picture.
    void Init() override;
    // Nothing unless the user, the set-up, its reward and the user's side all exist. The total
    // already holds the gain (the scene's dispatcher adds it when the result comes).
    void Apply(const UserInfo* userInfo, const std::shared_ptr<Match::DataManager>& dataMgr);

    engine::Ref<Unit::UnitStringUI> unitStrings;
    engine::Ref<engine::Image> img_GoldenBalls;
    engine::Ref<engine::Image> img_tier;
    engine::Ref<engine::Text> txt_TotalRankPoint;
    engine::Ref<engine::Text> txt_AddRankPoint;
    engine::Ref<engine::Text> txt_AddGoldenBalls;
    engine::Ref<engine::Text> txt_NotiGoldenBall;
};

} // namespace Vark::Orv3::GamePlay::BasicMode
