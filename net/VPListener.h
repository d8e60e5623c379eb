/*
 * Provides a small multi-handler callback type and the listener component built on it. Other code
 * fills the static slots, with = to replace or += to add, and needs no listener instance for that.
 * The component's did... methods, made reachable by name in Awake, then invoke the slots. There is
 * no way to remove a single handler, only to replace or clear the whole chain, and no locking, so
 * slots should be filled and invoked on one thread.
 */
#pragma once
// VPListener: the component on the scene object "VPListener" that receives the platform SDK's
// callbacks by method name. Each callback writes its log line, then calls its static slot.
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace Vark::Platform {

// A static callback slot: empty, one handler or a chain of them, called in order.
template <class... A>
class VPCallback {
public:
    using Handler = std::function<void(A...)>;
    // Replaces the whole chain, including handlers other code added with +=. Assigning an empty
    // function leaves the slot empty, like Clear.
    VPCallback& operator=(Handler handler) {
        chain_.clear();
        if (handler) chain_.push_back(std::move(handler));
        return *this;
    }
    VPCallback& operator+=(Handler handler) {
        // Empty functions are not stored, because calling an empty std::function throws
        // std::bad_function_call; Invoke can therefore skip the check. A handler added twice is
        // called twice.
        if (handler) chain_.push_back(std::move(handler));
        return *this;
    }
    void Clear() { chain_.clear(); }
    // True when at least one handler is set. Invoking an empty slot is allowed, so callers need
    // not test first.
    explicit operator bool() const { return !chain_.empty(); }
    void Invoke(const A&... args) const {
        // A handler may refill the slot; the chain called is the one filled when it began.
        const std::vector<Handler> chain = chain_;
        // If a handler calls Clear, the rest of the copied chain still runs; the change counts
        // from the next Invoke. A handler that throws ends the round, and those after it are not
        // called.
        for (const Handler& handler : chain) handler(args...);
    }

private:
    // Kept in the order of adding, and without empty functions.
    std::vector<Handler> chain_;
};

// The aliases give each slot a type name of its own, but many are the same type: FinishedLogin and
// FailedLogout are both VPCallback<>, so the compiler will not notice a mix-up.
class VPListener : public engine::Cloneable<VPListener> {
public:
    using FinishedShowLogo = VPCallback<>;
    using FinishedLogin = VPCallback<>;
    using FinishedLoginForLink = VPCallback<>;
    using FailedLogin = VPCallback<std::string>;
    using FinishedLogout = VPCallback<>;
    using FailedLogout = VPCallback<>;
    using NotConnectedNetwork = VPCallback<>;
    using AgreedTerms = VPCallback<>;
    using AgreedTermsAndNightPush = VPCallback<>;
    using ReceivedResponseCode = VPCallback<std::string>;
    using AllowedPermissions = VPCallback<std::string>;
    using ReceivePushUrl = VPCallback<std::string>;
    using FinishedGetAccountLinkStatus = VPCallback<>;
    using TerminateApp = VPCallback<>;
    using ReceivedBannerLink = VPCallback<std::string>;
    using FinishedBanner = VPCallback<std::string>;
    using FinishedAgreedPush = VPCallback<>;

    // Inline statics have one instance for the whole program, whichever file includes this header,
    // and several listener components would share them.
    static inline FinishedShowLogo onFinishedShowLogo;
    static inline FinishedLogin onFinishedLogin;
    static inline FinishedLoginForLink onFinishedLoginForLink;
    static inline FailedLogin onFailedLogin;
    static inline FinishedLogout onFinishedLogout;
    static inline FailedLogout onFailedLogout;
    static inline NotConnectedNetwork onNotConnectedNetwork;
    static inline AgreedTerms onAgreedTerms;
    static inline AgreedTermsAndNightPush onAgreedTermsAndNightPush;
    static inline ReceivedResponseCode onReceivedResponseCode;
    static inline AllowedPermissions onAllowedPermissions;
    static inline ReceivePushUrl onReceivePushUrl;
    static inline FinishedGetAccountLinkStatus onFinishedGetAccountLinkStatus;
    static inline TerminateApp onTerminateApp;
    static inline ReceivedBannerLink onReceivedBannerLink;
    static inline FinishedBanner onFinishedBanner;
    static inline FinishedAgreedPush onFinishedAgreedPush;

    // Logs "[VPListener] initListener" and empties every slot.
    static void initListener();

    // Until this has run on a listener object, the methods below are not registered under their
    // names.
    void Awake() override;

    // The methods share one signature so that a single table of member pointers can hold them;
    // those whose slot takes no argument ignore the text.
    void didFinishedShowLogo(const std::string& text);
    void didFinishedLogin(const std::string& text);
    void didFinishedLoginForLink(const std::string& text);
    void didFailedLogin(const std::string& code);
    void didFinishedLogout(const std::string& text);
    void didFailedLogout(const std::string& text);
    void didNotConnectedNetwork(const std::string& text);
    void didAgreedTerms(const std::string& text);
    void didAgreedTermsAndNightPush(const std::string& text);
    void didReceivedResponseCode(const std::string& code);
    void didAllowedPermissions(const std::string& isAllowedAll);
    void didReceivePushUrl(const std::string& url);
    void didFinishedGetAccountLinkStatus(const std::string& text);
    void didTerminateApp(const std::string& text);
    void didReceivedBannerLink(const std::string& url);
    void didFinishedBanner(const std::string& name);
    void didFinishedAgreedPush(const std::string& text);
};

} // namespace Vark::Platform
