# The spreadsheet application's backend: LibreOffice Calc through its component bridge (UNO).
# Built only when the office and its SDK are installed (Debian: libreoffice-calc libreoffice-dev).
set(LO_PROGRAM_DIR /usr/lib/libreoffice/program CACHE PATH "LibreOffice program folder")
set(LO_SDK_DIR /usr/lib/libreoffice/sdk CACHE PATH "LibreOffice SDK folder")

set(LO_CPPUMAKER ${LO_SDK_DIR}/bin/cppumaker)
set(LO_TYPE_DATABASES ${LO_PROGRAM_DIR}/types.rdb ${LO_PROGRAM_DIR}/types/offapi.rdb)
if(NOT EXISTS ${LO_CPPUMAKER} OR NOT EXISTS ${LO_SDK_DIR}/include/cppuhelper/bootstrap.hxx
   OR NOT EXISTS ${LO_PROGRAM_DIR}/types.rdb OR NOT EXISTS ${LO_PROGRAM_DIR}/types/offapi.rdb)
  message(STATUS "Spreadsheet backend: LibreOffice SDK not found, export to a spreadsheet is not built")
  return()
endif()
message(STATUS "Spreadsheet backend: LibreOffice SDK in ${LO_SDK_DIR}")

# The SDK ships no headers for the API types: they are generated from the type databases, only for the
# types we use (their dependencies come along). 0.03 s and 0.6 MB, against 0.7 s and 26 MB for all types.
set(LO_UNO_TYPES
  com.sun.star.awt.XTopWindow
  com.sun.star.awt.XWindow
  com.sun.star.beans.NamedValue
  com.sun.star.beans.PropertyValue
  com.sun.star.beans.XPropertySet
  com.sun.star.bridge.UnoUrlResolver
  com.sun.star.configuration.theDefaultProvider
  com.sun.star.connection.NoConnectException
  com.sun.star.container.XEnumeration
  com.sun.star.container.XEnumerationAccess
  com.sun.star.container.XIndexAccess
  com.sun.star.container.XNameReplace
  com.sun.star.document.MacroExecMode
  com.sun.star.document.UpdateDocMode
  com.sun.star.frame.Desktop
  com.sun.star.frame.XComponentLoader
  com.sun.star.frame.XController
  com.sun.star.frame.XDesktop2
  com.sun.star.frame.XFrame
  com.sun.star.frame.XModel
  com.sun.star.frame.XStorable
  com.sun.star.lang.DisposedException
  com.sun.star.lang.Locale
  com.sun.star.lang.XMultiServiceFactory
  com.sun.star.sheet.XCellRangeData
  com.sun.star.sheet.XSheetCellRanges
  com.sun.star.sheet.XSpreadsheet
  com.sun.star.sheet.XSpreadsheetDocument
  com.sun.star.sheet.XSpreadsheetView
  com.sun.star.sheet.XSpreadsheets
  com.sun.star.sheet.XUniqueCellFormatRangesSupplier
  com.sun.star.table.CellContentType
  com.sun.star.table.CellHoriJustify
  com.sun.star.table.CellRangeAddress
  com.sun.star.table.XCell
  com.sun.star.text.XText
  com.sun.star.uno.DeploymentException
  com.sun.star.uno.XComponentContext
  com.sun.star.util.NumberFormat
  com.sun.star.util.XChangesBatch
  com.sun.star.util.XCloseable
  com.sun.star.util.XNumberFormats
  com.sun.star.util.XNumberFormatsSupplier)
set(LO_UNO_HEADERS ${CMAKE_BINARY_DIR}/uno-headers)
set(LO_TYPE_OPTIONS)
foreach(type ${LO_UNO_TYPES})
  list(APPEND LO_TYPE_OPTIONS -T${type})
endforeach()
add_custom_command(
  OUTPUT ${LO_UNO_HEADERS}/generated.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${LO_UNO_HEADERS}
  COMMAND ${LO_CPPUMAKER} -Gc -O${LO_UNO_HEADERS} ${LO_TYPE_OPTIONS} ${LO_TYPE_DATABASES}
  COMMAND ${CMAKE_COMMAND} -E touch ${LO_UNO_HEADERS}/generated.stamp
  DEPENDS ${LO_TYPE_DATABASES} ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Generating UNO headers"
  VERBATIM)
add_custom_target(brenvoll_uno_headers DEPENDS ${LO_UNO_HEADERS}/generated.stamp)

# Compile and link settings of the SDK. The SDK's libraries are symlinks into the program folder, where
# their own dependencies live: both rpath settings are needed.
add_library(brenvoll_uno_sdk INTERFACE)
target_include_directories(brenvoll_uno_sdk SYSTEM INTERFACE ${LO_SDK_DIR}/include ${LO_UNO_HEADERS})
target_compile_definitions(brenvoll_uno_sdk INTERFACE LINUX UNX CPPU_ENV=gcc3)
target_link_libraries(brenvoll_uno_sdk INTERFACE
  ${LO_SDK_DIR}/lib/libuno_cppuhelpergcc3.so ${LO_SDK_DIR}/lib/libuno_cppu.so
  ${LO_SDK_DIR}/lib/libuno_salhelpergcc3.so ${LO_SDK_DIR}/lib/libuno_sal.so)
target_link_options(brenvoll_uno_sdk INTERFACE
  -Wl,-rpath-link,${LO_PROGRAM_DIR} -Wl,-rpath,${LO_PROGRAM_DIR})
add_dependencies(brenvoll_uno_sdk brenvoll_uno_headers)

set(LO_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/../src/gui/excel/lo)
add_library(brenvoll_lo STATIC
  ${LO_SOURCE_DIR}/CalcSpreadsheet.cpp ${LO_SOURCE_DIR}/OfficeConnection.cpp ${LO_SOURCE_DIR}/OfficeProcess.cpp)
target_link_libraries(brenvoll_lo PUBLIC brenvoll_core PRIVATE brenvoll_uno_sdk)
target_compile_definitions(brenvoll_lo PRIVATE BRENVOLL_LO_PROGRAM_DIR="${LO_PROGRAM_DIR}")
set_target_properties(brenvoll_lo PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

# Tests of the backend against a real office (headless, own profile). ctest -L lo
add_library(brenvoll_lo_test_support STATIC ${LO_SOURCE_DIR}/CalcTestSupport.cpp)
target_link_libraries(brenvoll_lo_test_support PUBLIC brenvoll_lo brenvoll_uno_sdk)
set_target_properties(brenvoll_lo_test_support PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

set(LO_TEST_DIR ${CMAKE_CURRENT_LIST_DIR}/../tests/lo)
file(GLOB LO_TEST_SOURCES CONFIGURE_DEPENDS ${LO_TEST_DIR}/*.cpp)
if(LO_TEST_SOURCES)
  add_executable(brenvoll_lo_tests ${LO_TEST_SOURCES})
  target_link_libraries(brenvoll_lo_tests PRIVATE brenvoll_lo_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(brenvoll_lo_tests PRIVATE
    BRENVOLL_WORKBOOKS_DIR="${CMAKE_BINARY_DIR}/workbooks")
  set_target_properties(brenvoll_lo_tests PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  enable_testing()
  add_test(NAME brenvoll_lo_tests COMMAND brenvoll_lo_tests)
  set_tests_properties(brenvoll_lo_tests PROPERTIES LABELS lo TIMEOUT 180)
endif()
