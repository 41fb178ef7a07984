# SPDX-License-Identifier: GPL-3.0-or-later
# The floors of the tree, written into the build: base/ at the bottom, one
# library per part of the game on top of it, app/ above those. Each library
# sees the headers of its own folder and of the libraries it links, and no
# others: its include path holds only a folder of links to those folders.
# An include that runs upward therefore fails to compile. (The tests also
# link base/ on its own, so that a call from it into the game fails there.)
# OBJECT makes a set of objects rather than an archive, for a library that
# is loaded at run time (progress/).
function(lumo_library name folder)
  cmake_parse_arguments(ARG "OBJECT" "" "SOURCES;LINKS" ${ARGN})
  if(ARG_OBJECT)
    add_library(${name} OBJECT ${ARG_SOURCES})
  else()
    add_library(${name} STATIC ${ARG_SOURCES})
  endif()
  set(view ${CMAKE_BINARY_DIR}/floors/${folder})
  file(MAKE_DIRECTORY ${view})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${view}/${folder} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
endfunction()
