# One helper per kind of target, so every library, program and test gets the same settings.

function(norvane_common_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_TO_ASCII
    QT_RESTRICTED_CAST_FROM_ASCII
    QT_NO_KEYWORDS
    QT_USE_QSTRINGBUILDER)
endfunction()

# norvane_library(<name> SOURCES ... [DEPENDS ...])
# A src folder's library. <name> is the folder path with "/" turned into "_" (platform_text);
# the target is norvane_<name> and its headers are included as "<folder>/<File>.h" from src/.
function(norvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(norvane_${name} STATIC ${ARG_SOURCES})
  target_include_directories(norvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(norvane_${name} PUBLIC ${ARG_DEPENDS})
  norvane_common_settings(norvane_${name})
endfunction()

# norvane_test(<name> SOURCES ... [DEPENDS ...])
# A GoogleTest program sharing tests/common's main (QApplication on the offscreen platform).
function(norvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE norvane_testmain ${ARG_DEPENDS})
  norvane_common_settings(test_${name})
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;NORVANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# Adds each listed folder that has a CMakeLists.txt, so a folder joins the build as soon as it has one.
function(norvane_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
