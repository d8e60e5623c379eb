# Fails when a game folder includes a folder above it: cmake -DROOT=<repository> -P <this file>
#   common/  includes only engine/ and common/;
#   tables/  includes no scenes/, ui/, gameplay/, presentation/, match/ or app/ header, but the
#            asset manager its reader loads files with;
#   model/   includes no scenes/ or ui/ header.
# Tests are left out: they put the folders together. The pairs in `allowed` are the places that
# use a folder above for more than a type: the call, or the type of a signature, is the feature;
# each must still be included.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT)
  message(FATAL_ERROR "ROOT (the repository folder) is not set")
endif()

# folder, then the included folders it may not name ("*" is every folder but engine/ and itself)
set(rules
    "common|*"
    "tables|scenes,ui,gameplay,presentation,match,app"
    "model|scenes,ui")

set(allowed
    # the table reader and the ball data tables load their files through the asset manager
    "tables/TableReader.cpp|app/AssetManager.h"
    "tables/BallDataTBL.cpp|app/AssetManager.h"
    # the default stadium of an edition is looked up by the application's project type
    "tables/StadiumConfigTBL.h|app/Config.h"
    # the pitcher change prompts read the pitcher's record
    "tables/AIPlayerChangeInduceTBL.cpp|match/Player.h"
    # material slots are mapped through the shader layout of their version
    "tables/ShaderPropertyTBL.h|presentation/ShaderProperty.h"
    "tables/ShaderPropertyTBL.cpp|presentation/ShaderConvert.h"
    "tables/PartsMaterialTBL.cpp|presentation/ShaderConvert.h"
    # the utility helpers that fill widgets
    "model/Utility.cpp|ui/UIUtil.h"
    "model/ItemsUtility.cpp|ui/UnitIconUI.h"
    "model/UtilityTeam.cpp|ui/ColorRegister.h")

set(found 0)
set(used)
foreach(rule ${rules})
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 forbidden)
  file(GLOB_RECURSE files LIST_DIRECTORIES false "${ROOT}/${folder}/*")
  foreach(file ${files})
    if(NOT file MATCHES "\\.(h|hpp|cpp|cc|inl)$" OR file MATCHES "/tests/")
      continue()
    endif()
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      if(NOT line MATCHES "#[ \t]*include[ \t]*\"(([^/\"]+)/[^\"]*)\"")
        continue()
      endif()
      set(path "${CMAKE_MATCH_1}")
      set(target "${CMAKE_MATCH_2}")
      if(forbidden STREQUAL "*")
        set(bad FALSE)
        if(NOT target STREQUAL "engine" AND NOT target STREQUAL folder)
          set(bad TRUE)
        endif()
      else()
        string(REPLACE "," ";" names "${forbidden}")
        list(FIND names "${target}" index)
        set(bad FALSE)
        if(index GREATER -1)
          set(bad TRUE)
        endif()
      endif()
      if(NOT bad)
        continue()
      endif()
      if("${shown}|${path}" IN_LIST allowed)
        list(APPEND used "${shown}|${path}")
      else()
        message(SEND_ERROR "${shown}: ${line}")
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
message(STATUS "common/, tables/ and model/ keep their layering")
