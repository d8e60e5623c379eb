/*
 * Shared base of the home-run segments: a derived class hands its machine path to the protected
 * constructor and calls StartSegment on entry, which places the figure and then requests the
 * camera.
 */
#include "mechanism/behaviours/batter/PlayerBatterStateHR.h"

#include "engine/core/Transform.h"
#include "mechanism/ActorObject.h"
#include "mechanism/Utility.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/Instance.h"

namespace Vark::Mechanism {

PlayerBatterStateHR::PlayerBatterStateHR() : PlayerBatterStateHR("ATTACKER.EVENT.HR") {}

PlayerBatterStateHR::PlayerBatterStateHR(const std::string& szPath) { SetHashPath(szPath); }

void PlayerBatterStateHR::SetPosition(MBaseType base) {
    ActorObject* figure = model();
    if (!figure || !figure->sceneObject) return;
    figure->sceneObject->transform()->SetRotation(engine::Quaternion::identity);
    figure->SetPosition(Utility::GetBasePos(base), false);
}

void PlayerBatterStateHR::StartSegment(MBaseType base, MCameraType camera) {
    ActorObject* figure = model();
    // Checked here as well as in SetPosition, which returns silently; otherwise the camera would
    // be requested with no figure placed. A missing callback manager skips just the camera.
    if (!figure || !figure->sceneObject) return;
    SetPosition(base);
    if (CallBackManager* callbacks = Instance::CALLBACK_MANAGER.get()) callbacks->OnActiveCamera(camera);
}

} // namespace Vark::Mechanism
