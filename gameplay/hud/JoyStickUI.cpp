/*
 * Drives one Joystick_N for a match panel: Refresh hands it the screen scale and steps it, and the
 * callbacks wired in Init place the knob and call the owner's events. Init has to run first, as
 * there is no stick before it, and Clear drops the stick again. Entering a state sets visibility
 * and availability, but each touch that begins decides availability anew in OnStickInit. A batting
 * user's knob snaps to one of nine anchors, while a fielding user's follows the drag freely.
 */
#include "gameplay/hud/JoyStickUI.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectUtil.h"
#include "match/game/GameUtil.h"
#include "match/game/Instance.h"
#include "ui/UIUtil.h"

#include <cmath>

namespace {

using Info = Match::Instance::MatchInfo;

// The knob's anchor by direction (-1 first).
constexpr UIUtil::Pivot kAnchorByDirection[] = {
    UIUtil::Pivot::Center, UIUtil::Pivot::Top,        UIUtil::Pivot::RightTop,
    UIUtil::Pivot::Right,  UIUtil::Pivot::RightBottom, UIUtil::Pivot::Bottom,
    UIUtil::Pivot::LeftBottom, UIUtil::Pivot::Left,   UIUtil::Pivot::LeftTop,
};

bool LocalTeamFields() {
    Match::Team* defense = Match::Instance::defenseTeam();
    return defense && defense->isMyTeam();
}

const engine::Camera* CanvasCamera(const engine::Ref<engine::Object>& object) {
    engine::Ref<engine::Canvas> canvas = object ? object->GetComponentInParent<engine::Canvas>() : engine::Ref<engine::Canvas>();
    if (!canvas) return nullptr;
    engine::Ref<engine::Canvas> root = canvas->rootCanvas();
    return root ? root->EventCamera() : canvas->EventCamera();
}

engine::Ref<engine::RectTransform> KnobRect(const engine::Ref<engine::Image>& knob) {
    return knob ? engine::Ref<engine::RectTransform>::Cast(knob->transform()) : engine::Ref<engine::RectTransform>();
}

} // namespace

float JoyStickUI::Resolution() { return Match::GameUtil::resolutionMin(); }

engine::Vector3 JoyStickUI::ReferencePosition(const engine::Ref<engine::Object>& object) const {
    if (!object) return engine::Vector3();
    const engine::Vector2 screen = engine::RectUtil::WorldToScreen(CanvasCamera(object), object->transform()->position());
    const float resolution = Resolution();
    // Without a usable scale the raw pixels are returned, which avoids a division by zero. With a
    // scale of 2, the pixel (400, 300) becomes (200, 150).
    if (!(resolution > 0)) return engine::Vector3(screen.x, screen.y, 0);
    return engine::Vector3(screen.x / resolution, screen.y / resolution, 0);
}

bool JoyStickUI::LocalTeamBats() const {
    Match::Team* attack = Match::Instance::attackTeam();
    return attack && attack->isMyTeam();
}

