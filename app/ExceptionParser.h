#pragma once
// ExceptionParser: the short text of a failure that the network layer hands to its failure
// action: message, type and the method names of the first frames of the trace.
#include "engine/core/Failure.h"

#include <exception>
#include <string>

class ExceptionParser {
public:
    explicit ExceptionParser(engine::Failure failure) : handler(std::move(failure)) {}
    explicit ExceptionParser(const std::exception& failure);

    // "Exception Message : <message>", a line break, "Exception Type : <type>", then one line
    // per frame (of the first eleven lines of the trace) naming its method.
    std::string ToString() const;

    engine::Failure handler;
};
