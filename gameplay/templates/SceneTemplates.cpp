// The match scene's containers: the local-match container with its displays and screens, the
// heads-up container and the action-play container, each stretched over the screen and shown
// through its canvas group. Their panels are embedded by object name.
#include "engine/ui/CanvasGroup.h"
#include "gameplay/scene/ActionPlayUI.h"
#include "gameplay/scene/BasicPlayUI.h"
#include "gameplay/scene/GamePlayUI.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "presentation/StadiumDisplay.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

#include <string>

namespace gameplay_templates {

namespace {

using Vark::Orv3::GamePlay::ActionPlayUI;
using Vark::Orv3::GamePlay::BasicPlayUI;
using Vark::Orv3::GamePlay::GamePlayUI;

void AddCanvasGroup(const engine::Ref<engine::Object>& object) {
    if (object && !object->GetComponent<engine::CanvasGroup>()) object->AddComponent<engine::CanvasGroup>();
}

template <class Container>
void BuildContainer(const engine::Ref<engine::Object>& panel) {
    ui_templates::StretchRect(panel);
    AddCanvasGroup(panel);
    panel->AddComponent<Container>();
}

void BuildBasicPlay(const engine::Ref<engine::Object>& panel) {
    BuildContainer<BasicPlayUI>(panel);
    for (int slot = 0; slot < static_cast<int>(BasicPlayUI::UI::Max); ++slot)
        EmbedPanel(panel, engine::EnumName(static_cast<BasicPlayUI::UI>(slot)));
}

void BuildGamePlay(const engine::Ref<engine::Object>& panel) {
    BuildContainer<GamePlayUI>(panel);
    for (const char* name : {"StadiumIntroUI", "TeamIntroUI", "MatchResultUI", "GameTopUI", "GameBottomUI"})
        EmbedPanel(panel, name);
}

void BuildActionPlay(const engine::Ref<engine::Object>& panel) {
    BuildContainer<ActionPlayUI>(panel);
    for (int slot = 0; slot < static_cast<int>(ActionPlayUI::UI::Max); ++slot) {
        const auto which = static_cast<ActionPlayUI::UI>(slot);
        engine::Ref<engine::Object> screen = EmbedPanel(panel, ActionPlayUI::SearchName(which));
        // The pause screen is shown through its canvas group.
        if (which == ActionPlayUI::UI::GamePauseUI) AddCanvasGroup(screen);
    }
}

} // namespace

void RegisterSceneTemplates() {
    UITemplate::Register(PanelPath("GamePlayUI"), BuildGamePlay);
    UITemplate::Register(PanelPath("ActionPlayUI"), BuildActionPlay);
    UITemplate::Register(BasicPlayUI::kTemplatePath, BuildBasicPlay);
    RegisterStadiumDisplayTemplates();
}

} // namespace gameplay_templates
