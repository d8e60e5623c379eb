#pragma once
// UITemplate: panel templates with a UI root, named after the path's last segment. The root is
// what UIResc hands out as "the template object" and what gets cloned; templates registered
// with a plain root and one UI child hand out that child.
//
//   UITemplate::Register("UI/In_Common/WaitingUI", [](const engine::Ref<engine::Object>& panel) {
//       panel->AddComponent<WaitingUI>();   // panel: a UI object named "WaitingUI"
//   });
//   engine::Ref<engine::Object> tmpl = UITemplate::Load("In_Common", "", "WaitingUI");
#include "engine/core/Object.h"
#include "engine/core/Template.h"

#include <functional>
#include <string>

class UITemplate {
public:
    using Builder = std::function<void(const engine::Ref<engine::Object>& panel)>;

    UITemplate() = delete;

    // Registers a template at the resource path whose panel is a UI object named after the
    // path's last segment; the builder fills it.
    static engine::Ref<engine::Template> Register(const std::string& path, Builder builder);
    // The object a template stands for: its root when that is a UI object, else the root's one
    // UI child; none without a template.
    static engine::Ref<engine::Object> ObjectOf(const engine::Ref<engine::Template>& asset);
    // A UI resource (contents, sub-path, name) through the asset manager, as its template object;
    // none when it is found nowhere. Logs nothing.
    static engine::Ref<engine::Object> Load(const std::string& contents, const std::string& path,
                                            const std::string& name);
};
