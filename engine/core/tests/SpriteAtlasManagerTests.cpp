#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteAtlasManager.h"
#include "engine/core/Template.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shows sprites, as an image does.
class SpriteUser : public Cloneable<SpriteUser> {
public:
    Ref<Sprite> sprite;
    Ref<Sprite> other;
};

// An atlas "Common" (gold, gem) kept under "Atlas/Common"; a template "UI/Icon" whose sprites
// name it by tag. The request handler answers at once, later, or not at all.
class SpriteAtlasTest : public engine::EngineFixture {
protected:
    enum class Answer { AtOnce, Later, Never };
    Answer answer = Answer::AtOnce;
    std::vector<std::string> requests;
    std::vector<std::string> registered;
    // Copy of the callback that outlives the request, so a test can answer after `Instantiate` has
    // returned. It stays empty unless `answer` is `Later`.
    SpriteAtlasManager::AtlasCallback pending;
    Ref<SpriteAtlas> atlas;
    Ref<Template> icon;
    int requestToken = 0;
    int registeredToken = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        atlas = MakeAtlas({"gold", "gem"});
        requestToken = SpriteAtlasManager::AddAtlasRequested(
            [this](const std::string& tag, const SpriteAtlasManager::AtlasCallback& callback) {
                requests.push_back(tag);
                if (answer == Answer::Later) pending = callback;
                if (answer != Answer::AtOnce) return;
                // Tag "Common" becomes the path "Atlas/Common". If nothing is stored there, the
                // callback is not called and the request stays unanswered.
                if (Ref<SpriteAtlas> found = Resources::Load<SpriteAtlas>("Atlas/" + tag)) callback(found);
            });
        registeredToken = SpriteAtlasManager::AddAtlasRegistered(
            [this](const Ref<SpriteAtlas>& added) { registered.push_back(added->Name()); });
        // Both sprites name the same tag, so one build needs two sprites but a single atlas. The
        // builder waits for the first `Instantiate`, which lets a test change `answer` or the
        // atlas beforehand.
        icon = Templates::Register("UI/Icon", [](const Ref<Object>& root) {
            auto user = root->AddComponent<SpriteUser>();
            user->sprite = SpriteAtlasManager::GetSprite("Common", "gold");
            user->other = SpriteAtlasManager::GetSprite("Common", "gem");
        });
    }
    // The handlers capture `this` and survive an engine restart, so they must go before the
    // fixture does. One test has already removed `requestToken` by now, so a second removal has to
    // be tolerated.
    void TearDown() override {
        SpriteAtlasManager::RemoveAtlasRequested(requestToken);
        SpriteAtlasManager::RemoveAtlasRegistered(registeredToken);
        EngineFixture::TearDown();
    }

    // Lays the sprites side by side, 16 apart: {"gold", "gem"} puts gold at x = 0 and gem at x =
    // 16. Registering under the same path again replaces the earlier atlas.
    static Ref<SpriteAtlas> MakeAtlas(const std::vector<std::string>& names) {
        auto texture = Resources::Register("Atlas/CommonTexture", std::make_unique<Texture2D>("CommonTexture", 64, 64));
        auto made = std::make_unique<SpriteAtlas>("Common");
        float x = 0;
        for (const std::string& name : names) {
            made->AddSprite(std::make_unique<Sprite>(name, texture, Rect(x, 0, 16, 8)));
            x += 16;
        }
        return Resources::Register("Atlas/Common", std::move(made));
    }
    static Ref<SpriteUser> UserOf(const Ref<Object>& copy) { return copy->GetComponent<SpriteUser>(); }
};

} // namespace

TEST_F(SpriteAtlasTest, MissingAtlasIsRequestedOnceAndTheCopyGetsItsOwnSprites) {
    auto copy = Instantiate(icon);
    ASSERT_TRUE(copy);
    EXPECT_EQ(requests, (std::vector<std::string>{"Common"}));
    EXPECT_EQ(registered, (std::vector<std::string>{"Common"}));
    EXPECT_EQ(UserOf(copy)->sprite, atlas->GetSprite("gold"));
    EXPECT_EQ(UserOf(copy)->other, atlas->GetSprite("gem"));
    // The prototype keeps its stand-ins, now bound to the atlas.
    Ref<Sprite> standIn = UserOf(icon->Prototype())->sprite;
    EXPECT_NE(standIn, atlas->GetSprite("gold"));
    EXPECT_EQ(standIn->Texture(), atlas->GetSprite("gold")->Texture());

    auto second = Instantiate(icon);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(registered.size(), 1u);
    EXPECT_EQ(UserOf(second)->sprite, atlas->GetSprite("gold"));
    EXPECT_EQ(SpriteAtlasManager::GetSprite("Common", "gem"), atlas->GetSprite("gem"));
}

