/*
 * Fills the engine's build list with scene builders and performs the start-up registration those
 * scenes rely on. RegisterGameScenes only stores builders; when the logo scene's builder runs, it
 * first calls RegisterGameStartup, which resets process state, mounts the built-in resources and
 * registers templates, readers and logo clips. The resource root and the clip names are kept in
 * function-local statics shared by these steps. The root has to be set before RegisterGameScenes,
 * because the object scenes are searched for on disk at that moment, while mounting happens later.
 * Missing or unreadable lists are logged and start-up goes on without them.
 */
#include "app/GameScenes.h"

#include "app/AppConfig.h"
#include "app/AppCrash.h"
#include "app/AppMove.h"
#include "app/AppString.h"
#include "app/AssetManager.h"
#include "app/Config.h"
#include "app/FPSDisplay.h"
#include "app/GameData.h"
#include "app/GameGlobal.h"
#include "app/LoadScene.h"
#include "app/LoadingPageUI.h"
#include "app/LogoScene.h"
#include "app/SceneType.h"
#include "ball/Attribute.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/Fs.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectData.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "gameplay/scene/GamePlayScene.h"
#include "gameplay/templates/GamePlayTemplates.h"
#include "mechanism/behaviours/StateBehaviourTypes.h"
#include "net/VPSDK.h"
#include "presentation/GraphicsReaders.h"
#include "scenes/LoginScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/MainTopUI.h"
#include "scenes/LineupPreviewBoxUI.h"
#include "scenes/TeamManage/AutoLineupBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderBoxUI.h"
#include "scenes/TeamManage/TeamBattingOrderResultBoxUI.h"
#include "scenes/TeamCreateScene.h"
#include "scenes/TeamCreateTemplates.h"
#include "scenes/TeamManage/TeamManageScene.h"
#include "scenes/TeamManage/TeamManageTemplates.h"
#include "scenes/UserInfo/UserInfoScene.h"
#include "scenes/UserInfo/UserInfoTemplates.h"
#include "scenes/UserInfo/UserInfoChangePopupTemplates.h"
#include "scenes/shop/ShopScene.h"
#include "scenes/shop/ShopTemplates.h"
#include "scenes/shop/ShopBoxTemplates.h"
#include "scenes/MainMenu/MainMenuTodoTemplates.h"
#include "scenes/BasicMode/BasicModeScene.h"
#include "scenes/BasicMode/BasicModeTemplates.h"
#include "scenes/RankingBattle/RankingBattleScene.h"
#include "scenes/RankingBattle/RankingBattleTemplates.h"
#include "scenes/Option/OptionTemplates.h"
#include "scenes/card/CardUtility.h"
#include "ui/UITemplates.h"

#include <memory>
#include <vector>

namespace {

// The single copy of the root path, empty until SetBuiltInResourceRoot is called. As a
// function-local static it is constructed on first use, so it does not depend on the
// initialisation order of other globals.
std::string& ResourceRoot() {
    static std::string root;
    return root;
}

// "Video/LogoClips": the headless logo clips, each a name and a length in seconds.
struct ClipDescription {
    std::string name;
    float length = 0;
    JSON_FIELDS(ClipDescription, name, length)
};
struct ClipList {
    std::vector<ClipDescription> clips;
    JSON_FIELDS(ClipList, clips)
};

constexpr const char* kClipFolder = "Video";

// Reads the clip list, registers a clip object for each usable entry and gives back the registered
// names in list order. A missing or unreadable list gives no names; a single bad entry is skipped
// and the rest still count. The list is a resource itself, so the resources must be mounted first.
std::vector<std::string> RegisterLogoClips() {
    std::vector<std::string> names;
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>("Video/LogoClips");
    if (!text) {
        engine::Log::Error("[LogoScene] Video/LogoClips is missing: the logo plays no clip");
        return names;
    }
    ClipList list;
    try {
        engine::JsonFields::FromJson(text->Text(), list);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LogoScene] Video/LogoClips could not be read: ") + e.what());
        return names;
    }
    for (const ClipDescription& clip : list.clips) {
        // Written as a negated comparison so that a NaN length is refused too: NaN > 0 is false,
        // whereas a test for length <= 0 would let it through.
        if (clip.name.empty() || !(clip.length > 0)) {
            engine::Log::Error("[LogoScene] a logo clip needs a name and a positive length");
            continue;
        }
        // The path made here has to match the one BuildLogoScene loads from: a clip named "Intro"
        // is registered and later looked up as "Video/Intro".
        engine::Resources::Register(std::string(kClipFolder) + "/" + clip.name,
                                    std::make_unique<engine::VideoClip>(clip.name, clip.length));
        names.push_back(clip.name);
    }
    return names;
}

