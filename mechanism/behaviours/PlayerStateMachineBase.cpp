/*
 * Gives the animator state behaviours their shared tools: the link to an actor, state names as
 * hashes, root motion and reading of tuning fields. Initialize binds the actor, and the part
 * getters and motion helpers then go through that pointer, coping with its absence. SetHashPath
 * has to run before AddHash, since the machine path is the prefix of each hashed name. For a turn,
 * TurnOwnObject returns an offset that the caller keeps and passes to FollowRootAfterTurn. The
 * ReadField overloads share one template and differ in the test a value must pass.
 */
#include "mechanism/behaviours/PlayerStateMachineBase.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "mechanism/Actor.h"
#include "mechanism/fielding/CalculateUtility.h"

#include <array>
#include <cmath>

namespace Vark::Mechanism {

void PlayerStateMachineBase::Initialize(Actor* actor) { _actor = actor; }

std::string PlayerStateMachineBase::GetHashPath(const std::string& szPath) const {
    // With machine path "Base" and szPath "Run" the result is "Base.Run"; while the machine path
    // is still empty it is ".Run", which hashes differently.
    return m_szHashPath + "." + szPath;
}

int PlayerStateMachineBase::AddHash(const std::string& szPath, bool bRegister) {
    const int hash = engine::Animator::StringToHash(GetHashPath(szPath));
    // emplace leaves an existing entry alone, so registering the same hash again does not change
    // the recorded path. The returned hash is the same with or without registration.
    if (bRegister) dicState.emplace(hash, szPath);
    return hash;
}

std::string PlayerStateMachineBase::FindHash(int nHash) const {
    auto found = dicState.find(nHash);
    return found == dicState.end() ? std::string() : found->second;
}

void PlayerStateMachineBase::SetActive(bool bActive) {
    if (_actor) _actor->SetActive(bActive);
}

// These getters read the part from the actor on every call and keep no copy, so a part replaced on
// the actor is seen at the next call. The pointers are borrowed.
ActorObject* PlayerStateMachineBase::model() const { return _actor ? _actor->model.get() : nullptr; }
DPlayer* PlayerStateMachineBase::dPlayer() const { return _actor ? _actor->dPlayer.Get() : nullptr; }
RunnerAI* PlayerStateMachineBase::aiRunner() const { return _actor ? _actor->aiRunner.get() : nullptr; }
ActorAnimation* PlayerStateMachineBase::actorAnim() const { return _actor ? _actor->actorAnim.get() : nullptr; }
ActorGraphic* PlayerStateMachineBase::actorGraphic() const { return _actor ? _actor->actorGraphic : nullptr; }

void PlayerStateMachineBase::SetHashPath(const std::string& szPath) {
    m_szHashPath = szPath;
    // The hash is derived from the path, so both are set together. Hashes that AddHash returned
    // earlier keep the old prefix.
    m_nStateMachineHash = engine::Animator::StringToHash(szPath);
}

void PlayerStateMachineBase::FollowRoot(engine::Animator& animator, bool bForce) {
    if (ActorObject* figure = model()) {
        // When there is a figure, it alone is moved here; the animator's own object is left where
        // it is.
        figure->SetPosition(animator.rootPosition(), bForce);
        return;
    }
    MoveOwnObject(animator);
}

void PlayerStateMachineBase::MoveOwnObject(engine::Animator& animator) {
    if (engine::Ref<engine::Transform> own = animator.transform()) own->SetPosition(animator.rootPosition());
}

engine::Vector3 PlayerStateMachineBase::TurnOwnObject(engine::Animator& animator, float fAngle) const {
    engine::Ref<engine::Transform> own = animator.transform();
    if (!own) return engine::Vector3();
    // An angle of 90 becomes -90 for a left-handed actor; without an actor the angle is used as
    // given.
    const float angle = _actor && _actor->isLeftHand ? -fAngle : fAngle;
    const engine::Vector3 dir = CalculateUtility::RotateVectorToAngle(own->Forward(), angle);
    // LookAt takes a point, not a direction, so the turned direction is added to the object's own
    // position.
    own->LookAt(own->position() + dir);
    // Measured after the turn, so that FollowRootAfterTurn can cancel the gap. With the root at
    // (5, 0, 3) and the object at (4, 0, 3) the offset is (1, 0, 0), and the figure is then placed
    // at (4, 0, 3).
    return animator.rootPosition() - own->position();
}

void PlayerStateMachineBase::FollowRootAfterTurn(engine::Animator& animator, engine::Vector3& offset, bool bLockMove) {
    const engine::Vector3 p = animator.rootPosition() - offset;
    if (ActorObject* figure = model()) {
        // Returning before the reset below keeps the offset for the first call made without the
        // lock.
        if (bLockMove) return;
        figure->SetPosition(p, true);
    } else if (engine::Ref<engine::Transform> own = animator.transform()) {
        own->SetPosition(p);
    }
    // The offset corrects a single call; later calls follow the root position directly until a new
    // turn supplies another.
    offset = engine::Vector3();
}

namespace {

// The fits test runs before get, because the JSON library throws on a mismatched kind and would
// silently cut a fraction when reading an int. Every early return leaves value untouched, so the
// caller's default stands.
template <class T>
void ReadValue(const nlohmann::json& fields, const char* name, T& value, const std::string& owner, bool (*fits)(const nlohmann::json&)) {
    if (!fields.is_object()) return;
    auto found = fields.find(name);
    if (found == fields.end()) return;
    if (!fits(*found)) {
        engine::Log::Error("state behaviour " + owner + ": field '" + name + "' has a value of the wrong kind");
        return;
    }
    value = found->get<T>();
}

bool IsBool(const nlohmann::json& v) { return v.is_boolean(); }
// Accepts whole numbers written as floats: 3.0 passes and 3.5 does not. The magnitude bound
// matters because converting a float beyond the int range is undefined.
bool IsInt(const nlohmann::json& v) {
    if (v.is_number_integer()) return true;
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    return std::floor(d) == d && std::abs(d) < 2147483647.0;
}
// Integers count as numbers too, so a float field may be written as 2.
bool IsNumber(const nlohmann::json& v) { return v.is_number(); }

} // namespace

void PlayerStateMachineBase::ReadField(const nlohmann::json& fields, const char* name, bool& value) const {
    ReadValue(fields, name, value, TypeName(), IsBool);
}

void PlayerStateMachineBase::ReadField(const nlohmann::json& fields, const char* name, int& value) const {
    ReadValue(fields, name, value, TypeName(), IsInt);
}

void PlayerStateMachineBase::ReadField(const nlohmann::json& fields, const char* name, float& value) const {
    ReadValue(fields, name, value, TypeName(), IsNumber);
}

void PlayerStateMachineBase::ReadField(const nlohmann::json& fields, const char* name, engine::Vector3& value) const {
    auto isVector = [](const nlohmann::json& v) {
        return v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number();
    };
    // Seeded with the current vector, so a missing or misfit field writes the same three numbers
    // back.
    std::array<float, 3> xyz{value.x, value.y, value.z};
    // The unary plus turns the captureless lambda into the plain function pointer that ReadValue
    // takes. The lambda's size test comes before its element reads, so a shorter array is refused
    // without being indexed.
    ReadValue(fields, name, xyz, TypeName(), +isVector);
    value = engine::Vector3(xyz[0], xyz[1], xyz[2]);
}

} // namespace Vark::Mechanism
