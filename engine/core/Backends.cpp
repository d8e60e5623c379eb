/*
 * Holds four raw backend pointers in one function-local static, all null at first. Setters
 * overwrite a slot and getters return it unchecked, so callers must handle null and the installer
 * must keep the object alive while it is installed.
 */
#include "engine/core/Backends.h"

namespace engine {
namespace {

struct Installed {
    ClockSource* clock = nullptr;
    InputSource* input = nullptr;
    RenderBackend* render = nullptr;
    AudioBackend* audio = nullptr;
};

Installed& S() {
    static Installed installed;
    return installed;
}

} // namespace

void Backends::SetClock(ClockSource* clock) { S().clock = clock; }
void Backends::SetInput(InputSource* input) { S().input = input; }
void Backends::SetRender(RenderBackend* render) { S().render = render; }
void Backends::SetAudio(AudioBackend* audio) { S().audio = audio; }
ClockSource* Backends::Clock() { return S().clock; }
InputSource* Backends::Input() { return S().input; }
RenderBackend* Backends::Render() { return S().render; }
AudioBackend* Backends::Audio() { return S().audio; }

} // namespace engine
