# Run by CTest (through each test program's include file) when the program is newer than its list: writes one
# test per GoogleTest suite of the program, or one per test with EACH_TEST, so that a program starts once per
# suite rather than once per test. A suite's test is named "<name>/<Suite>" ("entry_window/ReceiptEntry"), a single
# test's "<name>/<Suite>.<Test>", and it runs the program with --gtest_filter=<Suite>.* (or the test's full name).
#
#   norvane_write_gtest_suites(EXECUTABLE <program> OUTPUT <file> NAME <name> WORKING_DIRECTORY <dir>
#                              TIMEOUT <seconds> [EACH_TEST])
# The file sets NORVANE_GTEST_TESTS to the names of the tests it adds.

function(norvane_write_gtest_suites)
  cmake_parse_arguments(ARG "EACH_TEST" "EXECUTABLE;OUTPUT;NAME;WORKING_DIRECTORY;TIMEOUT" "" ${ARGN})
  execute_process(
    COMMAND "${ARG_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${ARG_WORKING_DIRECTORY}"
    TIMEOUT ${ARG_TIMEOUT}
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${ARG_EXECUTABLE} failed (${result}):\n${listing}\n${errors}")
  endif()

  # Suites start a line and end with "." (a typed or parameterised one may add "  # TypeParam = ..."); their
  # tests follow, indented by two blanks (with "  # GetParam() = ..." after a parameterised one).
  set(script "")
  set(names "")
  set(suite "")
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "  #.*" "" line "${line}")
    if(line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^  ([^ ]+)$")
      if(ARG_EACH_TEST AND NOT suite STREQUAL "")
        set(test "${suite}.${CMAKE_MATCH_1}")
        set(name "${ARG_NAME}/${test}")
        string(APPEND script "add_test([==[${name}]==] [==[${ARG_EXECUTABLE}]==] [==[--gtest_filter=${test}]==])\n")
        list(APPEND names "${name}")
      endif()
    elseif(line MATCHES "^([^ ]+)\\.$")
      set(suite "${CMAKE_MATCH_1}")
      if(NOT ARG_EACH_TEST)
        set(name "${ARG_NAME}/${suite}")
        string(APPEND script "add_test([==[${name}]==] [==[${ARG_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n")
        list(APPEND names "${name}")
      endif()
    endif()
  endforeach()
  foreach(name IN LISTS names)
    string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${ARG_WORKING_DIRECTORY}]==])\n")
  endforeach()
  string(APPEND script "set(NORVANE_GTEST_TESTS [==[${names}]==])\n")
  file(WRITE "${ARG_OUTPUT}" "${script}")
endfunction()
