#pragma once
// Late binding of sprite atlases. A template builder names a sprite by atlas tag and sprite
// name (GetSprite); while that atlas is not registered the sprite is a stand-in without a
// texture. Instantiating a tree that holds stand-ins raises AtlasRequested(tag, callback) for
// each missing atlas; the handler loads the atlas and passes it to the callback, which
// registers it (AtlasRegistered is raised), gives the copy the atlas's own sprites and binds the
// stand-ins to them. Handlers stay across engine restarts; registered atlases and stand-ins
// do not.
#include "engine/core/Asset.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {

class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(Ref<SpriteAtlas> atlas)>;
    using RequestHandler = std::function<void(const std::string& tag, const AtlasCallback& callback)>;
    using RegisteredHandler = std::function<void(const Ref<SpriteAtlas>& atlas)>;

    // Each handler runs on its own failure boundary, in the order added; the token removes it.
    static int AddAtlasRequested(RequestHandler handler);
    static void RemoveAtlasRequested(int token);
    static int AddAtlasRegistered(RegisteredHandler handler);
    static void RemoveAtlasRegistered(int token);

    // The sprite of that name in the atlas of that tag: the atlas's own sprite once the atlas is
    // registered and holds it, else the stand-in for it (one per tag and name).
    static Ref<Sprite> GetSprite(const std::string& tag, const std::string& spriteName);
    // Registers an atlas under its tag (replacing another of that tag), raises AtlasRegistered
    // and binds the stand-ins of the tag. An atlas already registered changes nothing.
    static void Register(const Ref<SpriteAtlas>& atlas);
    static bool IsRegistered(const std::string& tag);
    // Raises AtlasRequested for the tag; the callback registers what the handler gives.
    static void Request(const std::string& tag);

    // For instantiation: whether a handle target is a stand-in, its tag, and the atlas sprite
    // it stands for (none while its atlas is missing or lacks it).
    static bool IsStandIn(const EngineObject* target);
    static const std::string& StandInTag(const EngineObject* target);
    static Ref<Sprite> Resolve(const EngineObject* standIn);

    // Engine restart: drops the registered atlases and the stand-ins; the handlers stay.
    static void Reset();
};

} // namespace engine
