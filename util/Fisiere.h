#pragma once

#include <QString>
#include <system_error>

// File operations that say why they failed (the system's error code), for messages that name
// the cause. No error when they succeed.

// Makes the folder and any missing parent.
std::error_code CreeazaDosarul(const QString& dosar);

// Copies `sursa` into `tinta`, which must not exist yet (never overwritten); a copy left half
// made is removed. The copy takes the permissions of `sursa`.
std::error_code CopiazaFisierul(const QString& sursa, const QString& tinta);

// Why writing `octeti` bytes into the folder `dosar` fails now (a full disk, a folder that cannot
// be written or made): tries it with a file of its own, which it then removes. Used after a
// write that reported no cause, to tell the user one.
std::error_code IncercaScrierea(const QString& dosar, qint64 octeti);

// Puts the file `nou` in place of `tinta` in one step, after its contents reached the disk: a
// reader sees the old file or the new one, never a part. Both in the same folder; `nou` takes
// the permissions `tinta` had, or those of a new file.
std::error_code PuneInLoc(const QString& nou, const QString& tinta);
