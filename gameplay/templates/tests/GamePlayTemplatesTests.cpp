// Containers embed their panels by object name: a registered panel is cloned under that name,
// an unregistered one is a plain child of that name, so a container's finds never miss.
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "testing/EngineFixture.h"
#include "ui/UITemplate.h"
#include "ui/templates/TemplateParts.h"

#include <gtest/gtest.h>

namespace {

class GamePlayTemplatesTest : public testing_support::EngineFixture {};

TEST_F(GamePlayTemplatesTest, EmbedsThePanelRegisteredUnderItsNameOrAPlainChild) {
    UITemplate::Register(gameplay_templates::PanelPath("ProbePanelUI"), [](const engine::Ref<engine::Object>& panel) {
        ui_templates::AddImage(ui_templates::Stretch(panel, "Inner"), engine::Color::white);
    });
    auto parent = engine::Object::CreateUI("Container");

    engine::Ref<engine::Object> made = gameplay_templates::EmbedPanel(parent, "ProbePanelUI");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Name(), "ProbePanelUI");
    EXPECT_EQ(made->Parent(), parent);
    ASSERT_EQ(made->ChildCount(), 1);
    EXPECT_TRUE(made->Child(0)->GetComponent<engine::Image>());

    engine::Ref<engine::Object> plain = gameplay_templates::EmbedPanel(parent, "NotRegisteredUI");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Name(), "NotRegisteredUI");
    EXPECT_EQ(plain->Parent(), parent);
    EXPECT_EQ(plain->ChildCount(), 0);
}

} // namespace
