#pragma once
// WithdrawalUI: the purchase-withdrawal policy notice of the Korean shop. Its document, a small
// JSON object {"url": ...} at a configured address, is loaded once per run of the game; the
// notice's button opens the page it names in the system browser. Only a document that is JSON
// within kMaxDocumentBytes, whose "url" is a text naming an https page on an allowed host, is
// kept or opened; anything else is logged and nothing opens.
#include "engine/core/Json.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The withdrawal document.
struct WithdrawalURL {
    std::string url;
    JSON_FIELDS(WithdrawalURL, url)
};

class WithdrawalUI {
public:
    WithdrawalUI() = delete;

    // A longer document is refused (the transfer is cut off at this size).
    static constexpr int64_t kMaxDocumentBytes = 16 * 1024;
    // A page address longer than this is refused.
    static constexpr size_t kMaxUrlLength = 2048;
    // The query: a whole number from kQueryMin up to, not including, kQueryEnd.
    static constexpr int kQueryMin = 10000000;
    static constexpr int kQueryEnd = 99999999;

    // GETs "{address}?{random}", then keeps the document when it is sound; a failed or refused
    // load keeps nothing, so the next shop visit tries again. Runs as a step over frames.
    static engine::Routine AsyncLoadJson(std::string address);
    // Opens the document's page in the browser; nothing without a sound document.
    static void Open();

    // The configured document address, and the hosts its page may be on (the document's own
    // host when none is configured).
    static std::string DocumentAddress();
    static std::vector<std::string> AllowedHosts(const std::string& documentAddress);
    // The document of a body, or none with the reason.
    static std::optional<WithdrawalURL> ReadDocument(const std::string& body, const std::vector<std::string>& hosts,
                                                     std::string* reason);
    // An https page address on one of the hosts; otherwise false with the reason.
    static bool IsAllowedPage(const std::string& url, const std::vector<std::string>& hosts, std::string* reason);
    // The lower-case host of an http or https address; empty when it has none.
    static std::string HostOf(const std::string& url);

    // Real seconds a load may take in all, and without a byte arriving.
    static inline int timeoutSeconds = 20;
    static inline int stallSeconds = 10;

    // The loaded document, none until a load succeeds; kept for the run of the game.
    static inline std::optional<WithdrawalURL> withdrawalURL;
};
