# The installed game: cmake --install puts the program in bin/, its resources in share/rootmire,
# and its desktop entry, icons and AppStream metadata in share/applications, share/icons/hicolor
# and share/metainfo. Run by CTest with BUILD_DIR (the build to install), PREFIX (a scratch install
# folder), APP_ID and ICON_SIZES, and CHECK: "resources" runs the program from the install, which
# must read that copy of its resources, not the source tree it was built from, and name its files
# by their installed paths; "desktop" validates the desktop's files with DESKTOP_FILE_VALIDATE and
# APPSTREAMCLI.

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(program "${PREFIX}/bin/rootmire")
set(resources "${PREFIX}/share/rootmire")
set(desktop_entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(metadata "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")

function(expect_installed)
  foreach(installed ${ARGN})
    if(NOT EXISTS "${installed}")
      message(FATAL_ERROR "not installed: ${installed}")
    endif()
  endforeach()
endfunction()

function(expect_in text expected what)
  string(FIND "${text}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}; it says:\n${text}")
  endif()
endfunction()

if(CHECK STREQUAL "desktop")
  expect_installed("${program}" "${desktop_entry}" "${metadata}")
  # Each icon is a PNG of its folder's size: its header's first chunk holds the width and height.
  foreach(size ${ICON_SIZES})
    set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png")
    expect_installed("${icon}")
    file(READ "${icon}" signature LIMIT 8 HEX)
    file(READ "${icon}" width OFFSET 16 LIMIT 4 HEX)
    file(READ "${icon}" height OFFSET 20 LIMIT 4 HEX)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
      message(FATAL_ERROR "${icon} is not a ${size} x ${size} PNG (${width} x ${height})")
    endif()
  endforeach()
  foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
    if(NOT ${tool})
      message(FATAL_ERROR "${tool} was not found: scripts/deps installs desktop-file-utils and appstream")
    endif()
  endforeach()
  # The entry's icon and program are the installed ones.
  file(READ "${desktop_entry}" entry)
  expect_in("${entry}" "\nIcon=${APP_ID}\n" "the desktop entry does not show the game's icon")
  expect_in("${entry}" "\nExec=rootmire\n" "the desktop entry does not start the installed program")
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${desktop_entry}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT code EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate ${desktop_entry}: ${code}\n${said}")
  endif()
  # No network: the validator must not look up the metadata's addresses.
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net --explain "${metadata}"
                  RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate ${metadata}: ${code}\n${said}")
  endif()
  file(REMOVE_RECURSE "${PREFIX}")
  return()
endif()

expect_installed("${program}" "${resources}/edition.json" "${resources}/levels/loc1/level01.txt")
if(EXISTS "${resources}/edition.secrets.json")
  message(FATAL_ERROR "local secrets were installed")
endif()

# Runs the first level's battle for a few frames from the install folder.
function(run_first_level expected_result out_log)
  execute_process(COMMAND "${program}" --headless --level 0 --frames 3 --seed 7 --data-dir "${PREFIX}/data"
                  WORKING_DIRECTORY "${PREFIX}" RESULT_VARIABLE code ERROR_VARIABLE log OUTPUT_QUIET)
  if(NOT code EQUAL expected_result)
    message(FATAL_ERROR "exit code ${code}, expected ${expected_result}:\n${log}")
  endif()
  set(${out_log} "${log}" PARENT_SCOPE)
endfunction()

set(missing "Level text missing: ")
run_first_level(0 log)
string(FIND "${log}" "${missing}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the installed level was not read:\n${log}")
endif()

# Without the installed copy of the level, the level is missing and the run fails: the program
# reads that copy, and names it where it is.
file(REMOVE "${resources}/levels/loc1/level01.txt")
run_first_level(1 log)
expect_in("${log}" "${missing}${resources}/levels/loc1/level01.txt"
          "the installed program read levels from elsewhere, or named the missing one wrongly")

# Without the installed edition settings the start stops, naming the file that is missing.
file(REMOVE "${resources}/edition.json")
run_first_level(1 log)
expect_in("${log}" "Not starting without the edition settings ${resources}/edition.json"
          "no message naming the missing edition settings")
file(REMOVE_RECURSE "${PREFIX}")
