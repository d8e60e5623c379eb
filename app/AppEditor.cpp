/*
 * Builds the text anew on each call and asks for the active scene then, so the match keys are
 * listed only while "GamePlayScene" is active.
 */
#include "app/AppEditor.h"

#include "engine/core/Scene.h"

std::string AppEditor::HelpMessage() {
    std::string text = "** 게임 공통 도움말 **\n";
    text += "\nF1 = 도움말";
    text += "\nF2 = Safe Area 모드 변경";
    text += "\nF4 = 서버 강제 연결 해제(재시작)";
    text += "\nF6 = FPS Display 표기/표기 안함";
    if (engine::Scenes::ActiveScene().Name() == "GamePlayScene") {
        text += "\n\n** 인게임 화면 도움말 **\n";
        text += "\nSpace = 게임 강제 일시정지/재생";
        text += "\nP = IBB 던지기";
        text += "\n` = 카메라 변경";
    }
    return text;
}
