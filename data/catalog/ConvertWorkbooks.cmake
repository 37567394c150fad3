# Converts the generated flat spreadsheets in DIR to the Excel 97 workbooks the catalog holds, and puts the
# export template TEMPLATE beside them. The office runs with a profile of its own, so one already running is
# not disturbed. Usage: cmake -DSOFFICE=... -DDIR=... -DTEMPLATE=... -DNAMES="A;B" -P ConvertWorkbooks.cmake
# The profile is named by a file URL, which needs an absolute path (a bad one makes the office wait forever).
get_filename_component(DIR ${DIR} ABSOLUTE)
file(COPY ${TEMPLATE} DESTINATION ${DIR})
set(sources)
foreach(name ${NAMES})
  file(REMOVE ${DIR}/${name}.xls)
  list(APPEND sources ${DIR}/${name}.fods)
endforeach()
execute_process(
  COMMAND ${SOFFICE} --headless --norestore "-env:UserInstallation=file://${DIR}/office-profile"
          --convert-to "xls:MS Excel 97" --outdir ${DIR} ${sources}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output TIMEOUT 120)
foreach(name ${NAMES})
  if(NOT EXISTS ${DIR}/${name}.xls)
    message(FATAL_ERROR "the office did not convert ${name}.fods (status ${status}):\n${output}")
  endif()
endforeach()
