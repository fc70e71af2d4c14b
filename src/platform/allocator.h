#pragma once

namespace orvik {

// Keeps freed memory in the process for reuse instead of handing it back to the system at once.
// The image factory makes and drops layers of a few hundred kilobytes to several megabytes, and
// with the C library's default thresholds the heap shrank and grew again around nearly every one:
// taking fresh pages from the system cost more than drawing into them. Call first thing in main.
void keep_freed_memory();

} // namespace orvik
