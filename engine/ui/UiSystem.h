#pragma once
// Installs the UI toolkit's frame work: the event system's pointer events after the frame's
// fixed steps and start pass (before Update), canvas rects and selectable states in the layout
// phase, a new frame of GUI labels before the GUI pass.
namespace engine {

void InstallUi();

} // namespace engine
