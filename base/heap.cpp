// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/heap.h"

#include <cstdlib> // defines __GLIBC__ with glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lumo {

void keepLargeBlocksApart()
{
#if defined(__GLIBC__)
    // glibc's own starting threshold, held there: setting it at all stops
    // it from growing.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace lumo
