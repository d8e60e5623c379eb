#pragma once
// The system clipboard; headless a text kept in memory and recorded when set.
#include <string>

namespace engine {

class Clipboard {
public:
    static void Set(const std::string& text);
    static const std::string& Get();
    // Engine start: empty.
    static void Reset();
};

} // namespace engine
