#pragma once
// Save-file temporaries that a killed process left beside the store's files: every store
// write goes to "<name>.xml.XXXXXX" first and is renamed over the file when complete, so a
// kill in between leaves the temporary behind. Whether a process still writes one is told
// by the open files the system lists for each process.

#include <QString>
#include <QStringList>

namespace StaleSaveFiles {

// Whether a file name is one of those temporaries ("<name>.xml." and six letters or digits).
bool isSaveFileTemporary(const QString &fileName);

// Removes the temporaries in `folder` and its sub-folders that no running process holds
// open (an open one is still being written). Returns the paths removed.
QStringList removeStale(const QString &folder);

} // namespace StaleSaveFiles
