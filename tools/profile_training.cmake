# Runs the instrumented program over the training text, so that its profile is written:
# without a controlling terminal (no key is waited for) and with no picture program on
# PATH. cmake -DPROGRAM=<program> -DTEXT=<text> -DSETSID=<setsid> -P profile_training.cmake
get_filename_component(directory ${PROGRAM} DIRECTORY)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=ZQBIN --unset=ZQLIB --unset=ZQTMP PATH=/usr/bin:/bin
          ${SETSID} ${PROGRAM}
  WORKING_DIRECTORY ${directory}
  INPUT_FILE ${TEXT}
  OUTPUT_FILE ${directory}/training.out
  ERROR_FILE ${directory}/training.err
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(WARNING "The training run ended with ${result}: the program is optimised without its profile")
endif()
