#include "net/VPSDK.h"

#include "engine/core/Object.h"
#include "engine/java/Java.h"

namespace {

void EnsureListener() {
    if (!engine::Object::Find(VPSDK::ListenerName)) engine::Object::Create(VPSDK::ListenerName);
}

} // namespace

void VPSDK::CheckAppPermission(const std::string& buildId) {
    engine::java::Class(PluginClass).CallStatic("javaCheckAppPermission", buildId);
}

void VPSDK::PushLog(const std::string& text) { engine::java::Class(PluginClass).CallStatic("javaPushLog", text); }

void VPSDK::ShowBanner(const std::string& name) {
    EnsureListener();
    engine::java::Class(PluginClass).CallStatic("javaShowBanner", name);
}
