#pragma once

// What the files and folders the service creates may grant to others.
namespace morvant::platform::service {

// Adds "others" to the process's file creation mask, so that nothing the process creates from here on can be
// read, written or entered by other users, however the process was started (a shell's umask of 022, a unit
// without UMask=). What the mask withholds from the group stays withheld; the group keeps what the mask
// leaves it (the ERP's group reading the built documents under the unit's UMask=0027). Call it before any
// other thread exists: the mask is the whole process's.
void KeepNewFilesFromOthers();

}  // namespace morvant::platform::service
