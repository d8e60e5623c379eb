#pragma once
// VMFX_Anim_Manual: feeds the blend animation shader's parameters from its fields into the
// material its object's graphic renders with, every frame. The material is the graphic's own
// (no copy): every graphic sharing it shows the values. Property accessors read 0 and write
// nothing without a material.
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"


class VMFX_Anim_Manual : public engine::Cloneable<VMFX_Anim_Manual> {
public:
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::Material> animat;
    float AnimPosX = 0;
    float AnimPosY = 0;
    float AnimRotation = 0;
    float AnimScale = 1;
    float AnimShrpen = 1;
    float AnimBrighten = 1;
    float AnimFlowtime = 0;

    // "_BldPosX", "_BldPosY", "_BldRot", "_BldScl", "_BldSha", "_BldBrt", "_FlowTm".
    float BldPosX() const { return Read("_BldPosX"); }
    void SetBldPosX(float value) { Write("_BldPosX", value); }
    float BldPosY() const { return Read("_BldPosY"); }
    void SetBldPosY(float value) { Write("_BldPosY", value); }
    float BldRot() const { return Read("_BldRot"); }
    void SetBldRot(float value) { Write("_BldRot", value); }
    float BldScl() const { return Read("_BldScl"); }
    void SetBldScl(float value) { Write("_BldScl", value); }
    float BldSha() const { return Read("_BldSha"); }
    void SetBldSha(float value) { Write("_BldSha", value); }
    float BldBrt() const { return Read("_BldBrt"); }
    void SetBldBrt(float value) { Write("_BldBrt", value); }
    float FlowTm() const { return Read("_FlowTm"); }
    void SetFlowTm(float value) { Write("_FlowTm", value); }

    // The graphic and its material, fixed at the first frame.
    void Start() override;
    void Update() override;

private:
    float Read(std::string_view property) const { return animat ? animat->GetFloat(property) : 0.0f; }
    void Write(std::string_view property, float value) {
        if (animat) animat->SetFloat(property, value);
    }
};
