# Writes a one-page PDF showing a title, so a PDF reader opened from the
# sample disc shows which document the launcher asked for.
#   cmake -DOUT=<file> -DTITLE=<ASCII text> -P make_pdf.cmake
# The cross-reference table needs each object's byte offset; string(LENGTH)
# counts bytes, and the text is kept ASCII so bytes and characters agree.

if(NOT DEFINED OUT OR NOT DEFINED TITLE)
  message(FATAL_ERROR "make_pdf.cmake needs OUT and TITLE")
endif()
if(NOT TITLE MATCHES "^[ -~]*$")
  message(FATAL_ERROR "make_pdf.cmake: TITLE must be printable ASCII: ${TITLE}")
endif()

# PDF literal strings: backslash and parentheses are escaped.
string(REPLACE "\\" "\\\\" pdf_title "${TITLE}")
string(REPLACE "(" "\\(" pdf_title "${pdf_title}")
string(REPLACE ")" "\\)" pdf_title "${pdf_title}")

set(content "BT /F1 28 Tf 72 740 Td (${pdf_title}) Tj ET\nBT /F1 12 Tf 72 700 Td (Sample disc stand-in document) Tj ET\n")
string(LENGTH "${content}" content_length)

set(objects
  "<< /Type /Catalog /Pages 2 0 R >>"
  "<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
  "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents 4 0 R /Resources << /Font << /F1 5 0 R >> >> >>"
  "<< /Length ${content_length} >>\nstream\n${content}endstream"
  "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"
  "<< /Title (${pdf_title}) /Producer (sample disc) >>")

# All ASCII, so no binary-marker comment is needed after the header.
set(pdf "%PDF-1.4\n")
set(offsets)
set(number 0)
foreach(body IN LISTS objects)
  math(EXPR number "${number} + 1")
  string(LENGTH "${pdf}" offset)
  list(APPEND offsets ${offset})
  string(APPEND pdf "${number} 0 obj\n${body}\nendobj\n")
endforeach()
math(EXPR size "${number} + 1")

string(LENGTH "${pdf}" xref_offset)
# Each entry is exactly 20 bytes: ten digits, five digits, a keyword, blank and LF.
string(APPEND pdf "xref\n0 ${size}\n0000000000 65535 f \n")
foreach(offset IN LISTS offsets)
  string(LENGTH "${offset}" digits)
  math(EXPR pad "10 - ${digits}")
  string(REPEAT "0" ${pad} zeros)
  string(APPEND pdf "${zeros}${offset} 00000 n \n")
endforeach()
string(APPEND pdf "trailer\n<< /Size ${size} /Root 1 0 R /Info 6 0 R >>\nstartxref\n${xref_offset}\n%%EOF\n")

file(WRITE "${OUT}" "${pdf}")
