#pragma once
// Memo<Key, Value>: a value worked out once and kept while what it was worked out from holds.
// The key gathers all of that: the revisions of the objects read (a count the object moves on at
// every write through its setters, or a table's reload count) and the inputs given. The object
// whose data the value follows from owns the memo and clears it when that data goes, so nothing
// kept outlives it. A Value of std::monostate keeps only that a key was seen.
#include <utility>
#include <variant>

template <class Key, class Value = std::monostate>
class Memo {
public:
    // Whether a value is kept, and whether it was worked out from a key equal to this one.
    bool held() const { return held_; }
    bool Holds(const Key& key) const { return held_ && key_ == key; }

    // The kept value when it was worked out from an equal key; none otherwise.
    const Value* Find(const Key& key) const { return Holds(key) ? &value_ : nullptr; }
    Value* Find(const Key& key) { return Holds(key) ? &value_ : nullptr; }

    // The value of the key: the kept one, else make(Value&) works it out into the memo and it is
    // kept. A make that throws leaves nothing kept.
    template <class Make>
    Value& Get(const Key& key, Make&& make) {
        if (Holds(key)) return value_;
        held_ = false;
        std::forward<Make>(make)(value_);
        return Keep(key);
    }

    // The value, kept from now on as worked out from the key; the caller writes it.
    Value& Keep(const Key& key) {
        key_ = key;
        held_ = true;
        return value_;
    }

    // The key and value last kept; meaningful while held().
    const Key& key() const { return key_; }
    const Value& value() const { return value_; }

    // Nothing kept: the next read works the value out again.
    void Clear() {
        held_ = false;
        key_ = Key{};
        value_ = Value{};
    }

private:
    Key key_{};
    Value value_{};
    bool held_ = false;
};
