# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its own packages with: position-independent
# executables, a stack protector, fortified C library calls and a read-only
# relocation table resolved at start-up. Included before any target exists,
# so the program, its libraries, the tests and the benchmarks all get it.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
# Fortified calls need the optimizer: without it the C library only warns.
add_compile_options("$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
add_link_options(LINKER:-z,relro,-z,now)
