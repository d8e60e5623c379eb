# Feeds scripts/check_layering.cmake a copy of the game folders with probe files added:
#   cmake -DROOT=<repository> -DWORK=<scratch folder> -P <this file>
# The copy as it is passes; one upward include in any folder fails, each naming its line; includes
# down the layers pass; an allowed pair whose include is gone fails.
cmake_minimum_required(VERSION 3.20)
if(NOT ROOT OR NOT WORK)
  message(FATAL_ERROR "ROOT (the repository folder) and WORK (a scratch folder) must be set")
endif()
set(check "${ROOT}/scripts/check_layering.cmake")
set(folders common tables app model ball mechanism match presentation net figure ui gameplay scenes program testing)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
foreach(folder ${folders})
  if(IS_DIRECTORY "${ROOT}/${folder}")
    file(COPY "${ROOT}/${folder}" DESTINATION "${WORK}" FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp" PATTERN "*.inl")
  endif()
endforeach()

set(failures 0)
function(fail text)
  message(SEND_ERROR "${text}")
  math(EXPR n "${failures} + 1")
  set(failures ${n} PARENT_SCOPE)
endfunction()

# Runs the check on the copy; sets rc and out (its messages, line breaks folded).
macro(run_check)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${WORK} -P "${check}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  string(REGEX REPLACE "[ \t\r\n]+" " " out "${out}")
endmacro()

run_check()
if(NOT rc EQUAL 0)
  fail("the copy of the tree fails the check: ${out}")
endif()

# probe file | the include it adds: one upward include in each folder, the sub-folders among them
set(upward
    "common/LayeringProbe.h|tables/ItemTBL.h"
    "tables/LayeringProbe.cpp|app/AssetManager.h"
    "app/LayeringProbe.cpp|model/Utility.h"
    "model/LayeringProbe.h|ball/BallManager.h"
    "ball/BallLayeringProbe.cpp|figure/PlayerObject.h"
    "ball/SplineLayeringProbe.h|figure/PlayerObject.h"
    "ball/BallLayeringProbe.h|mechanism/hub/Instance.h"
    "mechanism/LayeringProbe.cpp|match/game/GameManager.h"
    "mechanism/running/LayeringProbe.cpp|mechanism/fielding/DefenseManager.h"
    "mechanism/fielding/LayeringProbe.cpp|match/game/Instance.h"
    "match/LayeringProbe.cpp|presentation/GameCamera.h"
    "presentation/LayeringProbe.cpp|net/MatchProtocol.h"
    "net/LayeringProbe.cpp|figure/PlayerManager.h"
    "net/LayeringProbe.h|figure/PlayerManager.h"
    "figure/LayeringProbe.cpp|ui/UIUtil.h"
    "ui/LayeringProbe.cpp|gameplay/GamePlaySceneUI.h"
    "gameplay/LayeringProbe.cpp|scenes/MainTopUI.h"
    "scenes/LayeringProbe.cpp|program/Main.h"
    "program/LayeringProbe.cpp|testing/EngineFixture.h")
# includes down the layers, and of a folder's own sub-folders
set(downward
    "common/LayeringProbe.h|engine/core/Object.h"
    "app/LayeringProbe.cpp|tables/ItemTBL.h"
    "ball/BallLayeringProbe.cpp|model/Utility.h"
    "mechanism/LayeringProbe.cpp|mechanism/fielding/DefenseManager.h"
    "mechanism/fielding/LayeringProbe.cpp|mechanism/running/OffenseManager.h"
    "figure/LayeringProbe.cpp|match/game/GameManager.h"
    "testing/LayeringProbe.cpp|scenes/MainTopUI.h")

function(write_probes cases)
  foreach(case ${cases})
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 file)
    list(GET parts 1 include)
    get_filename_component(dir "${WORK}/${file}" DIRECTORY)
    file(MAKE_DIRECTORY "${dir}")
    file(APPEND "${WORK}/${file}" "#include \"${include}\"\n")
  endforeach()
endfunction()
function(remove_probes cases)
  foreach(case ${cases})
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 file)
    file(REMOVE "${WORK}/${file}")
  endforeach()
endfunction()

write_probes("${upward}")
run_check()
if(rc EQUAL 0)
  fail("the check passes with an upward include in every folder")
endif()
list(LENGTH upward count)
if(NOT out MATCHES "above them \\(${count} lines\\)")
  fail("the check does not count one line for each of the ${count} upward includes: ${out}")
endif()
foreach(case ${upward})
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 include)
  string(FIND "${out}" "${file} (" at)
  string(FIND "${out}" "\"${include}\"" named)
  if(at EQUAL -1 OR named EQUAL -1)
    fail("the check does not name ${file} including ${include}: ${out}")
  endif()
endforeach()
remove_probes("${upward}")

write_probes("${downward}")
run_check()
if(NOT rc EQUAL 0)
  fail("the check refuses includes down the layers: ${out}")
endif()
remove_probes("${downward}")

# An allowed include taken out must also leave the list.
set(reader "${WORK}/tables/TableReader.cpp")
file(READ "${reader}" text)
string(REPLACE "#include \"app/AssetManager.h\"" "" cut "${text}")
if(cut STREQUAL text)
  fail("tables/TableReader.cpp no longer includes app/AssetManager.h; pick another allowed pair")
endif()
file(WRITE "${reader}" "${cut}")
run_check()
if(rc EQUAL 0 OR NOT out MATCHES "allowed but not included any more: tables/TableReader.cpp\\|app/AssetManager.h")
  fail("the check keeps an allowed pair whose include is gone: ${out}")
endif()

file(REMOVE_RECURSE "${WORK}")
if(failures GREATER 0)
  message(FATAL_ERROR "the layering check missed ${failures} case(s)")
endif()
message(STATUS "the layering check catches every upward include it was fed")
