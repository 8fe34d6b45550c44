# Checks that the catalogue is complete: lupdate brings the texts of the sources into a copy of
# the catalogue, and lrelease must then report every text finished and none untranslated.
#
# lupdate sees only tr() and QCoreApplication::translate() with their texts in place; a per-file
# helper that translates the text it is given (QString tx(const char* t) { return
# QCoreApplication::translate("Ctx", t); }) hides every literal passed to it from the catalogue.
# A free helper named tr() is no better: lupdate files its literals under the enclosing namespace
# or class, not under the context the helper asks for, so they are never shown translated. Such a
# helper may only receive texts marked with QT_TRANSLATE_NOOP; a literal passed to it is refused
# here.
file(STRINGS ${SOURCES} _sources)
set(_hidden)
foreach(_src IN LISTS _sources)
  if(NOT EXISTS "${_src}")
    continue()
  endif()
  file(READ "${_src}" _text)
  string(REGEX MATCHALL
         "(QString|auto)[ \t\n]+[A-Za-z_][A-Za-z0-9_]*[ \t]*(=[ \t]*\\[\\][ \t]*)?\\([ \t]*const[ \t]+char[ \t]*\\*[ \t]*[A-Za-z_]+[ \t]*\\)[ \t]*(->[ \t]*QString[ \t]*)?[ \t\n]*{[ \t\n]*return[ \t]+QCoreApplication::translate\\("
         _defs "${_text}")
  foreach(_def IN LISTS _defs)
    string(REGEX REPLACE "^(QString|auto)[ \t\n]+([A-Za-z_][A-Za-z0-9_]*).*" "\\2" _helper "${_def}")
    if(_text MATCHES "[^A-Za-z0-9_:.>]${_helper}\\([ \t\n]*\"")
      list(APPEND _hidden "${_src}: ${_helper}(\"...\")")
    endif()
  endforeach()
endforeach()
if(_hidden)
  list(JOIN _hidden "\n  " _list)
  message(FATAL_ERROR "texts passed as literals to a translating helper, unseen by lupdate (write "
                      "QCoreApplication::translate(\"<context>\", \"...\") in place):\n  ${_list}")
endif()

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
