/*
 * Creates player cards, answers look-ups about them and builds the templates they are copied from.
 * The creators that take a root share PlaceCard, which gets a card through UIUtil::GetTemplate and
 * then sets the player; the basic creators use MakeBasic, which instantiates a copy each time.
 * RegisterTemplates ties each template name to a builder: BuildBasic lays out the common parts,
 * and BuildBig adds the detail parts to them. Positions, sizes and fonts derive from one Layout
 * per template, so a card is resized there and not part by part.
 */
#include "scenes/card/CardUtility.h"

#include "app/AppResc.h"
#include "app/AssetManager.h"
#include "engine/anim/ClipAnimation.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "scenes/card/PlayerCard_Big.h"
#include "scenes/card/PlayerCard_Small.h"
#include "tables/PlayerCardResouceTBL.h"
#include "tables/PlayerDefineKindTBL.h"
#include "tables/PlayerTBL.h"
#include "ui/UITemplate.h"
#include "ui/UIUtil.h"
#include "ui/anim/UnitTweener.h"
#include "ui/templates/TemplateParts.h"
#include "ui/unit/UnitPlayerUI.h"
#include "ui/unit/UnitSkillUI.h"
#include "ui/unit/UnitStatUI.h"
#include "ui/unit/UnitTeamUI.h"

