# Checks that the catalogue is complete: lupdate brings the texts of the sources into a copy of
# the catalogue, and lrelease must then report every text finished and none untranslated.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(_name ${TS} NAME)
configure_file(${TS} ${WORK}/${_name} COPYONLY)
execute_process(COMMAND ${LUPDATE} -silent ${OPTIONS} @${SOURCES} -ts ${WORK}/${_name}
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${_out}${_err}")
endif()
execute_process(COMMAND ${LRELEASE} ${WORK}/${_name} -qm ${WORK}/check.qm
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
message("${_out}${_err}")
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "lrelease failed")
endif()
if(NOT _out MATCHES "\\(([0-9]+) finished and 0 unfinished\\)")
  message(FATAL_ERROR "the catalogue has unfinished texts: translate them in ${TS}")
endif()
if(_out MATCHES "untranslated")
  message(FATAL_ERROR "the catalogue has untranslated texts: translate them in ${TS}")
endif()
