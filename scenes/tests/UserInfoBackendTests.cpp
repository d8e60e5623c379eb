// The profile scene against the local backend over loopback: a signed-in user with a club and
// stored records opens the profile from the top bar of the main menu; the records request goes
// to the backend and its answer fills the page and the record popup.
#include "app/AppData.h"
#include "app/AppScene.h"
#include "app/GameScenes.h"
#include "engine/core/Scene.h"
#include "engine/testing/UiProbe.h"
#include "model/RecordManager.h"
#include "model/UserInfo.h"
#include "model/UserRecord.h"
#include "model/UserTeamManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "scenes/MainMenuScene.h"
#include "scenes/UserInfo/UserInfoMainUI.h"
#include "scenes/UserInfo/UserInfoRecordUI.h"
#include "scenes/UserInfo/UserInfoScene.h"
#include "scenes/UserInfo/UserInfoSceneUI.h"
#include "scenes/UserInfo/UserInfoUI.h"
#include "server/backend/Db.h"
#include "ui/MainUI.h"

#include "scenes/tests/AppBackendFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Net::PROTOCOL_TYPE;
using testing_support::BackendUser;

// Takes the app from sign-in to the opened profile and compares the shown texts with rows written
// straight into the backend's database. The test stores a club and records by SQL between two
// sign-ins of one device, so the second sign-in loads a client that has seen none of it. It then
// taps the profile button, sends the queued request and hands the server's answer to the network
// manager by hand. The page is read before and after that answer, which shows where its values
// come from.
class UserInfoBackendTest : public menu_test::AppBackendFixture {
protected:
    // Adds the profile to the menu's scenes, so that the tap on the top bar has a scene to build.
    void RegisterScenes() override {
        menu_test::RegisterMenuScenes({{SceneType::UserInfoScene, [] { UserInfoScene::BuildScene(); }}});
    }
};

TEST_F(UserInfoBackendTest, TheTopBarOpensTheProfileAndTheBackendsRecordsFillIt) {
    BackendUser& first = NewUser("profile-device");
    ASSERT_TRUE(SignIn(first));
    // Read now, since ResetModel below clears the model that holds it.
    const int32_t account = UserInfo::Inst().accountID();
    // A club and stored records: 3 wins, 1 loss, 7 runs over 54 outs, 1 hit in 3 at bats.
    ASSERT_TRUE(backend->db().Run("UPDATE accounts SET team_group = 3 WHERE id = ?1", account));
    // The values stand for wins (v1), losses (v2), outs (v7), runs (v9), hits (v10) and at bats
    // (v13), all under game type 0.
    ASSERT_TRUE(backend->db().Run("INSERT INTO user_records (account, game_type, v1, v2, v7, v9, v10, v13)"
                                  " VALUES (?1, 0, 3, 1, 54, 7, 1, 3)",
                                  account));
    first.game.Close();
    ResetModel();
    BackendUser& user = NewUser("profile-device");
    ASSERT_TRUE(SignIn(user));
    ASSERT_EQ(UserTeamManager::Inst().teamGroupTID, 3);

    AppScene::Instance()->Load(SceneType::MainMenuScene, true);
    engine::Engine::RunFrames(4);
    // Drops what is queued so far, so that Flush later sends what opening the profile has queued.
    NetworkManager::Inst().ResetSendQ();
    ASSERT_TRUE(engine::UiProbe::Tap("Bar/go_UserInfo"));
    // The cast stays empty until the current scene is the profile, so this waits for the scene
    // change, up to a limit.
    ASSERT_TRUE(engine::Engine::RunUntil(
        [] { return static_cast<bool>(engine::Ref<UserInfoScene>::Cast(AppScene::scene())); }, 120));
    engine::Engine::RunFrames(2);
    engine::Ref<UserInfoScene> scene = engine::Ref<UserInfoScene>::Cast(AppScene::scene());
    ASSERT_TRUE(scene && scene->sceneUI && scene->sceneUI->userInfoMainUI);
    engine::Ref<UserInfoMainUI> page = scene->sceneUI->userInfoMainUI;
    // Before the answer the record's text is empty.
    EXPECT_EQ(page->userInfoRecordUI->text_RecordValue->text, "");

    Flush(user);
    auto answer = Await(user.game, PROTOCOL_TYPE::A_USER_INFO);
    ASSERT_TRUE(answer);
    Net::PacketRead reader = Reader(*answer);
    NetworkManager::Inst().OnRecvMessage(answer->id, SERVER_TYPE::GSERVER, reader);
    engine::Engine::RunFrames(1);

    // The client's records are the stored ones.
    UserRecord* basic = RecordManager::Inst().GetRecordByGameType(RecordManager::GameType::BasicMode);
    ASSERT_TRUE(basic);
    EXPECT_FLOAT_EQ(basic->GetValue(UserRecord::Type::TotalWin),
                    static_cast<float>(backend->db().Scalar(-1, "SELECT v1 FROM user_records WHERE account = ?1", account)));
    EXPECT_EQ(page->userInfoRecordUI->text_RecordValue->text, "3");
    EXPECT_EQ(page->userInfoRecordUI->text_RecordRankingValue->text, std::to_string(RecordManager::Inst().ranking));
    EXPECT_EQ(page->userInfoUI->txt_TeamName->text, UserInfo::Inst().accountName());

    UserInfoRecordPopupUI::Open();
    engine::Ref<UserInfoRecordPopupUI> popup = MainUI::GetUI<UserInfoRecordPopupUI>(UI::UserInfoRecordPopupUI);
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->lstItem.size(), 3u);
    const std::vector<UserInfoRecordItemUI::Record>& rows = popup->lstItem[0]->records;
    ASSERT_GE(rows.size(), 12u);
    // 3 wins in 4 games make .750, written without the leading zero.
    EXPECT_EQ(rows[2].text_Value->text, ".750");
    // 54 outs are 18 innings, and 7 runs * 9 / 18 gives 3.50.
    EXPECT_EQ(rows[7].text_Value->text, "3.50");
    EXPECT_EQ(rows[11].text_Value->text, ".333");
    // The second item has no stored wins or losses, so its rate shows as .000 and not as a failed
    // division.
    EXPECT_EQ(popup->lstItem[1]->records[2].text_Value->text, ".000");
}

} // namespace
