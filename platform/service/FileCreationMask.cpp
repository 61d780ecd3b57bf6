#include "platform/service/FileCreationMask.h"

#include <sys/stat.h>

namespace morvant::platform::service {

void KeepNewFilesFromOthers() {
    // umask() can only be read by setting it; the moment in between withholds more, never less.
    const mode_t mask = ::umask(S_IRWXU | S_IRWXG | S_IRWXO);
    ::umask(mask | S_IRWXO);
}

}  // namespace morvant::platform::service