// "ObjectData/Templates": the match's object-tree templates (player figures, umpires, the shadow
// model, effects, part models, the ball), each registered at its path and built from its
// object-data file on first use.
struct TemplateEntry {
    std::string path;
    std::string data;
    JSON_FIELDS(TemplateEntry, path, data)
};
struct TemplateList {
    std::vector<TemplateEntry> templates;
    JSON_FIELDS(TemplateList, templates)
};

} // namespace

// Registers only the pairing of path and data file, so a wrong data file name does not show up in
// this loop's checks, which cover empty strings alone. Running it before the resources are mounted
// would find no list and leave the match without its templates.
void RegisterObjectTemplates() {
    engine::Ref<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>("ObjectData/Templates");
    if (!text) {
        engine::Log::Error("[LOCAL RESOURCE] Error : ObjectData/Templates is missing: no figure or ball templates");
        return;
    }
    TemplateList list;
    try {
        engine::JsonFields::FromJson(text->Text(), list);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LOCAL RESOURCE] Error : ObjectData/Templates could not be read: ") + e.what());
        return;
    }
    for (const TemplateEntry& entry : list.templates) {
        // A faulty entry costs only itself; the loop goes on with the next template.
        if (entry.path.empty() || entry.data.empty()) {
            engine::Log::Error(
                "[LOCAL RESOURCE] Error : a template of ObjectData/Templates needs a path and a data file");
            continue;
        }
        engine::ObjectData::RegisterTemplate(entry.path, entry.data);
    }
}

engine::Ref<engine::Object> BuildGamePlaySceneObjects() {
    engine::Ref<engine::Template> art = engine::Resources::Load<engine::Template>("Ball/BaseBall");
    if (!art) {
        engine::Log::Error("[LOCAL RESOURCE] Error : the template Ball/BaseBall is missing: the match has no ball");
        return {};
    }
    engine::Ref<engine::Object> ball = engine::Instantiate(art);
    // The instance gets a fixed name instead of relying on the one it has after instantiation,
    // because the match looks the ball up by it.
    if (ball) ball->SetName("BaseBall");
    return ball;
}

