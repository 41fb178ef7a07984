// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the C library hands out and takes back the program's memory.

namespace lumo {

// Call first thing in main(), before any thread starts. Large blocks (a
// decoded picture, its converted copy, the synthesiser's buffers) get a
// mapping of their own and go back to the system when freed. By default
// glibc raises that threshold to the size of the first such block freed,
// after which the next ones come from the heap and, once freed, stay
// resident as holes in it: some 6 MB at the name box.
void keepLargeBlocksApart();

} // namespace lumo
