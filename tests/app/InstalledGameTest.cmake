# The installed game: cmake --install puts the program in bin/ and its resources in share/rootmire,
# and the program run from there reads that copy, not the source tree it was built from.
# Run by CTest with BUILD_DIR (the build to install) and PREFIX (a scratch install folder).

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
set(program "${PREFIX}/bin/rootmire")
set(resources "${PREFIX}/share/rootmire")
foreach(installed "${program}" "${resources}/edition.json" "${resources}/levels/loc1/level01.txt")
  if(NOT EXISTS "${installed}")
    message(FATAL_ERROR "not installed: ${installed}")
  endif()
endforeach()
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

set(missing "Level text missing: resources/levels/loc1/level01.txt")
run_first_level(0 log)
string(FIND "${log}" "${missing}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the installed level was not read:\n${log}")
endif()

# Without the installed copy of the level, the level is missing and the run fails: the program
# reads that copy.
file(REMOVE "${resources}/levels/loc1/level01.txt")
run_first_level(1 log)
string(FIND "${log}" "${missing}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the installed program read levels from elsewhere:\n${log}")
endif()

# Without the installed edition settings the start stops.
file(REMOVE "${resources}/edition.json")
run_first_level(1 log)
string(FIND "${log}" "Not starting without the edition settings resources/edition.json" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no message for the missing edition settings:\n${log}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