namespace {

// Carries the names from the start-up registration to BuildLogoScene. The order is that of the
// clip list, and it decides which clips the logo scene uses.
std::vector<std::string>& LogoClipNames() {
    static std::vector<std::string> names;
    return names;
}

// The application frame's process-wide state as a new process has it, so that a second start
// of the engine in one process runs like the first.
void ResetProcessState() {
    // State added to the application classes that must not outlive an engine start belongs in this
    // list, otherwise a second start in the same process sees the old value. The clip names are
    // absent because RegisterGameStartup assigns them anew.
    Config::Reset();
    AppConfig::Reset();
    AppString::Destroy();
    AppMove::Clear();
    AppCrash::prevCrash.clear();
    FPSDisplay::Reset();
    GameData::Reset();
    GameGlobal::timeScale = 0;
    Vark::Platform::VPSDK::isGooglePlayBuild = false;
}

void BuildLogoScene() {
    // Has to come before anything else in this builder: the clip names and the clips loaded below
    // exist only after the registration has run. It also resets FPSDisplay's static values before
    // the overlay is created at the end.
    RegisterGameStartup();

    engine::Ref<engine::Object> sceneObject = engine::Object::Create("LogoScene");
    engine::Ref<LogoScene> scene = sceneObject->AddComponent<LogoScene>();

    engine::Ref<engine::Object> canvas = engine::Object::CreateUI("LogoSceneUI");
    canvas->AddComponent<engine::Canvas>();
    engine::Ref<LogoSceneUI> ui = canvas->AddComponent<LogoSceneUI>();
    ui->videoPlayer = canvas->AddComponent<engine::VideoPlayer>();
    engine::Ref<engine::Object> image = engine::Object::CreateUI("imageLogo");
    image->SetParent(canvas, false);
    ui->imageLogo = image->AddComponent<engine::RawImage>();
    const std::vector<std::string>& names = LogoClipNames();
    // Takes at most the first two names. With a list of three the third is registered but not
    // shown here; with one name the second slot is left untouched, and with none the loop does
    // nothing.
    for (size_t i = 0; i < 2 && i < names.size(); ++i)
        ui->clips[i] = engine::Resources::Load<engine::VideoClip>(std::string(kClipFolder) + "/" + names[i]);
    scene->sceneUI = ui;

    // Created in the first scene only; the overlay survives scene changes, so the other builders
    // here do not add one.
    engine::Object::Create("FPSDisplay")->AddComponent<FPSDisplay>();
}

void BuildLoginScene() { LoginScene::BuildScene(); }

void BuildTeamCreateScene() { TeamCreateScene::BuildScene(); }

// The object-tree scenes on disk: "<root>/resources/Scenes/<name>.json" becomes the scene
// <name>, built from the resource "Scenes/<name>".
void RegisterObjectScenes() {
    // Without a root there is no folder to search, and without a scene folder there is nothing to
    // add; both cases end quietly. Only a folder that exists but cannot be listed is logged.
    if (ResourceRoot().empty()) return;
    const std::string folder = ResourceRoot() + "/resources/" + kObjectSceneFolder;
    if (!engine::Fs::DirectoryExists(folder)) return;
    const std::string extension = ".json";
    std::vector<std::string> files;
    try {
        files = engine::Fs::ListFiles(folder, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LOCAL RESOURCE] scene folder could not be read: ") + e.what());
        return;
    }
    for (const std::string& file : files) {
        // Traced for "/data/resources/Scenes/Dome.json": the part after the last slash is
        // "Dome.json", cutting the five characters of the extension leaves "Dome", and the scene
        // is built from "Scenes/Dome". A path without a slash is kept whole, because npos + 1
        // wraps to 0.
        const std::string fileName = file.substr(file.rfind('/') + 1);
        // The size test drops a file called just ".json", which would otherwise become a scene
        // with an empty name. The extension comparison is case-sensitive, so "Dome.JSON" is
        // skipped.
        if (fileName.size() <= extension.size() || !fileName.ends_with(extension)) continue;
        const std::string name = fileName.substr(0, fileName.size() - extension.size());
        engine::ObjectData::RegisterScene(name, std::string(kObjectSceneFolder) + "/" + name);
    }
}

// The canvas and the LoadScene component share one object; the progress text is its child and is
// handed to the component directly, so LoadScene needs no search by name for it.
void BuildLoadScene() {
    engine::Ref<engine::Object> sceneObject = engine::Object::CreateUI("LoadScene");
    sceneObject->AddComponent<engine::Canvas>();
    engine::Ref<LoadScene> scene = sceneObject->AddComponent<LoadScene>();
    engine::Ref<engine::Object> text = engine::Object::CreateUI("txtLoadingProgress");
    text->SetParent(sceneObject, false);
    scene->txtLoadingProgress = text->AddComponent<engine::Text>();
}

} // namespace

// Only stores the path. Mounting happens in RegisterGameStartup and the scene search in
// RegisterGameScenes, so a root set after either call has no effect on that call.
void SetBuiltInResourceRoot(const std::string& root) { ResourceRoot() = root; }

const std::string& BuiltInResourceRoot() { return ResourceRoot(); }

