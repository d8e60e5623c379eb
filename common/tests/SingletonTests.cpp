/*
 * Checks an instance that is created on first use: a single construction, also when eight threads
 * ask at once, and a new attempt after a constructor that throws. Each test that creates an
 * instance has its own type, so its counts do not depend on the other tests.
 */
#include "common/Singleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

std::atomic<int> g_constructions{0};

class Counter : public Singleton<Counter> {
    // The base class creates the object, so it needs access to the private constructor.
    friend class Singleton<Counter>;

public:
    int value = 0;

private:
    Counter() { ++g_constructions; }
};

TEST(SingletonTest, InstIsOneInstanceCreatedOnFirstUse) {
    Counter& first = Counter::Inst();
    first.value = 42;
    EXPECT_EQ(&Counter::Inst(), &first);
    EXPECT_EQ(Counter::Inst().value, 42);
    EXPECT_EQ(g_constructions.load(), 1);
}

class Racer : public Singleton<Racer> {
    friend class Singleton<Racer>;

public:
    static inline std::atomic<int> made{0};

private:
    Racer() {
        ++made;
        // Yielding inside the constructor gives the other threads a chance to reach Inst() while
        // the first construction is still unfinished.
        std::this_thread::yield();
    }
};

TEST(SingletonTest, FirstUseFromManyThreadsCreatesOneInstance) {
    std::vector<std::thread> threads;
    std::vector<Racer*> seen(8, nullptr);
    // The vector has its full size beforehand and each thread writes its own element, so no lock
    // is needed.
    for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = &Racer::Inst(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Racer::made.load(), 1);
    for (Racer* p : seen) EXPECT_EQ(p, seen[0]);
}

TEST(SingletonTest, ASingletonHasNoPublicConstructor) {
    EXPECT_FALSE(std::is_default_constructible_v<Counter>);
    EXPECT_FALSE(std::is_copy_constructible_v<Counter>);
}

// A constructor that throws leaves no instance; the next use tries again.
class Fragile : public Singleton<Fragile> {
    friend class Singleton<Fragile>;

public:
    static inline bool fail = true;

private:
    Fragile() {
        if (fail) throw std::runtime_error("not yet");
    }
};

TEST(SingletonTest, AFailedCreationReachesTheCallerAndLeavesNoInstance) {
    EXPECT_THROW(Fragile::Inst(), std::runtime_error);
    Fragile::fail = false;
    EXPECT_NO_THROW(Fragile::Inst());
}

} // namespace
