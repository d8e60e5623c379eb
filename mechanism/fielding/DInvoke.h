#pragma once
// Vark::Mechanism::DInvoke: one named delayed call on the defence's play clock.
#include <functional>
#include <string>
#include <string_view>

namespace Vark::Mechanism {

// A callback bound to its object, without arguments or result.
using InvokeFunc = std::function<void()>;

class DInvoke {
public:
    // The key is copied into the entry's own text, which keeps its room for the next use.
    void Set(std::string_view key, InvokeFunc callback, float time);
    // Drops the callback (and what it holds); the entry reads as ended.
    void Release();
    // Fires once the clock has reached the target; marked ended before the callback runs.
    void Update(float fTime);

    const std::string& GetKey() const { return key; }
    bool IsEnd() const { return end; }
    void SetEnd() { end = true; }
    float TargetTime() const { return targetTime; }
    const InvokeFunc& Func() const { return func; }

private:
    std::string key;
    float targetTime = 0.0f;
    InvokeFunc func;
    bool end = false;
};

} // namespace Vark::Mechanism
