# The export sheet's name, header row and column widths, read from the spreadsheet template's source
# (data/catalog/workbooks/src/Spec.fods) into a generated source of brenvoll_core, so that the template, the
# .xlsx file and the printed list are laid out from one definition. Editing Spec.fods reconfigures the build.
set(SPEC_TEMPLATE_SOURCE ${CMAKE_CURRENT_LIST_DIR}/../data/catalog/workbooks/src/Spec.fods)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SPEC_TEMPLATE_SOURCE})
file(READ ${SPEC_TEMPLATE_SOURCE} spec_fods)

function(spec_layout_fail why)
  message(FATAL_ERROR "${SPEC_TEMPLATE_SOURCE}: ${why}")
endfunction()

function(xml_unescape text out)
  string(REPLACE "&lt;" "<" text "${text}")
  string(REPLACE "&gt;" ">" text "${text}")
  string(REPLACE "&quot;" "\"" text "${text}")
  string(REPLACE "&apos;" "'" text "${text}")
  string(REPLACE "&amp;" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(cpp_string text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Column and row styles: name -> width or height in cm.
string(REGEX MATCHALL "<style:style style:name=\"[^\"]+\" style:family=\"table-(column|row)\">[^<]*<style:table-(column|row)-properties [^>]*>"
       spec_styles "${spec_fods}")
foreach(style IN LISTS spec_styles)
  string(REGEX MATCH "style:name=\"([^\"]+)\"" _ "${style}")
  set(name ${CMAKE_MATCH_1})
  if(style MATCHES "style:(column-width|row-height)=\"([0-9.]+)cm\"")
    set(spec_size_${name} ${CMAKE_MATCH_2})
  endif()
endforeach()

string(REGEX MATCH "<table:table table:name=\"([^\"]+)\"" _ "${spec_fods}")
xml_unescape("${CMAKE_MATCH_1}" spec_sheet_name)
if(spec_sheet_name STREQUAL "")
  spec_layout_fail("no sheet")
endif()

# Column widths in order; a column element may stand for several columns.
set(spec_widths)
string(REGEX MATCHALL "<table:table-column [^>]*>" spec_columns "${spec_fods}")
foreach(column IN LISTS spec_columns)
  string(REGEX MATCH "table:style-name=\"([^\"]+)\"" _ "${column}")
  set(width "${spec_size_${CMAKE_MATCH_1}}")
  if(width STREQUAL "")
    spec_layout_fail("a column without a width: ${column}")
  endif()
  set(repeat 1)
  if(column MATCHES "table:number-columns-repeated=\"([0-9]+)\"")
    set(repeat ${CMAKE_MATCH_1})
  endif()
  foreach(i RANGE 1 ${repeat})
    list(APPEND spec_widths ${width})
  endforeach()
endforeach()

# The header row: the first row of the repeated header rows.
string(FIND "${spec_fods}" "<table:table-header-rows>" header_start)
string(FIND "${spec_fods}" "</table:table-header-rows>" header_end)
if(header_start LESS 0 OR header_end LESS header_start)
  spec_layout_fail("no header rows")
endif()
math(EXPR header_length "${header_end} - ${header_start}")
string(SUBSTRING "${spec_fods}" ${header_start} ${header_length} spec_header)
string(REGEX MATCH "<table:table-row table:style-name=\"([^\"]+)\"" _ "${spec_header}")
set(spec_header_height "${spec_size_${CMAKE_MATCH_1}}")
if(spec_header_height STREQUAL "")
  spec_layout_fail("the header row has no height")
endif()
string(REGEX MATCHALL "<text:p>[^<]*</text:p>" spec_captions "${spec_header}")

list(LENGTH spec_widths width_count)
list(LENGTH spec_captions caption_count)
if(NOT width_count EQUAL 7 OR NOT caption_count EQUAL 7)
  spec_layout_fail("expected 7 columns with widths and 7 header captions, found ${width_count} and ${caption_count}")
endif()

set(spec_column_lines "")
foreach(i RANGE 6)
  list(GET spec_captions ${i} caption)
  string(REGEX REPLACE "^<text:p>(.*)</text:p>$" "\\1" caption "${caption}")
  xml_unescape("${caption}" caption)
  cpp_string("${caption}" caption)
  list(GET spec_widths ${i} width)
  string(APPEND spec_column_lines "         {${caption}, ${width}},\n")
endforeach()
cpp_string("${spec_sheet_name}" spec_sheet_name)

set(SPEC_LAYOUT_SOURCE ${CMAKE_BINARY_DIR}/generated/excel/SpecLayout.cpp)
file(CONFIGURE OUTPUT ${SPEC_LAYOUT_SOURCE} @ONLY CONTENT [[
// Generated at configure time from data/catalog/workbooks/src/Spec.fods by cmake/SpecLayout.cmake.
#include "core/excel/SheetLayout.h"

namespace brenvoll::excel {

const SheetLayout& specLayout() {
    static const SheetLayout layout{
        @spec_sheet_name@,
        @spec_header_height@,
        {
@spec_column_lines@        }};
    return layout;
}

}  // namespace brenvoll::excel
]])
target_sources(brenvoll_core PRIVATE ${SPEC_LAYOUT_SOURCE})
