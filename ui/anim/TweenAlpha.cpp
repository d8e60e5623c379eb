#include "ui/anim/TweenAlpha.h"

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"

void TweenAlpha::Update() { Step(engine::Time::DeltaTime()); }

void TweenAlpha::Step(float delta) {
    engine::Ref<engine::Graphic> graphic = GetComponent<engine::Graphic>();
    if (!graphic) return;
    alpha += tweenMulti * delta;
    if (alpha > kHigh) {
        alpha = kHigh;
        tweenMulti = -kSpeed;
    } else if (alpha < kLow) {
        alpha = kLow;
        tweenMulti = kSpeed;
    }
    engine::Color color = graphic->color;
    color.a = alpha;
    graphic->color = color;
}
