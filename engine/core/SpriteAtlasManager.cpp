#include "engine/core/SpriteAtlasManager.h"

#include "engine/core/Failure.h"
#include "engine/core/Log.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct StandIn {
    std::string tag;
    std::string name;
    std::unique_ptr<Sprite> sprite;
};

// The vector standIns owns the entries; byKey and byTarget hold plain pointers into it. Each entry
// sits in its own allocation, so the pointers survive growth of the vector. One token counter
// serves both handler lists.
struct AtlasState {
    std::vector<std::pair<int, SpriteAtlasManager::RequestHandler>> requested;
    std::vector<std::pair<int, SpriteAtlasManager::RegisteredHandler>> registered;
    int lastToken = 0;
    std::unordered_map<std::string, Ref<SpriteAtlas>> atlases;
    std::vector<std::unique_ptr<StandIn>> standIns;
    std::unordered_map<std::string, StandIn*> byKey;
    std::unordered_map<const EngineObject*, StandIn*> byTarget;
};

AtlasState& S() {
    static AtlasState state;
    return state;
}

// The newline keeps tag and name apart: "a" with "bc" and "ab" with "c" would otherwise share the
// key "abc".
std::string Key(const std::string& tag, const std::string& name) { return tag + '\n' + name; }

Ref<SpriteAtlas> AtlasOf(const std::string& tag) {
    auto it = S().atlases.find(tag);
    return it == S().atlases.end() ? Ref<SpriteAtlas>() : it->second;
}

const StandIn* StandInOf(const EngineObject* target) {
    auto it = S().byTarget.find(target);
    return it == S().byTarget.end() ? nullptr : it->second;
}

template <class Handler>
void RemoveToken(std::vector<std::pair<int, Handler>>& handlers, int token) {
    std::erase_if(handlers, [token](const auto& entry) { return entry.first == token; });
}

} // namespace

int SpriteAtlasManager::AddAtlasRequested(RequestHandler handler) {
    S().requested.emplace_back(++S().lastToken, std::move(handler));
    return S().lastToken;
}

void SpriteAtlasManager::RemoveAtlasRequested(int token) { RemoveToken(S().requested, token); }

int SpriteAtlasManager::AddAtlasRegistered(RegisteredHandler handler) {
    S().registered.emplace_back(++S().lastToken, std::move(handler));
    return S().lastToken;
}

void SpriteAtlasManager::RemoveAtlasRegistered(int token) { RemoveToken(S().registered, token); }

Ref<Sprite> SpriteAtlasManager::GetSprite(const std::string& tag, const std::string& spriteName) {
    if (Ref<SpriteAtlas> atlas = AtlasOf(tag))
        if (Ref<Sprite> sprite = atlas->GetSprite(spriteName)) return sprite;
    // Reached when the atlas is missing and also when it is registered but lacks the sprite.
    AtlasState& s = S();
    const std::string key = Key(tag, spriteName);
    if (auto it = s.byKey.find(key); it != s.byKey.end()) return Ref<Sprite>(it->second->sprite.get());
    auto standIn = std::make_unique<StandIn>();
    standIn->tag = tag;
    standIn->name = spriteName;
    standIn->sprite = std::make_unique<Sprite>(spriteName, Ref<Texture2D>(), Rect());
    StandIn* raw = standIn.get();
    s.byKey[key] = raw;
    s.byTarget[raw->sprite.get()] = raw;
    s.standIns.push_back(std::move(standIn));
    return Ref<Sprite>(raw->sprite.get());
}

void SpriteAtlasManager::Register(const Ref<SpriteAtlas>& atlas) {
    const SpriteAtlas* added = atlas.Get();
    if (!added) return;
    AtlasState& s = S();
    Ref<SpriteAtlas>& slot = s.atlases[added->Tag()];
    // Registering the same atlas again stops here, so no handler hears of it twice.
    if (slot == atlas) return;
    slot = atlas;
    for (auto& standIn : s.standIns) {
        if (standIn->tag != added->Tag()) continue;
        if (const Sprite* sprite = added->GetSprite(standIn->name).Get())
            standIn->sprite->BindTo(*sprite);
        else
            Log::Warning("sprite atlas '" + added->Tag() + "' has no sprite '" + standIn->name + "'");
    }
    auto handlers = s.registered;  // a handler may add or remove handlers
    for (auto& entry : handlers) {
        auto& handler = entry.second;
        Guarded("AtlasRegistered", [&] { return added->Name(); }, [&] { handler(atlas); });
    }
}

bool SpriteAtlasManager::IsRegistered(const std::string& tag) { return static_cast<bool>(AtlasOf(tag)); }

void SpriteAtlasManager::Request(const std::string& tag) {
    if (S().requested.empty()) {
        Log::Warning("sprite atlas '" + tag + "' was requested with no handler to load it");
        return;
    }
    // The callback captures nothing, so a handler may keep it and call it after Request has
    // returned. An empty handle passed to it registers nothing.
    const AtlasCallback callback = [](Ref<SpriteAtlas> atlas) { Register(atlas); };
    auto handlers = S().requested;
    for (auto& entry : handlers) {
        auto& handler = entry.second;
        Guarded("AtlasRequested", [&] { return tag; }, [&] { handler(tag, callback); });
    }
}

bool SpriteAtlasManager::IsStandIn(const EngineObject* target) {
    return !S().byTarget.empty() && StandInOf(target) != nullptr;
}

const std::string& SpriteAtlasManager::StandInTag(const EngineObject* target) {
    static const std::string none;
    const StandIn* standIn = StandInOf(target);
    return standIn ? standIn->tag : none;
}

Ref<Sprite> SpriteAtlasManager::Resolve(const EngineObject* standIn) {
    const StandIn* entry = StandInOf(standIn);
    if (!entry) return {};
    Ref<SpriteAtlas> atlas = AtlasOf(entry->tag);
    return atlas ? atlas->GetSprite(entry->name) : Ref<Sprite>();
}

// lastToken is kept along with the handlers, so tokens handed out earlier still name the same
// handlers.
void SpriteAtlasManager::Reset() {
    AtlasState& s = S();
    s.atlases.clear();
    s.byKey.clear();
    s.byTarget.clear();
    s.standIns.clear();
}

} // namespace engine
