# Runs PROGRAM with the arguments in ARGUMENTS and the environment changes in
# ENV (a list of cmake -E env arguments) and checks its exit code against
# EXIT and its output against OUTPUT, which sees "stdout: OUT\nstderr: ERR".
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ${ENV} ${PROGRAM} ${ARGUMENTS}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
if(NOT result EQUAL EXIT)
  message(FATAL_ERROR "exit code ${result}, expected ${EXIT}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT "stdout: ${out}\nstderr: ${err}" MATCHES "${OUTPUT}")
  message(FATAL_ERROR "output does not match \"${OUTPUT}\"\nstdout: ${out}\nstderr: ${err}")
endif()
