# Fails when a game folder includes a folder above it: cmake -DROOT=<repository> -P <this file>
# The game folders, lowest first; each may include engine/, itself and the folders before it:
#   common        the shared templates and helpers
#   tables        the static tables
#   app           the application's services (assets, settings, sounds, texts, constants, logs,
#                 timers) and its frame (start-up, scene registry, application data)
#   model         cards, user data, records and their helpers
#   ball          the ball's flight: paths, splines, bounces and rolls over the stadium's surfaces
#   mechanism     the play's event hub, actors and defenders, then its base running
#                 (mechanism/running) and its fielding (mechanism/fielding); the rest of mechanism
#                 may include both, base running may not include fielding
#   match         the match engine
#   presentation  cameras, directions, sounds, umpires and the stadium
#   net           the network client and its protocols
#   server        the match relay and the server core; never the presentation (nor anything above)
#   figure        the player figures
#   ui            the panel frame and widget kit
#   gameplay      the match scene and its panels
#   scenes        the menu scenes
#   program       the program's entry
#   testing       the shared test helpers, which put every folder together
# Tests are left out: they put the folders together. The pairs in `allowed` are the places that
# call into a folder above (the call, or the type of a signature, is the feature); each must
# still be included.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT (the repository folder) is not set")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

set(layers
    common tables app model ball mechanism mechanism/running mechanism/fielding match presentation net server
    figure ui gameplay scenes program testing)

