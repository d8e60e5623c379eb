// The five popup frames: a box with a title and a close button, stretched over the popup.
#include "ui/PopupFrameRC.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

namespace ui_templates {

namespace {

// Returns a builder that keeps its own copy of the size, so one body of code serves each frame
// registered below.
UITemplate::Builder FrameOfSize(engine::Vector2 size) {
    return [size](const engine::Ref<engine::Object>& panel) {
        StretchRect(panel);
        engine::Ref<PopupFrameRC> frame = panel->AddComponent<PopupFrameRC>();
        engine::Ref<engine::Object> box = Rect(panel, "Bg", engine::Vector2(0, 0), size);
        AddImage(box, engine::Color(0.12f, 0.14f, 0.2f, 0.96f));
        // For the 1300x720 frame the title sits at y = 360 - 60 = 300 and is 1040 wide, ending at
        // 520. The close button is centred at 590 and starts at 545. The gap of 25 is the same for
        // any width, since both follow size.x.
        const engine::Vector2 top(0, size.y / 2 - 60);
        frame->text_Title = Label(box, "text_Title", top, engine::Vector2(size.x - 260, 80), 40);
        engine::Ref<engine::Object> close =
            Rect(box, "go_CloseButton", engine::Vector2(size.x / 2 - 60, size.y / 2 - 60), engine::Vector2(90, 90));
        AddImage(close, engine::Color(0.8f, 0.25f, 0.25f, 1));
        close->AddComponent<engine::Button>();
        Label(close, "Text", engine::Vector2(0, 0), engine::Vector2(90, 90), 40, "X");
        frame->go_CloseButton = close;
        // An empty object of zero size at the centre of the box, with no image, so it draws
        // nothing.
        frame->go_Dummy = Rect(box, "go_Dummy", engine::Vector2(0, 0), engine::Vector2(0, 0));
    };
}

} // namespace

// A new frame size needs just another line here with its own path.
void RegisterFrameTemplates() {
    UITemplate::Register("UI/In_Common/PopupFullRC", FrameOfSize(engine::Vector2(2400, 1080)));
    UITemplate::Register("UI/In_Common/PopupMiddleLargeRC", FrameOfSize(engine::Vector2(1600, 860)));
    UITemplate::Register("UI/In_Common/PopupMiddleRC", FrameOfSize(engine::Vector2(1300, 720)));
    UITemplate::Register("UI/In_Common/PopupMiddleSmallRC", FrameOfSize(engine::Vector2(1000, 600)));
    UITemplate::Register("UI/In_Common/PopupSmallRC", FrameOfSize(engine::Vector2(800, 480)));
}

} // namespace ui_templates
