#pragma once
// Installs the hooks of the device services, media and rendering state: reset at engine
// start, the resolution, audio and video at frame start, the render pass.
namespace engine {

void InstallDeviceServices();

} // namespace engine
