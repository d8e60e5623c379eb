#include "engine/java/NativeMessage.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
namespace {

void Deliver(const std::string& objectName, const std::string& methodName, const std::string& text) {
    Ref<Object> target = Object::Find(objectName);
    if (!target) {
        Log::Warning("native message " + methodName + " dropped: no active object '" + objectName + "'");
        return;
    }
    target->SendMessage(methodName, text);
}

} // namespace

void NativeMessage(const std::string& objectName, const std::string& methodName, const std::string& text) {
    PostToMainThread([=] { Deliver(objectName, methodName, text); });
}

// Posts queued during the input phase wait for the next frame, so each re-post is one frame.
void NativeMessageAfter(int frames, const std::string& objectName, const std::string& methodName,
                        const std::string& text) {
    if (frames <= 1) {
        NativeMessage(objectName, methodName, text);
        return;
    }
    PostToMainThread([=] { NativeMessageAfter(frames - 1, objectName, methodName, text); });
}

} // namespace engine
