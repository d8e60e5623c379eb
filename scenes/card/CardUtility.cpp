#include "scenes/card/CardUtility.h"

#include "app/AppResc.h"
#include "app/AssetManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "model/PlayerBase.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/card/PlayerCard_Small.h"
#include "tables/PlayerTBL.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitPlayerUI.h"

namespace Card {

namespace {

template <class T>
engine::Ref<T> PlaceCard(const engine::Ref<engine::Object>& root, const engine::Ref<T>& cardTemplate,
                         const std::shared_ptr<PlayerBase>& playerBase, const char* creator) {
    const engine::Ref<engine::Object> templateObject = cardTemplate ? cardTemplate->gameObject() : nullptr;
    engine::Ref<T> card = UIUtil::GetTemplate<T>(root, templateObject, false);
    if (!card) {
        engine::Log::Error(engine::Format("Failed {0}!! CardTID ({1})", creator,
                                          playerBase ? playerBase->cardTID() : 0));
        return {};
    }
    card->SetPlayer(playerBase);
    return card;
}

// A card: its main image takes the touches; the player block shows name and overall.
template <class T>
void BuildCard(const engine::Ref<engine::Object>& panel, engine::Vector2 size, int fontSize) {
    panel->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
    engine::Ref<T> card = panel->AddComponent<T>();
    card->image_Main = ui_templates::AddImage(panel, engine::Color::white);
    engine::Ref<engine::Object> block = ui_templates::Stretch(panel, "unit_Player");
    engine::Ref<Unit::UnitPlayerUI> player = block->AddComponent<Unit::UnitPlayerUI>();
    player->playerName.txtName = ui_templates::Label(block, "txtName", engine::Vector2(0, -size.y * 0.38f),
                                                     engine::Vector2(size.x, size.y * 0.2f), fontSize);
    player->playerData.txtOverall = ui_templates::Label(block, "txtOverall", engine::Vector2(0, size.y * 0.38f),
                                                        engine::Vector2(size.x, size.y * 0.2f), fontSize);
    card->unit_Player = player;
}

} // namespace

engine::Ref<PlayerCard_Small> Utility::CreatePlayerCard_Small(const engine::Ref<engine::Object>& root,
                                                              const std::shared_ptr<PlayerBase>& playerBase) {
    return PlaceCard(root, AppResc::playerCard_Small(), playerBase, "CreatePlayerCard_Small");
}

engine::Ref<PlayerCard_Big> Utility::CreatePlayerCard_Big(const engine::Ref<engine::Object>& root,
                                                          const std::shared_ptr<PlayerBase>& playerBase) {
    return PlaceCard(root, AppResc::playerCard_Big(), playerBase, "CreatePlayerCard_Big");
}

engine::Ref<engine::Texture2D> Utility::GetPlayerPhoto(const PlayerBase* playerBase, bool) {
    AssetManager& assets = AssetManager::Inst();
    const PlayerData* row = playerBase ? PlayerTBL::GetData(playerBase->cardTID()) : nullptr;
    if (row && !row->photo.empty()) {
        if (engine::Ref<engine::Texture2D> photo =
                assets.LoadAssetRes<engine::Texture2D>(RESOURCE_TYPE::PlayerPhoto, row->photoPath, row->photo))
            return photo;
    }
    return assets.LoadAssetRes<engine::Texture2D>(RESOURCE_TYPE::PlayerPhoto, "Common", "shadow");
}

void Utility::RegisterTemplates() {
    UITemplate::Register("UI/PlayerCard/PlayerCard_Small", [](const engine::Ref<engine::Object>& panel) {
        BuildCard<PlayerCard_Small>(panel, engine::Vector2(150, 210), 20);
    });
    UITemplate::Register("UI/PlayerCard/PlayerCard_Big", [](const engine::Ref<engine::Object>& panel) {
        BuildCard<PlayerCard_Big>(panel, engine::Vector2(220, 310), 26);
    });
}

} // namespace Card
