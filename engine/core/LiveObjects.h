#pragma once
// How many engine objects are alive: scene objects, components and assets built and not yet
// destroyed (their handles still valid). For leak checks over long runs.
#include <cstddef>

namespace engine {

size_t LiveObjectCount();

} // namespace engine
