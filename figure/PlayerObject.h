#pragma once
// PlayerObject: the visual side of one match player. It dresses the actor's figure (parts and
// bones), gives it a ground shadow suited to the role, the quality and the light, carries the
// bat and hand power effects, the name card and the error marks, and keeps them under the feet.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "match/live/CarelessPitchType.h"
#include "mechanism/ActorGraphic.h"
#include "mechanism/ActorObject.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class PlayerBiped;
class PlayerParts;

namespace Vark::Models::Graphics {
class ShadowObject;
}

class PlayerObject : public Vark::Mechanism::ActorGraphic {
public:
    static constexpr const char* strShadow = "ShadowPlane";
    static constexpr const char* strShadowPJ = "SHProjector";
    static constexpr const char* strErrorGroup = "Error_Group";
    static constexpr const char* strBadPitch = "bad_pitch";
    static constexpr const char* strHitPitch = "hit_pitch";
    static constexpr const char* strWildPitch = "wild_pitch";

    enum class EffectType { powder_B = 0, powder_P = 1, Max = 2 };

    // The figure's parts set and bones.
    class Model {
    public:
        Model();
        ~Model();
        void Setting(PlayerObject& owner, int playerTID, int cardTID, int uniformTID, bool isHomeTeam, bool isLeftHand,
                     int role, bool isTool);
        void Remove();
        void SwitchPartsRole(int role, bool isLeftHand);
        void SwitchBatter2Runner();
        void ExceptActiveParts_Camera(int role, bool isLeftHand, bool active);

        std::unique_ptr<PlayerParts> parts;
        std::unique_ptr<PlayerBiped> biped;
    };

    class Shadow {
    public:
        class ShadowUnit {
        public:
            enum class Type { Body = 0, LeftBat = 1, RightBat = 2, LeftGlove = 3, RightGlove = 4 };
            // The unit of a shadow mesh object; its type from the object's name.
            explicit ShadowUnit(engine::Ref<engine::Object> mesh);
            ~ShadowUnit();
            static Type TypeOf(const std::string& name);

            Type shType = Type::Body;
            std::unique_ptr<Vark::Models::Graphics::ShadowObject> shObject;
        };

        void Setting(PlayerObject& owner, int role, bool isLeftHand);
        void Remove();
        // The shadow of the role and hand under the current light.
        void Apply(int role, bool isLeftHand);
        void Apply(int role, bool isLeftHand, bool sunlight);
        // Daylight: the preset's period 0 and weather below 2.
        static bool IsSunlight();

        engine::Ref<engine::Object> shadow;
        engine::Ref<engine::Object> shadowPJ;
        std::vector<std::unique_ptr<ShadowUnit>> lstShadowMesh;
    };

    class Effects {
    public:
        struct Effect {
            engine::Ref<engine::Object> obj;
        };
        void Setting(PlayerObject& owner);
        void Remove();

        std::array<std::unique_ptr<Effect>, 2> list{};
    };

    class NameMark {
    public:
        void Setting(PlayerObject& owner);
        void Remove() { nameCard = {}; }
        engine::Ref<engine::Object> NameCard() const { return nameCard; }

        engine::Ref<engine::Object> nameCard;
    };

    class ErrorMark {
    public:
        void Setting(PlayerObject& owner);
        void Remove();
        void Active(CarelessPitchType type);

        engine::Ref<engine::Object> markRoot;
        engine::Ref<engine::Object> badPitchMark;
        engine::Ref<engine::Object> hitPitchMark;
        engine::Ref<engine::Object> wildPitchMark;
    };

    PlayerObject();
    ~PlayerObject() override;
    PlayerObject(const PlayerObject&) = delete;
    PlayerObject& operator=(const PlayerObject&) = delete;

    // Dresses the figure of the actor model and sets up shadow, effects, name card and marks.
    void Setting(Vark::Mechanism::ActorObject* actorModel, int playerTID, int cardTID, int uniformTID,
                 bool isHomeTeam, bool isLeftHand, E_PLAYER_POSITION role, bool isTool);
    // Drops every link and releases shadows and effects; the figure itself stays.
    void Remove();
    void RefreshShadow(E_PLAYER_POSITION role);
    void ActiveErrorMark(CarelessPitchType type);
    void ActivePitchPowerEffect(bool on);
    void ActiveHitPowerEffect(bool on);

    void RepositionFootStep(bool force) override;
    void SwitchPartsRole(E_PLAYER_POSITION role) override;
    void SwitchBatter2RunnerParts() override;
    void ActiveCacherParts_Camera(bool active) override;

    bool isSetting() const { return aObj != nullptr; }
    engine::Ref<engine::Object> goPlayer() const;
    bool isLeftHand() const { return aObj && aObj->isLeftHand; }
    PlayerParts* playerParts() const { return model.parts.get(); }
    // The figure's body (its pelvis bone), or none.
    engine::Ref<engine::Object> GetBody() const;
    PlayerBiped* playerBiped() const { return model.biped.get(); }
    // Local position zero, world rotation identity and scale one, for the object and every
    // descendant.
    static void NormalizeEffect(const engine::Ref<engine::Object>& effect);

    // The actor's model, owned by the actor; none until Setting.
    Vark::Mechanism::ActorObject* aObj = nullptr;
    // The binding last set up.
    int playerTID = 0;
    int cardTID = 0;
    int uniformTID = 0;
    E_PLAYER_POSITION role = E_PLAYER_POSITION::ePP_NONE;
    Model model;
    Shadow shadow;
    Effects effects;
    NameMark nameMark;
    ErrorMark errorMark;
};
