#pragma once
// A match of two shipped clubs (the user's away side bats in the top half, both with their club
// groups) with the string, colour and club tables, the match screens' templates registered and a screen-overlay canvas to hold
// them. Panel<T>(name) makes a screen from its template as a container would: its Init, then hidden;
// Line(name) is the object's line of the visible UI tree.
#include "app/GameSetting.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SceneDump.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "tables/AIPlayerChangeInduceTBL.h"
#include "tables/ContentsColorTBL.h"
#include "tables/StringTBL.h"
#include "tables/TeamColorTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "tables/TeamResourceTBL.h"
#include "testing/PlayModuleFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace screens_test {

class ScreensMatch : public flow_test::PlayModuleMatch {
protected:
    void SetUp() override {
        PlayModuleMatch::SetUp();
        for (ITable* table : ExtraTables()) {
            table->Destroy();
            ASSERT_TRUE(table->Initialize()) << table->ToString();
        }
        engine::Screen::SetResolution(1280, 720, true);
        // The clubs' groups, for their names, colours and emblems.
        for (auto* side : {data->teamMgr->awayTeam().get(), data->teamMgr->homeTeam().get()})
            if (const TeamListData* club = TeamListTBL::GetDataByTeamGroupTID(side->teamTID))
                side->teamGroupTID = club->teamGroupTID;
        Start(flow_test::PlayModuleType::Basic_AI);
        gameplay_templates::RegisterScreensTemplates();
        canvas = engine::Object::CreateUI("Canvas");
        canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::Overlay);
    }
    void TearDown() override {
        GameSetting::Language = 1;
        engine::Time::SetTimeScale(1);
        for (ITable* table : ExtraTables()) table->Destroy();
        PlayModuleMatch::TearDown();
    }
    static std::vector<ITable*> ExtraTables() {
        return {&StringTBL::Inst(), &ContentsColorTBL::Inst(), &TeamGroupTBL::Inst(), &TeamColorTBL::Inst(),
                &TeamResourceTBL::Inst(), &AIPlayerChangeInduceTBL::Inst()};
    }

    template <class T>
    engine::Ref<T> Panel(const std::string& name) {
        engine::Ref<engine::Object> object = gameplay_templates::EmbedPanel(canvas, name);
        engine::Ref<T> panel = object ? object->GetComponent<T>() : engine::Ref<T>();
        EXPECT_TRUE(panel) << name;
        if (!panel) return panel;
        panel->Init();
        panel->SetActive(false);
        return panel;
    }

    // The object's line of the visible UI tree; empty when it is not there.
    static std::string Line(const std::string& name) {
        const std::string dump = engine::SceneDump::DumpVisibleUi();
        size_t at = 0;
        while ((at = dump.find(name + " [", at)) != std::string::npos) {
            if (at == 0 || dump[at - 1] == ' ' || dump[at - 1] == '\n') {
                const size_t end = dump.find('\n', at);
                return dump.substr(at, end == std::string::npos ? std::string::npos : end - at);
            }
            at += name.size();
        }
        return {};
    }
    // In the visible tree and, for a panel with a canvas group, at full alpha.
    static bool Shown(const std::string& name) {
        const std::string line = Line(name);
        if (line.empty()) return false;
        const size_t group = line.find("CanvasGroup(alpha ");
        return group == std::string::npos || line.compare(group + 18, 4, "1.00") == 0;
    }
    // The match seconds until the predicate holds (frames of the engine's loop), or -1 after 5 s.
    static float SecondsUntil(const std::function<bool()>& predicate) {
        const float start = engine::Time::GameTime();
        for (int frame = 0; frame < 600; ++frame) {
            if (predicate()) return engine::Time::GameTime() - start;
            engine::Engine::Frame();
            if (engine::Time::GameTime() - start > 5) break;
        }
        return predicate() ? engine::Time::GameTime() - start : -1.0f;
    }

    Match::Team& attack() const { return *gm->attackTeam(); }
    Match::Team& defense() const { return *gm->defenseTeam(); }

    engine::Ref<engine::Object> canvas;
};

} // namespace screens_test
