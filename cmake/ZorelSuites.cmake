# Run after a test executable is built: lists its cases and writes one CTest test per test
# suite, all of the suite's cases in one process (a case's fixture still gives it a database of
# its own). COST is the number of cases, so the longest suites start first.
# -DEXE=<executable> -DOUT=<file written> -DTIMEOUT=<seconds per case>
execute_process(COMMAND "${EXE}" --gtest_list_tests
                OUTPUT_VARIABLE lista ERROR_VARIABLE greske RESULT_VARIABLE rc TIMEOUT 60)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests: ${rc}\n${greske}")
endif()
string(REPLACE ";" "\\;" lista "${lista}")
string(REPLACE "\n" ";" redovi "${lista}")
set(suite "")
set(suite_list)
foreach(red IN LISTS redovi)
  if(red MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suite_list "${suite}")
    set(broj_${suite} 0)
  elseif(suite AND red MATCHES "^  [^ ]")
    math(EXPR broj_${suite} "${broj_${suite}} + 1")
  endif()
endforeach()
set(tekst "")
foreach(s IN LISTS suite_list)
  math(EXPR rok "${TIMEOUT} * ${broj_${s}}")
  if(rok LESS 300)
    set(rok 300)
  endif()
  string(APPEND tekst
    "add_test([==[${s}.*]==] [==[${EXE}]==] [==[--gtest_filter=${s}.*]==])\n"
    "set_tests_properties([==[${s}.*]==] PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen"
    " TIMEOUT ${rok} COST ${broj_${s}} FIXTURES_REQUIRED SablonBaze)\n")
endforeach()
file(WRITE "${OUT}" "${tekst}")
