# One helper per kind of target, so every library, program and test gets the same settings.

option(NORVANE_WARNINGS_AS_ERRORS "Fail the build on any compiler warning (the CI preset sets it)" OFF)

function(norvane_common_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
  if(NORVANE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  target_compile_definitions(${target} PRIVATE
    QT_NO_CAST_TO_ASCII
    QT_RESTRICTED_CAST_FROM_ASCII
    QT_NO_KEYWORDS
    QT_USE_QSTRINGBUILDER)
endfunction()

# The shared precompiled headers (cmake/pch/): one of the Qt headers for the window libraries, one of those and
# GoogleTest for the tests. Each is compiled once, in a holder target of its own kind (a static library for the
# libraries, a program for the tests, since gcc refuses a header compiled as position-independent code for a
# program's files), and every library or test reuses it; a precompiled header is only used where the compiler
# options match the holder's, so the holders take the same common settings.
set(NORVANE_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)

add_library(norvane_pch STATIC ${NORVANE_PCH_DIR}/PchLibrary.cpp)
target_link_libraries(norvane_pch PRIVATE Qt6::Widgets)
norvane_common_settings(norvane_pch)
target_precompile_headers(norvane_pch PRIVATE ${NORVANE_PCH_DIR}/NorvaneQt.h)

# Tests are compiled without optimisation in every configuration: they rebuild faster and debug plainly.
function(norvane_test_settings target)
  norvane_common_settings(${target})
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# Gives a target the shared precompiled header of its kind (LIBRARY or TEST).
function(norvane_precompiled_header target kind)
  if(kind STREQUAL "TEST")
    target_precompile_headers(${target} REUSE_FROM norvane_test_pch)
  else()
    target_precompile_headers(${target} REUSE_FROM norvane_pch)
  endif()
endfunction()

# norvane_library(<name> SOURCES ... [DEPENDS ...])
# A src folder's library. <name> is the folder path with "/" turned into "_" (platform_text);
# the target is norvane_<name> and its headers are included as "<folder>/<File>.h" from src/.
# A library of windows (one that depends on Qt6::Widgets) gets the shared precompiled header of the Qt headers.
function(norvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
  add_library(norvane_${name} STATIC ${ARG_SOURCES})
  target_include_directories(norvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(norvane_${name} PUBLIC ${ARG_DEPENDS})
  norvane_common_settings(norvane_${name})
  if(Qt6::Widgets IN_LIST ARG_DEPENDS)
    norvane_precompiled_header(norvane_${name} LIBRARY)
  endif()
endfunction()

# norvane_test(<name> SOURCES ... [DEPENDS ...] [PROPERTIES ...])
# A GoogleTest program sharing tests/common's main (QApplication on the offscreen platform); PROPERTIES are further
# test properties of each of its tests.
function(norvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PROPERTIES" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE norvane_testmain ${ARG_DEPENDS})
  norvane_test_settings(test_${name})
  norvane_precompiled_header(test_${name} TEST)
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES}
    DISCOVERY_TIMEOUT 60)
endfunction()

# The holder of the tests' precompiled header; tests/CMakeLists.txt calls it once norvane_testmain exists.
function(norvane_test_pch)
  add_executable(norvane_test_pch ${NORVANE_PCH_DIR}/PchMain.cpp)
  target_link_libraries(norvane_test_pch PRIVATE GTest::gtest GTest::gmock Qt6::Widgets)
  norvane_test_settings(norvane_test_pch)
  target_precompile_headers(norvane_test_pch PRIVATE ${NORVANE_PCH_DIR}/NorvaneTest.h)
endfunction()

# Adds each listed folder, in the order given. Every listed folder must exist with a CMakeLists.txt: a folder
# joins the build by being added to its parent's list, and a name without a folder is a mistake, not a plan.
function(norvane_subdirectories)
  foreach(dir ${ARGN})
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      message(FATAL_ERROR "norvane_subdirectories: ${CMAKE_CURRENT_SOURCE_DIR}/${dir} has no CMakeLists.txt")
    endif()
    add_subdirectory(${dir})
  endforeach()
endfunction()
