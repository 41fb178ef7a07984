# SPDX-License-Identifier: GPL-3.0-or-later
# Lays the folders Beeld, Geluid and Data beside the program. The score
# table is copied only when there is none yet, so a rebuild never wipes the
# scores played with this build.
foreach(folder Beeld Geluid Data)
  file(GLOB_RECURSE files RELATIVE ${SRC}/${folder} ${SRC}/${folder}/*)
  foreach(f ${files})
    set(to ${DST}/${folder}/${f})
    if(f STREQUAL "scores1.dat" AND EXISTS ${to})
      continue()
    endif()
    get_filename_component(dir ${to} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SRC}/${folder}/${f} ${to} ONLY_IF_DIFFERENT)
  endforeach()
endforeach()
