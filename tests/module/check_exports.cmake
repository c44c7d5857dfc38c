# Fails unless the dynamic symbols LIBRARY defines are exactly the host's entry points.
execute_process(COMMAND ${NM} -D --defined-only --format=posix ${LIBRARY}
                OUTPUT_VARIABLE listing RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "(^|\n)[^ \n]+" names "${listing}")
list(TRANSFORM names STRIP)
list(SORT names)
set(expected DBSync Ex_F_ApuracaoIcmsIPI LibExit)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "${LIBRARY} exports: ${names}; expected: ${expected}")
endif()
