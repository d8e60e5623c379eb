#pragma once
// Immediate-mode labels, drawn from OnGui. Headless they are recorded; the labels of the last
// frame's GUI pass can be read back. Rects are screen pixels from the top-left corner, y down;
// the text is neither wrapped nor clipped to its rect.
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace engine {

struct GuiStyle {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color color = Color::white;
    bool bold = false;
};

struct GuiLabel {
    Rect rect;
    std::string text;
    GuiStyle style;
};

class Gui {
public:
    static void Label(const Rect& rect, const std::string& text, const GuiStyle& style = {});
    // The labels of the last GUI pass (and any made since).
    static const std::vector<GuiLabel>& Labels();

    // The render phase, before the GUI pass: a new frame of labels begins.
    static void BeginFrame();
    static void Reset();
};

} // namespace engine
