#include "engine/testing/Background.h"

#include "engine/core/AppNotices.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine::Testing {

void SimulateBackground(double seconds) {
    AppNotices::GoToBackground();
    Engine::Frame();
    Clock::AdvanceReal(seconds);
    AppNotices::ComeBack();
}

} // namespace engine::Testing