void RegisterGameStartup() {
    // Runs first so that nothing set up by the steps below is cleared again.
    ResetProcessState();
    // The mount precedes the steps that load resources, such as the object templates and the logo
    // clips. A failed mount is logged and the registration carries on, so those steps then report
    // their own missing lists.
    if (!ResourceRoot().empty() && !AssetManager::MountBuiltInResources(ResourceRoot()))
        engine::Log::Error("[LOCAL RESOURCE] Error : built-in resources not found under '" + ResourceRoot() + "'");
    if (!ResourceRoot().empty()) RegisterObjectTemplates();
    Vark::Mechanism::RegisterStateBehaviourTypes();
    RegisterUITemplates();
    gameplay_templates::RegisterGamePlayTemplates();
    Attribute::RegisterReader();
    Vark::Models::Graphics::RegisterSceneReaders();
    MainTopUI::RegisterTemplate();
    Card::Utility::RegisterTemplates();
    LineupPreviewBoxUI::RegisterTemplate();
    TeamBattingOrderBoxUI::RegisterTemplate();
    TeamBattingOrderResultBoxUI::RegisterTemplate();
    AutoLineupBoxUI::RegisterTemplate();
    TeamCreateTemplates::RegisterTemplates();
    TeamManageTemplates::RegisterTemplates();
    UserInfoTemplates::RegisterTemplates();
    UserInfoChangePopupTemplates::RegisterTemplates();
    ShopTemplates::RegisterTemplates();
    ShopBoxTemplates::RegisterTemplates();
    MainMenuTodoTemplates::RegisterTemplates();
    BasicModeTemplates::RegisterTemplates();
    RankingBattleTemplates::RegisterTemplates();
    OptionTemplates::RegisterTemplates();
    LoadingPageUI::RegisterTemplate();
    // Assigned rather than appended, so a repeated start-up replaces the names instead of doubling
    // them.
    LogoClipNames() = RegisterLogoClips();
    AppConfig::InstallAssetConfiguration();
    AppCrash::InstallFailureHook();
}

void RegisterGameScenes() {
    // Emptied first so that a second call rebuilds the list instead of adding the scenes again
    // behind the old ones.
    engine::Scenes::ClearBuildList();
    // The enum's order becomes the build order, so moving a SceneType value moves its build index.
    // The enumerator's name is the scene's name, which means that renaming one also changes the
    // name it is loaded by. None is a placeholder and takes no index.
    for (SceneType type : engine::EnumValues<SceneType>()) {
        if (type == SceneType::None) continue;
        const std::string name = engine::EnumName(type);
        switch (type) {
        case SceneType::LogoScene:
            engine::Scenes::Register(name, BuildLogoScene);
            break;
        case SceneType::LoginScene:
            engine::Scenes::Register(name, BuildLoginScene);
            break;
        case SceneType::MainMenuScene:
            engine::Scenes::Register(name, [] { MainMenuScene::BuildScene(); });
            break;
        case SceneType::TeamCreateScene:
            engine::Scenes::Register(name, BuildTeamCreateScene);
            break;
        case SceneType::TeamManageScene:
            engine::Scenes::Register(name, [] { TeamManageScene::BuildScene(); });
            break;
        case SceneType::UserInfoScene:
            engine::Scenes::Register(name, [] { UserInfoScene::BuildScene(); });
            break;
        case SceneType::ShopScene:
            engine::Scenes::Register(name, [] { ShopScene::BuildScene(); });
            break;
        case SceneType::BasicModeScene:
            engine::Scenes::Register(name, [] { BasicModeScene::BuildScene(); });
            break;
        case SceneType::RankingBattleScene:
            engine::Scenes::Register(name, [] { RankingBattleScene::BuildScene(); });
            break;
        case SceneType::LoadScene:
            engine::Scenes::Register(name, BuildLoadScene);
            break;
        case SceneType::GamePlayScene:
            engine::Scenes::Register(name, GamePlayScene::BuildScene);
            break;
        default:
            // Scenes without a builder of their own are empty.
            engine::Scenes::Register(name, [] {});
            break;
        }
    }
    // Called after the loop so that the number of scene files on disk cannot shift the indices of
    // the scenes above.
    RegisterObjectScenes();
}
