#include "net/GamePlaySceneProtocol.h"

#include "net/GProtocol.h"

void GamePlaySceneProtocol::OnSend_N_ACCOUNT_INGAME_QUIT() { Net::GProtocol::OnSend_N_ACCOUNT_INGAME_QUIT(); }
