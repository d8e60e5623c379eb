// Two clients of a network match linked by an in-memory sender: the client that controls the
// defence plays a grounder after the rewind and sends its formation behaviours and throws as
// play-sync bodies; the other client, fed those bodies at the same steps, ends the play in the
// same state.
#include "engine/core/Random.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "mechanism/hub/CallBackManager.h"
#include "mechanism/hub/EventManager.h"
#include "mechanism/hub/Option.h"
#include "mechanism/hub/PacketHandler.h"
#include "mechanism/hub/PlaySyncBody.h"
#include "mechanism/running/AIFunc.h"
#include "mechanism/running/OffenseManager.h"
#include "mechanism/running/RunnerAI.h"
#include "net/PacketRead.h"
#include "testing/FieldingFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace fielding_test {
namespace {

using namespace Vark::Mechanism;
using Role = E_PLAYER_POSITION;

struct Body {
    int step;
    MECHANISM_PACKET_TYPE type;
    std::vector<uint8_t> bytes;
};

// The defence's sends as the bodies the peer receives, and its judgements.
class Link : public CallBackManager::Sender, public CallBackManager::Action {
public:
    void OnSend_N_MATCH_DEFENDER_THROW(DThrowInfo& info, DThrowCatchInfo& catchInfo) override {
        Add(MECHANISM_PACKET_TYPE::DEFENDER_THROW, PlaySyncBody::DefenderThrow(info, catchInfo));
    }
    void OnSend_N_MATCH_DEFENDER_THROW_ROUNDING(DThrowRoundingInfo info) override {
        Add(MECHANISM_PACKET_TYPE::DEFENDER_THROW, PlaySyncBody::DefenderThrowRounding(info));
    }
    void OnSend_N_MATCH_DEFENDER_RUN_TO_BASE(DRunToBaseInfo& info) override {
        Add(MECHANISM_PACKET_TYPE::DEFENDER_RUN_TO_BASE, PlaySyncBody::DefenderRunToBase(info));
    }
    void OnSend_N_MATCH_TAG(DTagInfo& info, BASE_TAG_TYPE type) override {
        Add(MECHANISM_PACKET_TYPE::DEFENDER_TAG, PlaySyncBody::DefenderTag(info, type));
    }
    void OnSend_N_MATCH_FORMATION_BEHAV(DFieldFormationBehaviour& behav) override {
        Add(MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV, PlaySyncBody::FormationBehav(behav));
    }
    void OnJudgeReport(AI_REPORT report, E_PLAYER_POSITION position, MBaseType base) override {
        reports.emplace_back(report, position, base);
    }
    void Add(MECHANISM_PACKET_TYPE type, std::vector<uint8_t> bytes) { sent.push_back({step, type, std::move(bytes)}); }

    int step = -1;
    std::vector<Body> sent;
    std::vector<std::tuple<AI_REPORT, Role, MBaseType>> reports;
};

struct Outcome {
    std::vector<Vector3> positions;
    std::vector<std::tuple<AI_REPORT, Role, MBaseType>> reports;
    Role holder = Role::ePP_NONE;
    std::vector<Body> sent;
};

class TwoClientTest : public FieldingFixture {
protected:
    void SetUp() override {
        FieldingFixture::SetUp();
        for (ITable* table : PlayTables()) ASSERT_TRUE(table->Initialize());
        RegisterStateBehaviourTypes();
    }
    void TearDown() override {
        if (Instance::CALLBACK_MANAGER) {
            Instance::CALLBACK_MANAGER->SetAction(nullptr);
            Instance::CALLBACK_MANAGER->SetSender(nullptr);
        }
        for (ITable* table : PlayTables()) table->Destroy();
        FieldingFixture::TearDown();
    }
    // One client's play of a grounder to short: contact, the catch decision and the rewind, then
    // the fixed steps; the peer gets the host's bodies after the step in which they were sent.
    Outcome Play(MControlType defence, const std::vector<Body>& inbox) {
        // The last client's figures go with its hub.
        std::vector<engine::Ref<engine::Object>> figures;
        for (E_PLAYER_POSITION role : {Role::ePP_P, Role::ePP_C, Role::ePP_1B, Role::ePP_2B, Role::ePP_3B, Role::ePP_SS,
                                       Role::ePP_LF, Role::ePP_CF, Role::ePP_RF, Role::ePP_BATTER})
            if (Actor* actor = Instance::GetActor(role); actor && actor->model && actor->model->sceneObject)
                figures.push_back(actor->model->sceneObject);
        for (const auto& figure : figures) engine::Object::DestroyImmediate(figure);
        Instance::Destroy();
        if (!engine::Object::Find("BaseBall")) engine::Object::Create("BaseBall");
        Instance::Initialize();
        Info().SetDefenseControlType(defence);
        Info().SetOffenseControlType(MControlType::AI);
        ForgetFigures();
        Field(kStadiums[0]);
        engine::Random::InitState(23);
        NoMisplays();
        Link link;
        Instance::CALLBACK_MANAGER->SetAction(&link);
        Instance::CALLBACK_MANAGER->SetSender(&link);
        Bases({}, 0);
        OffenseManager& offense = Offense();
        Defense().OnEnterThrowWait();
        Defense().OnEnterThrowStart(Vector3(0, 0.8f, 0));

        const Vector3 ss = Fielder(Role::ePP_SS)->GetFootStepPos();
        Contact(Match::HitResult::GroundBall, 24.0f, -6.0f, std::atan2(ss.x, ss.z) * 57.29578f);
        const auto deliver = [&](int step) {
            for (const Body& body : inbox) {
                if (body.step != step) continue;
                Net::PacketRead reader(body.bytes);
                PacketHandler::OnReceive(body.type, reader);
            }
        };
        deliver(-1);
        for (int step = 0; step < 400; ++step) {
            link.step = step;
            Step();
            offense.OUpdate(true);
            deliver(step);
        }
        Outcome out;
        for (int role = 1; role <= 9; ++role)
            out.positions.push_back(Fielder(static_cast<Role>(role))->GetFootStepPos());
        out.reports = link.reports;
        out.holder = Defense().BallHavePlayer;
        out.sent = link.sent;
        Instance::CALLBACK_MANAGER->SetAction(nullptr);
        Instance::CALLBACK_MANAGER->SetSender(nullptr);
        return out;
    }
};

TEST_F(TwoClientTest, ThePeerFedTheHostsBodiesEndsThePlayInTheSameState) {
    const Outcome host = Play(MControlType::AI, {});
    ASSERT_FALSE(host.sent.empty());
    size_t formations = 0, throws = 0;
    for (const Body& body : host.sent) {
        formations += body.type == MECHANISM_PACKET_TYPE::DEFENDER_FORMATION_BEHAV;
        throws += body.type == MECHANISM_PACKET_TYPE::DEFENDER_THROW;
    }
    EXPECT_GT(formations, 0u);
    EXPECT_GT(throws, 0u);
    // The batter-runner is out at first: the catch at the base is judged.
    ASSERT_FALSE(host.reports.empty());
    EXPECT_EQ(host.holder, Role::ePP_1B);

    const Outcome peer = Play(MControlType::None, host.sent);
    EXPECT_TRUE(peer.sent.empty());
    EXPECT_EQ(peer.reports, host.reports);
    EXPECT_EQ(peer.holder, host.holder);
    // A fielder covers at most 0.2 m in one step.
    for (size_t i = 0; i < host.positions.size(); ++i)
        EXPECT_LT(Vector3::Distance(peer.positions[i], host.positions[i]), 0.2f) << "role " << i + 1;
}

} // namespace
} // namespace fielding_test
