#include "engine/core/LiveObjects.h"

#include "engine/core/Ref.h"

namespace engine {

// Every live target holds one slot of the handle table; a destroyed one gave its slot back.
size_t LiveObjectCount() {
    const detail::HandleTable& table = detail::Handles();
    return table.slots.size() - table.freeList.size();
}

} // namespace engine
