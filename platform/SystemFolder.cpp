/*
 * Always reports no folder: empties any non-empty buffer and returns 0.
 */
#include "SystemFolder.h"

namespace halvorn::platform {

unsigned QuerySystemFolder(char* buffer, unsigned size) {
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  return 0;
}

}  // namespace halvorn::platform
