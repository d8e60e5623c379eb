/*
 * Looks for an object named "[DevLogTool]" before creating one, so a repeated call leaves logTool
 * and the existing holder's parent unchanged.
 */
#include "app/DevLogManager.h"

#include "app/SceneObjectUtil.h"

void DevLogManager::Active(const engine::Ref<engine::Object>& parent) {
    if (engine::Object::Find("[DevLogTool]")) return;
    engine::Ref<engine::Object> holder = engine::Object::Create("[DevLogTool]");
    logTool = holder->AddComponent<DevLogManager>();
    engine::Object::KeepAcrossLoads(holder);
    SceneObjectUtil::AttachObject(parent, holder);
}
