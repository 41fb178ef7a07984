# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it packs: refuses a build folder copied from another
# place (see Packaging.cmake).
file(REAL_PATH "${CPACK_LUMO_BUILD_DIR}" lumo_configured)
file(REAL_PATH "${CPACK_LUMO_CONFIG_DIR}" lumo_here)
if(NOT lumo_here STREQUAL lumo_configured)
  message(FATAL_ERROR
    "This build folder (${lumo_here}) is a copy of ${lumo_configured}: "
    "packing it would use and write that folder. Configure a build folder "
    "of its own instead (cmake -S <checkout> -B <folder>), build it, and "
    "pack there.")
endif()
