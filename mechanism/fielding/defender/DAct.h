#pragma once
// Vark::Mechanism::DAct: the base of a fielder's timed acts: begun, finished and its kind, which
// the defender dispatches on.
#include "mechanism/fielding/defender/D_ACT_TYPE.h"

namespace Vark::Mechanism {

class DAct {
public:
    explicit DAct(D_ACT_TYPE kind) : type(kind) {}
    virtual ~DAct() = default;
    DAct(const DAct&) = delete;
    DAct& operator=(const DAct&) = delete;

    // The act has begun.
    bool Start = false;
    // Finished or cancelled; the defender skips it.
    bool End = false;
    const D_ACT_TYPE type;
};

} // namespace Vark::Mechanism
