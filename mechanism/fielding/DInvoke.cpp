#include "mechanism/fielding/DInvoke.h"

namespace Vark::Mechanism {

void DInvoke::Set(std::string_view newKey, InvokeFunc callback, float time) {
    end = false;
    key.assign(newKey.data(), newKey.size());
    func = std::move(callback);
    targetTime = time;
}

void DInvoke::Release() {
    end = true;
    func = nullptr;
}

void DInvoke::Update(float fTime) {
    if (end || fTime < targetTime) return;
    end = true;
    // The callback may change the list that holds this entry; run a copy.
    InvokeFunc callback = func;
    if (callback) callback();
}

} // namespace Vark::Mechanism
