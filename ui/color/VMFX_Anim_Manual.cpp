/*
 * Looks up the material once in Start, then copies the animated fields into it on each Update,
 * replacing values written through the setters in between.
 */
#include "ui/color/VMFX_Anim_Manual.h"

void VMFX_Anim_Manual::Start() {
    graphic = GetComponent<engine::Graphic>();
    animat = graphic ? graphic->material() : engine::Ref<engine::Material>();
}

void VMFX_Anim_Manual::Update() {
    SetBldPosX(AnimPosX);
    SetBldPosY(AnimPosY);
    SetBldRot(AnimRotation);
    SetBldScl(AnimScale);
    SetBldSha(AnimShrpen);
    SetBldBrt(AnimBrighten);
    SetFlowTm(AnimFlowtime);
}
