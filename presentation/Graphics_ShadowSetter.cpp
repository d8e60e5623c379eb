/*
 * Applies the values of a lighting step to fake shadows and to one target's visibility. Both
 * setters work the same way: Setting looks the step up in a table and starts a change lasting the
 * given time, and Changing carries it on frame by frame. The shadow lists are static, so they are
 * shared by all shadow setters, and a live shadow is in the pending list only while it is
 * registered. An active setter builds its target on first need and takes a shadow target off those
 * lists before destroying it.
 */
#include "presentation/Graphics_ShadowSetter.h"

#include <algorithm>

namespace Vark::Models {

namespace {
// The stadium's and every player's shadows fit without growing.
constexpr size_t kShadowRoom = 256;
} // namespace

std::vector<engine::Ref<Graphics::ShadowObject>> Graphics_ShadowSetter::MakeList() {
    std::vector<engine::Ref<Graphics::ShadowObject>> list;
    list.reserve(kShadowRoom);
    return list;
}

void Graphics_ShadowSetter::Register(Graphics::ShadowObject* shadow) {
    if (!shadow) return;
    // Handles of destroyed shadows compare equal to null, and this is where they leave the list.
    objList.erase(std::remove(objList.begin(), objList.end(), nullptr), objList.end());
    engine::Ref<Graphics::ShadowObject> handle(shadow);
    if (std::find(objList.begin(), objList.end(), handle) == objList.end()) objList.push_back(handle);
    // Must follow the push, because Wake ignores a shadow that is not in objList.
    Wake(shadow);
}

void Graphics_ShadowSetter::Remove(Graphics::ShadowObject* shadow) {
    if (!shadow) return;
    const engine::Ref<Graphics::ShadowObject> handle(shadow);
    // Register and Wake admit a handle once per list, so erasing the first match is enough.
    for (auto* list : {&objList, &pendingList}) {
        auto found = std::find(list->begin(), list->end(), handle);
        if (found != list->end()) list->erase(found);
    }
}

void Graphics_ShadowSetter::Wake(Graphics::ShadowObject* shadow) {
    if (!shadow || !shadow->Pending()) return;
    const engine::Ref<Graphics::ShadowObject> handle(shadow);
    if (std::find(pendingList.begin(), pendingList.end(), handle) != pendingList.end()) return;
    if (std::find(objList.begin(), objList.end(), handle) == objList.end()) return;
    pendingList.push_back(handle);
}

void Graphics_ShadowSetter::Setting(int key, float lerp, float changeTime) {
    // The step goes into a static record before the loop, since SetShadow is given only the
    // duration.
    table.Bring(key, lerp, Graphics::ShadowObject::tblData);
    const float seconds = changeImmediately ? 0.0f : changeTime;
    for (const engine::Ref<Graphics::ShadowObject>& shadow : objList)
        if (Graphics::ShadowObject* live = shadow.Get()) live->SetShadow(seconds);
}

void Graphics_ShadowSetter::Changing(float deltaTime) {
    // Only the pending ones: a refresh of any other changes nothing.
    std::erase_if(pendingList, [deltaTime](const engine::Ref<Graphics::ShadowObject>& shadow) {
        // Refresh must not add to or remove from pendingList, which erase_if is walking here.
        Graphics::ShadowObject* live = shadow.Get();
        if (!live) return true;
        live->Refresh(deltaTime);
        // Asked after the refresh, so a shadow that settles in this frame also leaves the list in
        // this frame.
        return !live->Pending();
    });
}

Graphics_ActiveSetter::~Graphics_ActiveSetter() { Release(); }

void Graphics_ActiveSetter::Build() {
    if (actObject) return;
    engine::Ref<engine::Object> own = gameObject();
    switch (actType) {
    case ActiveType::None: actObject = std::make_unique<Graphics::ObjectActive>(own); break;
    case ActiveType::Shadow: {
        auto shadow = std::make_unique<Graphics::ShadowObject>(own, false);
        // Moving the unique_ptr afterwards does not move the shadow, so the registered pointer
        // stays valid.
        Graphics_ShadowSetter::Register(shadow.get());
        actObject = std::move(shadow);
        break;
    }
    case ActiveType::ReceiveShadows: actObject = std::make_unique<Graphics::ReceiveShadows>(own); break;
    }
}

void Graphics_ActiveSetter::Release() {
    // Removal needs the shadow alive, so it precedes the reset. With no target the cast gives
    // null, which lets OnDestroy and the destructor both call this.
    if (auto* shadow = dynamic_cast<Graphics::ShadowObject*>(actObject.get())) Graphics_ShadowSetter::Remove(shadow);
    actObject.reset();
}

void Graphics_ActiveSetter::Setting(int key, float lerp, float changeTime) {
    Build();
    if (!table.Bring(key, lerp, setData)) return;
    if (actObject)
        actObject->SetActive(setData.active(), changeImmediately ? 0.0f : changeTime);
    else if (Owner())
        gameObject()->SetActive(setData.active());
}

void Graphics_ActiveSetter::Changing(float deltaTime) {
    if (actObject) actObject->Update(deltaTime);
}

void Graphics_ActiveSetter::OnChangeActiveObject(ActiveType type, bool force) {
    if (type == actType && !force) return;
    actType = type;
    // Build returns at once while a target exists, so the old one has to go first.
    Release();
    Build();
}

bool Graphics_ActiveSetter::SET(const Graphics::Active& record) {
    Build();
    if (!actObject) return false;
    actObject->SetActive(record.active(), 0);
    return true;
}

bool Graphics_ActiveSetter::GET(Graphics::Active& record) {
    Build();
    if (!actObject) return false;
    record.inactive = !actObject->GetActive();
    return true;
}

} // namespace Vark::Models
