# Runs the corvane program once and checks its exit status and output.
# -DCORVANE=program -DARGS=a|b|c [-DINPUT=file] [-DOUTPUT_FILE=file]
# [-DERROR_FILE=file] -DSTATUS=n [-DOUT=exact standard output]
# [-DERR=regular expression]
# The arguments are split at | because a ; would split them in add_test already.
string(REPLACE "|" ";" args "${ARGS}")
if(DEFINED INPUT)
  set(input INPUT_FILE ${INPUT})
endif()
if(DEFINED OUTPUT_FILE)
  set(output OUTPUT_FILE ${OUTPUT_FILE})
else()
  set(output OUTPUT_VARIABLE out)
endif()
if(DEFINED ERROR_FILE)
  set(error ERROR_FILE ${ERROR_FILE})
else()
  set(error ERROR_VARIABLE err)
endif()
execute_process(COMMAND ${CORVANE} ${args} ${input} ${output} ${error} RESULT_VARIABLE status)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, not ${STATUS}; standard error:\n${err}")
endif()
if(DEFINED OUT AND NOT out STREQUAL OUT)
  message(FATAL_ERROR "standard output:\n${out}\nexpected:\n${OUT}")
endif()
if(DEFINED ERR AND NOT err MATCHES "${ERR}")
  message(FATAL_ERROR "standard error:\n${err}\ndoes not match: ${ERR}")
endif()
