#pragma once
// ScreenCalls: the calls made into screens that exist only in their least form, by "Screen.Call"
// name, in order, so the handlers that reach them can be followed and tested.
#include <algorithm>
#include <string>
#include <vector>

class ScreenCalls {
public:
    ScreenCalls() = delete;

    static void Record(std::string call) { calls().push_back(std::move(call)); }
    static int Count(const std::string& call) {
        return static_cast<int>(std::count(calls().begin(), calls().end(), call));
    }
    static const std::vector<std::string>& All() { return calls(); }
    static void Reset() { calls().clear(); }

private:
    static std::vector<std::string>& calls() {
        static std::vector<std::string> list;
        return list;
    }
};
