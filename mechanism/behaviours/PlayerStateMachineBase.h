#pragma once
// Vark::Mechanism::PlayerStateMachineBase: the common base of the behaviours carried by the
// figures' animator states and machines. A behaviour is bound to its actor by Initialize (when
// the actor is shown or its animation refreshed) and recognises states by the animator name hash
// of "<machine path>.<state path>". It also carries the clip's root motion over to the figure.
#include "app/CustomTimer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateBehaviour.h"

#include <map>
#include <string>
#include <type_traits>

namespace Vark::Mechanism {

class Actor;
class ActorAnimation;
class ActorGraphic;
class ActorObject;
class DPlayer;
class RunnerAI;

class PlayerStateMachineBase : public engine::StateBehaviour {
public:
    virtual void Initialize(Actor* actor);

    // "{m_szHashPath}.{szPath}".
    std::string GetHashPath(const std::string& szPath) const;
    // The animator name hash of GetHashPath(szPath); with bRegister the first hash of a path is
    // recorded with the short path.
    int AddHash(const std::string& szPath, bool bRegister);
    // The recorded short path, "" when the hash was never recorded.
    std::string FindHash(int nHash) const;
    bool IsEqualHash(const std::string& szPath) const { return m_szHashPath == szPath; }
    void SetActive(bool bActive);

    // Null while unbound, or when the actor lacks the part.
    Actor* actor() const { return _actor; }
    ActorObject* model() const;
    DPlayer* dPlayer() const;
    RunnerAI* aiRunner() const;
    ActorAnimation* actorAnim() const;
    ActorGraphic* actorGraphic() const;

    const std::string& HashPath() const { return m_szHashPath; }
    int StateMachineHash() const { return m_nStateMachineHash; }

protected:
    // Sets m_szHashPath and its hash.
    void SetHashPath(const std::string& szPath);
    // The model to the animator's root position (ActorObject::SetPosition with bForce); without
    // an actor or a model the animator's own object goes there.
    void FollowRoot(engine::Animator& animator, bool bForce);
    // The animator's own object to its root position.
    static void MoveOwnObject(engine::Animator& animator);
    // Turns the animator's own object about the vertical by fAngle degrees (mirrored for a
    // left-handed actor); the offset of the root from the object afterwards, zero without one.
    engine::Vector3 TurnOwnObject(engine::Animator& animator, float fAngle) const;
    // The figure to the root less the offset a turn left (force flag set), then the offset is
    // spent; with bLockMove and a figure nothing moves and the offset stays.
    void FollowRootAfterTurn(engine::Animator& animator, engine::Vector3& offset, bool bLockMove);

    // A tuning value from the controller's "fields"; a missing one keeps the default, a value of
    // the wrong kind keeps it too and writes an error line.
    void ReadField(const nlohmann::json& fields, const char* name, bool& value) const;
    void ReadField(const nlohmann::json& fields, const char* name, int& value) const;
    void ReadField(const nlohmann::json& fields, const char* name, float& value) const;
    void ReadField(const nlohmann::json& fields, const char* name, engine::Vector3& value) const;
    template <class E>
        requires std::is_enum_v<E>
    void ReadField(const nlohmann::json& fields, const char* name, E& value) const {
        int raw = static_cast<int>(value);
        ReadField(fields, name, raw);
        value = static_cast<E>(raw);
    }

    // Not owned: the hub owns the actors.
    Actor* _actor = nullptr;
    CustomTimer m_Timer;
    std::string m_szHashPath;
    int m_nStateMachineHash = 0;
    std::map<int, std::string> dicState;
};

} // namespace Vark::Mechanism
