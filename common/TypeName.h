#pragma once
// Type names as the game writes them: the full name with its namespaces joined by "."
// ("Vark.Mechanism.Actor") and the simple name (the last part), for object names and messages.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

namespace TypeName {

// The demangled C++ name with every "::" written as ".".
template <class T>
std::string Full() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(T).name();
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

// The name without its namespaces.
template <class T>
std::string Simple() {
    std::string full = Full<T>();
    size_t dot = full.rfind('.');
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

} // namespace TypeName
