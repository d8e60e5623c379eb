#pragma once
// A scripted phone SDK for tests: handlers answer static calls and fields of the Java bridge
// and may send native messages back, some frames later. Installed while it lives; calls
// nothing answers give the stub's defaults and no callback.
#include "engine/java/JavaStub.h"
#include "engine/java/NativeMessage.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class JavaFake : public java::StubFake {
public:
    using Args = std::vector<java::Value>;
    using Handler = std::function<java::Value(const Args& args)>;

    JavaFake();
    ~JavaFake() override;
    JavaFake(const JavaFake&) = delete;
    JavaFake& operator=(const JavaFake&) = delete;

    // Scripts a static method or field; the handler returns the result, or nothing for none.
    // Registering a member again replaces its handler.
    template <class F>
    void OnStatic(const std::string& className, const std::string& member, F handler) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, const Args&>>)
            Register(className, member, [h = std::move(handler)](const Args& args) mutable {
                h(args);
                return java::Value();
            });
        else
            Register(className, member, Handler(std::move(handler)));
    }

    // For handlers: a native message, delivered `frames` frames later (at least one).
    static void SendNativeMessage(const std::string& objectName, const std::string& methodName,
                                  const std::string& text, int frames = 1);

    // Recorded bridge calls since engine start, answered or not.
    static const std::vector<java::CallRecord>& Calls();
    static std::vector<java::CallRecord> CallsTo(const std::string& className, const std::string& member);
    static int CallCount(const std::string& className, const std::string& member);

    std::optional<java::Value> AnswerStatic(const std::string& className, const std::string& member,
                                            const Args& args) override;

private:
    std::map<std::pair<std::string, std::string>, Handler> handlers_;
    void Register(const std::string& className, const std::string& member, Handler handler);
};

} // namespace engine
