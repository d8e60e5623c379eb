#pragma once
// A headless engine with the repository's resources, the UI frame's templates, a small string
// table (the box labels and titles), the common table's toast time (3 s) and the colour register
// filled from the shipped palette. MakeRoot() builds the main UI root with its global popups.
#include "app/GameSetting.h"
#include "engine/core/Time.h"
#include "scenes/MainTopUI.h"
#include "scenes/card/CardUtility.h"
#include "tables/ContentsColorTBL.h"
#include "tables/GameCommonTBL.h"
#include "tables/StringTBL.h"
#include "testing/TableFixture.h"
#include "ui/ColorRegister.h"
#include "ui/MainUI.h"
#include "ui/UITemplates.h"

#include <string>

namespace ui_test {

class UIFrameFixture : public testing_support::TableFixture {
protected:
    static constexpr int kToastSeconds = 3;

    void SetUp() override {
        TableFixture::SetUp();
        GameSetting::Language = 1;
        GameSetting::touchSens = 30;
        PutTable("UIString", "1001001,확인,OK,Aceptar,OK,确定\n"
                             "1001002,취소,Cancel,Cancelar,キャンセル,取消\n"
                             "1001003,이동,Go,Ir,移動,前往\n"
                             "1100004,알림,Notice,Aviso,お知らせ,通知\n"
                             "2000010,저장했습니다.,Saved.,Guardado.,保存しました。,已保存。\n");
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        PutTable("GameCommonTBL", "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0," + std::to_string(kToastSeconds) + "\n");
        ASSERT_TRUE(GameCommonTBL::Inst().Initialize());
        ASSERT_TRUE(ContentsColorTBL::Inst().Initialize());
        ColorRegister::Initialize();
        RegisterUITemplates();
        MainTopUI::RegisterTemplate();
        Card::Utility::RegisterTemplates();
    }

    void TearDown() override {
        ColorRegister::Destroy();
        ContentsColorTBL::Inst().Destroy();
        GameCommonTBL::Inst().Destroy();
        StringTBL::Inst().Destroy();
        engine::Time::SetTimeScale(1);
        TableFixture::TearDown();
    }

    static void MakeRoot() {
        MainUI::SettingUI();
        ASSERT_TRUE(UIManager::uiMainMgr);
    }

    // Lines of the memory log that contain the fragment.
    static int CountLog(const std::string& fragment) {
        int count = 0;
        for (const auto& line : LogLines())
            if (line.find(fragment) != std::string::npos) ++count;
        return count;
    }
};

} // namespace ui_test
