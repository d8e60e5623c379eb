/*
 * Checks two small containers: Cache, a keyed store that hands out a default value for unknown
 * keys, and Observer, which notifies the watchers in its list.
 */
#include "app/Cache.h"
#include "app/Observer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(CacheTest, AddTwiceWithOneKeyKeepsTheSecondValue) {
    Cache<int, std::string> cache(4);
    cache.Add(1, "first");
    // A later Add replaces the value under its key, so the count stays at 1.
    cache.Add(1, "second");
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_EQ(cache.Find(1), "second");
}

TEST(CacheTest, FindOfAMissingKeyGivesTheDefaultValue) {
    Cache<int, std::shared_ptr<int>> cache(0);
    // The default of a shared pointer is null, so a caller can test the result directly.
    EXPECT_EQ(cache.Find(7), nullptr);
}

TEST(CacheTest, RemoveTellsWhetherAnEntryWentAndClearEmpties) {
    Cache<std::string, int> cache(2);
    cache.Add("a", 1);
    cache.Add("b", 2);
    EXPECT_TRUE(cache.Remove("a"));
    EXPECT_FALSE(cache.Remove("a"));
    EXPECT_EQ(cache.values().size(), 1u);
    cache.Clear();
    EXPECT_EQ(cache.Count(), 0);
}

class CountingObserver : public IObserver {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

// The list keeps duplicates: one notification calls Update once per entry, not once per object.
TEST(ObserverTest, AnObserverAddedTwiceIsNotifiedTwice) {
    Observer subject;
    auto watcher = std::make_shared<CountingObserver>();
    subject.AddObserver(watcher);
    subject.AddObserver(watcher);
    subject.NotifyToObserver();
    EXPECT_EQ(watcher->updates, 2);
    EXPECT_EQ(subject.observerCount(), 2);
}

TEST(ObserverTest, RemoveTakesTheFirstOccurrenceAndClearEmpties) {
    Observer subject;
    auto a = std::make_shared<CountingObserver>();
    auto b = std::make_shared<CountingObserver>();
    subject.AddObserver(a);
    subject.AddObserver(b);
    subject.AddObserver(a);
    // Takes one entry out of a, b, a and leaves b, a. If both entries of a were removed, its
    // update count below would be 0 and not 1.
    subject.RemoveObserver(a);
    EXPECT_EQ(subject.observerCount(), 2);
    subject.NotifyToObserver();
    EXPECT_EQ(a->updates, 1);
    EXPECT_EQ(b->updates, 1);
    subject.ClearObservers();
    EXPECT_EQ(subject.observerCount(), 0);
}

} // namespace
