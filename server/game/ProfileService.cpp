/*
 * Answers the four profile change requests of a signed-in link. Register gives every request a
 * handler that reads its value and passes Change two functions: the rule to apply and the writer
 * of the answer's body. Change loads the profile, runs the rule, saves the result and only then
 * sends it, so the client sees no total that was not stored. A refusal or a failed save sends just
 * a result code.
 */
#include "server/game/ProfileService.h"

#include "server/backend/AccountService.h"
#include "server/backend/Backend.h"
#include "server/game/ProfileRules.h"
#include "server/game/TeamStore.h"

#include "net/GProtocolCodec.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/PacketWriter.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Server {

namespace {

using Net::PacketWriter;
using Net::PROTOCOL_TYPE;

constexpr uint16_t Id(PROTOCOL_TYPE id) { return static_cast<uint16_t>(id); }

// Holds references to the backend and its game server, so it must not outlive them; the handlers
// in turn hold its `this`.
class ProfileRoad {
public:
    explicit ProfileRoad(Backend& backend) : b(backend), game(backend.game()) {}

    void Register() {
        On(PROTOCOL_TYPE::R_TEAM_NAME_UPDATE, PROTOCOL_TYPE::A_TEAM_NAME_UPDATE, [this](Session& s, Net::PacketRead& r) {
            // The value is read before Change is called. The rule may capture it by reference
            // because Change runs the rule before it returns and keeps no copy of it.
            const std::string name = Net::Codec::ReadText(r);
            return Change(s, Id(PROTOCOL_TYPE::A_TEAM_NAME_UPDATE),
                          [&](ProfileRules::Profile& p) {
                              // CheckName gives 0 for an acceptable name; any other result reaches
                              // the rule as a name that is not allowed.
                              return ProfileRules::ChangeName(p, name, AccountService::CheckName(b, s.account, name) == 0);
                          },
                          [](PacketWriter& w, const ProfileRules::Profile& p) {
                              w.Serialize(p.name);
                              Wallet(w, p);
                              w.Serialize(p.nameChanges);
                          });
        });
        On(PROTOCOL_TYPE::R_TEAM_NATION_UPDATE, PROTOCOL_TYPE::A_TEAM_NATION_UPDATE, [this](Session& s, Net::PacketRead& r) {
            const uint8_t nation = r.ReadByte();
            return Change(s, Id(PROTOCOL_TYPE::A_TEAM_NATION_UPDATE),
                          [&](ProfileRules::Profile& p) { return ProfileRules::ChangeNation(p, nation); },
                          [](PacketWriter& w, const ProfileRules::Profile& p) {
                              // The body's order is what the client reads: the new value, the
                              // wallet's gold and cash, then the free changes left.
                              w.Serialize(p.nation);
                              Wallet(w, p);
                              w.Serialize(p.nationChanges);
                          });
        });
        On(PROTOCOL_TYPE::R_USER_PROFILE_UPDATE, PROTOCOL_TYPE::A_USER_PROFILE_UPDATE, [this](Session& s, Net::PacketRead& r) {
            const uint8_t picture = r.ReadByte();
            // A picture costs nothing, so its answer carries neither wallet totals nor a counter.
            return Change(s, Id(PROTOCOL_TYPE::A_USER_PROFILE_UPDATE),
                          [&](ProfileRules::Profile& p) { return ProfileRules::ChangePicture(p, picture); },
                          [](PacketWriter& w, const ProfileRules::Profile& p) { w.Serialize(p.picture); });
        });
        On(PROTOCOL_TYPE::R_TEAMGROUP_UPDATE, PROTOCOL_TYPE::A_TEAMGROUP_UPDATE, [this](Session& s, Net::PacketRead& r) {
            const uint8_t club = r.ReadByte();
            return Change(s, Id(PROTOCOL_TYPE::A_TEAMGROUP_UPDATE),
                          [&](ProfileRules::Profile& p) { return ProfileRules::ChangeClub(p, club); },
                          [](PacketWriter& w, const ProfileRules::Profile& p) {
                              w.Serialize(p.club);
                              Wallet(w, p);
                              w.Serialize(p.clubChanges);
                          });
        });
    }

private:
    Backend& b;
    GameServer& game;

    // Lets the registrations name request and answer side by side, and passes both ids on as
    // numbers.
    void On(PROTOCOL_TYPE request, PROTOCOL_TYPE answer, GameServer::Handler handler) {
        game.On(Id(request), std::move(handler), Id(answer));
    }
    // The new totals of the wallet.
    static void Wallet(PacketWriter& w, const ProfileRules::Profile& p) {
        // Totals rather than differences, gold before cash. The function is static so that the
        // body writers, which capture nothing, can call it.
        w.Serialize(p.wallet.gold);
        w.Serialize(p.wallet.cash);
    }
    // The rule on the stored profile; on success the profile is stored, then answered.
    bool Change(const Session& s, uint16_t answer, const std::function<TeamCode(ProfileRules::Profile&)>& rule,
                const std::function<void(PacketWriter&, const ProfileRules::Profile&)>& body) {
        TeamStore store(b.db(), s.account);
        ProfileRules::Profile profile = store.LoadProfile();
        TeamCode code = rule(profile);
        // A profile that could not be saved is reported as Refused, the same code a rule gives, so
        // the client never takes an unsaved change for done.
        if (code == TeamCode::OK && !store.SaveProfile(profile)) code = TeamCode::Refused;
        if (code != TeamCode::OK) {
            // The log shows the request's id, taken as one below the answer's: answer 7020 is
            // logged as 7019.
            engine::Log::Warning(engine::Format("[PROFILE] {0} of link {1} refused ({2})", answer - 1, s.link,
                                                static_cast<int>(code)));
            game.SendResult(s, answer, static_cast<uint8_t>(code));
            return false;
        }
        PacketWriter w;
        // The leading 0 is the result code for success; the body follows it.
        w.Serialize(uint8_t{0});
        body(w, profile);
        game.Send(s, answer, w.Body());
        return true;
    }
};

} // namespace

void ProfileService::Register(Backend& backend) {
    auto road = std::make_shared<ProfileRoad>(backend);
    road->Register();
    // The backend has to share ownership: the handlers captured the road's `this`, which would
    // dangle once the local pointer goes at the end of this function.
    backend.Keep(road);
}

} // namespace Server
