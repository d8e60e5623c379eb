#pragma once
// Singleton<T>: the one lazily created instance of a plain class, made under a
// per-type lock and never released. T derives from Singleton<T>, declares no public
// constructor (checked at compile time on first use) and befriends Singleton<T>:
//
//   class AssetManager : public Singleton<AssetManager> {
//       friend class Singleton<AssetManager>;
//       AssetManager();
//   };
//   AssetManager::Inst().LoadAsset<engine::TextAsset>("TBL", "UIString");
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
        std::lock_guard<std::mutex> guard(syncObj());
        if (!instance()) instance().reset(new T());
        return *instance();
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static std::unique_ptr<T>& instance() {
        static std::unique_ptr<T> one;
        return one;
    }
    // One lock per T, made with T's static storage.
    static std::mutex& syncObj() {
        static std::mutex lock;
        return lock;
    }
};
