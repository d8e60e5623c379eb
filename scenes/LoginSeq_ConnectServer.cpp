/*
 * Starts the connection if there is a scene and lowers the overlay either way.
 */
#include "scenes/LoginSeq_ConnectServer.h"

#include "scenes/LoginScene.h"
#include "ui/WaitingUI.h"

void LoginSeq_ConnectServer::Enter() {
    if (engine::Ref<LoginScene> login = scene()) login->TryLoginServerConnect();
    WaitingUI::Active(false);
}
