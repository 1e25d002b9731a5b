# Runs Corvane_cli with arguments and standard input from /dev/null and checks
# that it prints exactly the expected lines, nothing on standard error, and
# exits with status 0.
#   cmake -DCLI=<program> -DEXPECTED=<file> -DACTUAL=<file> -P CheckOutput.cmake

execute_process(
  COMMAND ${CLI} --help -x "two words" extra
  INPUT_FILE /dev/null
  OUTPUT_FILE ${ACTUAL}
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "standard error is not empty:\n${errors}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${ACTUAL} ${EXPECTED}
  RESULT_VARIABLE differs)
if(differs)
  file(READ ${ACTUAL} actualText)
  message(FATAL_ERROR "standard output differs from ${EXPECTED}:\n${actualText}")
endif()