set(allowed
    # the table reader and the ball data tables load their files through the asset manager
    "tables/BallDataTBL.cpp|app/AssetManager.h"
    "tables/TableReader.cpp|app/AssetManager.h"
    # the default stadium of an edition is looked up by the application's project type
    "tables/StadiumConfigTBL.h|app/Config.h"
    # the pitcher change prompts read the pitcher's record
    "tables/AIPlayerChangeInduceTBL.cpp|match/team/Player.h"
    "tables/AIPlayerChangeInduceTBL.cpp|model/PitcherRecord.h"
    # material slots are mapped through the shader layout of their version
    "tables/ShaderPropertyTBL.h|presentation/ShaderProperty.h"
    "tables/PartsMaterialTBL.cpp|presentation/ShaderConvert.h"
    "tables/ShaderPropertyTBL.cpp|presentation/ShaderConvert.h"
    # mail types and items give their names through the text helpers
    "tables/CommonMailTypeTBL.cpp|model/Utility.h"
    "tables/ItemTBL.cpp|model/Utility.h"
    # the content colours give their colour as a UI colour
    "tables/ContentsColorTBL.h|model/UIColor.h"
    # a mission reward row holds its item as an item unit
    "tables/MissionGamePlayRewardTBL.h|model/ItemUnitEx.h"
    # the rank-up rows are found by a card's grade and position
    "tables/RankupDefineTBL.cpp|model/PlayerBase.h"
    # the first-run lineup builds its cards through the card factory
    "tables/TeamCreateLineupTBL.cpp|model/PlayerFactory.h"
    # a player row keeps the player's name in every language
    "tables/PlayerTBL.h|model/PlayerName.h"
    # an equipment stat bonus is applied onto a card's stat layer
    "tables/AddStatData.cpp|model/StatUnit.h"
    # the application data builds and tears down the model, the menu managers, refresh bus and colours
    "app/AppData.cpp|model/ItemManager.h"
    "app/AppData.cpp|model/RecordManager.h"
    "app/AppData.cpp|model/UserInfo.h"
    "app/AppData.cpp|model/UserTeamManager.h"
    "app/AppData.cpp|ui/ColorRegister.h"
    "app/AppData.cpp|ui/RefreshUI.h"
    "app/AppData.cpp|scenes/GameNotiIconUIManager.h"
    "app/AppData.cpp|scenes/GameNotiManager.h"
    "app/AppData.cpp|scenes/RankingBattleManager.h"
    "app/AppData.cpp|scenes/ShopManager.h"
    # the current match set-up is taken from the mode's match manager
    "app/GameData.cpp|scenes/BasicModeMatchManager.h"
    "app/GameData.cpp|scenes/RankingBattleMatchManager.h"
    # the crash handler and the settings window open the message box
    "app/AppCrash.cpp|ui/MessageBoxUI.h"
    # the network pump's lost-link box, and the request locks lower the waiting overlay they raised
    "net/g_NetManager.cpp|ui/MessageBoxUI.h"
    "net/Packet.cpp|ui/WaitingUI.h"
    # the codec's requests raise and lower the waiting overlay; its readers fill the menus' stores,
    # the notification, ranking battle and announcement models and tell the top bar and badges
    # to redraw
    "net/GProtocolCodec.cpp|ui/WaitingUI.h"
    "net/GProtocolLoad.cpp|scenes/GameNotiIconUIManager.h"
    "net/GProtocolLoad.cpp|scenes/GameNotiManager.h"
    "net/GProtocolLoad.cpp|scenes/MainTopUI.h"
    "net/GProtocolLoad.cpp|scenes/RankingBattleManager.h"
    "net/GProtocolLoad.cpp|ui/boxes/BroadCastManager.h"
    "net/GProtocolProfile.cpp|scenes/MainTopUI.h"
    "net/GProtocolShop.cpp|scenes/ShopManager.h"
    "net/GProtocolVersus.cpp|scenes/BasicModeMatchManager.h"
    "net/GProtocolVersus.cpp|scenes/MainTopUI.h"
    "net/GProtocolVersus.cpp|scenes/RankingBattleManager.h"
    "net/GProtocolVersus.cpp|scenes/RankingBattleMatchManager.h"
    # the global receive handler, the match scene's dispatcher and its notices
    "net/GlobalProtocol.cpp|scenes/protocol/DataGlobalProtocol.h"
    "net/GamePlaySceneProtocol.cpp|gameplay/scene/GamePlayScene.h"
    "net/GamePlaySceneProtocol.cpp|scenes/MainTopUI.h"
    "net/GamePlaySceneProtocol.cpp|ui/ProtocolUI.h"
    "app/ConfigurationOptionUI.cpp|ui/MessageBoxUI.h"
    # a message box's ids and buttons are part of the signatures that open one
    "app/AppCrash.h|ui/MsgType.h"
    "app/AppMaster.h|ui/MsgType.h"
    "app/ConfigurationOptionUI.h|ui/MsgType.h"
    # start-up, the logo scene and the log forward to the platform bridge
    "app/AppMaster.cpp|net/VPSDK.h"
    "app/LogSDK.cpp|net/VPSDK.h"
    "app/LogoScene.cpp|net/VPSDK.h"
    # the scene helpers reach the main UI root and its panels
    "app/AppMaster.cpp|ui/UIManager.h"
    "app/BundleRescUtility.h|ui/UIManager.h"
    "app/SceneObjectUtil.cpp|ui/UIManager.h"
    "app/AppMove.cpp|ui/MainUI.h"
    "app/BundleRescUtility.h|ui/MainUI.h"
    "app/LoadingPageUI.cpp|ui/MainUI.h"
    "app/g_AppManager.cpp|ui/MainUI.h"
    "app/AppMove.h|ui/UI.h"
    "app/BundleRescUtility.h|ui/UI.h"
    "app/BundleRescUtility.h|ui/UIResc.h"
    "app/AppScene.cpp|ui/WaitingUI.h"
    # panels are loaded and registered as UI templates
    "app/AppResc.cpp|ui/UITemplate.h"
    "app/LoadingPageUI.cpp|ui/UITemplate.h"
    # the scene registry registers every component and template the scenes are built from
    "app/GameScenes.cpp|ui/UITemplates.h"
    "app/GameScenes.cpp|gameplay/templates/GamePlayTemplates.h"
    "app/GameScenes.cpp|gameplay/scene/GamePlayScene.h"
    "app/GameScenes.cpp|ball/Attribute.h"
    "app/GameScenes.cpp|presentation/GraphicsReaders.h"
    "app/GameScenes.cpp|mechanism/behaviours/StateBehaviourTypes.h"
    "app/GameScenes.cpp|scenes/LoginScene.h"
    "app/GameScenes.cpp|scenes/MainMenuScene.h"
    # the logo scene and the settings window hide or refresh the top bar
    "app/ConfigurationOptionUI.cpp|scenes/MainTopUI.h"
    "app/GameScenes.cpp|scenes/MainTopUI.h"
    "app/GameScenes.cpp|scenes/TeamCreateScene.h"
    "app/GameScenes.cpp|scenes/TeamCreateTemplates.h"
    "app/GameScenes.cpp|scenes/TeamManage/TeamManageScene.h"
    "app/GameScenes.cpp|scenes/TeamManage/TeamManageTemplates.h"
    "app/GameScenes.cpp|scenes/UserInfo/UserInfoChangePopupTemplates.h"
    "app/GameScenes.cpp|scenes/card/CardUtility.h"
    "app/GameScenes.cpp|scenes/LineupPreviewBoxUI.h"
    "app/GameScenes.cpp|scenes/TeamManage/AutoLineupBoxUI.h"
    "app/GameScenes.cpp|scenes/TeamManage/TeamBattingOrderBoxUI.h"
    "app/GameScenes.cpp|scenes/TeamManage/TeamBattingOrderResultBoxUI.h"
    "app/GameScenes.cpp|scenes/UserInfo/UserInfoScene.h"
    "app/GameScenes.cpp|scenes/UserInfo/UserInfoTemplates.h"
    "app/GameScenes.cpp|scenes/shop/ShopScene.h"
    "app/GameScenes.cpp|scenes/shop/ShopTemplates.h"
    "app/GameScenes.cpp|scenes/shop/ShopBoxTemplates.h"
    "app/GameScenes.cpp|scenes/MainMenu/MainMenuTodoTemplates.h"
    "app/GameScenes.cpp|scenes/BasicMode/BasicModeScene.h"
    "app/GameScenes.cpp|scenes/BasicMode/BasicModeTemplates.h"
    "app/GameScenes.cpp|scenes/RankingBattle/RankingBattleScene.h"
    "app/GameScenes.cpp|scenes/RankingBattle/RankingBattleTemplates.h"
    "app/GameScenes.cpp|scenes/Option/OptionTemplates.h"
    # a new start forgets the store-build flag the platform SDK copied from its settings
    "app/GameScenes.cpp|net/VPSDK.h"
    "app/LogoScene.cpp|scenes/MainTopUI.h"
    # a changed setting is applied to the main menu
    "app/ConfigurationOptionUI.cpp|scenes/MainMenuSceneUI.h"
    # the application's own panels (logo, loading page, settings) are UI panels
    "app/ConfigurationOptionUI.h|ui/UIBase.h"
    "app/LoadingPageUI.h|ui/UIBase.h"
    "app/LogoSceneUI.h|ui/UIBase.h"
    # the patch and timer panels write their texts through the UI helpers
    "app/PatchProgressUI.cpp|ui/UIUtil.h"
    "app/PatchStateUI.cpp|ui/UIUtil.h"
    "app/UITimer.cpp|ui/UIUtil.h"
    # the settings, loading and timer texts come through the text helpers
    "app/ConfigurationOptionUI.cpp|model/Utility.h"
    "app/ExpireTimer.cpp|model/Utility.h"
    "app/LoadingPageUI.cpp|model/Utility.h"
    # the record, pitch-use and text helpers read the match's players, teams and pitches
    "model/PitchUseRate.cpp|match/team/Player.h"
    "model/RecordUtility.cpp|match/team/Player.h"
    "model/Utility.cpp|match/team/Player.h"
    "model/RecordUtility.cpp|match/team/Team.h"
    "model/Utility.cpp|match/team/Team.h"
    "model/RecordUtility.cpp|match/game/Instance.h"
    "model/Utility.cpp|match/game/Instance.h"
    "model/Utility.cpp|match/live/PitchRelease.h"
    "model/UtilityGrowth.cpp|match/team/TeamInfo.h"
    # the utility helpers that fill widgets
    "model/Utility.cpp|ui/UIUtil.h"
    "model/ItemsUtility.cpp|ui/unit/UnitIconUI.h"
    "model/UtilityTeam.cpp|ui/ColorRegister.h"
    # the flight casts its path against the stadium through the match's collision queries
    "ball/BallBounceItem.cpp|match/game/MatchUtility.h"
    "ball/BallPhysics.cpp|match/game/MatchUtility.h"
    "ball/BallRollItem.cpp|match/game/MatchUtility.h"
    # the foul and floor rulings use the base points and the floor test of the play
    "ball/BallPhysics.cpp|mechanism/Utility.h"
    "ball/BallUtility.cpp|mechanism/Utility.h"
    # a bounce is corrected by the fielders' bounce tuning
    "ball/BallBounceItem.cpp|mechanism/fielding/DDefine.h"
    # the ball manager points the match camera at the ball
    "ball/BallManager.cpp|match/game/GameManager.h"
    "ball/BallManager.cpp|match/game/Instance.h"
    "ball/BallManager.cpp|presentation/GameCamera.h"
    # the shared play state carries the match's pitch result and half inning
    "mechanism/hub/InfoContainer.h|match/live/HitResult.h"
    "mechanism/hub/InfoContainer.h|match/live/InningType.h"
    # the play helpers read the live match state
    "mechanism/Utility.cpp|match/live/GameInfo.h"
    "mechanism/Utility.cpp|match/game/Instance.h"
    # play-sync messages are read and written with the packet codec
    "mechanism/hub/PacketHandler.cpp|net/PacketRead.h"
    "mechanism/hub/PlaySyncBody.cpp|net/PacketWriter.h"
    # the running decisions read the defence's fielder, catch speed, expected times and timed calls
    "mechanism/running/AIFuncEvents.cpp|mechanism/fielding/DefenseManager.h"
    "mechanism/running/AIFuncFielding.cpp|mechanism/fielding/DefenseManager.h"
    "mechanism/running/AIFuncPitch.cpp|mechanism/fielding/DefenseManager.h"
    "mechanism/running/OffenseManager.cpp|mechanism/fielding/DefenseManager.h"
    "mechanism/running/RunnerAIMotion.cpp|mechanism/fielding/DefenseManager.h"
    "mechanism/running/AIFuncFielding.cpp|mechanism/fielding/DHitCatchManager.h"
    "mechanism/running/OffenseManager.cpp|mechanism/fielding/DHitCatchManager.h"
    "mechanism/running/RunnerAIMotion.cpp|mechanism/fielding/DHitCatchManager.h"
    "mechanism/running/AIFuncPitch.cpp|mechanism/fielding/DInvokeManager.h"
    "mechanism/running/AIFuncFielding.cpp|mechanism/fielding/DDefine.h"
    "mechanism/running/AIFuncFielding.cpp|mechanism/fielding/HIT_CATCH_SPEED_TYPE.h"
    "mechanism/running/AIFuncFielding.cpp|mechanism/fielding/DPlayer.h"
    # the runner's turn at a base is worked out with the fielding's geometry helpers
    "mechanism/running/RunnerAIMotion.cpp|mechanism/fielding/CalculateUtility.h"
    # the match makes, places and dresses the player figures
    "match/acts/ActState.cpp|figure/PlayerManager.h"
    "match/modules/BasePlayModule.cpp|figure/PlayerManager.h"
    "match/acts/GameActChange.cpp|figure/PlayerManager.h"
    "match/acts/GameActRunner.cpp|figure/PlayerManager.h"
    "match/acts/GameActShift.cpp|figure/PlayerManager.h"
    "match/loading/GameLoader.cpp|figure/PlayerManager.h"
    "match/game/GameManager.cpp|figure/PlayerManager.h"
    "match/game/Instance.cpp|figure/PlayerManager.h"
    "match/simulator/Simulator.cpp|figure/PlayerManager.h"
    "match/game/GameManager.cpp|figure/PlayerObject.h"
    "match/team/Player.cpp|figure/PlayerObject.h"
    # the match server's snapshot, half-inning change and substitution put the figures on the
    # field; the keeper reads the runner on a base
    "net/MatchProtocolReceive.cpp|figure/PlayerManager.h"
    "net/MatchProtocolPitch.cpp|figure/PlayerManager.h"
    "net/MatchProtocolChange.cpp|figure/PlayerManager.h"
    "net/GameKeeper.cpp|figure/PlayerManager.h"
    "match/team/Player.cpp|figure/PlayerAnimation.h"
    "match/game/GameManager.cpp|figure/ResourceCacheManager.h"
    # the mechanics' bat-hand requests switch the batter figure's bats
    "presentation/GameAction.cpp|figure/PlayerObject.h"
    "presentation/GameAction.cpp|figure/PlayerParts.h"
    # the directions play their motions on the player figures
    "presentation/GameDirection.cpp|figure/PlayerAnimation.h"
    "presentation/GameDirection.cpp|figure/PlayerManager.h"
    "presentation/GameDirection.cpp|figure/PlayerObject.h"
    "presentation/GameDirection.cpp|figure/PlayerParts.h"
    "presentation/GameDirection.cpp|figure/ResourceCacheManager.h"
    # the stadium's dugouts take the clubs' textures from the figures' cache
    "presentation/StadiumManager.cpp|figure/ResourceBuilder.h"
    "presentation/StadiumManager.cpp|figure/ResourceCacheManager.h"
    # the stadium's scoreboard is a world-space panel with the batter's photo and record
    "presentation/StadiumDisplay.h|ui/UIBase.h"
    "presentation/StadiumDisplay.cpp|ui/unit/UnitRecordUI.h"
    "presentation/StadiumDisplay.cpp|scenes/card/CardUtility.h"
    "presentation/StadiumDisplayTemplate.cpp|ui/UITemplate.h"
    "presentation/StadiumDisplayTemplate.cpp|ui/templates/TemplateParts.h"
    "presentation/StadiumDisplayTemplate.cpp|ui/unit/UnitRecordUI.h"
    # the match drives its cameras, directions, sounds, umpires, stadium and lighting
    "match/acts/ActState.cpp|presentation/GameCamera.h"
    "match/modules/BasePlayModule.cpp|presentation/GameCamera.h"
    "match/game/GameInterface.cpp|presentation/GameCamera.h"
    "match/game/GameManager.cpp|presentation/GameCamera.h"
    "match/game/GameUtil.cpp|presentation/GameCamera.h"
    "match/game/Instance.cpp|presentation/GameCamera.h"
    "match/modules/NetPlayModule.cpp|presentation/GameCamera.h"
    "match/modules/SinglePlayModule.cpp|presentation/GameCamera.h"
    "match/modules/SingleViewModule.cpp|presentation/GameCamera.h"
    "match/acts/ActState.cpp|presentation/GameDirection.h"
    "match/game/GameJumper.cpp|presentation/GameDirection.h"
    "match/modules/BasePlayModule.cpp|presentation/GameDirection.h"
    "match/game/GameManager.cpp|presentation/GameDirection.h"
    "match/acts/ActState.cpp|presentation/GameSound.h"
    "match/modules/BasePlayModule.cpp|presentation/GameSound.h"
    "match/acts/GameActChange.cpp|presentation/GameSound.h"
    "match/game/GameInterface.cpp|presentation/GameSound.h"
    "match/game/GameManager.cpp|presentation/GameSound.h"
    "match/game/Instance.cpp|presentation/GameSound.h"
    "match/modules/BasePlayModule.h|presentation/EffectSoundType.h"
    "match/game/Instance.h|presentation/EffectSoundType.h"
    "match/game/GameManager.cpp|presentation/GameAction.h"
    "match/game/GameManagerMechanism.cpp|presentation/GameAction.h"
    "match/acts/ActState.cpp|presentation/Judge.h"
    "match/acts/ActState.cpp|presentation/JudgeManager.h"
    "match/game/GameInterface.cpp|presentation/JudgeManager.h"
    "match/game/GameManager.cpp|presentation/JudgeManager.h"
    "match/game/GameManager.cpp|presentation/StadiumManager.h"
    "match/game/Instance.cpp|presentation/StadiumManager.h"
    "match/game/GameManager.cpp|presentation/Graphics.h"
    # the match sends its play, changes and status through the match protocol
    "match/acts/ActState.cpp|net/MatchProtocol.h"
    "match/acts/GameActChange.cpp|net/MatchProtocol.h"
    "match/game/GameInterface.cpp|net/MatchProtocol.h"
    "match/game/GameManager.cpp|net/MatchProtocol.h"
    "match/game/GameManagerMechanism.cpp|net/MatchProtocol.h"
    "match/game/GameJumper.cpp|net/MatchProtocol.h"
    "match/game/Instance.cpp|net/MatchProtocol.h"
    "match/game/Instance.h|net/MatchProtocol.h"
    "match/modules/NetPlayModule.cpp|net/MatchProtocol.h"
    "match/modules/NetViewModule.cpp|net/MatchProtocol.h"
    # plate appearances, inning changes and substitutions are reported to the match keeper
    "match/modules/BasePlayModule.cpp|net/GameKeeper.h"
    "match/acts/GameActChange.cpp|net/GameKeeper.h"
    "match/game/GameInterface.cpp|net/GameKeeper.h"
    "match/loading/GameLoader.cpp|net/GameKeeper.h"
    "match/game/GameManager.h|net/GameKeeper.h"
    "match/records/GameRecorder.cpp|net/GameKeeper.h"
    "match/game/Instance.cpp|net/GameKeeper.h"
    "match/records/PlayerRecorder.cpp|net/GameKeeper.h"
    "match/simulator/Simulator.cpp|net/GameKeeper.h"
    "match/modules/SinglePlayModule.cpp|net/GameKeeper.h"
    "match/modules/SingleViewModule.cpp|net/GameKeeper.h"
    "match/records/PlayerRecorder.h|net/GameKeeperPlace.h"
    # the match's UI camera is the main UI root's
    "match/game/GameUtil.cpp|ui/UIManager.h"
    # the umpires are made from the figures' model cache
    "presentation/JudgeManager.cpp|figure/ResourceCacheManager.h"
    # the module factory makes the basic-mode play module
    "match/modules/GameModule.cpp|gameplay/BasicMode/BasicPlayModule.h"
    # the match scene hides the menu scenes' top bar
    "gameplay/scene/GamePlayScene.cpp|scenes/MainTopUI.h"
    "gameplay/scene/GamePlaySceneUI.cpp|scenes/MainTopUI.h"
    # the record page takes the top bar and goes back to the mode scene's result page
    "gameplay/pages/GameRecordUI.cpp|scenes/MainTopUI.h"
    "gameplay/pages/GameRecordUI.cpp|scenes/ModeSceneResult.h"
    # the match-ready page hides the top bar
    "gameplay/pages/MatchReadyUI.cpp|scenes/MainTopUI.h"
    # the main UI root makes the top bar and the notification icons among its global panels
    "ui/MainUI.cpp|scenes/MainTopUI.h"
    "ui/MainUI.cpp|scenes/GameNotiIconUIManager.h"
    # the card widget places the player cards, and the player block shows the card's photo
    "ui/unit/UnitCardUI.cpp|scenes/card/CardUtility.h"
    "ui/unit/UnitCardUI.cpp|scenes/card/PlayerCard_Big.h"
    "ui/unit/UnitCardUI.cpp|scenes/card/PlayerCard_Small.h"
    "ui/unit/UnitPlayerUI.cpp|scenes/card/CardUtility.h"
    # the shop price widget shows a buy option
    "ui/unit/UnitShopCostInfoUI.h|scenes/shop/BuyOption.h")

