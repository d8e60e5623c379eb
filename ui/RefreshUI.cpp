/*
 * Keeps lists of callbacks by key and runs them when that key is refreshed. Records can be added
 * only between Initialize and Destroy; outside that span Append drops them and Find returns no
 * list. Callbacks may add or remove records while a refresh runs, so walks hold the list by
 * shared_ptr and call a copy of the record. UIRefresh is a separate, simpler list of acts, chosen
 * by the act's type and removed by key or once invalid.
 */
#include "ui/RefreshUI.h"

#include <algorithm>

void RefreshUI::RefreshUIData::Action() const {
    if (action) action();
}

void RefreshUI::Initialize() { dics.emplace(); }

void RefreshUI::Clear() {
    if (!dics) return;
    // A running Refresh may still hold a list, so emptying it releases the callbacks now instead
    // of when that walk lets go.
    for (auto& entry : *dics) entry.second->clear();
    dics->clear();
}

void RefreshUI::Destroy() {
    Clear();
    dics.reset();
}

std::shared_ptr<RefreshUI::List> RefreshUI::Find(int key) const {
    if (!dics) return {};
    auto found = dics->find(key);
    return found == dics->end() ? nullptr : found->second;
}

void RefreshUI::Append(int key, RefreshUIData data) {
    RefreshUI& bus = Inst();
    if (!bus.dics) return;
    std::shared_ptr<List>& list = (*bus.dics)[key];
    if (!list) list = std::make_shared<List>();
    // Serials only grow and records are added at the end, so each list stays in serial order,
    // which the walk in Refresh relies on.
    data.serial = ++bus.lastSerial;
    list->push_back(std::move(data));
}

void RefreshUI::Add(Callback action, int key, int uid) { Append(key, {uid, std::move(action), {}, false, 0}); }

void RefreshUI::Add(Callback action, RefreshKey key, int uid) { Add(std::move(action), static_cast<int>(key), uid); }

void RefreshUI::Add(Callback action, RefreshKey key, int uid, const engine::Ref<engine::Component>& owner) {
    // The true flag tells a record whose owner has died from one that never had an owner; in both
    // cases the Ref tests false.
    Append(static_cast<int>(key), {uid, std::move(action), owner, true, 0});
}

void RefreshUI::Refresh(int key) {
    const std::shared_ptr<List> list = Inst().Find(key);
    if (!list) return;
    // Records are walked by their serial, so one added meanwhile runs in this pass and one
    // removed meanwhile shifts nothing.
    uint64_t last = 0;
    // Ends the pass once an action has removed or replaced the key's list. With serials 4, 5 and
    // 6, if the action of 4 removes 5 and adds 7, the pass goes on with 6 and then 7.
    while (Inst().Find(key) == list) {
        auto next = std::find_if(list->begin(), list->end(), [last](const RefreshUIData& r) { return r.serial > last; });
        if (next == list->end()) return;
        last = next->serial;
        if (next->hasOwner && !next->owner) {
            list->erase(next);
            continue;
        }
        // A copy: the action may remove its own record.
        const RefreshUIData record = *next;
        record.Action();
    }
}

void RefreshUI::Refresh(RefreshKey key) { Refresh(static_cast<int>(key)); }

void RefreshUI::Refresh(int key, int uid) {
    const std::shared_ptr<List> list = Inst().Find(key);
    if (!list) return;
    for (const RefreshUIData& record : *list) {
        if (record.UID != uid || (record.hasOwner && !record.owner)) continue;
        const RefreshUIData copy = record;
        copy.Action();
        // Only the first live match runs. Returning at once also matters because the action may
        // have changed the list this loop iterates over.
        return;
    }
}

void RefreshUI::Refresh(RefreshKey key, int uid) { Refresh(static_cast<int>(key), uid); }

void RefreshUI::Remove(int key) {
    RefreshUI& bus = Inst();
    const std::shared_ptr<List> list = bus.Find(key);
    if (!list) return;
    list->clear();
    bus.dics->erase(key);
}

void RefreshUI::Remove(RefreshKey key) { Remove(static_cast<int>(key)); }

void RefreshUI::Remove(int key, int uid) {
    const std::shared_ptr<List> list = Inst().Find(key);
    if (!list) return;
    auto found = std::find_if(list->begin(), list->end(), [uid](const RefreshUIData& r) { return r.UID == uid; });
    // Takes out just the first record with this uid; duplicates need a call each.
    if (found != list->end()) list->erase(found);
}

void RefreshUI::Remove(RefreshKey key, int uid) { Remove(static_cast<int>(key), uid); }

void RefreshUI::Remove(RefreshKey key, const engine::Ref<engine::Component>& owner) {
    const std::shared_ptr<List> list = Inst().Find(static_cast<int>(key));
    if (!list) return;
    // Dead owners' records go with it.
    std::erase_if(*list, [&owner](const RefreshUIData& r) { return r.hasOwner && (!r.owner || r.owner == owner); });
}

int RefreshUI::Count(RefreshKey key) {
    const std::shared_ptr<List> list = Inst().Find(static_cast<int>(key));
    // Includes records whose owner has died but which no Refresh or Remove has taken out yet.
    return list ? static_cast<int>(list->size()) : 0;
}

bool UIRefresh::Register(int key, std::shared_ptr<ACT> act) {
    // Action and Remove() use the act without a null test, so a null one is turned away here. The
    // same key may be registered several times.
    if (!act) return false;
    list.push_back({key, std::move(act)});
    return true;
}

void UIRefresh::Action(int type) {
    // Acts may register more while this walk runs; those wait for the next one.
    const size_t count = list.size();
    // The second bound covers acts that remove entries during the walk, which can leave the list
    // shorter than count.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        // A copy of the pointer keeps the act alive even if it removes its own entry while
        // running.
        const std::shared_ptr<ACT> act = list[i].act;
        if (act->type() == type && act->isValid()) act->Action();
    }
}

void UIRefresh::Remove(int key) {
    std::erase_if(list, [key](const VAL& v) { return v.key == key; });
}

void UIRefresh::Remove() {
    // Action merely skips invalid acts; this is what drops them from the list.
    std::erase_if(list, [](const VAL& v) { return !v.act->isValid(); });
}
