/*
 * Gives each slot a name whose number is its index into the matching vector of ShaderMaterial. The
 * vectors get their full length on construction, so a slot can be written by index without growing
 * them first.
 */
#pragma once
// Vark::Models::Graphics::ShaderMaterial: the slot values of one material of the current layout:
// 8 texture names, 8 colours and 18 numbers, named by the slot enumerations.
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "presentation/IShaderConvert.h"

#include <string>
#include <vector>

namespace Vark::Models::Graphics {

// Each total is the number of slots before it and has to agree with the IShaderConvert count that
// sizes the vector; a new slot needs both changed.
ENGINE_ENUM(shaderTexture, (_MainTex, 0), (_NMGTex, 1), (_SubTex1, 2), (_SubTex2, 3), (_VarTex1, 4), (_VarTex2, 5),
            (_VarTex3, 6), (_VarTex4, 7), (total, 8))
ENGINE_ENUM(shaderColor, (_MainCol, 0), (_SubCol1, 1), (_SubCol2, 2), (_SubCol3, 3), (_VarCol1, 4), (_VarCol2, 5),
            (_VarCol3, 6), (_VarCol4, 7), (total, 8))
ENGINE_ENUM(shaderValue, (_Cutoff, 0), (_Emission, 1), (_SubCont1, 2), (_SubCont2, 3), (_SubCont3, 4), (_SubCont4, 5),
            (_SubCont5, 6), (_SubCont6, 7), (_SubCont7, 8), (_SubCont8, 9), (_VarCont1, 10), (_VarCont2, 11),
            (_VarCont3, 12), (_VarCont4, 13), (_VarCont5, 14), (_VarCont6, 15), (_VarCont7, 16), (_VarCont8, 17),
            (total, 18))

class ShaderMaterial {
public:
    // An unset texture slot holds an empty name.
    std::vector<std::string> textures = std::vector<std::string>(IShaderConvert::kTextureCount);
    std::vector<engine::Color> colors = std::vector<engine::Color>(IShaderConvert::kColorCount);
    std::vector<float> values = std::vector<float>(IShaderConvert::kValueCount, 0.0f);
};

} // namespace Vark::Models::Graphics
