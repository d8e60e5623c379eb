#pragma once
// Match::CameraSetter: the match camera's shots, gathered from the camera table once per match
// (one entry per camera kind; the auto-play kinds in a list of their own), and the one that puts
// a shot's pose, field of view and planes on the camera.
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "tables/CameraData.h"
#include "tables/CameraDataEx.h"

#include <memory>
#include <vector>

namespace Match {

class CameraSetter {
public:
    static constexpr int kTypeCount = static_cast<int>(CameraType::Max);
    static constexpr int kAutoFirst = static_cast<int>(CameraType::AutoPlayCamera_01);
    static constexpr int kAutoEnd = static_cast<int>(CameraType::AutoPlayCamera_End);

    // The shots of every level up to camLevel; the camera object's clip animation (added when
    // missing) takes the shots' clips.
    void Initialize(engine::Ref<engine::Object> cameraObject, CameraLevel camLevel);
    void LoadCameraData();
    // The shot of that kind (a fresh draw among variants); none without one.
    const CameraData* GetCameraData(CameraType camType);
    // Makes the kind's shot current and puts its pose, field of view, planes, flags and clip on
    // the camera, mirrored left to right when asked (x and yaw negated), and tells the match its
    // shadow distance; the shot's action, None without shot (then nothing changes).
    CameraActionType ApplyCamera(const engine::Ref<engine::Camera>& camera, CameraType camType, bool mirror);
    // Makes the kind's shot current without moving the camera.
    void ApplyCamera(CameraType camType) { curCameraData = GetCameraData(camType); }
    void OnActiveName(bool) {}
    int autoCamCount() const { return static_cast<int>(autoCameras_.size()); }
    void Destroy();

    const CameraData* curCameraData = nullptr;
    CameraLevel camLevel = CameraLevel::_02;
    bool isActiveName = false;
    bool isActiveCatcherArm = false;
    engine::Ref<engine::ClipAnimation> camAnim;

private:
    // A kind's shots: one row, or its variants.
    struct Entry {
        const CameraData* single = nullptr;
        std::unique_ptr<CameraDataEx> variants;
    };
    const CameraData* Draw(const Entry& entry);
    void LoadClip(const CameraData& shot);

    std::vector<Entry> shots_;
    std::vector<Entry> autoCameras_;
    // Variants are drawn apart from the match's own source, so the shot shown never moves the
    // match's draws.
    engine::RandomGenerator variantDraw_{kVariantSeed};
    static constexpr uint64_t kVariantSeed = 20191206;
};

} // namespace Match
