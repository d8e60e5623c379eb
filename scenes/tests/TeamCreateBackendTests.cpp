// Team creation against the local backend over loopback: a new account signs in with no club,
// walks the three pages by touch, and the confirm page's request creates the club. The backend
// stores it in its database, the answer gives the model the club and its starting cards, the
// main menu follows, and a fresh sign-in loads the club again. A refused second creation keeps
// the page and every table as they were.
#include "app/AppData.h"
#include "app/GameScenes.h"
#include "engine/testing/UiProbe.h"
#include "model/Roster.h"
#include "model/UserInfo.h"
#include "model/UserTeamManager.h"
#include "model/Utility.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/tests/TeamCreateSceneFixture.h"
#include "server/backend/Db.h"
#include "testing/BackendFixture.h"
#include "ui/MainUI.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;
using team_create_test::ActiveSceneName;

class TeamCreateBackendTest : public testing_support::BackendFixture {
protected:
    void RegisterScenes() override { team_create_test::RegisterScenes(); }
    void SetUp() override {
        SetBuiltInResourceRoot(ORV3_SOURCE_DIR);
        BackendFixture::SetUp();
        RegisterGameStartup();
        ASSERT_TRUE(AppData::Initialize());
        MainUI::SettingUI();
        NetworkManager::Initialize(nullptr);
        ResetModel();
    }
    void TearDown() override {
        NetworkManager::Inst().RegistRecvCallback({});
        if (AppData::isValid) AppData::Destroy();
        BackendFixture::TearDown();
        SetBuiltInResourceRoot("");
    }
    static bool Tap(const std::string& path) {
        const bool found = engine::UiProbe::Tap("TeamCreateSceneUI/" + path);
        engine::Engine::RunFrames(2);
        return found;
    }
    // The answer of the confirm page's request, handed to the game link's handler.
    bool ConfirmAndAnswer(BackendUser& user) {
        if (!Tap("SelectConfirmUI/btn_Confirm")) return false;
        Flush(user);
        auto answer = Await(user.game, PROTOCOL_TYPE::A_TEAMGROUP_CREATE);
        if (!answer) return false;
        Net::PacketRead reader = Reader(*answer);
        NetworkManager::Inst().OnRecvMessage(answer->id, SERVER_TYPE::GSERVER, reader);
        return true;
    }
    int64_t StoredClub(int32_t account) {
        return backend->db().Scalar(-1, "SELECT team_group FROM accounts WHERE id = ?1", account);
    }
};

TEST_F(TeamCreateBackendTest, TheConfirmedClubIsStoredAndTheMainMenuFollows) {
    BackendUser& user = NewUser("team-create-device");
    ASSERT_TRUE(SignIn(user));
    const int32_t account = UserInfo::Inst().accountID();
    ASSERT_TRUE(UserTeamManager::Inst().isTeamCreateState());
    ASSERT_EQ(StoredClub(account), 0);

    engine::Ref<TeamCreateScene> scene = team_create_test::OpenTeamCreation();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(Tap("WelcomeUI/btn_NextStep"));
    ASSERT_TRUE(Tap("TeamSelectUI/tab_Yvo"));
    const int club = Manage::Utility::GetFirstTeamGroupTIDByTeamInfo(2, 1);
    ASSERT_GT(club, 0);
    ASSERT_TRUE(Tap("TeamSelectUI/btn_NextStep"));
    ASSERT_TRUE(ConfirmAndAnswer(user));
    ASSERT_TRUE(engine::Engine::RunUntil([] { return ActiveSceneName() == "MainMenuScene"; }, 120));

    EXPECT_EQ(StoredClub(account), club);
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, club);
    EXPECT_EQ(UserTeamManager::Inst().teamTID, Manage::Utility::GetTeamTIDFromTeamGroupTID(club));
    ASSERT_NE(UserTeamManager::Inst().roster, nullptr);
    const int lineup = UserTeamManager::Inst().roster->lineupCount();
    EXPECT_GT(lineup, 0);

    // A restart: the club comes back with the loads.
    user.game.Close();
    ResetModel();
    BackendUser& again = NewUser("team-create-device");
    ASSERT_TRUE(SignIn(again));
    EXPECT_FALSE(UserTeamManager::Inst().isTeamCreateState());
    EXPECT_EQ(UserTeamManager::Inst().teamGroupTID, club);
    EXPECT_EQ(UserTeamManager::Inst().roster->lineupCount(), lineup);
}

TEST_F(TeamCreateBackendTest, ARefusedCreationKeepsTheConfirmPageAndTheTables) {
    BackendUser& user = NewUser("team-create-twice");
    ASSERT_TRUE(SignIn(user));
    const int32_t account = UserInfo::Inst().accountID();
    // The account has a club already: the server refuses another one.
    ASSERT_TRUE(backend->db().Run("UPDATE accounts SET team_group = 3 WHERE id = ?1", account));
    engine::Ref<TeamCreateScene> scene = team_create_test::OpenTeamCreation();
    ASSERT_TRUE(scene);
    ASSERT_TRUE(Tap("WelcomeUI/btn_NextStep"));
    ASSERT_TRUE(Tap("TeamSelectUI/btn_NextStep"));
    const std::string tables = TablesDigest();
    const std::string model = ClientModel();
    ASSERT_TRUE(ConfirmAndAnswer(user));
    engine::Engine::RunFrames(30);
    EXPECT_EQ(ActiveSceneName(), "TeamCreateScene");
    EXPECT_EQ(scene->sceneUI->currUI, TeamCreateSceneUI::UIType::SelectConfirmUI);
    EXPECT_EQ(TablesDigest(), tables);
    EXPECT_EQ(ClientModel(), model);
    EXPECT_EQ(StoredClub(account), 3);
}

} // namespace
