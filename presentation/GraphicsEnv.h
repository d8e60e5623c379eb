#pragma once
// Vark::Models::Graphics lighting presets: the environment key (quality, weather, period, time),
// keyed record tables, record-to-record transitions, time steps, and the stadium's environment
// setting that applies a step through its setter components.
#include "engine/core/Object.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vark::Models::Graphics {

// bits 0-5 time, 8-11 period, 16-19 weather, 24-27 quality; the others stay zero.
class EnvKey {
public:
    static constexpr int kTimeMask = 0x0000003F;
    static constexpr int kPeriodMask = 0x00000F00;
    static constexpr int kWeatherMask = 0x000F0000;
    static constexpr int kQualityMask = 0x0F000000;
    static constexpr int kTimeMax = 63;
    static constexpr int kComponentMax = 15;

    int key = 0;

    EnvKey() = default;
    explicit EnvKey(int whole) : key(whole) {}
    EnvKey(int quality, int weather, int period, int time) : key(MakeKey(quality, weather, period, time)) {}

    int quality() const { return (key >> 24) & 0x0F; }
    int weather() const { return (key >> 16) & 0x0F; }
    int period() const { return (key >> 8) & 0x0F; }
    int time() const { return key & kTimeMask; }
    // Eight upper-case hexadecimal digits.
    std::string keyString() const;
    // "qq/ww/pp/ttt".
    std::string keyStringEx() const;

    // Each component cut to its width.
    static int MakeKey(int quality, int weather, int period, int time);
    // The full mask less the components whose argument is 0.
    static int MaskKey(int quality, int weather, int period, int time);
    // The masks of the components that are nonzero in the key.
    static int MaskKey(const EnvKey& key);
    // Whether every count fits its component's width (a setup key read from data).
    static bool FitsBits(int quality, int weather, int period, int time);

    // The first record holding exactly that key.
    template <class T>
    static const T* Find(int dataKey, const std::vector<T>& datas) {
        for (const T& data : datas)
            if (data.key == dataKey) return &data;
        return nullptr;
    }

    // Rebuilds the list with one record per combination of the setup key's counts (each at least
    // 1), quality outermost and time innermost: a present record of that key, else func's. False
    // without func or when nothing is left.
    template <class T>
    static bool Build(const EnvKey& setupKey, std::vector<T>& datas, const std::function<std::optional<T>(int)>& func) {
        if (!func) return false;
        const int q = std::max(1, setupKey.quality()), w = std::max(1, setupKey.weather());
        const int p = std::max(1, setupKey.period()), t = std::max(1, setupKey.time());
        std::vector<T> built;
        built.reserve(static_cast<size_t>(q * w * p * t));
        for (int iq = 0; iq < q; ++iq)
            for (int iw = 0; iw < w; ++iw)
                for (int ip = 0; ip < p; ++ip)
                    for (int it = 0; it < t; ++it) {
                        const int k = MakeKey(iq, iw, ip, it);
                        if (const T* present = Find(k, datas)) {
                            built.push_back(*present);
                        } else if (std::optional<T> made = func(k)) {
                            built.push_back(std::move(*made));
                        }
                    }
        datas = std::move(built);
        return !datas.empty();
    }
};

