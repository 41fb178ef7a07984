// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the game opens a shared library at run time and finds its
// functions: the sound libraries at the first sound (sdlaudio.cpp), and the
// voice at the first text read aloud (speech.cpp).

#include <initializer_list>
#include <vector>

namespace lumo {

// A few shared libraries opened together, whose functions are looked up by
// name in each in turn. They stay open for the rest of the run: the
// functions found in them are called until the program ends.
class LoadedLibraries {
public:
    // `flags` are dlopen's; with RTLD_NOLOAD only libraries the process
    // already holds are found.
    LoadedLibraries(std::initializer_list<const char*> files, int flags);

    // False when any of the files could not be opened.
    bool opened() const { return opened_; }

    // The function of that name in the first library that has it, or null.
    void* find(const char* name) const;

    // Points `function` at the function `name`; false when none has it.
    template <typename Function>
    bool resolve(Function*& function, const char* name) const
    {
        function = reinterpret_cast<Function*>(find(name));
        return function != nullptr;
    }

private:
    std::vector<void*> libraries_;
    bool opened_ = true;
};

// Opens the files and fills a struct of function pointers made with
// LUMO_LIBRARY_FUNCTIONS. Its `loaded` is true only when every file opened
// and every function was found.
template <typename Functions>
Functions loadLibraryFunctions(std::initializer_list<const char*> files, int flags)
{
    Functions functions;
    const LoadedLibraries libraries(files, flags);
    if (libraries.opened())
        functions.resolveAll(libraries);
    return functions;
}

} // namespace lumo

// The members of a struct of function pointers, one for each name of an
// X-macro list of C functions, typed from their declarations.
#define LUMO_LIBRARY_FUNCTIONS(LIST)                                                                             \
    LIST(LUMO_LIBRARY_DECLARE_)                                                                                  \
    bool loaded = false;                                                                                         \
    void resolveAll(const ::lumo::LoadedLibraries& libraries)                                                    \
    {                                                                                                            \
        loaded = true;                                                                                           \
        LIST(LUMO_LIBRARY_RESOLVE_)                                                                              \
    }
#define LUMO_LIBRARY_DECLARE_(name) decltype(&::name) name = nullptr;
#define LUMO_LIBRARY_RESOLVE_(name) loaded = libraries.resolve(this->name, #name) && loaded;

// The same for a library whose header the game does not use: the list
// gives each function's type beside its name, X(name, Type).
#define LUMO_LIBRARY_TYPED_FUNCTIONS(LIST)                                                                       \
    LIST(LUMO_LIBRARY_DECLARE_TYPED_)                                                                            \
    bool loaded = false;                                                                                         \
    void resolveAll(const ::lumo::LoadedLibraries& libraries)                                                    \
    {                                                                                                            \
        loaded = true;                                                                                           \
        LIST(LUMO_LIBRARY_RESOLVE_TYPED_)                                                                        \
    }
#define LUMO_LIBRARY_DECLARE_TYPED_(name, Type) Type* name = nullptr;
#define LUMO_LIBRARY_RESOLVE_TYPED_(name, Type) loaded = libraries.resolve(this->name, #name) && loaded;