TEST_F(SpriteAtlasTest, AnAtlasGivenLaterBindsTheStandIns) {
    answer = Answer::Later;
    auto copy = Instantiate(icon);
    ASSERT_TRUE(pending);
    // Taken before the atlas arrives, so the checks below prove that this same object gains the
    // texture and nobody has to assign the sprite again.
    Ref<Sprite> shown = UserOf(copy)->sprite;
    EXPECT_EQ(shown->Name(), "gold");
    EXPECT_FALSE(shown->Texture());

    pending(atlas);
    EXPECT_EQ(registered, (std::vector<std::string>{"Common"}));
    EXPECT_EQ(shown->Texture(), atlas->GetSprite("gold")->Texture());
    EXPECT_FLOAT_EQ(UserOf(copy)->other->TextureRect().x, 16);
    pending(atlas);  // the same atlas again changes nothing
    EXPECT_EQ(registered.size(), 1u);
}

TEST_F(SpriteAtlasTest, UnansweredRequestsLeaveStandInsAndAskAgain) {
    answer = Answer::Never;
    auto copy = Instantiate(icon);
    Instantiate(icon);
    // One request per `Instantiate`, not one per sprite: two copies with two sprites each give two
    // entries.
    EXPECT_EQ(requests, (std::vector<std::string>{"Common", "Common"}));
    EXPECT_TRUE(registered.empty());
    EXPECT_FALSE(UserOf(copy)->sprite->Texture());
    EXPECT_FALSE(SpriteAtlasManager::IsRegistered("Common"));
}

TEST_F(SpriteAtlasTest, AnAtlasWithoutTheSpriteKeepsItsStandIn) {
    atlas = MakeAtlas({"gold"});  // replaces the full one
    auto copy = Instantiate(icon);
    EXPECT_EQ(UserOf(copy)->sprite, atlas->GetSprite("gold"));
    EXPECT_FALSE(UserOf(copy)->other->Texture());
    EXPECT_TRUE(LogContains("sprite atlas 'Common' has no sprite 'gem'"));
}

TEST_F(SpriteAtlasTest, FailingOrMissingHandlersLeaveTheCopyIntact) {
    int token = SpriteAtlasManager::AddAtlasRequested(
        [](const std::string&, const SpriteAtlasManager::AtlasCallback&) { throw std::runtime_error("loader broke"); });
    auto copy = Instantiate(icon);
    // Removed before the assertion, because a failing `ASSERT_TRUE` leaves the test at once and
    // the throwing handler would stay for later tests.
    SpriteAtlasManager::RemoveAtlasRequested(token);
    ASSERT_TRUE(copy);
    EXPECT_EQ(UserOf(copy)->sprite, atlas->GetSprite("gold"));  // the other handler still ran
    EXPECT_TRUE(LogContains("loader broke"));

    SpriteAtlasManager::RemoveAtlasRequested(requestToken);
    SpriteAtlasManager::Request("Elsewhere");
    EXPECT_TRUE(LogContains("sprite atlas 'Elsewhere' was requested with no handler to load it"));
}

TEST_F(SpriteAtlasTest, EngineRestartDropsAtlasesButKeepsHandlers) {
    // Registering directly asks no handler, so `requests` is still empty until the explicit
    // `Request` after the restart.
    SpriteAtlasManager::Register(atlas);
    ASSERT_TRUE(SpriteAtlasManager::IsRegistered("Common"));
    Engine::Start(EngineConfig());
    EXPECT_FALSE(SpriteAtlasManager::IsRegistered("Common"));
    SpriteAtlasManager::Request("Common");
    EXPECT_EQ(requests, (std::vector<std::string>{"Common"}));
}
