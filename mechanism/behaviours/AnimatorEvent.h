#pragma once
// Vark::Mechanism::AnimatorEvent: the registry that relays the named animation events of the
// figures (pitch release, catcher return, bat contact, ...) to the handlers a match binds when
// it loads. One list of parameterless actions per event type, run in registration order.
#include "engine/core/Enum.h"

#include <array>
#include <vector>

namespace Vark::Mechanism {

class AnimatorEvent {
public:
    ENGINE_ENUM_IN_CLASS(Type, int, (ThrowStart, 0), (Throw, 1), (ThrowEnd, 2), (CatcherCatchReady, 3),
                         (CatcherReturn, 4), (CatcherReturn1B, 5), (CatcherReturn3B, 6), (StealBase, 7), (Hit, 8),
                         (RunToFirstBase, 9), (AttachBall2Hand, 10), (Max, 11))

    using Action = void (*)();

    static constexpr const char* log = "[Ani.Event]";

    // Appends the action to the type's slot; a type outside 0 to 10 is refused with an error line.
    void Register(Type type, Action action);
    // Removes the action from the slot; a null action empties it. Other types: nothing.
    void Remove(Type type, Action action);
    // Empties every slot.
    void Remove();
    // Runs the slot's actions in order; an empty slot or an invalid type writes an error line.
    void OnEvent(Type type);

    // The actions bound to a type; empty for a type outside 0 to 10.
    const std::vector<Action>& Actions(Type type) const;

private:
    static bool IsValid(Type type);
    static std::string NameOf(Type type);

    std::array<std::vector<Action>, static_cast<size_t>(Type::Max)> events;
};

} // namespace Vark::Mechanism
