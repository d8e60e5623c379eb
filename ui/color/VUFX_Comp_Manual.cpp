/*
 * Looks up the material once in Start and copies the fields into it on each Update.
 */
#include "ui/color/VUFX_Comp_Manual.h"

void VUFX_Comp_Manual::Start() {
    graphic = GetComponent<engine::Graphic>();
    animat = graphic ? graphic->material() : engine::Ref<engine::Material>();
}

void VUFX_Comp_Manual::Update() {
    // Parameter numbers do not follow the field order: 1 and 2 take the position, 3 and 4 the
    // scale, 5 the rotation.
    SetSubCont1(SubtexPosX);
    SetSubCont2(SubtexPosY);
    SetSubCont3(SubtexScaleX);
    SetSubCont4(SubtexScaleY);
    SetSubCont5(SubtexRot);
    SetVarCont8(TimeShift);
    SetVarCont1(SubtexSharpen);
    SetVarCont2(SubtexBright);
    SetSubCol1(ColorMask);
    SetVarCol1(ColorTail);
}
