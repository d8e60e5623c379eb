#pragma once
// A stable text form of the loaded scenes, for golden tests and UI dumps: one line per object,
// indented by depth, with its active flag, its components by type name (details for the UI
// ones: texts, sprites, colours, values, effects) and, for UI objects, the screen rect.
//
//   scene Main
//     Canvas [RectTransform, Canvas(Overlay, order 0)] rect (0.00, 0.00, 2400.00, 1080.00)
//       OK [RectTransform, Image(sprite none, #FFFFFFFF), Button] rect (1150.00, 520.00, 100.00, 40.00)
//     Hidden (inactive) [Transform]
#include "engine/core/Object.h"

#include <string>

namespace engine {

class SceneDump {
public:
    // Every loaded scene in find order (the persistent scene last, when it has objects).
    static std::string Dump();
    // The UI objects active in the hierarchy, root UI objects first, in find order.
    static std::string DumpVisibleUi();
    // One object and its subtree.
    static std::string Dump(const Ref<Object>& root);
    // "Button", "Image"; types outside the engine keep their namespaces.
    static std::string TypeName(const Component& component);
};

} // namespace engine
