#pragma once
// FailureText: a caught exception as the failure record the engine hands to its failure hook
// (type name, message, stack trace, throw site), for code that reports failures it caught
// itself the same way as failures the engine caught.
#include "engine/core/Failure.h"

#include <exception>
#include <string>

namespace FailureText {

engine::Failure FromException(const std::exception& failure);
// The identity of the failing method: the throw site, else the first line of the trace, else
// the type and message.
std::string MethodIdentity(const engine::Failure& failure);

} // namespace FailureText
