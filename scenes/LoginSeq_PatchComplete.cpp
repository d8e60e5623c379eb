/*
 * Shows the text at once and leaves the slow rebuild to a routine that ends in SEQ_CONNECT_SERVER.
 */
#include "scenes/LoginSeq_PatchComplete.h"

#include "app/AppData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "scenes/LoginScene.h"
#include "scenes/LoginSceneUI.h"

void LoginSeq_PatchComplete::Enter() {
    if (engine::Ref<LoginSceneUI> ui = sceneUI()) ui->SetResultText("초기화 중.....");
    engine::StartRoutine(scene(), InitializeAppData(scene()));
}

// Static, with the scene taken by value, so the routine keeps its own reference across the wait
// and does not depend on this state object.
engine::Routine LoginSeq_PatchComplete::InitializeAppData(engine::Ref<LoginScene> scene) {
    // Gives the text time to be drawn before the rebuild, which runs without yielding.
    co_await engine::Seconds(kWaitSeconds);
    if (AppData::isValid) AppData::Destroy();
    // Real milliseconds: the simulated clock does not move inside a frame.
    const engine::Stopwatch watch = engine::Stopwatch::StartNew();
    if (!AppData::isValid) AppData::Initialize();
    engine::Log::Warning(engine::Format("[TBL] Load time : {0}", watch.ElapsedMilliseconds()));
    Change(scene, LoginSequence::SEQ_CONNECT_SERVER);
}
