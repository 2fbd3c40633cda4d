#pragma once

#include <QString>

// The embedded engine keeps its lock files in FIREBIRD_LOCK, by default /tmp/firebird, which
// the first user to come along creates for himself alone and so locks every other user out.
// Points it at a folder of the current user, unless it is already set. Called before the first
// Firebird call of the process; returns the folder.
QString PregatesteFirebird();