// Without a touch area the result is an empty rectangle at the centre. A size of 200 by 100 around
// (300, 200) at scale 1 gives the corner (200, 150) with that same size.
engine::Rect JoyStickUI::CalcInputRect(bool ignoreResolution, engine::Vector3 centre) const {
    if (!rt_InputArea) return engine::Rect(centre.x, centre.y, 0, 0);
    const float s = ignoreResolution ? 1.0f : Match::GameUtil::resolutionToNGUI();
    const engine::Vector2 size = rt_InputArea->Size() * s;
    return engine::Rect(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
}

void JoyStickUI::MeasureInputArea() {
    inputArea = CalcInputRect(false, ReferencePosition(gameObject()));
    if (joystick) joystick->OnResize(inputArea);
}

void JoyStickUI::Init() {
    UIBase::Init();
    if (go_Joystick) orgnalPos = go_Joystick->transform()->position();
    joystick = std::make_shared<Joystick_N>();
    // The touch area takes the size of the stick's back before it is measured below; in the other
    // order the old size would be used.
    if (rt_InputArea && rt_StickBack) rt_InputArea->SetSizeDelta(rt_StickBack->Size());
    const float resolution = Resolution();
    if (resolution > 0) joystick->SetResolution(resolution);
    inputArea = CalcInputRect(false, ReferencePosition(gameObject()));
    joystick->Init(inputArea);
    // Wired after the stick's Init, so nothing that happens inside it reaches this panel's
    // handlers.
    WireStick();
    // Makes the next LateUpdate measure the area once more.
    isResize = true;
    isFixedPosition = true;
    isMaintainDrag = true;
}

void JoyStickUI::WireStick() {
    // GetJoystick shares the stick, so it can outlive the panel; each callback therefore tests
    // self before using it.
    engine::Ref<JoyStickUI> self(this);
    joystick->onInit = [self](engine::Vector2 position) {
        if (self) self->OnStickInit(position);
    };
    joystick->onBegin = [self](const Joystick_N::Result& result) {
        if (self) self->OnStickBegin(result);
    };
    joystick->onMove = [self](const Joystick_N::Result& result) {
        if (self) self->OnStickMove(result);
    };
    joystick->onEnd = [self](const Joystick_N::Result& result) {
        if (self) self->OnStickEnd(result);
    };
}

void JoyStickUI::Clear() {
    go_Joystick = {};
    img_Control = {};
    rt_StickBack = {};
    rt_InputArea = {};
    if (joystick) {
        joystick->onInit = nullptr;
        joystick->Clear();
    }
    joystick.reset();
    UIBase::Clear();
}

void JoyStickUI::SetActive(bool value) {
    UIBase::SetActive(value);
    // Showing requests a new measurement, and hiding cancels one still pending.
    isResize = value;
}

void JoyStickUI::Refresh() {
    // Held for the step: a handler may clear this panel.
    std::shared_ptr<Joystick_N> stick = joystick;
    if (!stick) return;
    const float resolution = Resolution();
    // Passed on at every step so that a changed screen size takes effect; a value of zero or less
    // leaves the stick with its last scale.
    if (resolution > 0) stick->SetResolution(resolution);
    stick->OnUpdate();
}

void JoyStickUI::ForceRefresh() { Refresh(); }

void JoyStickUI::SetEnable(bool enable) {
    if (joystick) joystick->options.isAvailable = enable;
}

void JoyStickUI::MoveStick(engine::Vector3 delta) {
    if (engine::Ref<engine::RectTransform> knob = KnobRect(img_Control)) knob->SetLocalPosition(delta);
}

void JoyStickUI::MoveStick(int direction) {
    // The stick's current direction may itself be -1, and with no stick -1 stays as it is; both
    // lead to the centre anchor.
    if (direction == -1 && joystick) direction = joystick->result.direction;
    if (direction < -1 || direction > 7) return;
    // The shift by one puts -1 on the first entry: -1 gives Center, 0 Top, 2 Right and 7 LeftTop.
    UIUtil::SetAnchor(KnobRect(img_Control), kAnchorByDirection[direction + 1]);
}

void JoyStickUI::SetAutoPredict(int course) {
    engine::Vector3 offset;
    // Courses run row by row through a 3 by 3 grid from the top left. For an area of 200 by 100,
    // course 0 gives (-100, 50), course 5 gives (100, 0) and course 8 gives (100, -50). Any other
    // value leaves the offset at zero, the middle.
    if (course >= 0 && course <= 8) {
        const float halfW = inputArea.width / 2;
        const float halfH = inputArea.height / 2;
        offset.x = (course % 3 - 1) * halfW;
        offset.y = (1 - course / 3) * halfH;
    }
    engine::Ref<engine::RectTransform> knob = KnobRect(img_Control);
    // The computed offset serves only the other branch; for a batting user the course is used
    // directly as the anchor.
    if (LocalTeamBats()) {
        UIUtil::SetAnchor(knob, UIUtil::Pivot::Center, 0, 0);
        UIUtil::SetAnchor(knob, static_cast<UIUtil::Pivot>(course));
    } else if (knob) {
        knob->SetLocalPosition(offset);
    }
}

void JoyStickUI::SetActive(Match::GameStateType state) {
    bool show = false;
    if (state == Match::GameStateType::Ready2Hit) {
        Match::GameInfo* info = Match::Instance::gameInfo();
        show = info && !info->isSimulator &&
               ((LocalTeamBats() && !Info::isAutoTracking()) || LocalTeamFields());
    }
    SetActive(show);
}

void JoyStickUI::OnEnter(Match::GameStateType state) {
    SetActive(state);
    // In Ready2Hit this sets availability either way. In other states only a fielding user's stick
    // is switched off, and a batting user's keeps the setting it had.
    if (state == Match::GameStateType::Ready2Hit)
        SetEnable((LocalTeamBats() && Info::isValid() && !Info::isAutoTracking()) || LocalTeamFields());
    else if (LocalTeamFields())
        SetEnable(false);
}

void JoyStickUI::OnStickInit(engine::Vector2 position) {
    if (!joystick) return;
    // Every touch that begins re-opens the stick, unless the batting user aims automatically.
    joystick->options.isAvailable =
        !(LocalTeamBats() && Info::isValid() && (Info::isAutoTracking() || Info::isAutoPredict()));
    const engine::Vector3 touch(position.x, position.y, 0);
    if (isFixedPosition) {
        // With isMaintainDrag the centre is the drawn stick itself, so a touch beside its middle
        // already counts as an offset; otherwise the touch becomes the centre. Init sets both
        // flags, so a panel starts out measuring from the drawn stick.
        centerPos = isMaintainDrag && go_Joystick ? ReferencePosition(go_Joystick) : touch;
    } else if (go_Joystick && inputArea.Contains(position)) {
        // A movable stick jumps to the touch only inside the input area; a touch outside keeps the
        // previous centre. The position is in reference units and is multiplied back to pixels for
        // the conversion, so 200 at scale 2 becomes 400.
        const float resolution = Resolution();
        engine::Vector3 world;
        engine::Ref<engine::RectTransform> parent =
            engine::Ref<engine::RectTransform>::Cast(go_Joystick->transform()->parent());
        if (parent && resolution > 0 &&
            engine::RectUtil::ScreenToWorld(*parent.Get(), position * resolution, CanvasCamera(go_Joystick), world))
            go_Joystick->transform()->SetPosition(world);
        // Set even when the conversion fails, so the drag is measured from the touch although the
        // drawn stick has not moved.
        centerPos = touch;
    }
    // Done in every case, so the stick works around the centre chosen above. The rectangle here
    // uses the touch area's unscaled size, unlike the one from MeasureInputArea.
    joystick->OnRePotiion(CalcInputRect(true, centerPos), engine::Vector2(centerPos.x, centerPos.y));
}

void JoyStickUI::PlaceKnob(const Joystick_N::Result& result) {
    if (LocalTeamBats()) {
        MoveStick(result.direction);
    } else {
        MoveStick(engine::Vector3(result.deltaPosition.x, result.deltaPosition.y, 0));
    }
}

void JoyStickUI::OnStickBegin(const Joystick_N::Result& result) {
    // OnStickInit may have closed the stick for this touch; then neither the knob nor the owner
    // learns of it.
    if (!isEnable()) return;
    PlaceKnob(result);
    if (onBeginEvent) onBeginEvent(result);
}

void JoyStickUI::OnStickMove(const Joystick_N::Result& result) {
    if (!isEnable()) return;
    PlaceKnob(result);
    if (onMoveEvent) onMoveEvent(result);
}

void JoyStickUI::OnStickEnd(const Joystick_N::Result& result) {
    // The end is only handed on to the owner; the knob is not placed here.
    if (isEnable() && onEndEvent) onEndEvent(result);
}

void JoyStickUI::LateUpdate() {
    // Measures once per request, not every frame. The flag is cleared even without a touch area,
    // so such a panel waits for the next request.
    if (!isResize) return;
    if (rt_InputArea) MeasureInputArea();
    isResize = false;
}

void JoyStickUI::OnCloned(engine::CloneContext&) {
    // The copied pointer would leave two panels driving one stick whose callbacks lead to the
    // original. Until the copy's own Init, Refresh and SetEnable do nothing on it. The events go
    // too, as they belong to the original's owner.
    joystick.reset();
    onBeginEvent = nullptr;
    onMoveEvent = nullptr;
    onEndEvent = nullptr;
}
