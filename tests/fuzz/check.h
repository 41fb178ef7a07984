// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A failed check in a fuzz target aborts, so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

// Prints the failed condition's source text with its file and line to stderr, then aborts; nothing
// turns it off, so it checks in release builds too. The do-while(false) wrapper makes it one
// statement, safe after an unbraced if or before else.
#define CHECK(cond)                                                                                              \
    do {                                                                                                         \
        if (!(cond)) {                                                                                           \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                       \
            std::abort();                                                                                        \
        }                                                                                                        \
    } while (false)
