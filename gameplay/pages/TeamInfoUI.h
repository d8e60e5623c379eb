#pragma once
// Vark::Orv3::GamePlay::TeamInfoUI: a small team banner: emblem, club colours, hometown, club
// name and owner's name.
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "ui/UICanvasGroup.h"

namespace Match {
class TeamInfo;
} // namespace Match

namespace Vark::Orv3::GamePlay {

class TeamInfoUI : public engine::Cloneable<TeamInfoUI, UICanvasGroup> {
public:
    // False, with the banner unchanged, when a club, art or colour row is missing.
    bool Set_Team(const Match::TeamInfo* teamInfo);

    engine::Ref<engine::RawImage> raw_TeamLogo;
    engine::Ref<engine::Image> image_MainColor;
    engine::Ref<engine::Image> image_LineColor;
    engine::Ref<engine::Text> text_TeamBase;
    engine::Ref<engine::Text> text_TeamName;
    engine::Ref<engine::Text> text_UserName;
};

} // namespace Vark::Orv3::GamePlay
