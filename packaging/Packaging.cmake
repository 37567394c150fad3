# Installation layout and the Debian package (cpack -G DEB in the build folder).
# The program, brenvoll-check and brenvoll-export go to bin, the demo catalog to share/brenvoll/0_TELVA (the
# program finds it relative to itself), with a desktop entry, the type of project files, icons, AppStream
# metadata, manual pages and the package's papers.
set(PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})
set(APP_ID org.brenvoll.Brenvoll)

install(TARGETS brenvoll brenvoll-check brenvoll-export RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/0_TELVA DESTINATION share/brenvoll
        FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
        DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                              WORLD_EXECUTE)
install(FILES ${PACKAGING_DIR}/${APP_ID}.desktop DESTINATION share/applications)
install(FILES ${PACKAGING_DIR}/${APP_ID}.metainfo.xml DESTINATION share/metainfo)
# The type of projects kept as one file (*.bvp); the system's MIME database takes it in by its own trigger.
install(FILES ${PACKAGING_DIR}/${APP_ID}.xml DESTINATION share/mime/packages)
install(FILES ${PACKAGING_DIR}/icons/${APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)

# Bitmap icons are drawn from the SVG at build time.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(icon_pngs)
  foreach(size 16 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${APP_ID}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${PACKAGING_DIR}/icons/${APP_ID}.svg
      DEPENDS ${PACKAGING_DIR}/icons/${APP_ID}.svg
      VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(icons ALL DEPENDS ${icon_pngs})
else()
  message(WARNING "rsvg-convert not found (package librsvg2-bin): the package gets only the SVG icon")
endif()

# Debian wants its papers compressed without a time stamp.
find_program(GZIP gzip REQUIRED)
set(doc_gz)
foreach(paper changelog:changelog.gz brenvoll.1:brenvoll.1.gz brenvoll-check.1:brenvoll-check.1.gz
              brenvoll-export.1:brenvoll-export.1.gz)
  string(REPLACE ":" ";" pair ${paper})
  list(GET pair 0 source)
  list(GET pair 1 packed)
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/packaging/${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND sh -c "${GZIP} -9n -c '${PACKAGING_DIR}/${source}' > '${CMAKE_BINARY_DIR}/packaging/${packed}'"
    DEPENDS ${PACKAGING_DIR}/${source}
    VERBATIM)
  list(APPEND doc_gz ${CMAKE_BINARY_DIR}/packaging/${packed})
endforeach()
add_custom_target(package_papers ALL DEPENDS ${doc_gz})
install(FILES ${CMAKE_BINARY_DIR}/packaging/brenvoll.1.gz ${CMAKE_BINARY_DIR}/packaging/brenvoll-check.1.gz
              ${CMAKE_BINARY_DIR}/packaging/brenvoll-export.1.gz
        DESTINATION share/man/man1)
install(FILES ${PACKAGING_DIR}/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION share/doc/brenvoll)
install(FILES ${PACKAGING_DIR}/lintian-overrides DESTINATION share/lintian/overrides RENAME brenvoll)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenvoll)
set(CPACK_PACKAGE_VENDOR "The Brenvoll developers")
set(CPACK_PACKAGE_CONTACT "The Brenvoll developers <brenvoll@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "catalog of cable-support products with projects and route calculation")
set(CPACK_PACKAGE_DESCRIPTION
    "Brenvoll shows a manufacturer's catalog of cable trays, covers, connectors,\n\
accessories, hangers and fasteners, keeps projects (bills of materials) that\n\
it hands to a spreadsheet, and calculates cable routes in a three-step wizard.\n\
The package holds the program, the catalog check brenvoll-check, the export\n\
of saved projects to .xlsx or PDF files from the command line brenvoll-export,\n\
and a demo catalog.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brenvoll.example.org/")
# The libraries the programs link (Qt 6, the office's UNO runtime) come from dpkg-shlibdeps; the fonts the
# windows ask for are the Liberation ones; Qt's own dialogs take their Russian texts from Qt's translations;
# the spreadsheet application itself is only needed for exporting.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libreoffice-calc")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
