#include "app/FailureText.h"

#include "engine/core/Exception.h"
#include "engine/core/Text.h"

#include <typeinfo>

namespace FailureText {

engine::Failure FromException(const std::exception& failure) {
    engine::Failure out;
    if (const auto* known = dynamic_cast<const engine::Exception*>(&failure)) {
        out.typeName = known->TypeName();
        out.message = known->Message();
        out.stackTrace = known->StackTrace();
        out.site = known->Site();
    } else {
        out.typeName = typeid(failure).name();
        out.message = failure.what();
    }
    return out;
}

std::string MethodIdentity(const engine::Failure& failure) {
    if (!failure.site.empty()) return failure.site;
    for (const std::string& line : engine::Split(failure.stackTrace, '\n')) {
        std::string trimmed = engine::Trim(line);
        if (!trimmed.empty()) return trimmed;
    }
    return failure.typeName + ": " + failure.message;
}

} // namespace FailureText
