# Turns text files into a C++ source that returns them, one after the other, from a function:
#   cmake -DINPUTS=a.rc|b.rc -DROOT=... -DOUTPUT=... -DFUNCTION=... -P EmbedText.cmake
# Each file is preceded by a line #line 1 "<its path below ROOT>", so that a reader of the text
# names a fault by its file and line.
string(REPLACE "|" ";" inputs "${INPUTS}")
set(hex "")
foreach(input IN LISTS inputs)
  file(RELATIVE_PATH name "${ROOT}" "${input}")
  string(HEX "#line 1 \"${name}\"\n" marker)
  file(READ "${input}" content HEX)
  string(APPEND hex "${marker}${content}")
  # A file that does not end its last line would run into the next one's marker.
  string(LENGTH "${content}" contentLength)
  if(contentLength GREATER 0)
    math(EXPR lastByte "${contentLength} - 2")
    string(SUBSTRING "${content}" ${lastByte} 2 last)
    if(NOT last STREQUAL "0a")
      string(APPEND hex "0a")
    endif()
  endif()
endforeach()
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('\\\\x[0-9a-f][0-9a-f]',){24})" "\\1\n  " bytes "${bytes}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUTS}; do not edit.\n"
"#include <string_view>\n\n"
"namespace {\nconst char kText[] = {\n  ${bytes}0};\n}\n\n"
"std::string_view ${FUNCTION}() { return std::string_view(kText, ${size}); }\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
