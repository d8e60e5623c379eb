#pragma once
// Keeps a benchmark on the core it starts on: a move to another would count its cold caches.
#include <sched.h>

#include <cstdio>

// The core, or -1 when it is not known.
inline int KeepToCurrentCore() {
    const int core = sched_getcpu();
    if (core < 0) return core;
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(core, &only);
    if (sched_setaffinity(0, sizeof only, &only) != 0) std::fprintf(stderr, "cannot keep to core %d\n", core);
    return core;
}
