#pragma once
// FailureText: a caught exception as the failure record the engine hands to its failure hook
// (type name, message, stack trace, throw site), for code that reports failures it caught
// itself the same way as failures the engine caught.
#include "engine/core/Failure.h"

#include <exception>
#include <string>

namespace FailureText {

engine::Failure FromException(const std::exception& failure);
// "<type>: <message>", then " (in <boundary> of <object path>)" when the engine caught it.
std::string Summary(const engine::Failure& failure);
// The identity of the failing method: the throw site; without one (a failure that carries no
// throw site, whose trace starts where it was caught) its summary.
std::string MethodIdentity(const engine::Failure& failure);

} // namespace FailureText
