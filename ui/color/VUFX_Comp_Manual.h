#pragma once
// VUFX_Comp_Manual: feeds the composite shader's sub-texture parameters from its fields into
// the material its object's graphic renders with, every frame (the graphic's own material, no
// copy). Property accessors read 0 (a clear colour) and write nothing without a material.
#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

class VUFX_Comp_Manual : public engine::Cloneable<VUFX_Comp_Manual> {
public:
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::Material> animat;
    engine::Color ColorMask{1, 1, 1, 1};
    engine::Color ColorTail{1, 1, 1, 1};
    float SubtexPosX = 0;
    float SubtexPosY = 0;
    float SubtexRot = 0;
    float SubtexScaleX = 1;
    float SubtexScaleY = 1;
    float SubtexSharpen = 1;
    float SubtexBright = 1;
    float TimeShift = 0;

    // "_SubCont1" .. "_SubCont5", "_VarCont1", "_VarCont2", "_VarCont8", "_SubCol1", "_VarCol1".
    float SubCont1() const { return Read("_SubCont1"); }
    void SetSubCont1(float value) { Write("_SubCont1", value); }
    float SubCont2() const { return Read("_SubCont2"); }
    void SetSubCont2(float value) { Write("_SubCont2", value); }
    float SubCont3() const { return Read("_SubCont3"); }
    void SetSubCont3(float value) { Write("_SubCont3", value); }
    float SubCont4() const { return Read("_SubCont4"); }
    void SetSubCont4(float value) { Write("_SubCont4", value); }
    float SubCont5() const { return Read("_SubCont5"); }
    void SetSubCont5(float value) { Write("_SubCont5", value); }
    float VarCont1() const { return Read("_VarCont1"); }
    void SetVarCont1(float value) { Write("_VarCont1", value); }
    float VarCont2() const { return Read("_VarCont2"); }
    void SetVarCont2(float value) { Write("_VarCont2", value); }
    float VarCont8() const { return Read("_VarCont8"); }
    void SetVarCont8(float value) { Write("_VarCont8", value); }
    engine::Color SubCol1() const { return ReadColor("_SubCol1"); }
    void SetSubCol1(engine::Color value) { WriteColor("_SubCol1", value); }
    engine::Color VarCol1() const { return ReadColor("_VarCol1"); }
    void SetVarCol1(engine::Color value) { WriteColor("_VarCol1", value); }

    // The graphic and its material, fixed at the first frame.
    void Start() override;
    void Update() override;

private:
    float Read(std::string_view property) const { return animat ? animat->GetFloat(property) : 0.0f; }
    void Write(std::string_view property, float value) {
        if (animat) animat->SetFloat(property, value);
    }
    engine::Color ReadColor(std::string_view property) const {
        return animat ? animat->GetColor(property) : engine::Color(0, 0, 0, 0);
    }
    void WriteColor(std::string_view property, engine::Color value) {
        if (animat) animat->SetColor(property, value);
    }
};
