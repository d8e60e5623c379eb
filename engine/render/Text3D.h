#pragma once
// Text placed in the 3D scene (not on a canvas). Headless cameras record what it shows; a window
// draws it in its object's x-y plane, centred on the origin, read looking along +z, one font-size
// unit a tenth of a local unit.
#include "engine/core/Color.h"
#include "engine/core/Counted.h"
#include "engine/core/Object.h"
#include "engine/ui/Font.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The count of every 3D text's changes.
struct Text3DChanges {
    static uint64_t changes;
};

class Text3D : public Cloneable<Text3D> {
public:
    Counted<std::string, Text3DChanges> text;
    Ref<Font> font;
    // 0: the font's own size.
    int fontSize = 0;
    Color color = Color::white;

    void OnEnable() override;
    void OnDisable() override;
    bool ReceivesCallbacks() const override { return false; }

    // Enabled texts active in the hierarchy, in creation order.
    static const std::vector<Ref<Text3D>>& Live();
    // Moves on whenever that list may have changed (a handle going none aside).
    static uint64_t LiveVersion();
    // Engine start.
    static void Reset();
};

} // namespace engine
