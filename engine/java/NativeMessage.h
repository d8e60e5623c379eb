#pragma once
// Messages from the phone SDK to scene objects, by object and method name.
#include <string>

namespace engine {

// Callable from any thread. Delivered in the input phase of the next frame, by SendMessage, to
// the first active object of that name; when there is none, a warning line and the message is
// dropped.
void NativeMessage(const std::string& objectName, const std::string& methodName, const std::string& text);
// The same, delivered `frames` input phases from now (at least one); for scripted SDKs.
void NativeMessageAfter(int frames, const std::string& objectName, const std::string& methodName,
                        const std::string& text);

} // namespace engine
