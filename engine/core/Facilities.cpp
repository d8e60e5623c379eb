// Installs the phase and reset hooks of the engine's facilities, once per process. Reset hooks
// run in this order at every start and shutdown; the device comes first because the others
// read its folders.
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/audio/WaveClip.h"
#include "engine/core/AppNotices.h"
#include "engine/core/Asset.h"
#include "engine/core/Application.h"
#include "engine/core/BundleRequest.h"
#include "engine/core/Cache.h"
#include "engine/core/DeviceServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Guid.h"
#include "engine/core/Http.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SpriteAtlasManager.h"
#include "engine/net/TcpClient.h"
#include "engine/render/Rendering.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

void ResetStorage() {
    Prefs::Close();
    Resources::Reset();
    SpriteAtlasManager::Reset();
    Caching::Reset();
    Http::SetTransport(nullptr);
    BundleRequest::SetDownloadFrames(2);
    if (Engine::IsStarted()) return;  // shutdown: nothing to open
    Prefs::Open(Application::PersistentDataPath());
    for (const auto& [folder, prefix] : Engine::Config().resourceMounts)
        if (!Resources::Mount(folder, prefix)) Log::Error("resource folder '" + folder + "' could not be mounted");
}

} // namespace

void InstallFacilities() {
    InstallDeviceServices();
    Engine::AddResetHook(ResetStorage);
    // Preferences are written when the application goes to the background.
    AppNotices::SetPauseListener([](bool paused) {
        if (paused) Prefs::Save();
    });
    Guid::SetByteSource([](uint8_t* bytes, size_t n) { Random::Bytes(bytes, n); });
    InstallAssetReaders();
    InstallAudioReaders();
    InstallUi();
    InstallRendering();
    InstallPhysics();
    InstallAnimation();
    InstallTweens();
    net::InstallNet();
}

} // namespace engine
