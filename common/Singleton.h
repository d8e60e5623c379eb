#pragma once
// Singleton<T>: the one lazily created instance of a plain class, made under a
// per-type lock and never released; once made, it is reached without the lock. T
// derives from Singleton<T>, declares no public constructor (checked at compile time
// on first use) and befriends Singleton<T>:
//
//   class AssetManager : public Singleton<AssetManager> {
//       friend class Singleton<AssetManager>;
//       AssetManager();
//   };
//   AssetManager::Inst().LoadAsset<engine::TextAsset>("TBL", "UIString");
#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // The one instance, created on first use through T's non-public parameterless constructor.
    // A constructor that throws leaves no instance; the next call tries again.
    static T& Inst() {
        static_assert(!std::is_default_constructible_v<T> && !std::is_copy_constructible_v<T>,
                      "Singleton<T>: T must not declare a public constructor");
        if (T* made = published().load(std::memory_order_acquire)) return *made;
        return Make();
    }

    // A second instance, empty as the one instance was when made, that no Inst() call returns.
    // The table registry loads new contents into one and moves them over the one instance only
    // when they loaded, so a failed reload leaves the instance as it was.
    static std::unique_ptr<T> MakeSpare() { return std::unique_ptr<T>(new T()); }

protected:
    Singleton() = default;
    ~Singleton() = default;
    // T stays not copyable, but may take a spare's contents by move assignment.
    Singleton& operator=(Singleton&&) noexcept = default;

private:
    static T& Make() {
        std::lock_guard<std::mutex> guard(syncObj());
        if (!instance()) instance().reset(new T());
        published().store(instance().get(), std::memory_order_release);
        return *instance();
    }
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> one;
        return one;
    }
    // The made instance, readable without the lock.
    static std::atomic<T*>& published() {
        static std::atomic<T*> made{nullptr};
        return made;
    }
    // One lock per T, made with T's static storage.
    static std::mutex& syncObj() {
        static std::mutex lock;
        return lock;
    }
};
