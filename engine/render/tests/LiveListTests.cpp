/*
 * Checks that removing an item from a LiveList leaves the right items in the right order. Each
 * case builds five markers, adds some of them to a fresh list, destroys some without telling the
 * list, removes one and compares what is left by address. Make supplies the markers, and Items
 * turns the list's handles into raw pointers for the comparison.
 */
#include "engine/core/Object.h"
#include "engine/render/LiveList.h"
#include "engine/testing/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class Marker : public Cloneable<Marker> {};

class LiveListTest : public EngineFixture {
protected:
    // Creates the markers one after another, so index order is the id order that the cases expect.
    std::vector<Ref<Marker>> Make(int count) {
        std::vector<Ref<Marker>> made;
        for (int i = 0; i < count; ++i) made.push_back(Object::Create("M" + std::to_string(i))->AddComponent<Marker>());
        return made;
    }
    static std::vector<Marker*> Items(const LiveList<Marker>& list) {
        std::vector<Marker*> items;
        for (const Ref<Marker>& item : list.Items()) items.push_back(item.Get());
        return items;
    }
};

// A removal finds its item by id; the list's order and its dropping of none handles are those
// of a removal that reads every item.
TEST_F(LiveListTest, RemovalKeepsIdOrderAndDropsNoneHandles) {
    struct Case {
        const char* what;
        std::vector<int> added;       // indices into five markers, in this order
        std::vector<int> destroyed;   // destroyed without a removal
        int removed;
        std::vector<int> left;
    };
    // In the fourth case marker 2 was not added, so the items stay as they were. In the fifth,
    // removing 2 also drops the destroyed 1 and 3, which leaves 0 and 4.
    const std::vector<Case> cases = {
        {"first", {0, 1, 2, 3, 4}, {}, 0, {1, 2, 3, 4}},
        {"middle, added out of order", {3, 0, 4, 1, 2}, {}, 2, {0, 1, 3, 4}},
        {"last", {0, 1, 2, 3, 4}, {}, 4, {0, 1, 2, 3}},
        {"one not in the list", {0, 1, 3}, {}, 2, {0, 1, 3}},
        {"next to a destroyed one", {0, 1, 2, 3, 4}, {1, 3}, 2, {0, 4}},
        {"with every other destroyed", {0, 1, 2, 3, 4}, {0, 1, 3, 4}, 2, {}},
    };
    for (const Case& c : cases) {
        std::vector<Ref<Marker>> markers = Make(5);
        // Taken while all five are alive; the address of a destroyed marker is not used again.
        std::vector<Marker*> raw;
        for (const Ref<Marker>& m : markers) raw.push_back(m.Get());
        LiveList<Marker> list;
        for (int i : c.added) list.Add(raw[static_cast<size_t>(i)]);
        for (int i : c.destroyed) Object::DestroyImmediate(markers[static_cast<size_t>(i)]->gameObject());
        const uint64_t before = list.Version();
        list.Remove(raw[static_cast<size_t>(c.removed)]);
        std::vector<Marker*> expected;
        for (int i : c.left) expected.push_back(raw[static_cast<size_t>(i)]);
        EXPECT_EQ(Items(list), expected) << c.what;
        // The version must move on each removal, even when the item was not in the list.
        EXPECT_NE(list.Version(), before) << c.what;
        for (const Ref<Marker>& m : markers)
            if (m) Object::DestroyImmediate(m->gameObject());
    }
}

} // namespace
} // namespace engine
