#pragma once
// Vark::Mechanism::Instance: the static hub of the play mechanics of one match. It owns the option
// flags, the defence, event, offence, ball and callback managers, the shared play state and every
// player actor; the nine defender slots are the defence manager's, the four runner slots the
// offence manager's.
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "mechanism/ActorAnimation.h"
#include "mechanism/hub/HubField.h"
#include "mechanism/hub/InfoContainer.h"
#include "mechanism/types/E_PLAYER_POSITION.h"
#include "tables/PlayerHand.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

class BallManager;

namespace Vark::Mechanism {

class Actor;
class CallBackManager;
class DPlayer;
class DefenseManager;
class EventManager;
class InfoContainer;
class OffenseManager;
class Option;
class RunnerAI;

class Instance {
    static DefenseManager* DefenseManagerField();
    static OffenseManager* OffenseManagerField();
    static EventManager* EventManagerField();
    static InfoContainer* InfoContainerField();
    static BallManager* BallManagerField();
    static CallBackManager* CallBackManagerField();
    static Option* OptionField();

public:
    Instance() = delete;

    // Value key of an actor: fieldIDx 1 for the home team, 0 for the away team.
    struct Key {
        int32_t fieldIDx = 0;
        int32_t playerID = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const noexcept {
            return std::hash<int64_t>()((static_cast<int64_t>(key.fieldIDx) << 32) ^ static_cast<uint32_t>(key.playerID));
        }
    };

    // The whole state of the hub; absent before Initialize and after Destroy.
    struct MANAGER {
        MANAGER();
        ~MANAGER();
        std::unique_ptr<Option> option;
        std::unique_ptr<DefenseManager> defenseManager;
        std::unique_ptr<EventManager> eventManager;
        std::unique_ptr<InfoContainer> Info;
        std::unique_ptr<BallManager> ballManager;
        std::unique_ptr<OffenseManager> offenseManager;
        std::unique_ptr<CallBackManager> callBackManager;
        std::unordered_map<Key, std::shared_ptr<Actor>, KeyHash> actorContainer;
    };

    static void Initialize();
    static void Destroy();
    // Changes with every Initialize and Destroy: an actor taken from the hub while it holds is
    // still the hub's actor of its key (the hub never replaces or drops one before Destroy).
    static uint64_t Generation() { return generation; }

    // Each reads the hub's field; null while the hub is absent.
    static inline const HubField<DefenseManager> DEFENSE_MANAGER{&DefenseManagerField};
    static inline const HubField<OffenseManager> OFFENSE_MANAGER{&OffenseManagerField};
    static inline const HubField<EventManager> EVENT_MANAGER{&EventManagerField};
    static inline const HubField<InfoContainer> INFO_CONTAINER{&InfoContainerField};
    static inline const HubField<BallManager> BALL_MANAGER{&BallManagerField};
    static inline const HubField<CallBackManager> CALLBACK_MANAGER{&CallBackManagerField};
    static inline const HubField<Option> OPTION{&OptionField};

    // Creates or reuses the actor of (isHomeTeam, playerID); null for role TOTAL.
    static std::shared_ptr<Actor> CreateActor(bool isHomeTeam, int playerID, engine::Ref<engine::Object> sceneObject,
                                              E_PLAYER_POSITION ePosition, bool bLeft, PlayerPitcherHand pitchHand,
                                              std::shared_ptr<ActorAnimation::ISetter> animSetter, int uniformTID,
                                              int uniqueID, int cardTID);
    // A new actor kept outside the dictionary, its model at the origin; null for role TOTAL.
    static std::shared_ptr<Actor> CreateActor_Tool(int playerID, engine::Ref<engine::Object> sceneObject,
                                                   E_PLAYER_POSITION ePosition, bool bLeft, PlayerPitcherHand pitchHand,
                                                   std::shared_ptr<ActorAnimation::ISetter> animSetter, int uniformTID,
                                                   int uniqueID, int cardTID);
    // Gives the actor its defender and runner logic and registers it by role.
    static void SetupAI(Actor* actor);
    // Roles 10 to 13 from the runner slots, otherwise the first defender slot with the role.
    static Actor* GetActor(E_PLAYER_POSITION pos);
    static size_t ActorCount();

    // The defence manager's slots: slot idx holds role idx + 1; nothing while the hub is absent.
    static void SetDPlayer(int idx, DPlayer* p);
    static DPlayer* GetDPlayer(int idx);
    static DPlayer* GetDPlayer(E_PLAYER_POSITION pos);

    static void SetRunner(RunnerAI* runner);
    static RunnerAI* GetRunner(E_PLAYER_POSITION pos);
    static void DestroyRunner(E_PLAYER_POSITION pos);

    static void SetParameterInt(E_PLAYER_POSITION pos, const std::string& param, int value);
    static void SetParameterBool(E_PLAYER_POSITION pos, const std::string& param, bool value);
    static void SetParameterTrigger(E_PLAYER_POSITION pos, const std::string& param, bool resetOther);
    static void ResetTrigger(E_PLAYER_POSITION pos, const std::string& param);
    static void ResetTrigger_Defense(E_PLAYER_POSITION pos);
    static void ResetTrigger_Offense(E_PLAYER_POSITION pos);

    static void SetAllActorActive(bool active, bool runnerExeption);
    static bool IsActorActive(E_PLAYER_POSITION p);
    static void SetActorActive(E_PLAYER_POSITION p, bool active);
    static void SetActorActive(Actor* actor, bool active);
    static void SetActorPosAndResetRotate(E_PLAYER_POSITION p, engine::Vector3 pos, bool reverseRotate);
    static void SetActorPosAndResetRotate(Actor* actor, engine::Vector3 pos, bool reverseRotate);
    static void SetActorPosAndRotate(E_PLAYER_POSITION p, engine::Vector3 pos, engine::Quaternion rot);
    static void SetActorPosAndRotate(Actor* actor, engine::Vector3 pos, engine::Quaternion rot);
    static void SetActorPosAndRotate(E_PLAYER_POSITION p, engine::Vector3 pos, engine::Vector3 eulerRot);
    static void SetActorPosAndRotate(Actor* actor, engine::Vector3 pos, engine::Vector3 eulerRot);

    static void UpdateActor();
    static void Pause();
    static void UnPause();

private:
    static inline std::unique_ptr<MANAGER> Inst;
    static inline uint64_t generation = 0;
};

} // namespace Vark::Mechanism
