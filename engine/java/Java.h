#pragma once
// The Java bridge to the phone SDK: static calls on Java classes, instance calls on Java
// objects. On Linux every call goes to the stub (JavaStub.h), which records it and answers
// with "", 0, false or none unless a fake answers.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine::java {

class Value;

// The engine's player activity class; its static field "currentActivity" holds the activity.
inline constexpr const char* PlayerClassName = "org.orv3.engine.PlayerActivity";

// A handle to a Java object; a default handle is none (Java null).
class Object {
public:
    Object() = default;
    // A new instance of the class, made with the constructor taking those arguments.
    template <class... A>
    static Object New(const std::string& className, const A&... args);

    bool IsNull() const { return id_ == 0; }
    explicit operator bool() const { return id_ != 0; }
    const std::string& ClassName() const { return className_; }
    int Id() const { return id_; }
    bool operator==(const Object& other) const { return id_ == other.id_; }

    template <class... A> void Call(const std::string& method, const A&... args) const;
    template <class... A> std::string CallString(const std::string& method, const A&... args) const;
    template <class... A> bool CallBool(const std::string& method, const A&... args) const;
    template <class... A> int CallInt(const std::string& method, const A&... args) const;

    // The stub makes handles.
    Object(int id, std::string className) : id_(id), className_(std::move(className)) {}

private:
    int id_ = 0;
    std::string className_;
};

// An argument or result: none, text, int, long, float, bool or a Java object.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : value_(std::string(text)) {}
    Value(std::string text) : value_(std::move(text)) {}
    Value(int32_t number) : value_(number) {}
    Value(int64_t number) : value_(number) {}
    Value(float number) : value_(number) {}
    Value(bool flag) : value_(flag) {}
    Value(Object object) : value_(std::move(object)) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    // Each gives the held value, or "", 0, false, none when it holds another kind (an int
    // widens to long and a long narrows to int).
    std::string Text() const;
    int32_t Int() const;
    int64_t Long() const;
    float Float() const;
    bool Bool() const;
    java::Object AsObject() const;
    // For records and logs: texts quoted, longs with "L", floats with "f", "null" for none.
    std::string ToString() const;
    bool operator==(const Value& other) const { return value_ == other.value_; }

private:
    std::variant<std::monostate, std::string, int32_t, int64_t, float, bool, java::Object> value_;
};

namespace detail {
enum class CallKind { Static, Instance, StaticField, New };
Value Invoke(CallKind kind, const std::string& className, int objectId, const std::string& member,
             std::vector<Value> args);
} // namespace detail

class Class {
public:
    explicit Class(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

    template <class... A> void CallStatic(const std::string& method, const A&... args) const {
        Static(method, {Value(args)...});
    }
    template <class... A> std::string CallStaticString(const std::string& method, const A&... args) const {
        return Static(method, {Value(args)...}).Text();
    }
    template <class... A> bool CallStaticBool(const std::string& method, const A&... args) const {
        return Static(method, {Value(args)...}).Bool();
    }
    template <class... A> int CallStaticInt(const std::string& method, const A&... args) const {
        return Static(method, {Value(args)...}).Int();
    }
    Object GetStaticObject(const std::string& field) const {
        return detail::Invoke(detail::CallKind::StaticField, name_, 0, field, {}).AsObject();
    }

private:
    std::string name_;
    Value Static(const std::string& method, std::vector<Value> args) const {
        return detail::Invoke(detail::CallKind::Static, name_, 0, method, std::move(args));
    }
};

// The static field "currentActivity" of the player class.
Object CurrentActivity();

// ---- template members --------------------------------------------------------------------

template <class... A>
Object Object::New(const std::string& className, const A&... args) {
    return detail::Invoke(detail::CallKind::New, className, 0, "<init>", {Value(args)...}).AsObject();
}

template <class... A>
void Object::Call(const std::string& method, const A&... args) const {
    detail::Invoke(detail::CallKind::Instance, className_, id_, method, {Value(args)...});
}

template <class... A>
std::string Object::CallString(const std::string& method, const A&... args) const {
    return detail::Invoke(detail::CallKind::Instance, className_, id_, method, {Value(args)...}).Text();
}

template <class... A>
bool Object::CallBool(const std::string& method, const A&... args) const {
    return detail::Invoke(detail::CallKind::Instance, className_, id_, method, {Value(args)...}).Bool();
}

template <class... A>
int Object::CallInt(const std::string& method, const A&... args) const {
    return detail::Invoke(detail::CallKind::Instance, className_, id_, method, {Value(args)...}).Int();
}

} // namespace engine::java
