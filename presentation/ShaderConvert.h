#pragma once
// Vark::Models::Graphics::GetShaderConvert: the converter of a shader table version (1 current,
// 0 old); any other version logs "ShaderConvert find failed! Now.Ver({0}), Find.Ver({1})"
// under the tag "[M.GRPC]" and answers none.
#include "presentation/IShaderConvert.h"

namespace Vark::Models::Graphics {

inline constexpr int kCurrentShaderVersion = 1;

const IShaderConvert* GetShaderConvert(int version);

} // namespace Vark::Models::Graphics
