#pragma once
// A count that moves on whenever a component's enabled flag or an object's active-in-hierarchy
// flag changes anywhere, an object or a component is marked for destruction, or a component says
// its own visibility changed. A cache of those states keeps the count it read them at: while the
// count stands, none of them differs.
#include <cstdint>

namespace engine {

class Activity {
public:
    static uint64_t Version() { return version_; }
    static void Changed() { ++version_; }

private:
    static inline uint64_t version_ = 0;
};

} // namespace engine
