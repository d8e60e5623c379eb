#pragma once
// Sends the application to the background for a while, as a phone user would.
namespace engine::Testing {

// Focus(false) and pause(true) in the next frame, then the real and wall clocks jump by
// `seconds`, then pause(false) and focus(true) in the frame after.
void SimulateBackground(double seconds);

} // namespace engine::Testing