# The layer of a path ("" when it is in no game folder).
function(layer_of path out)
  string(REGEX MATCH "^[^/]+" top "${path}")
  set(found "")
  if(top STREQUAL "mechanism" AND path MATCHES "^mechanism/(running|fielding)/")
    set(found "mechanism/${CMAKE_MATCH_1}")
  elseif(top IN_LIST layers)
    set(found "${top}")
  endif()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(found 0)
set(used)
foreach(folder ${layers})
  if(folder MATCHES "/" OR NOT IS_DIRECTORY "${ROOT}/${folder}")
    continue()
  endif()
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/${folder}/*")
  foreach(file ${files})
    if(NOT file MATCHES "\\.(h|hpp|cpp|cc|inl)$" OR file MATCHES "/tests/")
      continue()
    endif()
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    layer_of("${shown}" from)
    list(FIND layers "${from}" from_rank)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(NOT line MATCHES "#[ \t]*include[ \t]*\"([^/\"]+/[^\"]*)\"")
        continue()
      endif()
      set(path "${CMAKE_MATCH_1}")
      layer_of("${path}" to)
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      list(FIND layers "${to}" to_rank)
      # a folder may include its own sub-folders
      if(to_rank LESS from_rank OR to MATCHES "^${from}/")
        continue()
      endif()
      if(from STREQUAL "server" AND to STREQUAL "presentation")
        message(SEND_ERROR "${shown} (server) includes presentation: ${line}")
        math(EXPR found "${found} + 1")
        continue()
      endif()
      if("${shown}|${path}" IN_LIST allowed)
        list(APPEND used "${shown}|${path}")
      else()
        message(SEND_ERROR "${shown} (${from}) includes ${to}: ${line}")
        math(EXPR found "${found} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

# A pair no longer included is dropped from the list, so the file cannot take the include back unseen.
foreach(pair ${allowed})
  if(NOT pair IN_LIST used)
    message(SEND_ERROR "allowed but not included any more: ${pair}")
    math(EXPR found "${found} + 1")
  endif()
endforeach()

if(found GREATER 0)
  message(FATAL_ERROR "game folders include folders above them (${found} lines)")
endif()
message(STATUS "every game folder keeps its layering")
