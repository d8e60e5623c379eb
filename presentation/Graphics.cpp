/*
 * Keeps one weak reference to the current lighting setting, together with the global quality and
 * weather, and forwards calls to that setting. Register copies the globals into the newcomer, and
 * the two value setters write both the global and the live setting, so the values outlast a
 * setting that is replaced. Search has to run before Change, because applying a step fails until
 * the setting has collected its setters.
 */
#include "presentation/Graphics.h"

#include "app/Log.h"
#include "presentation/GraphicsEnv.h"
#include "presentation/PresentationTime.h"

namespace Vark::Models::Graphics {

namespace {
constexpr const char* kTag = "[M.GRPC]";
engine::Ref<EnvSetting> registered;
int globalQuality = 0;
int globalWeather = 0;

// Null covers both nothing registered and a setting already destroyed; logMissing is false where
// having none is a normal state.
EnvSetting* Live(bool logMissing) {
    EnvSetting* live = registered.Get();
    if (!live && logMissing) Vark::Log::Error(kTag, "Models.Grphics's Setting object isn't exists.");
    return live;
}
} // namespace

void Register(EnvSetting& obj) {
    if (registered) Vark::Log::Warning(kTag, "Models.Grphics's Registered Setting object exists. It is overwritten.");
    registered = engine::Ref<EnvSetting>(&obj);
    Vark::Log::Output(kTag, "Models.Grphics's Setting object register! : Key({0}), Count({1})", obj.cfgKey.keyStringEx(),
                      obj.stepCount());
    if (obj.quality != globalQuality) obj.quality = globalQuality;
    if (obj.weather != globalWeather) obj.weather = globalWeather;
}

void Remove() {
    if (EnvSetting* live = Live(false))
        Vark::Log::Output(kTag, "Models.Grphics's Setting object remove! : Key({0}), Count({1})", live->cfgKey.keyStringEx(),
                          live->stepCount());
    registered = nullptr;
}

void Remove(const EnvSetting& obj) {
    if (registered.Get() == &obj) Remove();
}

void Search() {
    if (EnvSetting* live = Live(true)) live->Search();
}

void Change(int step, float chgTime, bool force) {
    PresentationTime::Scope timed;
    if (EnvSetting* live = Live(true)) live->Apply(step, chgTime, force);
}

EnvSetting* setting() { return registered.Get(); }

int quality() { return globalQuality; }
void SetQuality(int value) {
    Vark::Log::Output(kTag, "Models.Grphics's Quality setting! ({0} > {1})", globalQuality, value);
    globalQuality = value;
    // Only the number changes here: it enters the key at the next Apply, which needs force when
    // the step stays the same.
    if (EnvSetting* live = Live(false)) live->quality = value;
}
int weather() { return globalWeather; }
void SetWeather(int value) {
    Vark::Log::Output(kTag, "Models.Grphics's Weather setting! ({0} > {1})", globalWeather, value);
    globalWeather = value;
    if (EnvSetting* live = Live(false)) live->weather = value;
}
int period() {
    const EnvSetting* live = registered.Get();
    const TimeStep* step = live ? live->stepObject() : nullptr;
    return step ? step->period : 0;
}

} // namespace Vark::Models::Graphics
