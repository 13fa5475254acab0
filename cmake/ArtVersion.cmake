# Writes OUTPUT, a source that defines ART_SOURCE_VERSION: one hash of the files in SOURCES
# (separated by |), the code that makes the placeholder art and sounds. The art cache repaints
# what it kept whenever the hash changes.
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(hashes "")
foreach(source ${SOURCES})
  file(SHA256 "${source}" hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 version "${hashes}")
set(content "// Made by cmake/ArtVersion.cmake from the sources of the art.\n#include \"assets/ArtCache.h\"\n\nnamespace rootmire {\nconst char* const ART_SOURCE_VERSION = \"${version}\";\n}  // namespace rootmire\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL content)
  file(WRITE "${OUTPUT}" "${content}")
endif()
