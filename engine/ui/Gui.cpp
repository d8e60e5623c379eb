/*
 * Labels append to one process-wide list in call order; the clear at each new frame empties it,
 * also for holders of the returned reference.
 */
#include "engine/ui/Gui.h"

namespace engine {

namespace {
std::vector<GuiLabel>& Recorded() {
    static std::vector<GuiLabel> labels;
    return labels;
}
} // namespace

void Gui::Label(const Rect& rect, const std::string& text, const GuiStyle& style) {
    Recorded().push_back({rect, text, style});
}

const std::vector<GuiLabel>& Gui::Labels() { return Recorded(); }

void Gui::BeginFrame() { Recorded().clear(); }

void Gui::Reset() { Recorded().clear(); }

} // namespace engine
