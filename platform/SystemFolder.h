#pragma once
// The folder where the operating system keeps the runtime libraries and
// controls that programs share. Linux has no such folder for our programs,
// so here the query always fails; callers then lay down no shared files.
namespace halvorn::platform {

// Fills `buffer` (room for `size` bytes) with the folder as a NUL-terminated
// string and returns its length. When the buffer is too small it returns the
// size it needs instead, and 0 when there is no such folder.
unsigned QuerySystemFolder(char* buffer, unsigned size);

}  // namespace halvorn::platform
