// A figure step that finds its set-up missing (no match behind the player manager, no material
// rows for a part) says what was missing in one error line, however often it is reached.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "figure/PlayerManager.h"
#include "figure/ResourceBuilder.h"
#include "figure/ResourceCacheManager.h"
#include "testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

class FigureSetUpFaultTest : public testing_support::EngineFixture {
protected:
    static int ErrorsReading(const std::string& text) {
        const auto& entries = engine::Log::Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const engine::LogEntry& entry) {
            return entry.level == engine::LogLevel::Error && entry.text == text;
        }));
    }
};

TEST_F(FigureSetUpFaultTest, EachGuardNamesWhatWasMissingOnce) {
    struct Case {
        const char* what;
        std::function<void()> reach;
        std::string line;
    };
    const Case cases[] = {
        {"both sides loaded without a match", [] { PlayerManager(nullptr).Load(); },
         "[PLAYER] PlayerManager::Load: no game manager was set"},
        {"a part the material table does not hold",
         [] {
             const ResourceCacheManager cache;
             EXPECT_FALSE(ResourceBuilder::BuildPartsItem(cache, engine::Object::Create("figure"), 987654, 0, 0, "",
                                                          nullptr));
         },
         "[PARTS] PartsMaterialTBL has no row for part 987654"},
    };
    for (const Case& c : cases) {
        c.reach();
        c.reach();
        EXPECT_EQ(ErrorsReading(c.line), 1) << c.what;
    }
}

} // namespace
