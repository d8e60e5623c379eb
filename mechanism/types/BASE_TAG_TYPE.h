#pragma once
// BASE_TAG_TYPE: the step of a base tag sent to the other client.
#include "engine/core/Enum.h"

namespace Vark::Mechanism {

ENGINE_ENUM(BASE_TAG_TYPE, (None, 0), (Base_Tag_Cast, 1), (Base_Tag_Action, 2), (Base_Tag_Cancel, 3))

} // namespace Vark::Mechanism
