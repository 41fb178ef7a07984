// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/libraryloader.h"

#include <dlfcn.h>

namespace lumo {

// A file that fails leaves `opened_` false, and its null handle still takes its place in the list.
LoadedLibraries::LoadedLibraries(std::initializer_list<const char*> files, int flags)
{
    for (const char* file : files) {
        void* library = dlopen(file, flags);
        opened_ = opened_ && library;
        libraries_.push_back(library);
    }
}

void* LoadedLibraries::find(const char* name) const
{
    // Libraries are searched in the order given, skipping those that did not open.
    for (void* library : libraries_)
        if (library)
            if (void* function = dlsym(library, name))
                return function;
    return nullptr;
}

} // namespace lumo
