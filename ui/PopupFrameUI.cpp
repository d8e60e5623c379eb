/*
 * Loads the frame template that fits frameType, places it under the popup and forwards titles and
 * the close button's state to it. Popup and frame share one close event object, so a click inside
 * the frame reaches the handlers added to the popup. Load runs its work once, and frameRc is what
 * marks it as done.
 */
#include "ui/PopupFrameUI.h"

#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "model/Utility.h"
#include "ui/UITemplate.h"

PopupFrameUI::PopupFrameUI(const PopupFrameUI& other)
    : engine::Cloneable<PopupFrameUI>(other), frameType(other.frameType), titleID(other.titleID),
      teamTID(other.teamTID), teamGroupTID(other.teamGroupTID), emblemTID(other.emblemTID), frameRc(other.frameRc) {}

void PopupFrameUI::GetFramePath(std::string& contents, std::string& path, std::string& name) const {
    contents = "In_Common";
    path.clear();
    switch (frameType) {
    case Type::Full: name = "PopupFullRC"; break;
    case Type::Middle_Large: name = "PopupMiddleLargeRC"; break;
    case Type::Middle: name = "PopupMiddleRC"; break;
    case Type::Middle_Small: name = "PopupMiddleSmallRC"; break;
    case Type::Small: name = "PopupSmallRC"; break;
    default: name.clear(); break;
    }
}

void PopupFrameUI::Load() {
    // A second call would otherwise stack another frame under the popup.
    if (frameRc) return;
    std::string contents, path, name;
    GetFramePath(contents, path, name);
    engine::Ref<engine::Object> source = UITemplate::Load(contents, path, name);
    if (!source) return;
    engine::Ref<engine::Object> frame = engine::Instantiate(source);
    if (!frame) return;
    engine::Ref<PopupFrameRC> rc = frame->GetComponent<PopupFrameRC>();
    if (!rc) {
        // The instance already exists here, so it is destroyed rather than left behind without a
        // parent.
        engine::Object::Destroy(frame);
        return;
    }
    frame->SetParent(gameObject(), false);
    frame->SetAsFirstSibling();
    frame->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    if (auto rect = engine::Ref<engine::RectTransform>::Cast(frame->transform())) {
        rect->SetAnchoredPosition(engine::Vector2(0, 0));
        rect->SetOffsetMin(engine::Vector2(0, 0));
        rect->SetOffsetMax(engine::Vector2(0, 0));
    }
    frameRc = rc;
    // The pointer is shared, not the listeners copied, so handlers added to the popup before or
    // after the load are both called.
    rc->onClickClose = onClickClose;
    // Catches up on an id set before the frame existed. A title given as text is not stored, so
    // one set that early is replaced by this id's string.
    SetTitle(titleID);
}

void PopupFrameUI::SetTitle(int id) {
    titleID = id;
    SetTitle(Manage::Utility::GetString(id));
}

void PopupFrameUI::SetTitle(const std::string& text) {
    if (frameRc) frameRc->SetTitle(text);
}

void PopupFrameUI::SetCloseButton(bool active) {
    if (frameRc) frameRc->SetCloseButton(active);
}

void PopupFrameUI::Apply(int32_t title) { SetTitle(title); }

void PopupFrameUI::Apply(int32_t title, int32_t team) {
    teamTID = team;
    SetTitle(title);
}

void PopupFrameUI::SetDefault(int32_t title, int32_t team, int32_t userEmblem) {
    teamTID = team;
    emblemTID = userEmblem;
    SetTitle(title);
}

void PopupFrameUI::OnCloned(engine::CloneContext& context) {
    // A frame outside the copied tree is not this popup's.
    if (!context.IsCopy(frameRc)) frameRc = {};
    // The copied frame was constructed with an event of its own; without this link its close
    // button would not reach the copied popup's handlers.
    if (frameRc) frameRc->onClickClose = onClickClose;
}