namespace Card {

namespace {

using engine::Color;
using engine::Vector2;

// Used both to look the clip up and to register it, so the two must stay the same string.
constexpr const char* kEffectClip = "Animation/PlayerCard/CardAppear";

// Player is either a card id or a shared player, and the matching SetPlayer overload takes it. The
// player is set on every successful call, because a reused card may still show someone else.
// cardTID and creator serve the error line alone.
template <class T, class Player>
engine::Ref<T> PlaceCard(const engine::Ref<engine::Object>& root, const engine::Ref<T>& cardTemplate,
                         const Player& player, int cardTID, const char* creator) {
    // A missing template is passed on as a null object instead of being dereferenced; success is
    // judged by the card that comes back.
    const engine::Ref<engine::Object> templateObject = cardTemplate ? cardTemplate->gameObject() : nullptr;
    engine::Ref<T> card = UIUtil::GetTemplate<T>(root, templateObject, false);
    if (!card) {
        engine::Log::Error(engine::Format("Failed {0}!! CardTID ({1})", creator, cardTID));
        return {};
    }
    card->SetPlayer(player);
    return card;
}

// The id for PlaceCard's error line; 0 there means that no player was given.
int TIDOf(const std::shared_ptr<PlayerBase>& playerBase) { return playerBase ? playerBase->cardTID() : 0; }

// Does not go through UIUtil::GetTemplate, so a card already on screen is not reused. Unlike
// PlaceCard it fails without a log line, so callers have to check the result.
template <class Player>
engine::Ref<PlayerCard_Basic> MakeBasic(const Player& player) {
    const engine::Ref<PlayerCard_Basic> cardTemplate = AppResc::playerCard_Basic();
    if (!cardTemplate) return {};
    engine::Ref<engine::Object> copy = engine::Instantiate(cardTemplate->gameObject());
    if (!copy) return {};
    // Set outright, so the card's size does not depend on the scale stored in the template.
    copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
    engine::Ref<PlayerCard_Basic> card = copy->GetComponent<PlayerCard_Basic>();
    if (card) card->SetPlayer(player);
    return card;
}

// ---- templates: what each card shows, laid out by its size

struct Layout {
    // The whole card's width and height; the builders' coordinates are fractions of these.
    Vector2 size;
    // The base font size, which TextAt multiplies by each label's own scale.
    int fontSize;
};

// Asks the resources first and builds the clip only on a miss, then registers it under the same
// path. The clip shrinks the object from 1.3 times its size to its normal size in half a second,
// with the same keys for x and y so that the proportions hold.
engine::Ref<engine::AnimationClip> EffectClip() {
    if (engine::Ref<engine::AnimationClip> held = engine::Resources::Load<engine::AnimationClip>(kEffectClip))
        return held;
    auto clip = std::make_unique<engine::AnimationClip>("CardAppear", 0.5f);
    for (engine::CurveProperty property : {engine::CurveProperty::LocalScaleX, engine::CurveProperty::LocalScaleY}) {
        engine::ClipCurve curve;
        curve.property = property;
        curve.keys = {{0, 1.3f}, {0.5f, 1}};
        clip->AddCurve(curve);
    }
    // Ownership moves to the resources here, so callers hold just a ref and clip must not be used
    // after this.
    return engine::Resources::Register(kEffectClip, std::move(clip));
}

// The fractions are of the whole card, even when the parent is a smaller block. On a 150 by 210
// card with font 20, the values 0.36, -0.3, 0.22, 0.12 and scale 0.8 give position (54, -63), size
// 33 by 25.2 and font 16. The cast drops the fraction: font 22 at scale 0.7 is 15.4 and becomes
// 15.
engine::Ref<engine::Text> TextAt(const engine::Ref<engine::Object>& parent, const char* name, const Layout& at,
                                 float x, float y, float width, float height, float scale = 1) {
    return ui_templates::Label(parent, name, Vector2(at.size.x * x, at.size.y * y),
                               Vector2(at.size.x * width, at.size.y * height),
                               static_cast<int>(static_cast<float>(at.fontSize) * scale));
}

// Uses the same card fractions as TextAt, so an image and a label given the same numbers cover the
// same area.
engine::Ref<engine::Image> ImageAt(const engine::Ref<engine::Object>& parent, const char* name, const Layout& at,
                                   float x, float y, float width, float height, Color color) {
    return ui_templates::AddImage(ui_templates::Rect(parent, name, Vector2(at.size.x * x, at.size.y * y),
                                                     Vector2(at.size.x * width, at.size.y * height)),
                                  color, false);
}

// The press look: the card shrinks a little while held.
void AddPressTween(const engine::Ref<engine::Object>& panel) {
    engine::Ref<Unit::UnitTweener> tweener = panel->AddComponent<Unit::UnitTweener>();
    // The tween must wait for a press; started by itself it would shrink the card as soon as it
    // appears.
    tweener->mPlayOnStart = false;
    Unit::UnitTweener::TweenData press;
    // The target is the panel itself, so everything on the card shrinks with it: at 0.95 a card
    // 150 wide becomes 142.5.
    press.target = engine::Ref<engine::RectTransform>::Cast(panel->transform());
    press.tweenType = Unit::UnitTweener::TweenType::Scale;
    press.vecFrom = engine::Vector3(1, 1, 1);
    press.vecTo = engine::Vector3(0.95f, 0.95f, 1);
    press.duration = 0.1f;
    tweener->mList.push_back(press);
}

// The block is stretched over the whole panel, so fractions of the card also fit inside it.
// BuildBasic later takes the overall label from the returned block.
engine::Ref<Unit::UnitPlayerUI> AddPlayerBlock(const engine::Ref<engine::Object>& panel, const Layout& at) {
    engine::Ref<engine::Object> block = ui_templates::Stretch(panel, "unit_Player");
    engine::Ref<Unit::UnitPlayerUI> player = block->AddComponent<Unit::UnitPlayerUI>();
    engine::Ref<engine::Object> photo =
        ui_templates::Rect(block, "rawPhoto", Vector2(0, at.size.y * 0.05f), Vector2(at.size.x * 0.8f, at.size.y * 0.55f));
    player->playerData.rawPhoto = photo->AddComponent<engine::RawImage>();
    // The photo covers much of the card and must not take touches away from the main image.
    player->playerData.rawPhoto->raycastTarget = false;
    // The limit is strict: cards 150 and 180 wide count as small, while those 200 and 220 wide do
    // not.
    player->playerData.isSmall = at.size.x < 200;
    player->playerData.imgRankBG = ImageAt(block, "imgRankBG", at, 0, 0.44f, 1, 0.12f, Color(1, 1, 1, 0.6f));
    // Covers the full card but starts invisible, since its alpha is 0.
    player->playerData.imgRankFrame = ImageAt(block, "imgRankFrame", at, 0, 0, 1, 1, Color(1, 1, 1, 0));
    player->playerData.imgLevel = ImageAt(block, "imgLevel", at, 0.36f, -0.3f, 0.22f, 0.12f, Color::white);
    player->playerData.txtLevel = TextAt(block, "txtLevel", at, 0.36f, -0.3f, 0.22f, 0.12f, 0.8f);
    player->playerData.txtOverall = TextAt(block, "txtOverall", at, -0.32f, 0.38f, 0.36f, 0.2f, 1.2f);
    player->playerData.txtPosition = TextAt(block, "txtPosition", at, 0.32f, 0.38f, 0.36f, 0.14f);
    player->playerData.txtYear = TextAt(block, "txtYear", at, -0.36f, -0.3f, 0.26f, 0.12f, 0.8f);
    player->playerName.txtName = TextAt(block, "txtName", at, 0, -0.38f, 1, 0.2f);
    // The same limit as isSmall, so the short name goes with the small form; change both together.
    player->playerName.isShortName = at.size.x < 200;
    player->lineupData.txtPosition = TextAt(block, "txtLineupPosition", at, 0.32f, 0.24f, 0.36f, 0.12f, 0.8f);
    player->lineupData.imgPosition = ImageAt(block, "imgLineupPosition", at, 0.32f, 0.24f, 0.36f, 0.12f,
                                             Color(1, 1, 1, 0.4f));
    return player;
}

engine::Ref<Unit::UnitTeamUI> AddTeamBlock(const engine::Ref<engine::Object>& panel, const Layout& at) {
    engine::Ref<engine::Object> block = ui_templates::Rect(panel, "unit_Team", Vector2(0, at.size.y * 0.26f),
                                                           Vector2(at.size.x, at.size.y * 0.12f));
    engine::Ref<Unit::UnitTeamUI> team = block->AddComponent<Unit::UnitTeamUI>();
    team->teamName.txtName = TextAt(block, "txtTeamName", at, 0.08f, 0, 0.8f, 1, 0.7f);
    // The club name is short at every card size, unlike the player's name, which depends on the
    // width.
    team->teamName.isShortName = true;
    UnitS::TeamMarkItem mark;
    mark.imgLogo = ImageAt(block, "imgTeamMark", at, -0.4f, 0, 0.14f, 0.1f, Color::white);
    // push_back stores a copy, so imgLogo has to be set before this line.
    team->teamMark.marks.push_back(mark);
    return team;
}

// The basic fields, on every card: main image (the touch target), player and club blocks, the
// overall (the player block's), the hand line and the lock.
template <class T>
engine::Ref<T> BuildBasic(const engine::Ref<engine::Object>& panel, const Layout& at) {
    // The panel must come with a RectTransform, since the cast result is used at once.
    engine::Ref<engine::RectTransform>::Cast(panel->transform())->SetSizeDelta(at.size);
    engine::Ref<T> card = panel->template AddComponent<T>();
    card->image_Main = ui_templates::AddImage(panel, Color::white);
    card->unit_Player = AddPlayerBlock(panel, at);
    card->unit_Team = AddTeamBlock(panel, at);
    // The same label object, not a second one: a change through either field shows in both. It can
    // be taken only after AddPlayerBlock has made it.
    card->text_Overall = card->unit_Player->playerData.txtOverall;
    card->isHandColon = true;
    card->text_HandTitle = TextAt(panel, "text_HandTitle", at, -0.2f, -0.22f, 0.4f, 0.1f, 0.7f);
    card->text_Hand = TextAt(panel, "text_Hand", at, 0.2f, -0.22f, 0.4f, 0.1f, 0.7f);
    // Both sides come from the width, which keeps the lock square: 21 by 21 on a card 150 wide.
    engine::Ref<engine::Object> lock = ui_templates::Rect(panel, "toggle_Lock", Vector2(at.size.x * 0.4f, at.size.y * 0.44f),
                                                          Vector2(at.size.x * 0.14f, at.size.x * 0.14f));
    ui_templates::AddImage(lock, Color(0, 0, 0, 0.5f), false);
    card->toggle_Lock = lock->AddComponent<engine::Toggle>();
    card->toggle_Lock->graphic = ImageAt(lock, "Checkmark", at, 0, 0, 0.1f, 0.1f, Color::yellow);
    AddPressTween(panel);
    return card;
}

// BuildBasic has to run first, because the parts added here hang on the card it returns and the
// gradient needs its overall label.
void BuildBig(const engine::Ref<engine::Object>& panel, const Layout& at) {
    engine::Ref<PlayerCard_Big> card = BuildBasic<PlayerCard_Big>(panel, at);
    engine::Ref<engine::Object> stats = ui_templates::Rect(panel, "unit_Stat", Vector2(0, -at.size.y * 0.6f),
                                                           Vector2(at.size.x, at.size.y * 0.3f));
    card->unit_Stat = stats->AddComponent<Unit::UnitStatUI>();
    for (int i = 0; i < PlayerCard_Detail::kStatCount; ++i) {
        // Rows step by their own height, 0.05 of the card, so they touch without overlapping: on a
        // card 310 high the first three sit at 31, 15.5 and 0.
        const float y = 0.1f - 0.05f * static_cast<float>(i);
        engine::Ref<engine::Text> name = TextAt(stats, ("txtName" + std::to_string(i)).c_str(), at, -0.2f, y, 0.5f,
                                                0.05f, 0.6f);
        engine::Ref<engine::Text> value = TextAt(stats, ("txtStat" + std::to_string(i)).c_str(), at, 0.3f, y, 0.3f,
                                                 0.05f, 0.6f);
        // The order of the Add calls is the row order. The kind is None, so the template itself
        // ties no row to a particular stat.
        card->unit_Stat->Add(UnitEnum::PlayerStat::None, value, name);
    }
    card->unit_Skill = ui_templates::Rect(panel, "unit_Skill", Vector2(0, -at.size.y * 0.82f),
                                          Vector2(at.size.x, at.size.y * 0.1f))
                           ->AddComponent<Unit::UnitSkillUI>();
    // A dark, partly clear cover over the full card, switched off so that a new card looks active.
    card->go_InactiveBG = ImageAt(panel, "go_InactiveBG", at, 0, 0, 1, 1, Color(0, 0, 0, 0.45f))->gameObject();
    card->go_InactiveBG->SetActive(false);
    // A tenth larger than the card on both axes, so its glow shows around the edges: 242 by 341 on
    // the 220 by 310 card.
    card->go_Effect = ImageAt(panel, "go_Effect", at, 0, 0, 1.1f, 1.1f, Color(1, 1, 0.6f, 0.5f))->gameObject();
    engine::Ref<engine::ClipAnimation> effect = card->go_Effect->AddComponent<engine::ClipAnimation>();
    effect->clip = EffectClip();
    effect->playAutomatically = true;
    // Switched off once it is set up; with playAutomatically on, showing the object is what plays
    // the clip.
    card->go_Effect->SetActive(false);
    // Added to the label that the player block also holds as its overall, so the gradient colours
    // that one text from white to kActiveOverall.
    card->gra_Ovr = card->text_Overall->gameObject()->AddComponent<engine::UIGradient>();
    card->gra_Ovr->color1 = Color::white;
    card->gra_Ovr->color2 = PlayerCard_Big::kActiveOverall;
}

} // namespace

// ---- creators

engine::Ref<PlayerCard_Basic> Utility::CreatePlayerCard_Basic(int cardTID) { return MakeBasic(cardTID); }

engine::Ref<PlayerCard_Basic> Utility::CreatePlayerCard_Basic(const std::shared_ptr<PlayerBase>& playerBase) {
    return MakeBasic(playerBase);
}

engine::Ref<PlayerCard_Small> Utility::CreatePlayerCard_Small(const engine::Ref<engine::Object>& root, int cardTID) {
    // The id is passed twice: first as the player to show, then as the number for the error line.
    return PlaceCard(root, AppResc::playerCard_Small(), cardTID, cardTID, "CreatePlayerCard_Small");
}

engine::Ref<PlayerCard_Small> Utility::CreatePlayerCard_Small(const engine::Ref<engine::Object>& root,
                                                              const std::shared_ptr<PlayerBase>& playerBase) {
    // A null player is handed on to SetPlayer as it is; TIDOf keeps the error line from
    // dereferencing it.
    return PlaceCard(root, AppResc::playerCard_Small(), playerBase, TIDOf(playerBase), "CreatePlayerCard_Small");
}

// Differs from the small creator in its template alone. Because the class is the same, a root that
// already holds a small card gives back that card in its small layout.
engine::Ref<PlayerCard_Small> Utility::CreatePlayerCard_Large(const engine::Ref<engine::Object>& root, int cardTID) {
    return PlaceCard(root, AppResc::playerCard_Large(), cardTID, cardTID, "CreatePlayerCard_Large");
}

engine::Ref<PlayerCard_Small> Utility::CreatePlayerCard_Large(const engine::Ref<engine::Object>& root,
                                                              const std::shared_ptr<PlayerBase>& playerBase) {
    return PlaceCard(root, AppResc::playerCard_Large(), playerBase, TIDOf(playerBase), "CreatePlayerCard_Large");
}

// Also a PlayerCard_Small, so give it a root of its own where the effect card's larger layout
// matters.
engine::Ref<PlayerCard_Small> Utility::CreatePlayerCard_Effect(const engine::Ref<engine::Object>& root, int cardTID) {
    return PlaceCard(root, AppResc::playerCard_Effect(), cardTID, cardTID, "CreatePlayerCard_Effect");
}

engine::Ref<PlayerCard_Small> Utility::CreatePlayerCard_Effect(const engine::Ref<engine::Object>& root,
                                                               const std::shared_ptr<PlayerBase>& playerBase) {
    return PlaceCard(root, AppResc::playerCard_Effect(), playerBase, TIDOf(playerBase), "CreatePlayerCard_Effect");
}

// The template's type decides which class PlaceCard looks for, so here it is PlayerCard_Big and
// callers get the detail fields without a cast.
engine::Ref<PlayerCard_Big> Utility::CreatePlayerCard_Big(const engine::Ref<engine::Object>& root, int cardTID) {
    return PlaceCard(root, AppResc::playerCard_Big(), cardTID, cardTID, "CreatePlayerCard_Big");
}

engine::Ref<PlayerCard_Big> Utility::CreatePlayerCard_Big(const engine::Ref<engine::Object>& root,
                                                          const std::shared_ptr<PlayerBase>& playerBase) {
    return PlaceCard(root, AppResc::playerCard_Big(), playerBase, TIDOf(playerBase), "CreatePlayerCard_Big");
}

// ---- look-ups

engine::Ref<engine::Texture2D> Utility::GetPlayerPhoto(const PlayerBase* playerBase, bool) {
    AssetManager& assets = AssetManager::Inst();
    const PlayerData* row = playerBase ? PlayerTBL::GetData(playerBase->cardTID()) : nullptr;
    // Three misses end at the shared shadow picture: no card or row, an empty photo name, and a
    // named photo that does not load. The last one falls through because the return depends on the
    // loaded ref.
    if (row && !row->photo.empty()) {
        if (engine::Ref<engine::Texture2D> photo =
                assets.LoadAssetRes<engine::Texture2D>(RESOURCE_TYPE::PlayerPhoto, row->photoPath, row->photo))
            return photo;
    }
    return assets.LoadAssetRes<engine::Texture2D>(RESOURCE_TYPE::PlayerPhoto, "Common", "shadow");
}

engine::Ref<engine::SpriteAtlas> Utility::GetCardIconAltas() { return Manage::Utility::GetUIAtlas(kCardIconAtlas); }

std::string Utility::GetCardGradeIconName(int cardKindTID) {
    const PlayerCardResouceData* row = PlayerCardResouceTBL::GetData(cardKindTID);
    return row ? row->cardKindIcon : std::string();
}

std::string Utility::GetCardGradeName(int cardKindTID) {
    const PlayerDefineKindData* row = PlayerDefineKindTBL::GetData(cardKindTID);
    // A found name goes through the string table by its id, while the dash is literal text and the
    // same in every language.
    return row ? Manage::Utility::GetString(row->kindStringID) : std::string("-");
}

std::string Utility::GetHandName(const PlayerBase* playerBase) {
    if (!playerBase) return {};
    // The data is dereferenced only behind the test. A card without player data passes null on, so
    // GetHandIDs has to accept null.
    const int id = PlayerCard_Basic::GetHandIDs(playerBase->playerData ? &*playerBase->playerData : nullptr).handID;
    // An id of 0 stands for no hand name and is not looked up.
    return id == 0 ? std::string() : Manage::Utility::GetString(id);
}

// ---- templates

void Utility::RegisterTemplates() {
    // Each call stores a builder under a template name; the panel it receives is filled in place.
    // The names differ in case, with a small p for the large and effect cards, so copy them letter
    // for letter.
    UITemplate::Register("UI/PlayerCard/PlayerCard_Basic", [](const engine::Ref<engine::Object>& panel) {
        BuildBasic<PlayerCard_Basic>(panel, {Vector2(150, 210), 20});
    });
    UITemplate::Register("UI/PlayerCard/PlayerCard_Small", [](const engine::Ref<engine::Object>& panel) {
        // Same layout as the basic card; only the component class differs.
        BuildBasic<PlayerCard_Small>(panel, {Vector2(150, 210), 20});
    });
    UITemplate::Register("UI/PlayerCard/playerCard_Large", [](const engine::Ref<engine::Object>& panel) {
        // 180 by 252 keeps the 5 to 7 shape of the 150 by 210 card, so the shared fractions give
        // the same proportions.
        BuildBasic<PlayerCard_Small>(panel, {Vector2(180, 252), 22});
    });
    UITemplate::Register("UI/PlayerCard/playerCard_Effect", [](const engine::Ref<engine::Object>& panel) {
        // At 200 wide this card just misses the limit in AddPlayerBlock, so it gets the full
        // player name although its class is PlayerCard_Small.
        BuildBasic<PlayerCard_Small>(panel, {Vector2(200, 280), 24});
    });
    UITemplate::Register("UI/PlayerCard/PlayerCard_Big", [](const engine::Ref<engine::Object>& panel) {
        // Slightly taller than 5 to 7, which would give 308 for a width of 220.
        BuildBig(panel, {Vector2(220, 310), 26});
    });
}

} // namespace Card
