/*
 * Logs a failure, then throws it as engine::Exception.
 */
#include "app/Utility_Exception.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

void Utility_Exception::Throw(const std::string& text) {
    engine::Log::Error(text);
    throw engine::Exception(text);
}

void Utility_Exception::Throw(const std::exception& failure) {
    engine::Log::Error(failure.what());
    const auto* known = dynamic_cast<const engine::Exception*>(&failure);
    // The log keeps the outer message while the new exception carries the inner one; other
    // exception types give a null cast and keep what().
    if (known && !known->Inner().empty()) throw engine::Exception(known->Inner());
    throw engine::Exception(failure.what());
}
