/*
 * Builds failure records from exceptions and renders them as text, the method identity falling
 * back on the summary.
 */
#include "app/FailureText.h"

namespace FailureText {

engine::Failure FromException(const std::exception& failure) { return engine::FailureOf(failure); }

std::string Summary(const engine::Failure& failure) {
    std::string text = failure.typeName + ": " + failure.message;
    // An object path without a boundary is left out of the text.
    if (failure.boundary.empty()) return text;
    text += " (in " + failure.boundary;
    if (!failure.objectPath.empty()) text += " of " + failure.objectPath;
    return text + ")";
}

std::string MethodIdentity(const engine::Failure& failure) {
    if (!failure.site.empty()) return failure.site;
    return Summary(failure);
}

} // namespace FailureText
