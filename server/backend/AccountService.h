#pragma once
// Server::AccountService: the sign-in road and the account's own views. On the login server the
// join (12001) names the device's account and points the client at the game server (a client
// older than kMinClientVersion is refused with kOldClient); on the game
// server the account login (7001: the device id checked against the account's stored hash in
// constant time), the account create (7006: the account, its wallet and its gifts, answered
// together with the three loads 7008-7010), the loads after a login, the name check
// (7004/7005), the quit notice (7017), the game-info sync (7025/7026), the user info
// (7027/7028) and another user's team view (7033/7034). A second login of one account sends
// E_ACCOUNT_LOGOUT to the old link, which is then closed. The device id is never logged or kept.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Server {

class Backend;
class Session;

class AccountService {
public:
    static void Register(Backend& backend);

    // The three loads of the session's account, queued in this order: 7008, 7009, 7010.
    static void SendLoads(Backend& backend, const Session& session);

    // The join's client version is this one or newer; a text that is no dotted version is not.
    static bool ClientVersionSupported(std::string_view version);

    static std::array<uint8_t, 32> DeviceHash(std::string_view deviceID);
    // Compares in time independent of where the bytes differ.
    static bool SameHash(std::span<const uint8_t> a, std::span<const uint8_t> b);

    // The name check's result for the account's new name: 0 or one of the codes below.
    static uint8_t CheckName(Backend& backend, int32_t account, const std::string& name);

    // The byte results of the name check.
    static constexpr uint8_t kNameTaken = 1;
    static constexpr uint8_t kNameForbidden = 2;
    static constexpr uint8_t kNameLength = 3;
    // Name length in characters.
    static constexpr size_t kNameMin = 2;
    static constexpr size_t kNameMax = 12;
    // The oldest client the login server lets join, and the join's result for an older one.
    static constexpr const char* kMinClientVersion = "1.0.0";
    static constexpr uint8_t kOldClient = 1;
    // The account login's byte result for a device without an account.
    static constexpr uint8_t kNewAccount = 1;
    // The logout type sent to a link replaced by a second login.
    static constexpr uint8_t kLogoutOtherLogin = 1;
};

} // namespace Server
