/*
 * Converts between screen, UI and zone-plane coordinates for the batting panels, and reads the hit
 * and cut zone sizes from the batter tables. The functions keep no state of their own; sizes in
 * metres from HitZoneMetres or CutZoneMetres can be passed to ZoneBoxSize to become panel sizes.
 */
#include "gameplay/batting/BattingScreen.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "match/game/GameUtil.h"
#include "match/game/MatchUtility.h"
#include "tables/AddBatterTBL.h"
#include "tables/DefaultBatterTBL.h"

#include <cmath>

namespace batting_screen {

using Match::GameUtil;

engine::Vector3 ScreenToUI(engine::Vector2 screen) {
    if (!GameUtil::uguiCam()) return engine::Vector3(screen.x, screen.y, 0);
    return GameUtil::ScreenToUGUIWorld(engine::Vector3(screen.x, screen.y, 0));
}

engine::Vector2 UIToScreen(engine::Vector3 world) {
    if (!GameUtil::uguiCam()) return engine::Vector2(world.x, world.y);
    engine::Vector3 screen = GameUtil::UGUIWorldToScreen(world);
    return engine::Vector2(screen.x, screen.y);
}

void PlaceAtScreen(const engine::Ref<engine::Object>& object, engine::Vector2 screen) {
    if (!object) return;
    engine::Vector3 world = ScreenToUI(screen);
    // The object's own z is kept, so moving it on screen does not change its depth.
    engine::Vector3 current = object->transform()->position();
    object->transform()->SetPosition(engine::Vector3(world.x, world.y, current.z));
}

engine::Vector2 ZoneBoxSize(float w, float h) {
    // The box is projected at the zone's real height, since a perspective view may give another
    // size elsewhere.
    const float c = Match::MatchUtility::strikeZoneCenter().y;
    engine::Vector2 a = GameUtil::GameWorldToScreen(engine::Vector3(-w / 2, c - h / 2, 0));
    engine::Vector2 b = GameUtil::GameWorldToScreen(engine::Vector3(w / 2, c + h / 2, 0));
    const float scale = GameUtil::resolutionMin();
    // Written as a negated test so that a NaN scale is rejected along with zero and negative ones.
    if (!(scale > 0)) return engine::Vector2();
    // Corners projected to x 500 and 740 at a scale of 1.5 give a width of 160; fabs makes the
    // result independent of the axis directions.
    return engine::Vector2(std::fabs(b.x - a.x) / scale, std::fabs(b.y - a.y) / scale);
}

engine::Vector2 HitZoneMetres(float contact) {
    using Match::MatchUtility;
    // The contact stat picks a point between the minimum and maximum bonus, which is added to the
    // default size, separately for width and height.
    const float dw = MatchUtility::LerpByStat(AddBatterTBL::GetData(AddBatterData::Add_HitZoneWidth_Min),
                                              AddBatterTBL::GetData(AddBatterData::Add_HitZoneWidth_Max), contact);
    const float dh = MatchUtility::LerpByStat(AddBatterTBL::GetData(AddBatterData::Add_HitZoneHeight_Min),
                                              AddBatterTBL::GetData(AddBatterData::Add_HitZoneHeight_Max), contact);
    return engine::Vector2(DefaultBatterTBL::GetData(DefaultBatterData::HitZoneWidth) + dw,
                           DefaultBatterTBL::GetData(DefaultBatterData::HitZoneHeight) + dh);
}

engine::Vector2 CutZoneMetres() {
    return engine::Vector2(DefaultBatterTBL::GetData(DefaultBatterData::CutZoneWidth),
                           DefaultBatterTBL::GetData(DefaultBatterData::CutZoneHeight));
}

} // namespace batting_screen
