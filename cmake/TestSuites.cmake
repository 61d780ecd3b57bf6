# Run by ctest before the tests of one test program (see morvant_test): asks the program for its tests and adds
# one ctest test per GoogleTest suite, which runs the suite in one process. Each process of a sanitizer build
# costs about 0.2 s to start and to check for leaks at its end; one process per test spent a fifth of the
# suite's time on a two-core machine on that alone.
#
# Set by the caller: MORVANT_TEST_PROGRAM, MORVANT_TEST_DIR (the working folder).
execute_process(COMMAND "${MORVANT_TEST_PROGRAM}" --gtest_list_tests
                WORKING_DIRECTORY "${MORVANT_TEST_DIR}"
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${MORVANT_TEST_PROGRAM} could not list its tests (${result}): ${errors}")
endif()

# Other lines (GoogleTest's main greets first) name no test. The comments after a name ("  # GetParam() = ...") may hold any character, list separators included.
string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([A-Za-z0-9_/]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
    set(count_${suite} 0)
  elseif(line MATCHES "^  [A-Za-z0-9_/]+$" AND suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${MORVANT_TEST_PROGRAM} lists no test")
endif()

foreach(suite IN LISTS suites)
  set(count ${count_${suite}})
  add_test("${suite}" "${MORVANT_TEST_PROGRAM}" "--gtest_filter=${suite}.*")
  # The larger suites start first on a machine that has no timings of an earlier run yet (ctest keeps them
  # in Testing/Temporary afterwards). A test that hangs is ended after five minutes plus a minute for each
  # other test of its suite.
  math(EXPR timeout "300 + 60 * (${count} - 1)")
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${MORVANT_TEST_DIR}" TIMEOUT ${timeout}
                                             COST ${count})
endforeach()