// A value blended as a + (b - a) x t with t clamped to 0..1.
inline float LerpValue(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

// Records of one kind keyed by the environment key; `key` holds the counts the table varies by.
// T has `key`, CopyBy(a) and LerpBy(a, b, t).
template <class T>
class DataTable : public EnvKey {
public:
    int mask = 0;
    std::vector<T> datas;

    const T* Find(int setkey) const { return EnvKey::Find(setkey & mask, datas); }

    // A record for every combination of the setup key's counts, new ones copying def's values.
    bool Build(const EnvKey& setupKey, const T* def) {
        std::vector<T> rebuilt = datas;
        auto make = [def](int k) -> std::optional<T> {
            T record;
            if (def) record.CopyBy(*def);
            record.key = k;
            return record;
        };
        if (!EnvKey::Build<T>(setupKey, rebuilt, make)) return false;
        datas = std::move(rebuilt);
        key = setupKey.key;
        mask = MaskKey(setupKey);
        return true;
    }

    // The record of setkey into data (its key kept), blended toward the next time value's record
    // when lerp is above 0 and the table varies by time. False without a record.
    bool Bring(int setkey, float lerp, T& data) const {
        const T* a = Find(setkey);
        if (!a) return false;
        if (lerp > 0 && time() > 0) {
            if (const T* b = Find(setkey + 1)) {
                if constexpr (requires { data.TableLerpBy(*a, *b, lerp); })
                    data.TableLerpBy(*a, *b, lerp);
                else
                    data.LerpBy(*a, *b, lerp);
                return true;
            }
        }
        data.CopyBy(*a);
        return true;
    }
};

// A running transition between two records held by reference.
template <class T>
class DataLerp {
public:
    const T* str = nullptr;
    const T* end = nullptr;
    float sec = 0;
    float ing = 0;

    // 1 at the start, 0 at the end.
    float lerp() const { return sec > 0 ? ing / sec : 0.0f; }
    bool isActive() const { return ing > 0; }

    bool Active(const T* from, const T* to, float seconds) {
        if (!(seconds > 0) || !std::isfinite(seconds) || !from || !to) return false;
        str = from;
        end = to;
        sec = ing = seconds;
        return true;
    }
    void Stop() { ing = 0; }

    // The blend of this frame into data; the last frame writes the exact target.
    void Update(float delta, T& data) {
        if (!end || !str) return;
        if (std::isfinite(delta)) ing -= delta;
        if (ing > 0) {
            data.LerpBy(*end, *str, ing / sec);
        } else {
            ing = 0;
            data.CopyBy(*end);
        }
    }
};

// One look of the stadium: keyTime's whole part is the key's time, its fraction the blend toward
// the next; changeTime the seconds of the change into it.
struct TimeStep {
    float keyTime = 0;
    float changeTime = 0;
    int period = 0;

    int timeKey() const { return static_cast<int>(keyTime); }
    float lerpValue() const { return keyTime - static_cast<float>(timeKey()); }
};

// A scene component that turns a step's key into changes of what it drives.
class EnvSetter : public engine::Component {
public:
    // The record of exactly this key at once.
    virtual void Setting(int key) = 0;
    // The record of this key blended lerp toward the next time value, over changeTime (0: at once).
    virtual void Setting(int key, float lerp, float changeTime) = 0;
    // Advances a running change.
    virtual void Changing(float deltaTime) = 0;
};

// The stadium's presets: the counts of its keys, its time steps and the setters found.
class EnvSetting : public engine::EngineObject {
public:
    EnvKey cfgKey;
    int quality = 0;
    int weather = 0;
    std::vector<TimeStep> timeSteps;
    // Found by Search; none before.
    std::optional<std::vector<engine::Ref<EnvSetter>>> setters;
    int stepIndex = 0;

    int stepCount() const { return static_cast<int>(timeSteps.size()); }
    const TimeStep* operator[](int i) const { return i >= 0 && i < stepCount() ? &timeSteps[static_cast<size_t>(i)] : nullptr; }
    const TimeStep* stepObject() const { return (*this)[stepIndex]; }

    // Every setter loaded, inactive ones too.
    void Search();
    // Applies the step (clamped to the list) to every setter; the same step again only when
    // forced; a change time that is negative or not a number takes the step's own.
    bool Apply(int step, float change, bool force);
    // Advances every setter's change; false before a search.
    bool Update(float deltaTime);
};

// Carries the stadium's setting in the scene: registers it while it lives.
class Graphics_EnvSetting : public engine::Component {
public:
    EnvSetting setting;
    EnvKey emissionKey;
    int stepIndex = 0;
    float changeTime = 0;
    float nextTime = 0;
    float playTime = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Authoring operations: apply a step from here, and a preview clock.
    void Apply(int step, bool force);
    void Apply(int step, float nxtTime, float chgTime, bool force);
    void Break();
    void Testing(float deltaTime);
};

} // namespace Vark::Models::Graphics
