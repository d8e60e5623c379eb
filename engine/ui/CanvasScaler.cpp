/*
 * Computes a scale factor from the settings and the screen size and writes it to the root canvas
 * on the same object. Enabling a scaler puts it in a shared registry and applies its factor at
 * once; UpdateAll works the factor out again for the enabled scalers in the registry, and
 * disabling takes the scaler out and puts the canvas back to 1.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
std::vector<Ref<CanvasScaler>>& Registry() {
    static std::vector<Ref<CanvasScaler>> scalers;
    return scalers;
}
} // namespace

float CanvasScaler::ScaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    const float rw = referenceResolution.x;
    const float rh = referenceResolution.y;
    // Written as !(x > 0) so that NaN is turned away along with zero and negatives, ahead of the
    // divisions and logarithms.
    if (!(rw > 0) || !(rh > 0) || !(screenWidth > 0) || !(screenHeight > 0)) return 1.0f;
    const float wr = screenWidth / rw;
    const float hr = screenHeight / rh;
    switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(wr, hr);
    case ScreenMatchMode::Shrink: return std::max(wr, hr);
    // Blends in log space so that doubling and halving cancel out: ratios 2 and 0.5 with m at 0.5
    // give logs 1 and -1, exponent 0 and factor 1, where a plain average would give 1.25.
    default: {
        const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        const float logW = std::log2(wr);
        const float logH = std::log2(hr);
        return std::pow(2.0f, logW + (logH - logW) * m);
    }
    }
}

namespace {
// GetComponent<Canvas>, with the type test remembered per concrete type.
Canvas* CanvasOn(const Object* object) {
    if (!object) return nullptr;
    for (int i = 0; i < object->ComponentCount(); ++i)
        if (Component* c = object->ComponentAt(i); ui_detail::Is<Canvas>(c)) return ui_detail::As<Canvas>(c);
    return nullptr;
}
} // namespace

void CanvasScaler::Handle() {
    Canvas* canvas = CanvasOn(Owner());
    if (!canvas || !canvas->IsRootCanvas()) return;
    const float factor = ScaleFactorFor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    // ConstantPixelSize returns scaleFactor unchecked, so a zero, negative or non-finite setting
    // is caught here and the canvas keeps the factor it had.
    if (!(factor > 0) || !std::isfinite(factor)) {
        Log::ErrorOnce("canvas scaler on " + Owner()->Path() + " gives no usable scale factor");
        return;
    }
    if (canvas->scaleFactor() != factor) canvas->SetScaleFactor(factor);
}

void CanvasScaler::OnEnable() {
    Registry().emplace_back(this);
    Handle();
}

void CanvasScaler::OnDisable() {
    Ref<CanvasScaler> self(this);
    std::erase_if(Registry(), [&](const Ref<CanvasScaler>& s) { return !s || s == self; });
    if (Canvas* canvas = Owner()->GetComponent<Canvas>().Get())
        if (canvas->scaleFactor() != 1.0f) canvas->SetScaleFactor(1.0f);
}

void CanvasScaler::UpdateAll() {
    auto& list = Registry();
    std::erase_if(list, [](const Ref<CanvasScaler>& s) { return !s; });
    for (const Ref<CanvasScaler>& s : list)
        if (CanvasScaler* scaler = s.Get(); scaler && scaler->IsActiveAndEnabled()) scaler->Handle();
}

void CanvasScaler::ResetAll() { Registry().clear(); }

} // namespace engine
