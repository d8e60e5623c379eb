/*
 * Compares the requested version with the one each of two function-local static converters
 * reports; the pointer returned refers to such a static, so callers must not delete it and may
 * keep it.
 */
#include "presentation/ShaderConvert.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "presentation/Shader.h"
#include "presentation/ShaderV000.h"

namespace Vark::Models::Graphics {

const IShaderConvert* GetShaderConvert(int version) {
    static const Shader current;
    static const ShaderV000 old;
    if (version == current.shaderVersion()) return &current;
    if (version == old.shaderVersion()) return &old;
    engine::Log::Error(engine::Format("[M.GRPC] : ShaderConvert find failed! Now.Ver({0}), Find.Ver({1})",
                                      kCurrentShaderVersion, version));
    return nullptr;
}

} // namespace Vark::Models::Graphics
