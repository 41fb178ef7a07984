# SPDX-License-Identifier: GPL-3.0-or-later
# Tests that start the built program in a real X server.
find_program(LUMO_XVFB Xvfb)
find_program(LUMO_XDOTOOL xdotool)
if(LUMO_XVFB AND LUMO_XDOTOOL AND NOT LUMO_SANITIZE)
  add_test(NAME system_play_and_quit
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/play_and_quit.sh $<TARGET_FILE:lumo>)
  set_tests_properties(system_play_and_quit PROPERTIES LABELS system TIMEOUT 180
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  add_test(NAME system_scaled_screen
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/scaled_screen.sh $<TARGET_FILE:lumo>)
  set_tests_properties(system_scaled_screen PROPERTIES LABELS system TIMEOUT 120
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  add_test(NAME system_tiny_screen
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/tiny_screen.sh $<TARGET_FILE:lumo>)
  set_tests_properties(system_tiny_screen PROPERTIES LABELS system TIMEOUT 120
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  # The same by keyboard alone, the figures learnt from what a screen reader
  # hears.
  add_test(NAME system_play_by_keys
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/play_by_keys.sh $<TARGET_FILE:lumo>)
  set_tests_properties(system_play_by_keys PROPERTIES LABELS system TIMEOUT 180 RESOURCE_LOCK atspi
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  # The tests that listen on the accessibility bus take turns: each starts
  # the user's bus, and one ending would take it from another.
  # What the screen reader Orca itself says while an exercise is played by
  # keys; the second test reads what the first heard, for the task.
  set(LUMO_ORCA_HEARD ${CMAKE_CURRENT_BINARY_DIR}/orca-heard)
  add_test(NAME system_orca_speech
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/orca_speech.sh $<TARGET_FILE:lumo> ${LUMO_ORCA_HEARD})
  set_tests_properties(system_orca_speech PROPERTIES LABELS system TIMEOUT 300 SKIP_RETURN_CODE 77
    RESOURCE_LOCK atspi FIXTURES_SETUP orca_heard ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  add_test(NAME system_orca_task
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/orca_speech.sh --task ${LUMO_ORCA_HEARD})
  set_tests_properties(system_orca_task PROPERTIES LABELS system TIMEOUT 30 SKIP_RETURN_CODE 77
    FIXTURES_REQUIRED orca_heard)
  # A whole series the same way, on a laptop screen; "Nog eens" whole at
  # its end.
  add_test(NAME system_series_end
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/series_end.sh $<TARGET_FILE:lumo>)
  set_tests_properties(system_series_end PROPERTIES LABELS system TIMEOUT 300 RESOURCE_LOCK atspi
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()

# The installed layout and the .deb. The tools are looked for here, but a
# missing one fails the test (./install-deps.sh --test installs them all).
find_program(LUMO_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(LUMO_APPSTREAMCLI appstreamcli)
add_test(NAME system_desktop_files
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/desktop_files.sh
          "${LUMO_DESKTOP_FILE_VALIDATE}" "${LUMO_APPSTREAMCLI}"
          ${CMAKE_SOURCE_DIR}/packaging/org.example.lumo.desktop
          ${CMAKE_SOURCE_DIR}/packaging/org.example.lumo.metainfo.xml)
set_tests_properties(system_desktop_files PROPERTIES LABELS system TIMEOUT 60)
if(NOT LUMO_SANITIZE)
  add_test(NAME system_package_install
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/package_install.sh ${CMAKE_BINARY_DIR}
            ${CMAKE_CPACK_COMMAND} "${LUMO_DESKTOP_FILE_VALIDATE}" "${LUMO_APPSTREAMCLI}"
            ${PROJECT_VERSION})
  set_tests_properties(system_package_install PROPERTIES LABELS system TIMEOUT 300)
endif()

# The program exports all of its own code that the progress library needs.
add_test(NAME system_progress_links
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/progress_links.sh $<TARGET_FILE:lumo>
          $<TARGET_FILE:lumo_progress_library>)
set_tests_properties(system_progress_links PROPERTIES LABELS system TIMEOUT 60)

# The ground floor builds without any game folder beside it.
if(NOT LUMO_SANITIZE)
  add_test(NAME floors_base_alone
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/base_alone.sh ${CMAKE_SOURCE_DIR})
  set_tests_properties(floors_base_alone PROPERTIES LABELS system TIMEOUT 600)
endif()

# The licence, told the same way by the repository, the package and the
# about screen; and the tool that puts the licence line in every source.
add_test(NAME system_licence
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/licence.sh ${CMAKE_SOURCE_DIR})
set_tests_properties(system_licence PROPERTIES LABELS system TIMEOUT 60)
add_test(NAME system_spdx_script
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/spdx_script.sh ${CMAKE_SOURCE_DIR}/tools/spdx.sh)
set_tests_properties(system_spdx_script PROPERTIES LABELS system TIMEOUT 60)
