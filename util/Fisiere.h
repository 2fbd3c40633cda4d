#pragma once

#include <QString>
#include <system_error>

// Why writing `octeti` bytes into the folder `dosar` fails now (a full disk, a folder that cannot
// be written or made): tries it with a file of its own, which it then removes. No error when the
// write goes through. Used after a write that reported no cause, to tell the user one.
std::error_code IncercaScrierea(const QString& dosar, qint64 octeti);

// Puts the file `nou` in place of `tinta` in one step, after its contents reached the disk: a
// reader sees the old file or the new one, never a part. Both in the same folder; `nou` takes
// the permissions `tinta` had, or those of a new file.
std::error_code PuneInLoc(const QString& nou, const QString& tinta);
