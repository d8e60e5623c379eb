/*
 * Runs the match camera from the change of shot to its motion in every step. Initialize binds the
 * object that CreateCameraObject builds; the view, batter and pitcher methods bring a stored
 * choice into range and pass it to ActiveCamera, which has the setter apply the shot and then
 * hands the target to the focus setter and the action camera. FixedUpdate drives the action
 * camera, the eased look and the shake in a fixed order, because they write the same transform and
 * field of view. A lock stops shot changes and this motion, while the shot's time runs on.
 */
#include "presentation/GameCamera.h"

#include "app/FPSDisplay.h"
#include "app/Log.h"
#include "ball/BallManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/PostProcessVolume.h"
#include "match/game/Instance.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Instance.h"
#include "presentation/PresentationTime.h"

#include <cmath>

namespace Match {

namespace {

// Keys made once: every camera change stores one.
const std::string kViewKey = "ViewCameraNumber";
const std::string kBatterKey = "BatterCameraNumber";
const std::string kPitcherKey = "PitcherCameraNumber";
constexpr const char* kFocusProfile = "PostProcess/BatterCamera_DOF";
constexpr int kAutoFirst = static_cast<int>(CameraType::AutoPlayCamera_01);
constexpr int kAutoEnd = static_cast<int>(CameraType::AutoPlayCamera_End);
constexpr int kBatterFirst = static_cast<int>(CameraType::Batter_View_01);
constexpr int kBatterLast = static_cast<int>(CameraType::Batter_View_03);
constexpr int kPitcherFirst = static_cast<int>(CameraType::Pitcher_View_01);
constexpr int kPitcherLast = static_cast<int>(CameraType::Pitcher_View_04);
constexpr float kInfieldFov = 13.0f;

int N(CameraType type) { return static_cast<int>(type); }
CameraType T(int value) { return static_cast<CameraType>(value); }

} // namespace

engine::Ref<engine::Object> GameCamera::CreateCameraObject() {
    engine::Ref<engine::Object> object = engine::Object::Create(kCameraObjectName);
    object->AddComponent<engine::Camera>();
    object->transform()->SetPosition(engine::Vector3(0, 1.3f, -4.2f));
    engine::Ref<engine::PostProcessProfile> profile = engine::Resources::Load<engine::PostProcessProfile>(kFocusProfile);
    // A profile built here is registered under the path that was just tried. Its effect starts
    // off, and DepthOfFieldSetter turns it on for a shot that has depth of field.
    if (!profile) {
        profile = engine::Resources::Register(kFocusProfile, std::make_unique<engine::PostProcessProfile>("BatterCamera_DOF"));
        profile->AddSettings<engine::DepthOfField>()->active = false;
    }
    // The volume hangs below the camera object because DepthOfFieldSetter::Setup searches there;
    // without a volume whose profile holds the effect it returns no setter.
    engine::Ref<engine::Object> focus = engine::Object::Create(kFocusVolumeName);
    focus->SetParent(object, false);
    engine::Ref<engine::PostProcessVolume> volume = focus->AddComponent<engine::PostProcessVolume>();
    volume->isGlobal = true;
    volume->profile = profile;
    return object;
}

void GameCamera::Initialize() {
    // What a previous match left refers to its scene: it starts over with the new one.
    goTarget = {};
    shakeTime = 0;
    isAfterError = false;
    targetAfterError = engine::Vector3();
    // Unbound until a camera object with a camera is found.
    cameraSetter.reset();
    dofSetter = {};
    // AddACamera is called without force below, so action cameras left in the map would be kept in
    // place of the new ones.
    dicCamera.clear();
    camera = {};
    // If the object or its camera is not found, the method returns with no setters and no action
    // cameras, and ActiveCamera then falls back to CameraActionType::None.
    cameraObject = engine::Object::Find(kCameraObjectName);
    if (!cameraObject) {
        engine::Log::Error("[CAMERA] object find failed!");
        return;
    }
    camera = cameraObject->GetComponent<engine::Camera>();
    if (!camera) {
        engine::Log::Error("[CAMERA] camera find failed!");
        return;
    }
    isLock = false;
    // ActiveCamera ignores a shot that equals cameraType, so None is needed here for the first
    // shot of the new match to be applied even if the last match ended on it.
    cameraType = CameraType::None;
    actionType = CameraActionType::None;
    isActiveCatcherArm = false;
    cameraSetter = std::make_unique<CameraSetter>();
    cameraSetter->Initialize(cameraObject, CameraLevel::_02);
    dofSetter = DepthOfFieldSetter::Setup(camera, cameraObject);
    curCamTime = 0;
    curViewCamera = CameraType::AutoPlayCamera_01;
    curBatterCamera = CameraType::Batter_View_01;
    curPitcherCamera = CameraType::Pitcher_View_01;
    // The stored numbers are cast without a range check; ActiveViewCamera and ActiveBatterCamera
    // correct them before they show a shot.
    if (engine::Prefs::HasKey(kViewKey)) curViewCamera = T(engine::Prefs::GetInt(kViewKey, kAutoFirst));
    if (engine::Prefs::HasKey(kBatterKey)) curBatterCamera = T(engine::Prefs::GetInt(kBatterKey, kBatterFirst));
    AddACamera(CameraActionType::TraceTarget, std::make_unique<TraceTargetCamera>(), false);
    AddACamera(CameraActionType::TraceHit, std::make_unique<TraceHitCamera>(), false);
    AddACamera(CameraActionType::TraceHomerun, std::make_unique<HomerunCamera>(), false);
    AddACamera(CameraActionType::BatterLink, std::make_unique<BatterLinkCamera>(), false);
    AddACamera(CameraActionType::WildPitch, std::make_unique<WildPitchCamera>(), false);
    AddACamera(CameraActionType::StealDefense, std::make_unique<StealDefenseCamera>(), false);
}

void GameCamera::Destroy() {
    // The setter's own Destroy runs while the camera object is still held; the references are
    // dropped after it.
    if (cameraSetter) cameraSetter->Destroy();
    cameraSetter.reset();
    cameraObject = {};
    camera = {};
    goTarget = {};
    dofSetter = {};
    isActiveCatcherArm = false;
}

void GameCamera::ReloadCameraData() {
    if (cameraSetter) cameraSetter->LoadCameraData();
}

void GameCamera::AddACamera(CameraActionType type, std::unique_ptr<ACamera> aCam, bool force) {
    if (dicCamera.count(type)) {
        Vark::Log::Output("[CAMERA]", "already exist camera : {0}", type);
        // Without force the camera already in the map wins, and the one passed in is destroyed
        // with its unique_ptr on return.
        if (!force) return;
    }
    dicCamera[type] = std::move(aCam);
}

// None and Max mean a shot without action and return null quietly, while another type with no
// camera is logged. The map keeps ownership, so the pointer holds only until the entry is replaced
// or Initialize clears the map.
ACamera* GameCamera::CurACamera() const {
    if (actionType == CameraActionType::None || actionType == CameraActionType::Max) return nullptr;
    auto found = dicCamera.find(actionType);
    if (found == dicCamera.end() || !found->second) {
        Vark::Log::Output("[CAMERA]", "<color=green>not exist camera : {0}</color>", actionType);
        return nullptr;
    }
    return found->second.get();
}

// Finds or adds the component at the first request and keeps it in held, which is passed by
// reference for that purpose. With nothing held and no camera object it returns an empty
// reference, so callers have to make sure of the object before they use the result.
template <class T>
engine::Ref<T> GameCamera::Tween(engine::Ref<T>& held) {
    if (!held && cameraObject) {
        held = cameraObject->GetComponent<T>();
        if (!held) held = cameraObject->AddComponent<T>();
    }
    return held;
}

engine::Ref<SmoothLookAt> GameCamera::camLookAt() { return Tween(camLookAt_); }
engine::Ref<SmoothMove> GameCamera::camMove() { return Tween(camMove_); }
engine::Ref<SmoothPositionLook> GameCamera::camPosLook() { return Tween(camPosLook_); }
engine::Ref<SmoothFov> GameCamera::camSmoothFov() { return Tween(camSmoothFov_); }
engine::Ref<SmoothNear> GameCamera::camSmoothNear() { return Tween(camSmoothNear_); }

void GameCamera::ActiveCamera(CameraType type, bool mirror, engine::Ref<engine::Object> target) {
    PresentationTime::Scope timed;
    if (isLock || type == cameraType) return;
    if (cameraObject) {
        // The tweens of the old shot end before the new one is applied; one still running would go
        // on moving the camera away from the new shot's values.
        camMove()->Stop();
        camPosLook()->Stop();
        camSmoothFov()->Stop();
        camSmoothNear()->Stop();
    }
    FPSDisplay::cameraType = N(type);
    curCamTime = 0;
    cameraType = type;
    actionType = cameraSetter ? cameraSetter->ApplyCamera(camera, type, mirror) : CameraActionType::None;
    // The flags stay those of the shot applied last.
    isActiveCatcherArm = cameraSetter && cameraSetter->isActiveCatcherArm;
    // Must follow ApplyCamera, because SetTarget reads the depth of field from the setter's
    // current shot. It also ends an eased look left from an error.
    SetTarget(target);
    // A shot without an action camera gets an empty look target, so SmoothLookAt does not keep the
    // one from an earlier shot.
    if (ACamera* action = CurACamera())
        action->Setup(target);
    else
        SetSmoothLookAt({});
    // The catcher's parts are told of the flag, as 1 or 0, only when the setter has shot data and
    // the event manager exists.
    if (cameraSetter && cameraSetter->curCameraData)
        if (Vark::Mechanism::EventManager* events = Vark::Mechanism::Instance::EVENT_MANAGER)
            events->OnEvent_Defense(Vark::Mechanism::DEFENSE_EVENT_TYPE::Catcher_Camera_Parts_Set,
                                    isActiveCatcherArm ? 1 : 0);
}

void GameCamera::ActiveViewCamera() {
    const int count = cameraSetter ? cameraSetter->autoCamCount() : 0;
    int view = N(curViewCamera);
    if (view < kAutoFirst) view = kAutoFirst;
    // The last counted slot and anything beyond it become AutoPlayCamera_End. With a count of 5,
    // offsets 0 to 3 from the first view stay as they are and offset 4 or more shows the end view.
    // Without a setter the count is 0 and the end view is always chosen.
    if (view >= count + kAutoFirst - 1) view = kAutoEnd;
    curViewCamera = T(view);
    ActiveCamera(curViewCamera, false);
    curViewCameraNO = view - kAutoFirst;
    // The choice is saved even when a lock kept ActiveCamera from showing it.
    engine::Prefs::SetInt(kViewKey, view);
}

CameraType GameCamera::NextViewCamera() {
    // Only the end view wraps here; a step past the counted views is turned into the end view by
    // ActiveViewCamera, so the value returned is the corrected one.
    curViewCamera = curViewCamera == CameraType::AutoPlayCamera_End ? CameraType::AutoPlayCamera_01
                                                                      : T(N(curViewCamera) + 1);
    ActiveViewCamera();
    return curViewCamera;
}

void GameCamera::ActiveBatterCamera(bool mirror) {
    if (N(curBatterCamera) < kBatterFirst || N(curBatterCamera) > kBatterLast) curBatterCamera = CameraType::Batter_View_01;
    ActiveCamera(curBatterCamera, mirror);
    curViewCameraNO = N(curBatterCamera) - kBatterFirst;
    engine::Prefs::SetInt(kBatterKey, N(curBatterCamera));
}

CameraType GameCamera::NextBatterCamera(bool mirror) {
    // There is no wrap here: one past Batter_View_03 is out of range, and ActiveBatterCamera turns
    // that into Batter_View_01.
    curBatterCamera = T(N(curBatterCamera) + 1);
    ActiveBatterCamera(mirror);
    return curBatterCamera;
}

void GameCamera::ActivePitcherCamera_Classic(bool mirror, CameraType ForceCameraType) {
    const int chosen = N(curPitcherCamera);
    // A forced type wins over a valid choice and is not checked against the pitcher range, so
    // curViewCameraNO can fall outside 0 to 3. Without force, an out-of-range choice becomes the
    // first view: NextPitcherCamera steps from 28 to 29, and this line makes it 25.
    if (chosen < kPitcherFirst || chosen > kPitcherLast || ForceCameraType != CameraType::None)
        curPitcherCamera = ForceCameraType != CameraType::None ? ForceCameraType : CameraType::Pitcher_View_01;
    ActiveCamera(curPitcherCamera, mirror);
    curViewCameraNO = N(curPitcherCamera) - kPitcherFirst;
    engine::Prefs::SetInt(kPitcherKey, N(curPitcherCamera));
}

// Both numbers are ignored; the classic choice is used whatever they are.
void GameCamera::ActivePitcherCamera(bool mirror, int, int) { ActivePitcherCamera_Classic(mirror); }

CameraType GameCamera::NextPitcherCamera(bool mirror) {
    curPitcherCamera = T(N(curPitcherCamera) + 1);
    ActivePitcherCamera_Classic(mirror);
    return curPitcherCamera;
}

void GameCamera::SetPitcherCamera(CameraType type, bool mirror) {
    if (N(type) < kPitcherFirst || N(type) > kPitcherLast) return;
    curPitcherCamera = type;
    ActivePitcherCamera_Classic(mirror);
}

void GameCamera::ActivePitcherZoomCamera(bool left, bool bZoomInMove) {
    ActiveCamera(left ? CameraType::Pitcher_ZoomInCam_L : CameraType::Pitcher_ZoomInCam_R, false);
    if (!bZoomInMove || !cameraObject) return;
    // The position the shot has just set is read as the goal before the camera jumps to its
    // starting point, from which the tween brings it back. The tween has to be set after
    // ActiveCamera, which stops camMove.
    const engine::Vector3 shot = cameraObject->transform()->position();
    cameraObject->transform()->SetPosition(engine::Vector3(left ? 1.0f : -1.0f, 3, 40));
    camMove()->Set(shot, 0.25f, 0.75f);
}

void GameCamera::CheckDefenderCamera(bool overrun) {
    if (cameraType == CameraType::TraceCamera_01 || cameraType == CameraType::TraceCamera_02) return;
    // A BatterLink action keeps its shot unless the call reports an overrun.
    if (!overrun && actionType == CameraActionType::BatterLink) return;
    // Stays empty without a match or a ball manager; the trace shot is then requested without a
    // target.
    engine::Ref<engine::Object> ball;
    if (Instance::gameMgr && Instance::gameMgr->ballMgr) ball = Instance::gameMgr->ballMgr->ballObject;
    ActiveCamera(CameraType::TraceCamera_02, false, ball);
}

void GameCamera::SetupThrowToInfieldCam(float t) {
    // The view is only ever widened: 10 degrees goes to 13, while 20 stays as it is.
    if (!camera || camera->fieldOfView >= kInfieldFov) return;
    camSmoothFov()->Set(camera->fieldOfView, kInfieldFov, 0, t);
}

void GameCamera::SetTarget(engine::Ref<engine::Object> go) {
    goTarget = go;
    // A new target ends the eased look, so SetAfterError(true) has to come after SetTarget to have
    // an effect.
    isAfterError = false;
    if (!dofSetter) return;
    const CameraData* shot = cameraSetter ? cameraSetter->curCameraData : nullptr;
    // Passing no depth of field, for want of a shot or of the value in it, switches the effect
    // off.
    dofSetter->Apply(shot ? shot->dof : std::nullopt, go);
}

void GameCamera::SetLookAt(engine::Vector3 point) {
    if (cameraObject) cameraObject->transform()->LookAt(point);
}

void GameCamera::SetLookAt(const engine::Ref<engine::Object>& go) {
    if (cameraObject && go) cameraObject->transform()->LookAt(go->transform()->position());
}

void GameCamera::SetSmoothLookAt(const engine::Ref<engine::Object>& go) {
    const CameraData* shot = cameraSetter ? cameraSetter->curCameraData : nullptr;
    if (!shot || !cameraObject) return;
    engine::Ref<SmoothLookAt> look = camLookAt();
    look->camNo = shot->no;
    look->SetTarget(go);
    // An empty target only clears the look; offset and damping keep their last values.
    if (!go) return;
    look->SetOffset(shot->offset);
    look->SetDamping(shot->damping);
}

void GameCamera::Shake() {
    // Two cycles of 0.15 make 0.3 seconds, which FixedUpdate counts down while it varies the view
    // around the width stored here.
    shakeTime = 2 * shaKeCycletime;
    originFov = camera ? camera->fieldOfView : 0;
}

void GameCamera::SetAfterError(bool afterError) {
    isAfterError = afterError;
    // The eased point starts on the target itself, so the look begins there and lags behind only
    // as the target moves on.
    if (afterError) targetAfterError = TargetPos();
}

// Without a target this is the default vector, not an error, so callers that need a real target
// must test goTarget themselves.
engine::Vector3 GameCamera::TargetPos() const { return goTarget ? goTarget->transform()->position() : engine::Vector3(); }

bool GameCamera::IsActiveName() const {
    if (!cameraSetter || !cameraSetter->isActiveName) return false;
    const GameManager* gm = Instance::gameMgr;
    return !(gm && gm->ballMgr && gm->ballMgr->ballType == BallType::HitBall);
}

void GameCamera::FixedUpdate() {
    PresentationTime::Scope timed;
    const float step = engine::Time::FixedDeltaTime();
    // Counted before the lock is tested, so the shot's time also advances while the camera is
    // locked.
    curCamTime += step;
    if (isLock) return;
    ACamera* action = CurACamera();
    if (action) action->UpdateTrace();
    // Comes after UpdateTrace so that this look replaces the direction the action camera may have
    // set in the same step.
    if (isAfterError && cameraObject) {
        const engine::Vector3 aim = TargetPos();
        // The step length is a share of the remaining gap, which makes the look slow down as it
        // closes in: with a step of 0.02 a gap of 10 shrinks by 0.2, then by 0.196.
        targetAfterError =
            engine::Vector3::MoveTowards(targetAfterError, aim, step * engine::Vector3::Distance(targetAfterError, aim));
        cameraObject->transform()->LookAt(targetAfterError);
    }
    if (action) action->UpdateFOV();
    // Runs after UpdateFOV, whose value it overwrites while the shake lasts.
    if (shakeTime > 0) {
        shakeTime -= step;
        // Gives a triangle wave over each cycle, with a as the place in the cycle and h as its
        // half, 0.075. The offset is 0 at a = 0, rises to 0.075 * 20 = 1.5 degrees at a = 0.075
        // and falls back towards 0 at 0.15. It is added to originFov, not to the current width, so
        // the steps do not add up.
        const float a = std::fmod(shakeTime, shaKeCycletime);
        const float h = shaKeCycletime / 2;
        if (camera) camera->fieldOfView = originFov + (h - std::fabs(a - h)) * shake_intensity;
    }
}

} // namespace Match
