# Run by ctest before the tests of one test program (see morvant_test): asks the program for its tests and adds
# one ctest test per GoogleTest suite, which runs the suite in one process. Each process of a sanitizer build
# costs about 0.2 s to start and to check for leaks at its end; one process per test spent a fifth of the
# suite's time on a two-core machine on that alone.
#
# The suite runner (tests/support/suite-runner) passes a suite only when every case listed here ran and passed,
# whatever the process's exit status, and ends a case that hangs.
#
# Set by the caller: MORVANT_TEST_PROGRAM, MORVANT_TEST_DIR (the working folder), MORVANT_SUITE_RUNNER.
# A program that does not list its cases within two minutes is taken as hung (listing takes well under a second).
execute_process(COMMAND "${MORVANT_TEST_PROGRAM}" --gtest_list_tests
                WORKING_DIRECTORY "${MORVANT_TEST_DIR}"
                OUTPUT_VARIABLE listing
                ERROR_VARIABLE errors
                RESULT_VARIABLE result
                TIMEOUT 120)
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
    set(cases_${suite} "")
  elseif(line MATCHES "^  ([A-Za-z0-9_/]+)$" AND suite)
    list(APPEND cases_${suite} "${CMAKE_MATCH_1}")
  endif()
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${MORVANT_TEST_PROGRAM} lists no test")
endif()

foreach(suite IN LISTS suites)
  set(enabled "")
  foreach(case IN LISTS cases_${suite})
    if(NOT case MATCHES "^DISABLED_" AND NOT suite MATCHES "^DISABLED_")
      list(APPEND enabled "${case}")
    endif()
  endforeach()
  list(LENGTH enabled count)
  add_test("${suite}" "${MORVANT_SUITE_RUNNER}" "${MORVANT_TEST_PROGRAM}" "${suite}" ${cases_${suite}})
  # The runner ends a case that runs for more than four minutes; ctest's own limit only backs it up. A suite of
  # disabled cases only is reported as not run (disabled), never as passed; one whose cases all skipped, as
  # skipped. The larger suites start first on a machine that has no timings of an earlier run yet (ctest keeps
  # them in Testing/Temporary afterwards).
  math(EXPR timeout "240 * (${count} + 1) + 60")
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${MORVANT_TEST_DIR}" TIMEOUT ${timeout}
                                             COST ${count} SKIP_RETURN_CODE 77)
  if(count EQUAL 0)
    set_tests_properties("${suite}" PROPERTIES DISABLED TRUE)
  endif()
endforeach()
