# Builds the sample disc folder from scratch (run by the sample_disc target).
#   DISC       the folder to (re)create
#   MANIFEST   lines "kind|relative path|title" (made from the launcher's table)
#   SETUP_INI  the encoded setup.ini
#   START, CHECKLIB, STANDIN   start.exe, CV_DBInstallCheck.dll, disc_standin.exe
#   MAKE_PDF   the PDF writer script

foreach(var DISC MANIFEST SETUP_INI START CHECKLIB STANDIN MAKE_PDF)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "assemble_disc.cmake needs ${var}")
  endif()
endforeach()

# Starting empty keeps files of an earlier layout, or left by a test, off the disc.
file(REMOVE_RECURSE "${DISC}")
file(MAKE_DIRECTORY "${DISC}")

function(copy_as source target)
  get_filename_component(folder "${target}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${source}" "${target}")
endfunction()

function(write_pdf out title)
  set(OUT "${out}")
  set(TITLE "${title}")
  include("${MAKE_PDF}")
endfunction()

copy_as("${START}" "${DISC}/start.exe")

file(STRINGS "${MANIFEST}" lines)
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 0 kind)
  list(GET fields 1 path)
  list(GET fields 2 title)
  set(target "${DISC}/${path}")
  get_filename_component(file "${path}" NAME)
  if(kind STREQUAL "exe")
    copy_as("${STANDIN}" "${target}")
  elseif(kind STREQUAL "msi")
    # Not a real package: the end-to-end tests let a recorder open .msi files.
    file(WRITE "${target}" "Stand-in for the package ${file}; the real disc carries the Microsoft installer package here.\r\n")
  elseif(kind STREQUAL "pdf")
    get_filename_component(folder "${target}" DIRECTORY)
    file(MAKE_DIRECTORY "${folder}")
    write_pdf("${target}" "${title}")
  elseif(kind STREQUAL "ini")
    copy_as("${SETUP_INI}" "${target}")
  elseif(kind STREQUAL "checklib")
    copy_as("${CHECKLIB}" "${target}")
  else()
    message(FATAL_ERROR "Unknown kind '${kind}' for ${path}")
  endif()
endforeach()

# Prove the result: every listed file is there and not empty.
set(missing)
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" fields "${line}")
  list(GET fields 1 path)
  file(SIZE "${DISC}/${path}" size)
  if(NOT EXISTS "${DISC}/${path}" OR size EQUAL 0)
    list(APPEND missing "${path}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "The sample disc lacks: ${missing}")
endif()
