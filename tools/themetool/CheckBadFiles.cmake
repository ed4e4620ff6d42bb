# Runs "themetool info" on damaged and foreign files, made here from a good
# theme file: each must end with exit code 1 and exactly one line on stderr.
#   cmake -DTOOL=... [-DEMULATOR=...] -DGOOD=good.theme -DWORK=dir -P CheckBadFiles.cmake
file(MAKE_DIRECTORY ${WORK})
# Cut short: the signature and the start of the compressed payload.
execute_process(COMMAND head -c 300 ${GOOD} OUTPUT_FILE ${WORK}/cut.theme)
file(WRITE ${WORK}/signature-only.theme "KSMSSTL")
file(WRITE ${WORK}/garbage.theme "KSMSSTLthis is not a compressed payload")
file(WRITE ${WORK}/desktop.theme "[Theme]\nName=desktop entry\n")
file(WRITE ${WORK}/empty.theme "")
file(WRITE ${WORK}/fake.msstyles "MZ not really a module")
set(cases cut.theme signature-only.theme garbage.theme desktop.theme empty.theme fake.msstyles missing.theme)
foreach(case ${cases})
  execute_process(COMMAND ${EMULATOR} ${TOOL} info ${WORK}/${case}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  # Wine adds its own diagnostics; only the tool's lines count.
  string(REGEX MATCHALL "themetool:[^\n]*\n" lines "${err}")
  list(LENGTH lines count)
  if(NOT code EQUAL 1 OR NOT count EQUAL 1)
    message(FATAL_ERROR "${case}: exit ${code}, ${count} error lines:\n${err}")
  endif()
  message(STATUS "${case}: ${lines}")
endforeach()
