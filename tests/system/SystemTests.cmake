# Tests that start the built program in a real X server.
find_program(LUMO_XVFB Xvfb)
find_program(LUMO_XDOTOOL xdotool)
if(LUMO_XVFB AND LUMO_XDOTOOL AND NOT LUMO_SANITIZE)
  add_test(NAME system_play_and_quit
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/system/play_and_quit.sh $<TARGET_FILE:lumo>)
  set_tests_properties(system_play_and_quit PROPERTIES LABELS system TIMEOUT 180
    ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
