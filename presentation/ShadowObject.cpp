/*
 * Runs timed switches that callers start with SetActive and advance once per step. The two flag
 * switches read the live flag, let FlagLerp decide its value and write it back. ShadowObject
 * instead blends its material's colour: starting a fade also passes the object to
 * Graphics_ShadowSetter::Wake, and Refresh, not Update, moves the fade on.
 */
#include "presentation/ShadowObject.h"

#include "presentation/GraphicsSetters.h"
#include "presentation/Graphics_ShadowSetter.h"

namespace Vark::Models::Graphics {

bool FlagLerp::Active(bool from, bool to, float seconds) {
    // The negated test also turns away NaN. An infinite time is refused because ing / sec would be
    // NaN and the change would never finish.
    if (!(seconds > 0) || !std::isfinite(seconds)) return false;
    str = from;
    end = to;
    sec = ing = seconds;
    return true;
}

void FlagLerp::Update(float delta, bool& data) {
    if (std::isfinite(delta)) ing -= delta;
    if (ing > 0) {
        // ing counts down from sec. With sec 2, after 0.9 seconds 1.1 / 2 = 0.55 keeps str; after
        // 1.2 seconds 0.8 / 2 = 0.4 gives end.
        data = ing / sec < 0.5f ? end : str;
    } else {
        ing = 0;
        data = end;
    }
}

void ObjectActive::SetActive(bool value, float chgTime) {
    if (!go || go->ActiveSelf() == value) return;
    if (!(chgTime > 0)) {
        // Ends a running change, so that a later Update does not overwrite the value set here.
        ing = 0;
        go->SetActive(value);
    } else {
        Active(go->ActiveSelf(), value, chgTime);
    }
}

void ObjectActive::Update(float deltaTime) {
    if (!isActive() || !go) return;
    bool flag = go->ActiveSelf();
    FlagLerp::Update(deltaTime, flag);
    if (flag != go->ActiveSelf()) go->SetActive(flag);
}

ReceiveShadows::ReceiveShadows(const engine::Ref<engine::Object>& object) {
    if (object) rd = object->GetComponent<engine::Renderer>();
}

void ReceiveShadows::SetActive(bool value, float chgTime) {
    if (!rd || rd->receiveShadows == value) return;
    if (!(chgTime > 0)) {
        ing = 0;
        rd->receiveShadows = value;
    } else {
        Active(rd->receiveShadows, value, chgTime);
    }
}

void ReceiveShadows::Update(float deltaTime) {
    if (!isActive() || !rd) return;
    bool flag = rd->receiveShadows;
    FlagLerp::Update(deltaTime, flag);
    rd->receiveShadows = flag;
}

void ShadowData::LerpBy(const ShadowData& a, const ShadowData& b, float t) { color = LerpColor32(a.color, b.color, t); }

namespace {
// The shadow colour's property, written as the light changes.
int MainColId() {
    static const int id = engine::Material::PropertyToID("_MainCol");
    return id;
}
} // namespace

bool ShadowData::Get(const engine::Material* material, ShadowData* record) {
    if (!material || !record) return false;
    record->color = engine::Color32(material->GetColor(MainColId()));
    return true;
}

bool ShadowData::Set(engine::Material* material, const ShadowData* record) {
    if (!material || !record) return false;
    material->SetColor(MainColId(), engine::Color(record->color));
    return true;
}

// Without a renderer mtrl stays empty and isValid() is false; SetActive then records the request
// and does nothing else.
ShadowObject::ShadowObject(engine::Ref<engine::Object> mesh, bool sharedMtrl) : go(std::move(mesh)) {
    if (!go) return;
    active = go->ActiveSelf();
    if (engine::Ref<engine::Renderer> renderer = go->GetComponent<engine::Renderer>())
        mtrl = sharedMtrl ? renderer->sharedMaterial() : renderer->material();
}

void ShadowObject::SetActive(bool value, float chgTime) {
    active = value;
    if (!isValid() || (!value && !go->ActiveSelf())) return;
    if (!(chgTime > 0)) {
        lerp.Stop();
        // The colour goes in before the object is shown, so it does not appear with an old one.
        if (value) ShadowData::Set(mtrl.Get(), &tblData);
        go->SetActive(value);
        return;
    }
    if (value) {
        // An object still shown, perhaps halfway through fading out, starts from its present
        // colour and so does not jump; a hidden one starts from white.
        if (go->ActiveSelf())
            ShadowData::Get(mtrl.Get(), &getData);
        else
            getData.color = engine::Color32(255, 255, 255, 255);
        setData.color = tblData.color;
        // Shown at the start of the fade, because Refresh skips an inactive object.
        go->SetActive(true);
    } else {
        ShadowData::Get(mtrl.Get(), &getData);
        setData.color = engine::Color32(255, 255, 255, 255);
    }
    lerp.Active(&getData, &setData, chgTime);
    Vark::Models::Graphics_ShadowSetter::Wake(this);
}

void ShadowObject::SetShadow(float chgTime) {
    if (!isValid() || !go->ActiveSelf()) return;
    if (!(chgTime > 0)) {
        lerp.Stop();
        ShadowData::Set(mtrl.Get(), &tblData);
        return;
    }
    setData.color = tblData.color;
    if (ShadowData::Get(mtrl.Get(), &getData)) lerp.Active(&getData, &setData, chgTime);
    Vark::Models::Graphics_ShadowSetter::Wake(this);
}

void ShadowObject::Refresh(float deltaTime) {
    // Shown and not fading: nothing to do (the usual frame).
    if (!lerp.isActive() && active) return;
    if (!isValid() || !go->ActiveSelf()) return;
    if (lerp.isActive()) {
        lerp.Update(deltaTime, tmpData);
        ShadowData::Set(mtrl.Get(), &tmpData);
    }
    // Tested again after the update above, so the step that finishes a fade-out also hides the
    // object.
    if (!lerp.isActive() && !active) go->SetActive(false);
}

bool ShadowObject::Pending() const { return lerp.isActive() || (!active && isValid() && go->ActiveSelf()); }

} // namespace Vark::Models::Graphics
