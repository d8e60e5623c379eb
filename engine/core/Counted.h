#pragma once
// A field whose every change of value moves on a count shared by all fields of its kind, so a
// cache gathered over many of them compares the count before comparing each field. It reads as a
// const T and is written by assignment only; assigning the value it holds is no change.
// `Kind` names the count: a type with `static uint64_t changes`, defined once.
#include <cstdint>
#include <utility>

namespace engine {

template <class T, class Kind>
class Counted {
public:
    Counted() = default;
    Counted(const T& value) : value_(value) {}
    Counted(T&& value) : value_(std::move(value)) {}
    // A copy is a new field, not a change of one.
    Counted(const Counted&) = default;
    Counted& operator=(const Counted& other) { return *this = other.value_; }
    Counted& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            ++Kind::changes;
        }
        return *this;
    }
    Counted& operator=(T&& value) {
        if (!(value_ == value)) {
            value_ = std::move(value);
            ++Kind::changes;
        }
        return *this;
    }

    operator const T&() const { return value_; }
    const T& value() const { return value_; }
    // Changes of any field of this kind since the program started.
    static uint64_t Changes() { return Kind::changes; }

    friend bool operator==(const Counted& a, const Counted& b) { return a.value_ == b.value_; }
    friend bool operator==(const Counted& a, const T& b) { return a.value_ == b; }
    template <class Stream>
    friend auto operator<<(Stream& out, const Counted& c) -> decltype(out << c.value()) {
        return out << c.value_;
    }

private:
    T value_{};
};

} // namespace engine
