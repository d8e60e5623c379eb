#pragma once
// PopupFrameRC: a loaded popup frame (title text and close button); its close event is the one
// of the popup frame that loaded it.
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "ui/UIBase.h"

#include <memory>
#include <string>

class PopupFrameRC : public engine::Cloneable<PopupFrameRC, UIBase> {
public:
    using OnCloseEvent = engine::UiEvent<>;

    PopupFrameRC() = default;
    // A copy gets an empty event of its own.
    PopupFrameRC(const PopupFrameRC& other);

    void SetTitle(const std::string& text);
    void SetCloseButton(bool active);
    // The close button: the UI sound Cancel, then the close event.
    void OnClickClose();

    void Awake() override;
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Object> go_CloseButton;
    engine::Ref<engine::Object> go_Dummy;
    std::shared_ptr<OnCloseEvent> onClickClose = std::make_shared<OnCloseEvent>();
};
