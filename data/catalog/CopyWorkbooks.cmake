# Copies the export template and the reference workbooks of SRC into the catalog folder DST; missing ones are
# skipped (the program then reports the missing file when it is asked for).
if(EXISTS ${SRC}/Spec.xlt)
  file(COPY ${SRC}/Spec.xlt DESTINATION ${DST}/BLANK)
endif()
foreach(name Sovmest Connect Podves Nagruzki)
  if(EXISTS ${SRC}/${name}.xls)
    file(COPY ${SRC}/${name}.xls DESTINATION ${DST})
  endif()
endforeach()
