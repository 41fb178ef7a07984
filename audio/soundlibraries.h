// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL, SDL_mixer and FluidSynth as the game calls them: opened at the first
// sound, not with the program (they bring some forty libraries with them,
// and loading those at the start would hold up the first window by a
// third). The mixer (sdlaudio.cpp) and the voice (speech.cpp) call them
// through this one table. For the audio library's own sources only.

#include "audio/libraryloader.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

// Each X(name) entry names one function from SDL, SDL_mixer or FluidSynth, and the table gets one
// member per entry under that same name. sdlaudio.cpp calls them that way, as in
// f.Mix_HookMusic(...) or f.SDL_Delay(5). A function the audio code calls through soundLibraries()
// must appear here. Any entry counts towards `loaded`, so a name the installed libraries do not
// export leaves the table unloaded. The mixer's opening checks `loaded` first, so that would leave
// the whole game silent.
#define LUMO_SOUND_FUNCTIONS(X)                                                                                  \
    X(SDL_InitSubSystem)                                                                                         \
    X(SDL_QuitSubSystem)                                                                                         \
    X(SDL_SetHint)                                                                                               \
    X(SDL_SetHintWithPriority)                                                                                   \
    X(SDL_SetMainReady)                                                                                          \
    X(SDL_RWFromConstMem)                                                                                        \
    X(SDL_GetTicks64)                                                                                            \
    X(SDL_Delay)                                                                                                 \
    X(Mix_OpenAudioDevice)                                                                                       \
    X(Mix_CloseAudio)                                                                                            \
    X(Mix_QuerySpec)                                                                                             \
    X(Mix_LoadWAV_RW)                                                                                            \
    X(Mix_ReserveChannels)                                                                                       \
    X(Mix_VolumeChunk)                                                                                           \
    X(Mix_PlayChannel)                                                                                           \
    X(Mix_Playing)                                                                                               \
    X(Mix_HaltChannel)                                                                                           \
    X(Mix_FreeChunk)                                                                                             \
    X(Mix_HookMusic)                                                                                             \
    X(new_fluid_settings)                                                                                        \
    X(delete_fluid_settings)                                                                                     \
    X(fluid_settings_setnum)                                                                                     \
    X(fluid_settings_setint)                                                                                     \
    X(new_fluid_synth)                                                                                           \
    X(delete_fluid_synth)                                                                                        \
    X(new_fluid_defsfloader)                                                                                     \
    X(fluid_sfloader_set_callbacks)                                                                              \
    X(fluid_synth_add_sfloader)                                                                                  \
    X(fluid_set_log_function)                                                                                    \
    X(fluid_default_log_function)                                                                                \
    X(fluid_synth_sfload)                                                                                        \
    X(fluid_synth_write_s16)                                                                                     \
    X(fluid_synth_system_reset)                                                                                  \
    X(fluid_synth_all_sounds_off)                                                                                \
    X(new_fluid_player)                                                                                          \
    X(delete_fluid_player)                                                                                       \
    X(fluid_player_add_mem)                                                                                      \
    X(fluid_player_set_loop)                                                                                     \
    X(fluid_player_play)                                                                                         \
    X(fluid_player_get_status)

namespace lumo {

// `loaded`: all three libraries with every function.
struct SoundLibraries {
    // The members come from the list above. sdlaudio.cpp fills them through
    // loadLibraryFunctions<SoundLibraries> with the three sonames and RTLD_NOW. It does so in a
    // function-local static, so they are resolved once, at the first soundLibraries() call, and
    // that table is shared by every later caller.
    LUMO_LIBRARY_FUNCTIONS(LUMO_SOUND_FUNCTIONS)
};

// Loaded at the first call, which is the mixer's opening; the same table
// for the rest of the run.
const SoundLibraries& soundLibraries();

} // namespace lumo
