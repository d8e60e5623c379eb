/*
 * Keeps the match's camera shots by kind, picks one on request and puts it on the camera.
 * Initialize must run first: it prepares the clip animation and fills the lists through
 * LoadCameraData. ApplyCamera then gets a row through GetCameraData and Draw, records it in
 * curCameraData and applies it. Rows are held by plain pointers and are not freed here.
 */
#include "presentation/CameraSetter.h"

#include "engine/core/Format.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "presentation/GameCamera.h"
#include "tables/CameraDataTBL.h"

namespace Match {

void CameraSetter::Initialize(engine::Ref<engine::Object> cameraObject, CameraLevel level) {
    camLevel = level;
    camAnim = {};
    if (cameraObject) {
        camAnim = cameraObject->GetComponent<engine::ClipAnimation>();
        if (!camAnim) camAnim = cameraObject->AddComponent<engine::ClipAnimation>();
    }
    // Reseeding makes the variant draws repeat the same sequence after each Initialize.
    variantDraw_ = engine::RandomGenerator(kVariantSeed);
    // camLevel and camAnim must be set by now, because gathering filters by the level and LoadClip
    // adds clips to the animation.
    LoadCameraData();
}

void CameraSetter::LoadCameraData() {
    shots_.clear();
    // One slot per kind lets the kind's number serve as the index; a kind without rows keeps an
    // empty entry, which draws nullptr.
    shots_.resize(static_cast<size_t>(kTypeCount));
    autoCameras_.clear();
    curCameraData = nullptr;
    std::vector<const CameraData*> rows;
    for (int type = 0; type < kTypeCount; ++type) {
        if (!CameraDataTBL::GatherFromTBL(static_cast<CameraType>(type), camLevel, rows)) continue;
        for (const CameraData* row : rows) LoadClip(*row);
        Entry entry;
        if (rows.size() == 1)
            entry.single = rows.front();
        else
            entry.variants = std::make_unique<CameraDataEx>(rows);
        // The end kind belongs to the auto list too, and the slots of these kinds in shots_ stay
        // empty.
        if (type >= kAutoFirst && type <= kAutoEnd)
            autoCameras_.push_back(std::move(entry));
        else
            shots_[static_cast<size_t>(type)] = std::move(entry);
    }
}

void CameraSetter::LoadClip(const CameraData& shot) {
    // Rows may share a clip, so a name already present is not loaded again.
    if (!camAnim || !shot.animationClip || camAnim->HasClip(*shot.animationClip)) return;
    engine::Ref<engine::AnimationClip> clip =
        engine::Resources::Load<engine::AnimationClip>(engine::Format("Camera/{0}", *shot.animationClip));
    if (clip) camAnim->AddClip(clip, *shot.animationClip);
}

const CameraData* CameraSetter::Draw(const Entry& entry) {
    // A single row uses no random draw, so only kinds with variants advance the sequence.
    if (entry.single) return entry.single;
    if (!entry.variants || entry.variants->dataList.empty()) return nullptr;
    const std::vector<const CameraData*>& list = entry.variants->dataList;
    return list[static_cast<size_t>(variantDraw_.Next(static_cast<int>(list.size())))];
}

const CameraData* CameraSetter::GetCameraData(CameraType camType) {
    const int type = static_cast<int>(camType);
    if (type >= kAutoFirst && type < kAutoEnd) {
        // The list counts from the first auto kind: kAutoFirst + 2 reads autoCameras_[2], or gives
        // nullptr when the list is shorter.
        const size_t index = static_cast<size_t>(type - kAutoFirst);
        return index < autoCameras_.size() ? Draw(autoCameras_[index]) : nullptr;
    }
    // The end kind takes the last auto entry, however many there are.
    if (type == kAutoEnd) return autoCameras_.empty() ? nullptr : Draw(autoCameras_.back());
    if (type < 0 || type >= static_cast<int>(shots_.size())) return nullptr;
    return Draw(shots_[static_cast<size_t>(type)]);
}

CameraActionType CameraSetter::ApplyCamera(const engine::Ref<engine::Camera>& camera, CameraType camType,
                                           bool mirror) {
    const CameraData* shot = GetCameraData(camType);
    // Without a shot, curCameraData becomes nullptr while the camera, flags and clip stay as they
    // were.
    curCameraData = shot;
    if (!shot) return CameraActionType::None;
    if (camera) {
        engine::Vector3 position = shot->position;
        engine::Vector3 rotation = shot->rotation;
        // Mirroring works on copies, so the table row is unchanged: position (3, 2, -10) with yaw
        // 20 becomes (-3, 2, -10) with yaw -20.
        if (mirror) {
            position.x = -position.x;
            rotation.y = -rotation.y;
        }
        camera->transform()->SetLocalPosition(position);
        camera->transform()->SetLocalEulerAngles(rotation);
        camera->fieldOfView = shot->fov;
        camera->nearClipPlane = shot->near;
        camera->farClipPlane = shot->far;
    }
    isActiveName = shot->activeName;
    isActiveCatcherArm = shot->activeCatcherArm;
    if (camAnim) {
        // A shot without a clip stops the animation, so an earlier shot's clip does not keep
        // running.
        if (!shot->animationClip)
            camAnim->Stop();
        else if (camAnim->HasClip(*shot->animationClip))
            camAnim->Play(*shot->animationClip);
    }
    if (GameCamera::onShadowDistance) GameCamera::onShadowDistance(shot->shadowDistance);
    return shot->action;
}

// Every kind gives nullptr after this until the data is loaded again; camAnim and its clips are
// kept.
void CameraSetter::Destroy() {
    isActiveName = false;
    isActiveCatcherArm = false;
    shots_.clear();
    autoCameras_.clear();
    curCameraData = nullptr;
}

} // namespace Match
