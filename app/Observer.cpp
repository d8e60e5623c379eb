#include "app/Observer.h"

#include <algorithm>

void Observer::AddObserver(std::shared_ptr<IObserver> observer) { observers.push_back(std::move(observer)); }

void Observer::RemoveObserver(const std::shared_ptr<IObserver>& observer) {
    auto it = std::find(observers.begin(), observers.end(), observer);
    if (it != observers.end()) observers.erase(it);
}

void Observer::ClearObservers() { observers.clear(); }

void Observer::NotifyToObserver() {
    // A copy: an observer may change the list while it is notified.
    std::vector<std::shared_ptr<IObserver>> current = observers;
    for (const auto& observer : current)
        if (observer) observer->Update();
}
