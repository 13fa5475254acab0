# The stars table of the campaign: one row per level text, as its IsWonByTheScriptedPlayer case
# left it. Run by CTest after those cases, with REPORT (the folder of the rows) and LEVELS (the
# level texts). A level without its row did not finish its case, and fails the table.

file(GLOB_RECURSE texts RELATIVE "${LEVELS}" "${LEVELS}/*.txt")
list(SORT texts)
set(table "The scripted player's results, level by level (bed points lost of 6):\n")
string(APPEND table "  level         end    game time  points on offer  beds  stars\n")
set(missing "")
foreach(text IN LISTS texts)
  string(REGEX REPLACE "\\.txt$" "" name "${text}")
  string(REPLACE "/" "_" name "${name}")
  if(EXISTS "${REPORT}/${name}.txt")
    file(READ "${REPORT}/${name}.txt" row)
    string(APPEND table "  ${row}")
  else()
    string(APPEND table "  ${name}  (no result)\n")
    list(APPEND missing "${name}")
  endif()
endforeach()
message("${table}")
if(missing)
  message(FATAL_ERROR "no result for: ${missing}")
endif()
