#pragma once
// What a message box asks (MsgType), the answer its callback gets (MsgID; the box never passes
// None), and the callback types of the boxes, delayed network messages and the event cache.
#include "engine/core/Enum.h"

#include <functional>

ENGINE_ENUM(MsgType, (Ok, 0), (Cancel, 1), (OkCancel, 2), (OkAction, 3))
ENGINE_ENUM(MsgID, (None, 0), (Ok, 1), (Cancel, 2), (Action, 3))

class IEvent;

// The callback of the message box, the cost box and the timer box.
using dgMsgInvoke = std::function<void(MsgID selMsgID)>;
// A parameterless callback (a message delivered after a delay).
using dgMessage = std::function<void()>;
// Tells the event cache that an event has finished.
using dgEventFinish = std::function<void(IEvent* _event)>;
