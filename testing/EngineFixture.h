#pragma once
// The engine's test fixture under the name the game tests use.
#include "engine/testing/EngineFixture.h"

namespace testing_support {

using EngineFixture = engine::EngineFixture;

} // namespace testing_support
