# Fails when a source folder includes a folder that comes after it in the subsystems' order: each folder builds on
# the ones before it, never on a later one. app/ is the program and may include every folder.
# Run as: cmake -DSOURCE_DIR=<src folder> -P IncludeOrder.cmake
set(ORDER
  platform hospital main settings lookups controls printing
  entry/window entry/payor entry/lines entry/totals entry/save entry/payments entry/slips
  entry/linelookups entry/assessments entry/items entry/wiring
  maintenance memos vouchers summaries cards)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "IncludeOrder: SOURCE_DIR (${SOURCE_DIR}) is not a folder")
endif()

# The place of a path (a file under SOURCE_DIR, or an included "<folder>/<File>.h") in ORDER, or -1 when its
# folder is not listed; entry/window/frmDataEntry.h is in entry/window, not in entry.
function(folder_index path result)
  set(index -1)
  set(i 0)
  foreach(folder ${ORDER})
    string(LENGTH "${folder}/" length)
    string(SUBSTRING "${path}" 0 ${length} head)
    if(head STREQUAL "${folder}/")
      set(index ${i})
    endif()
    math(EXPR i "${i} + 1")
  endforeach()
  set(${result} ${index} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
set(violations "")
set(unlisted "")
foreach(file ${files})
  if(file MATCHES "^app/")
    continue()
  endif()
  folder_index("${file}" own)
  if(own EQUAL -1)
    list(APPEND unlisted "${file}")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
    folder_index("${included}" other)
    if(other GREATER own)
      list(GET ORDER ${own} ownName)
      list(GET ORDER ${other} otherName)
      list(APPEND violations "${file} (${ownName}) includes \"${included}\" (${otherName}, which comes after it)")
    endif()
  endforeach()
endforeach()

if(unlisted)
  string(REPLACE ";" "\n  " unlisted "${unlisted}")
  message(SEND_ERROR "Files in a folder that is not in the subsystems' order (add the folder to ORDER in "
                     "${CMAKE_CURRENT_LIST_FILE}):\n  ${unlisted}")
endif()
if(violations)
  string(REPLACE ";" "\n  " violations "${violations}")
  message(SEND_ERROR "A folder includes a folder that comes after it in the subsystems' order:\n  ${violations}")
endif()
list(LENGTH files count)
message(STATUS "IncludeOrder: ${count} files under ${SOURCE_DIR} checked")
