/*
 * Fetches a small JSON document, keeps it if it passes the checks, and later opens the page it
 * names in the browser. AsyncLoadJson passes the reply to ReadDocument and stores the result in
 * the shared withdrawalURL, which Open reads. IsAllowedPage judges the address both at loading and
 * at opening, against the hosts that AllowedHosts takes from the configuration.
 */
#include "scenes/shop/WithdrawalUI.h"

#include "app/AppConfig.h"
#include "app/AssetDownloader.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Http.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <exception>

namespace {

void Refuse(const std::string& what) { engine::Log::Error("[WithdrawalUI] " + what); }

// An empty result means success, so a failure without a text of its own has to return some words
// or the caller would take it for a good reply.
std::string FetchError(const engine::HttpRequest& request) {
    if (!request.IsNetworkError() && !request.IsHttpError()) return {};
    return request.Error().empty() ? std::string("no response") : request.Error();
}

} // namespace

std::string WithdrawalUI::DocumentAddress() { return AppConfig::appConfigData().withdrawalDocumentUrl; }

// The document's own host counts only when the configuration names no host. The names come out in
// lower case, as IsAllowedPage needs; if the list stays empty, every page is refused.
std::vector<std::string> WithdrawalUI::AllowedHosts(const std::string& documentAddress) {
    std::vector<std::string> hosts;
    for (const std::string& host : AppConfig::appConfigData().withdrawalPageHosts)
        if (!host.empty()) hosts.push_back(engine::ToLowerInvariant(host));
    if (hosts.empty())
        if (std::string own = HostOf(documentAddress); !own.empty()) hosts.push_back(own);
    return hosts;
}

std::string WithdrawalUI::HostOf(const std::string& url) {
    const std::string lower = engine::ToLowerInvariant(url);
    // The start is the length of the scheme prefix, and an address with another scheme has no host
    // here. What follows is cut at the first slash, question mark or hash, then at the port:
    // "Shop:443/a" after the scheme gives "shop".
    size_t start = 0;
    if (lower.starts_with("https://"))
        start = 8;
    else if (lower.starts_with("http://"))
        start = 7;
    else
        return {};
    const size_t end = lower.find_first_of("/?#", start);
    const std::string authority = lower.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Credentials in an address hide its real host.
    if (authority.empty() || authority.find('@') != std::string::npos) return {};
    // A bracketed IPv6 host contains colons itself, so it ends at the closing bracket instead of
    // the first colon. The brackets stay part of the returned host.
    if (authority.starts_with("[")) {
        const size_t close = authority.find(']');
        return close == std::string::npos ? std::string() : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

// The hosts must be in lower case. The reason may be null and is written only on refusal.
bool WithdrawalUI::IsAllowedPage(const std::string& url, const std::vector<std::string>& hosts, std::string* reason) {
    auto fail = [reason](const std::string& why) {
        if (reason) *reason = why;
        return false;
    };
    if (url.empty()) return fail("\"url\" is empty");
    if (url.size() > kMaxUrlLength) return fail(engine::Format("\"url\" is longer than {0} characters", kMaxUrlLength));
    // The cast matters where char is signed: bytes above 0x7f would be negative and count as
    // control characters.
    if (std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' ' || c == 0x7f; }))
        return fail("\"url\" holds spaces or control characters");
    if (!engine::ToLowerInvariant(url).starts_with("https://")) return fail("\"url\" is not an https address");
    const std::string host = HostOf(url);
    if (host.empty()) return fail("\"url\" names no host");
    // The whole host has to match, so a subdomain of an allowed host needs an entry of its own.
    if (std::find(hosts.begin(), hosts.end(), host) == hosts.end())
        return fail(engine::Format("\"url\" is on host {0}, not an allowed one", host));
    return true;
}

std::optional<WithdrawalURL> WithdrawalUI::ReadDocument(const std::string& body, const std::vector<std::string>& hosts,
                                                        std::string* reason) {
    // The return type is spelled out because nullopt alone would not give the lambda the optional
    // type that the callers return.
    auto fail = [reason](const std::string& why) -> std::optional<WithdrawalURL> {
        if (reason) *reason = why;
        return std::nullopt;
    };
    if (static_cast<int64_t>(body.size()) > kMaxDocumentBytes)
        return fail(engine::Format("longer than {0} bytes", kMaxDocumentBytes));
    nlohmann::json value;
    try {
        value = engine::JsonFields::Parse(body);
    } catch (const std::exception&) {
        return fail("not JSON");
    }
    if (!value.is_object()) return fail("not a JSON object");
    const auto url = value.find("url");
    // The test for end comes first, as an absent field must not be dereferenced.
    if (url == value.end() || !url->is_string()) return fail("\"url\" is not a text");
    WithdrawalURL document;
    engine::JsonFields::Read(value, document);
    std::string why;
    if (!IsAllowedPage(document.url, hosts, &why)) return fail(why);
    return document;
}

// The address is taken by value so that the coroutine owns its copy while it waits over frames.
engine::Routine WithdrawalUI::AsyncLoadJson(std::string address) {
    if (address.empty()) {
        Refuse("no document address is configured: not loaded");
        co_return;
    }
    if (!AssetDownloader::IsSecureURL(address)) {
        Refuse(engine::Format("document address '{0}' is not an https address: not loaded", address));
        co_return;
    }
    // The random query makes the address differ from load to load, so a cache that goes by the
    // full address is unlikely to answer with an old document. The address must come without a
    // query of its own.
    const std::string requestAddress =
        engine::Format("{0}?{1}", address, engine::Random::Range(kQueryMin, kQueryEnd));
    engine::HttpRequestPtr request = engine::Http::Get(requestAddress);
    // The time and size limits are set before Send so that they hold for the whole transfer.
    request->SetTimeout(timeoutSeconds);
    request->SetStallTimeout(stallSeconds);
    request->SetMaxBytes(kMaxDocumentBytes);
    request->Send();
    engine::Log::Info(engine::Format("[PATCH] json URL : {0}", requestAddress));
    co_await engine::Await(request);
    if (std::string error = FetchError(*request); !error.empty()) {
        Refuse(engine::Format("{0} could not be fetched - {1}", requestAddress, error));
        co_return;
    }
    std::string reason;
    std::optional<WithdrawalURL> document = ReadDocument(request->Text(), AllowedHosts(address), &reason);
    if (!document) {
        Refuse(engine::Format("{0} refused - {1}", requestAddress, reason));
        co_return;
    }
    // Reached only when every check has passed; the earlier exits leave withdrawalURL as it was.
    withdrawalURL = std::move(document);
}

void WithdrawalUI::Open() {
    if (!withdrawalURL) {
        engine::Log::Warning("[WithdrawalUI] the withdrawal document is not loaded: nothing opens");
        return;
    }
    std::string reason;
    // Checked again with hosts read at this moment, so a page kept at loading does not open once
    // the configuration stops allowing its host.
    if (!IsAllowedPage(withdrawalURL->url, AllowedHosts(DocumentAddress()), &reason)) {
        Refuse("not opened - " + reason);
        return;
    }
    engine::Application::OpenURL(withdrawalURL->url);
}
