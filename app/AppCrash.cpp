/*
 * Failures from the engine hook and from the exception overload meet in one CrashProcess, which
 * drops a repeat, builds the log text once and sends it to the box, the error line and the log
 * file before it stops time. prevCrash is the state shared with RestartGame, which clears it so
 * that the same method can be reported again.
 */
#include "app/AppCrash.h"

#include "app/AppConfig.h"
#include "app/AppScene.h"
#include "app/AppString.h"
#include "app/FailureText.h"
#include "app/GameGlobal.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "ui/MessageBoxUI.h"

namespace {

constexpr int kCrashMessageID = 9999909;
constexpr size_t kMaxMethodLines = 6;

// Trace lines split at carriage returns and line feeds alike.
std::vector<std::string> TracePieces(const std::string& trace) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : trace) {
        // A "\r\n" pair leaves an empty piece between its two characters, and an empty trace gives
        // one empty piece. ErrorLogBuild skips both.
        if (c == '\r' || c == '\n') {
            pieces.push_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    pieces.push_back(piece);
    return pieces;
}

std::string CrashBoxText(const std::string& errorLog) {
    if (AppConfig::appConfigData().useErrorLogPopup) return errorLog;
    const std::string format = AppString::GetString(kCrashMessageID, 0);
    // A text that cannot be formatted is shown as it stands, so the crash box still opens.
    return engine::TryFormat(format, "SERVER_MAX").value_or(format);
}

} // namespace

void AppCrash::InstallFailureHook() {
    engine::SetUnhandledFailureHook([](const engine::Failure& failure) {
        if (engine::Scenes::GetSceneByName(engine::EnumName(SceneType::GamePlayScene)).IsLoaded())
            CrashProcess(failure);
    });
}

void AppCrash::CrashProcess(const engine::Failure& failure) {
    const std::string method = FailureText::MethodIdentity(failure);
    // Only the last method is remembered: A, A is reported once, but A, B, A three times.
    if (method == prevCrash) return;
    prevCrash = method;
    const std::string errorLog = CrashLogText(failure);
    MessageBoxUI::Open(MsgType::Ok, dgMsgInvoke(), CrashBoxText(errorLog));
    engine::Log::Error(errorLog);
    GameGlobal::LogFile(errorLog);
    StopGame();
}

void AppCrash::CrashProcess(const std::exception& failure) { CrashProcess(FailureText::FromException(failure)); }

void AppCrash::CrashProcess(Crash crash, MsgID) {
    if (crash == Crash::NetworkLost) RestartGame(MsgID::Ok);
}

void AppCrash::RestartGame(MsgID result) {
    prevCrash.clear();
    if (result == MsgID::Cancel) return;
    AppScene::Instance()->Load(SceneType::LoginScene, 0, -1, -1, -1, true);
}

void AppCrash::StopGame() { engine::Time::SetTimeScale(0); }

std::string AppCrash::CrashLogText(const engine::Failure& failure) {
    std::string text = ErrorLogBuild(failure);
    if (!failure.typeName.empty() || !failure.message.empty()) text += FailureText::Summary(failure);
    return text;
}

std::string AppCrash::ErrorLogBuild(const engine::Failure& failure) {
    std::string text = "[" + failure.stackTrace + "]" + "\n";
    size_t lines = 0;
    for (const std::string& piece : TracePieces(failure.stackTrace)) {
        if (piece.empty()) continue;
        // The count is compared before it is raised, so six pieces pass with 0 to 5 and the
        // seventh ends the loop.
        if (lines++ == kMaxMethodLines) break;
        // For example, "Foo.Bar (int x) in C:\src\Foo.cs:12" gives the method "Foo.Bar" and the
        // file "Foo.cs:12", written as "Foo.Bar( Foo.cs:12)". A piece without " (" or without a
        // slash is used whole for that part.
        const size_t paren = piece.find(" (");
        const std::string method = paren == std::string::npos ? piece : piece.substr(0, paren);
        const size_t slash = piece.find_last_of("\\/");
        const std::string file = slash == std::string::npos ? piece : piece.substr(slash + 1);
        text += method + "( " + file + ")" + "\n";
    }
    return text;
}
