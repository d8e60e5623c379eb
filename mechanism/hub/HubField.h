#pragma once
// Vark::Mechanism::HubField: a read accessor of one field of the mechanics hub. It reads like a
// pointer (->, *, get(), a test for null) and also as a call, and gives null while the hub is
// absent.
namespace Vark::Mechanism {

template <class T>
class HubField {
public:
    using Getter = T* (*)();
    constexpr explicit HubField(Getter getter) : getter_(getter) {}

    T* get() const { return getter_(); }
    T* operator()() const { return getter_(); }
    T* operator->() const { return getter_(); }
    T& operator*() const { return *getter_(); }
    operator T*() const { return getter_(); }

private:
    Getter getter_;
};

} // namespace Vark::Mechanism
