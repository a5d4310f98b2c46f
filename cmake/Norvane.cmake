# One helper per kind of target, so every library, program and test gets the same settings.
#
# How the build keeps its time down (scripts/test on two cores is the measure):
# - a library's or test program's files compile in groups of a few (a unity build), so the Qt, GoogleTest and
#   project headers are read once per group rather than once per file. The files of one target therefore share
#   one translation unit: a file's own helpers in an anonymous namespace need names that no other file of its
#   target uses. NORVANE_UNITY_BUILD=OFF compiles every file alone (to check that a file includes what it uses);
# - no precompiled header: a header of a few hundred megabytes costs every file more to load (and ccache more to
#   hash) than the groups leave it to save;
# - moc runs only for targets whose files declare Q_OBJECT, Q_GADGET or Q_NAMESPACE;
# - the linker is lld (else gold) when the compiler can use it.

option(NORVANE_WARNINGS_AS_ERRORS "Fail the build on any compiler warning (the CI preset sets it)" OFF)
option(NORVANE_UNITY_BUILD "Compile each library's and test program's files in groups of a few" ON)
set(NORVANE_UNITY_GROUP_SIZE 8 CACHE STRING "The most files compiled together in one group of a unity build")

option(NORVANE_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer (the ci preset sets it)" OFF)

# A sanitised build stops at the first report of either sanitizer, so that any report fails the test that caused it.
# The tests run with leak detection off (NORVANE_ASAN_OPTIONS): Qt keeps some memory until the process ends
# by design, and a leak is no fault of a run. Freed memory is held back from reuse for the last 32 MB freed rather
# than 256: a read of freed memory is still caught whenever less than that was freed since (a temporary read after
# its end is caught at once), and a test process no longer touches a quarter of a gigabyte of fresh pages, which
# cost a third of the sanitised suite's time in the kernel. UndefinedBehaviorSanitizer's vptr check (an object's dynamic type at
# every member call) is left out: it doubles the time the build takes, and a call on a freed object is
# AddressSanitizer's to catch.
if(NORVANE_SANITIZE)
  set(NORVANE_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all
                              -fno-omit-frame-pointer)
  add_compile_options(${NORVANE_SANITIZER_FLAGS})
  add_link_options(${NORVANE_SANITIZER_FLAGS})
  set(NORVANE_ASAN_OPTIONS "detect_leaks=0:check_initialization_order=1:quarantine_size_mb=32")
  set(NORVANE_UBSAN_OPTIONS "print_stacktrace=1:halt_on_error=1")
  # The runtime a program that was not built with it (the system's sqlite3 shell) preloads to load our extension.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so OUTPUT_VARIABLE NORVANE_ASAN_RUNTIME
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

include(CheckLinkerFlag)
foreach(linker lld gold)
  check_linker_flag(CXX -fuse-ld=${linker} NORVANE_LINKER_${linker})
  if(NORVANE_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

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
  norvane_moc_when_needed(${target})
endfunction()

# Runs moc for a target only when one of its files declares a meta-object; a target without one would otherwise
# compile an empty moc file and run the moc scan at every build.
function(norvane_moc_when_needed target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(folder ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${folder})
    if(EXISTS ${source})
      file(STRINGS ${source} declarations REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE" LIMIT_COUNT 1)
      if(declarations)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Compiles a target's files in groups of at most NORVANE_UNITY_GROUP_SIZE, the groups as even as they can be (nine
# files make groups of five and four rather than eight and one).
function(norvane_unity_build target)
  if(NOT NORVANE_UNITY_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  list(LENGTH sources count)
  if(count LESS 2)
    return()
  endif()
  math(EXPR groups "(${count} + ${NORVANE_UNITY_GROUP_SIZE} - 1) / ${NORVANE_UNITY_GROUP_SIZE}")
  math(EXPR size "(${count} + ${groups} - 1) / ${groups}")
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${size})
  # gcc reads the grouped files as headers, and warns of what is sound in a .cpp: a class that uses a type of the
  # file's anonymous namespace (a test's fixture, a window's private state).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Tests are compiled without optimisation in every configuration: they rebuild faster and debug plainly. Sanitised,
# the tests' own code leaves out UndefinedBehaviorSanitizer's checks at every pointer use (alignment and null),
# which cost a quarter of a test file's compile time; the program's code, which the tests drive, keeps every check.
function(norvane_test_settings target)
  norvane_common_settings(${target})
  target_compile_options(${target} PRIVATE -O0)
  if(NORVANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fno-sanitize=alignment,null)
  endif()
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
  norvane_unity_build(norvane_${name})
endfunction()

# norvane_test(<name> SOURCES ... [DEPENDS ...] [PROPERTIES ...] [EACH_TEST])
# A GoogleTest program sharing tests/common's main (QApplication on the offscreen platform). CTest runs it once per
# test suite (EACH_TEST: once per test), as the tests "<name>/<Suite>" labelled <name>; PROPERTIES are further
# properties of each of those tests.
function(norvane_test name)
  cmake_parse_arguments(ARG "EACH_TEST" "" "SOURCES;DEPENDS;PROPERTIES" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE norvane_testmain ${ARG_DEPENDS})
  norvane_test_settings(test_${name})
  norvane_unity_build(test_${name})
  set(each "")
  if(ARG_EACH_TEST)
    set(each EACH_TEST)
  endif()
  norvane_add_test_suites(test_${name} ${name} ${each} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
                          ${ARG_PROPERTIES})
endfunction()

# Registers a GoogleTest program with CTest through an include file that CTest reads before it runs the tests:
# when the program is newer than its list, the list is made again from the program's --gtest_list_tests
# (cmake/GTestSuites.cmake).
set(NORVANE_GTEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/GTestSuites.cmake)
function(norvane_add_test_suites target name)
  cmake_parse_arguments(ARG "EACH_TEST" "" "PROPERTIES" ${ARGN})
  set(program "$<TARGET_FILE:${target}>")
  set(base "${CMAKE_CURRENT_BINARY_DIR}/${target}")
  set(list "${base}_tests.cmake")
  set(properties "")
  foreach(property IN LISTS ARG_PROPERTIES)
    string(APPEND properties " [==[${property}]==]")
  endforeach()
  set(each "")
  if(ARG_EACH_TEST)
    set(each EACH_TEST)
  endif()
  # A sanitised program's options, for the tests and for listing them (which runs the program too).
  set(sanitizer "")
  set(listing "")
  if(NORVANE_SANITIZE)
    string(CONCAT sanitizer "    set_tests_properties(\${NORVANE_GTEST_TESTS} PROPERTIES ENVIRONMENT_MODIFICATION\n"
                            "      [==[ASAN_OPTIONS=set:${NORVANE_ASAN_OPTIONS};"
                            "UBSAN_OPTIONS=set:${NORVANE_UBSAN_OPTIONS}]==])\n")
    string(CONCAT listing "set(ENV{ASAN_OPTIONS} [==[${NORVANE_ASAN_OPTIONS}]==])\n"
                          "set(ENV{UBSAN_OPTIONS} [==[${NORVANE_UBSAN_OPTIONS}]==])\n")
  endif()
  string(CONCAT content
    "${listing}"
    "if(EXISTS [==[${program}]==])\n"
    "  if(NOT EXISTS [==[${list}]==] OR NOT [==[${list}]==] IS_NEWER_THAN [==[${program}]==] OR\n"
    "     NOT [==[${list}]==] IS_NEWER_THAN \"\${CMAKE_CURRENT_LIST_FILE}\")\n"
    "    include([==[${NORVANE_GTEST_SUITES_SCRIPT}]==])\n"
    "    norvane_write_gtest_suites(EXECUTABLE [==[${program}]==] OUTPUT [==[${list}]==] NAME ${name}\n"
    "      WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==] TIMEOUT 60 ${each})\n"
    "  endif()\n"
    "  include([==[${list}]==])\n"
    "  if(NORVANE_GTEST_TESTS)\n"
    "    set_tests_properties(\${NORVANE_GTEST_TESTS} PROPERTIES LABELS ${name}${properties})\n"
    "${sanitizer}"
    "  endif()\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  file(GENERATE OUTPUT "${base}_include.cmake" CONTENT "${content}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${base}_include.cmake")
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
