/*
 * Prepares widget tests by loading one fixed list of table singletons on top of the UI frame
 * fixture, then destroying them after the test. The string table is rebuilt first from rows
 * written in SetUp, and the log is cleared last, so the test body starts with no error lines from
 * loading. Static helpers then build cards by ID, register small atlases, create UI objects and
 * read back results.
 */
#pragma once
// The UI frame fixture with the card, item and card-resource tables of the shipped data, the
// widget texts in the string table, and helpers for atlases and widget elements.
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "tables/BallDataTBL.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerBallStatTBL.h"
#include "tables/PlayerBaseRecordTBL.h"
#include "tables/PlayerConditionTBL.h"
#include "tables/PlayerDefineOverallValueTBL.h"
#include "tables/PlayerDefineRankCardResouceTBL.h"
#include "tables/PlayerDefineSECardResouceTBL.h"
#include "tables/PlayerPartsTBL.h"
#include "tables/PlayerPositionTBL.h"
#include "tables/PlayerReportBatterTBL.h"
#include "tables/PlayerReportPitcherTBL.h"
#include "tables/PlayerStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/RankupDefineTBL.h"
#include "tables/StringPlayerTBL.h"
#include "tables/TeamGroupTBL.h"
#include "tables/TeamListTBL.h"
#include "testing/UIFrameFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class UnitWidgetFixture : public UIFrameFixture {
protected:
    // Shipped cards: a starting pitcher, a pitcher with four pitches, a catcher, a card with a
    // special motion.
    static constexpr int kStarter = 2401001;
    static constexpr int kFourPitches = 2401002;
    static constexpr int kCatcher = 2401020;
    static constexpr int kSpecialMotion = 2401028;

    // This order is the load order, and TearDown walks it backwards, so a table that reads another
    // one while initializing belongs after it. StringTBL is absent because SetUp reloads it
    // separately, before this list.
    static std::vector<ITable*> Tables() {
        return {&DefaultCommonTBL::Inst(),      &TeamGroupTBL::Inst(),
                &TeamListTBL::Inst(),           &PlayerTBL::Inst(),
                &PlayerStatTBL::Inst(),         &PlayerBallStatTBL::Inst(),
                &PlayerBaseRecordTBL::Inst(),   &PlayerPositionTBL::Inst(),
                &PlayerReportBatterTBL::Inst(), &PlayerReportPitcherTBL::Inst(),
                &PlayerDefineOverallValueTBL::Inst(), &PlayerPartsTBL::Inst(),
                &PlayerConditionTBL::Inst(),    &StringPlayerTBL::Inst(),
                &ItemTBL::Inst(),               &PlayerDefineRankCardResouceTBL::Inst(),
                &PlayerDefineSECardResouceTBL::Inst(), &BallDataTBL::Inst(),
                &RankupDefineTBL::Inst()};
    }

    void SetUp() override {
        UIFrameFixture::SetUp();
        // Adjacent literals join into one string, so each row needs its own \n or it would merge
        // with the next. A row is an ID followed by five texts.
        PutTable("UIString", "1001001,확인,OK,Aceptar,OK,确定\n"
                             "1001002,취소,Cancel,Cancelar,キャンセル,取消\n"
                             "1100004,알림,Notice,Aviso,お知らせ,通知\n"
                             "1101001,x{0},x{0},x{0},x{0},x{0}\n"
                             "2000003,{0}({1}),{0} ({1}),{0} ({1}),{0}({1}),{0}({1})\n"
                             "2100029,{0}mph,{0} mph,{0} mph,{0}mph,{0}mph\n"
                             "2100030,대기,Bench,Banca,控え,替补\n"
                             "2100075,{0}km/h,{0} km/h,{0} km/h,{0}km/h,{0}km/h\n");
        // Destroy followed by Initialize makes the table load again after the rows above are in
        // place.
        StringTBL::Inst().Destroy();
        ASSERT_TRUE(StringTBL::Inst().Initialize());
        // A failed ASSERT leaves SetUp at once and skips the test body, yet TearDown still runs,
        // so Destroy can reach tables that were never initialized.
        for (ITable* table : Tables()) ASSERT_TRUE(table->Initialize()) << table->ToString();
        engine::Log::Clear();
    }
    void TearDown() override {
        auto tables = Tables();
        // The base fixture, set up first, is torn down only after these tables are destroyed.
        for (auto it = tables.rbegin(); it != tables.rend(); ++it) (*it)->Destroy();
        UIFrameFixture::TearDown();
    }

    // EXPECT is used because ASSERT cannot return from a non-void function; after a failure the
    // caller still receives the null card.
    static std::shared_ptr<PlayerBase> Card(int cardTID) {
        std::shared_ptr<PlayerBase> card = PlayerFactory::BuildNewCard(cardTID);
        EXPECT_NE(card, nullptr) << cardTID;
        return card;
    }
    // An atlas "UI/UIAtlas/<name>" holding sprites of those names.
    static void PutAtlas(const std::string& name, std::initializer_list<const char*> sprites) {
        auto texture =
            engine::Resources::Register("Texture/" + name, std::make_unique<engine::Texture2D>(name, 256, 256));
        auto atlas = std::make_unique<engine::SpriteAtlas>(name);
        float x = 0;
        for (const char* sprite : sprites) {
            // Sprites sit side by side, 16 wide and 24 high: the third gets x = 32. The 256-wide
            // texture has room for 16 of them.
            atlas->AddSprite(std::make_unique<engine::Sprite>(sprite, texture, engine::Rect(x, 0, 16, 24)));
            x += 16;
        }
        engine::Resources::Register("UI/UIAtlas/" + name, std::move(atlas));
    }
    // A UI object under the parent (none: a root) with the component.
    template <class T>
    static engine::Ref<T> Element(const std::string& name, const engine::Ref<engine::Object>& parent = {}) {
        // T cannot be deduced from the arguments, so callers name it, as in
        // Element<engine::Image>("icon").
        engine::Ref<engine::Object> object = engine::Object::CreateUI(name);
        if (parent) object->SetParent(parent, false);
        return object->AddComponent<T>();
    }
    // Error lines in the memory log.
    static int ErrorLines() {
        // Counts from the last Log::Clear, and entries of other levels are ignored.
        int count = 0;
        for (const engine::LogEntry& entry : engine::Log::Entries())
            if (entry.level == engine::LogLevel::Error) ++count;
        return count;
    }
    static std::string SpriteName(const engine::Ref<engine::Image>& image) {
        // A null image and an image with no sprite both give an empty string, so the result does
        // not tell them apart.
        return image && image->sprite ? image->sprite->Name() : std::string();
    }
};

} // namespace ui_test
