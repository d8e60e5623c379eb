#pragma once
// The first component of an object that is an I (reached through UIBase), found again only after
// the object's tree version moved: a component added, removed or reordered. A copy looks again.
#include "engine/core/Object.h"
#include "ui/UIBase.h"

#include <cstdint>

namespace Vark::Orv3::GamePlay {

template <class I>
class OwnBehaviour {
public:
    OwnBehaviour() = default;
    OwnBehaviour(const OwnBehaviour&) {}
    OwnBehaviour& operator=(const OwnBehaviour&) {
        owner_ = nullptr;
        return *this;
    }

    I* Find(const engine::Object* owner) {
        if (!owner) return nullptr;
        if (owner_ == owner && version_ == owner->TreeVersion()) return found_;
        found_ = nullptr;
        for (int i = 0; i < owner->ComponentCount() && !found_; ++i)
            found_ = dynamic_cast<I*>(dynamic_cast<UIBase*>(owner->ComponentAt(i)));
        owner_ = owner;
        version_ = owner->TreeVersion();
        return found_;
    }

private:
    const engine::Object* owner_ = nullptr;  // none: not looked for yet
    uint64_t version_ = 0;
    I* found_ = nullptr;
};

} // namespace Vark::Orv3::GamePlay
