#pragma once
// Save-file temporaries that a killed process left beside the store's files: where the file
// system cannot make an unnamed file, every store write goes to "<name>.xml.XXXXXX" first
// (Qt's save file: six random ASCII letters) and is renamed over the file when complete, so a
// kill in between leaves the temporary behind. Whether a process still writes one is told
// by the open files the system lists for each process.

#include <QString>
#include <QStringList>

namespace StaleSaveFiles {

// Whether a file name is one of those temporaries: one of the store's own file names, a dot
// and six ASCII letters in both cases. A suffix that reads as a word ("backup", "Before",
// "OLDONE") or holds a digit is a name the user gave; the rare temporary whose random
// letters came out in one case is left in place rather than risk a user's file.
bool isSaveFileTemporary(const QString &fileName);

// Removes the temporaries in `folder` and its sub-folders that no running process holds
// open (an open one is still being written). Returns the paths removed.
QStringList removeStale(const QString &folder);

} // namespace StaleSaveFiles
