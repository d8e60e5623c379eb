#pragma once
// UserInfoSceneProtocol: the profile scene's receive dispatcher: name check and update, nation,
// picture, club and the profile record. Its Destroy gives the game-server handler back to the
// global handler.
#include "net/IProtocol.h"
#include "scenes/UserInfo/UserInfoScene.h"

#include <string>

class UserInfoSceneProtocol : public IProtocol {
public:
    bool Initialize(engine::Ref<IScene> scene) override;
    void Destroy() override;
    void OnRecvMessage(uint16_t id, Net::PacketRead& reader) override;

    void OnSend_R_USER_INFO();
    void OnSend_R_TEAM_NAME_UPDATE(const std::string& teamName);
    void OnSend_R_TEAM_NATION_UPDATE(int32_t nationID);
    void OnSend_R_USER_PROFILE_UPDATE(int32_t profileID);
    void OnSend_R_TEAMGROUP_UPDATE(int32_t teamGroupID);

    engine::Ref<UserInfoScene> scene;

private:
    void OnRecv_A_TEAM_NAME_CHECK(Net::PacketRead& reader);
    void OnRecv_A_TEAM_NAME_UPDATE(Net::PacketRead& reader);
    void OnRecv_A_TEAM_NATION_UPDATE(Net::PacketRead& reader);
    void OnRecv_A_USER_PROFILE_UPDATE(Net::PacketRead& reader);
    void OnRecv_A_USER_INFO(Net::PacketRead& reader);
    void OnRecv_A_TEAMGROUP_UPDATE(Net::PacketRead& reader);
};
