/*
 * Compares the texts the render pass logs with those found by a fresh search of the canvases,
 * order included. A table of changes runs cumulatively on one tree, with a frame rendered after
 * each, so a text list that missed a change shows up at that step. The rows reach labels by child
 * index and depend on the moves made before them.
 */
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderLog.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Two world canvases drawn by one camera: "Board" { Score, Panel { Count }, Inner (canvas) { Note } }
// and "Side" { Hint }.
class CanvasTextsTest : public EngineFixture {
public:
    Ref<Object> board, panel, inner, side;

    void SetUp() override {
        EngineFixture::SetUp();
        // Recorded reads the log's first entry, which relies on this being the fixture's one
        // camera.
        Object::Create("Camera")->AddComponent<Camera>();
        board = MakeCanvas("Board");
        Label("Score", board);
        panel = Node("Panel", board);
        Label("Count", panel);
        inner = Node("Inner", board);
        inner->AddComponent<Canvas>();
        Label("Note", inner);
        side = MakeCanvas("Side");
        Label("Hint", side);
    }

    static Ref<Object> MakeCanvas(const std::string& name) {
        Ref<Object> object = Object::CreateUI(name);
        object->AddComponent<Canvas>()->SetRenderMode(RenderMode::World);
        return object;
    }
    static Ref<Object> Node(const std::string& name, const Ref<Object>& parent) {
        Ref<Object> object = Object::CreateUI(name);
        object->SetParent(parent, false);
        return object;
    }
    // The string serves as both object name and label text at first; the step that sets a label's
    // text changes only the latter.
    static Ref<Text> Label(const std::string& text, const Ref<Object>& parent) {
        Ref<Text> label = Node(text, parent)->AddComponent<Text>();
        label->text = text;
        return label;
    }

    // What a search of every drawn canvas right now gives.
    static Names Searched() {
        // Only root canvases are searched, because the search from a root already goes down into
        // nested ones: Note would otherwise be listed under both Board and Inner.
        Names texts;
        for (const Ref<Canvas>& canvas : Canvas::Enabled())
            if (canvas && canvas->IsRootCanvas())
                for (const Ref<Text>& text : canvas->Owner()->GetComponentsInChildren<Text>())
                    if (text->Enabled()) texts.push_back(text->text);
        return texts;
    }
    static Names Recorded() {
        Names texts;
        for (const RenderedText& text : RenderLog::LastFrame().at(0).texts) texts.push_back(text.text);
        return texts;
    }
};

struct Change {
    const char* what;
    std::function<void(CanvasTextsTest&)> change;
};

TEST_F(CanvasTextsTest, TheRenderPassRecordsTheTextsASearchFindsAfterEveryChange) {
    // The log describes the last frame, so one has to run before the first comparison.
    Engine::Frame();
    ASSERT_EQ(Recorded(), (Names{"Score", "Count", "Note", "Hint"}));
    const std::vector<Change> changes = {
        {"a label added", [](auto& t) { CanvasTextsTest::Label("Balls", t.panel); }},
        {"a label's text set", [](auto& t) { t.panel->Child(0)->template GetComponent<Text>()->text = "Strikes"; }},
        {"a label switched off", [](auto& t) { t.board->Child(0)->template GetComponent<Text>()->SetEnabled(false); }},
        {"a branch hidden", [](auto& t) { t.panel->SetActive(false); }},
        {"the branch shown again", [](auto& t) { t.panel->SetActive(true); }},
        {"a label moved to the other canvas", [](auto& t) { t.panel->Child(0)->SetParent(t.side, false); }},
        {"siblings reordered", [](auto& t) { t.inner->SetAsFirstSibling(); }},
        {"a label destroyed", [](auto& t) { Object::Destroy(t.side->Child(0)); }},
        {"a copy of a branch placed", [](auto& t) { Instantiate(t.panel, t.side); }},
        {"the nested canvas switched off", [](auto& t) { t.inner->template GetComponent<Canvas>()->SetEnabled(false); }},
        {"a copy of a whole canvas", [](auto& t) { Instantiate(t.board); }},
        {"a canvas hidden", [](auto& t) { t.board->SetActive(false); }},
    };
    for (const Change& change : changes) {
        change.change(*this);
        // The frame comes between the change and the comparison because Recorded would otherwise
        // still give the texts from before the change.
        Engine::Frame();
        EXPECT_EQ(Recorded(), Searched()) << change.what;
    }
    // A literal list catches the case where both sides agree on a wrong answer. Side holds
    // Strikes, moved there from Panel, and the copied Panel with Balls; Hint was destroyed. Board
    // is hidden, but its copy gives Note, first since Inner was moved to the front, then Balls.
    // Score is missing because it was switched off before the copy. Note stays although Inner's
    // canvas is off, as the root canvas above still draws it.
    EXPECT_EQ(Recorded(), (Names{"Strikes", "Balls", "Note", "Balls"}));
}

} // namespace
} // namespace engine
