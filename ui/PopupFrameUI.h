#pragma once
// PopupFrameUI: the shared frame of the popups. Init loads one of five frame templates behind
// the popup's contents, shows the popup's title and hands the frame its close event, to which the
// popup adds its close handler.
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "ui/PopupFrameRC.h"

#include <cstdint>
#include <memory>
#include <string>

class PopupFrameUI : public engine::Cloneable<PopupFrameUI> {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (Full, 0), (Middle_Large, 1), (Middle, 2), (Middle_Small, 3), (Small, 4))

    PopupFrameUI() = default;
    // A copy gets an empty close event of its own; a frame copied with it is linked to it.
    PopupFrameUI(const PopupFrameUI& other);

    void Init() { Load(); }
    // Once: the frame of frameType as the popup's first child; nothing when it cannot be loaded.
    void Load();
    // "In_Common", no sub-path and the frame template of frameType (empty outside 0 to 4).
    void GetFramePath(std::string& contents, std::string& path, std::string& name) const;
    void SetTitle(int id);
    // Both do nothing before the frame is loaded.
    void SetTitle(const std::string& text);
    void SetCloseButton(bool active);
    void Apply(int32_t title);
    void Apply(int32_t title, int32_t team);
    void SetDefault(int32_t title, int32_t team, int32_t userEmblem);

    void OnCloned(engine::CloneContext& context) override;

    // Set in the template.
    Type frameType = Type::Middle;
    int32_t titleID = 0;
    int32_t teamTID = 0;
    int32_t teamGroupTID = 0;
    int32_t emblemTID = 0;
    std::shared_ptr<PopupFrameRC::OnCloseEvent> onClickClose = std::make_shared<PopupFrameRC::OnCloseEvent>();
    engine::Ref<PopupFrameRC> frameRc;
};
