#pragma once
// IObserver and Observer: an observer list of the shared utility set; nothing else
// in the system uses it. The same observer may be present twice and is then notified twice.
#include <memory>
#include <vector>

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void Update() = 0;
};

class Observer {
public:
    virtual ~Observer() = default;

    virtual void AddObserver(std::shared_ptr<IObserver> observer);
    // Removes the first occurrence.
    virtual void RemoveObserver(const std::shared_ptr<IObserver>& observer);
    virtual void ClearObservers();
    // Update on every observer in list order.
    virtual void NotifyToObserver();

    int observerCount() const { return static_cast<int>(observers.size()); }

protected:
    std::vector<std::shared_ptr<IObserver>> observers;
};
