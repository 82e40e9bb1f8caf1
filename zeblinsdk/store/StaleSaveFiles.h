#pragma once
// Save-file temporaries that a killed process left beside the store's files: every write
// goes to "<name>.xml.XXXXXX" first and is renamed over the file when complete, so a kill
// in between leaves the temporary behind.

#include "../hid/SdkExport.h"

#include <QString>
#include <QStringList>

namespace zeblin::store {

// Whether a file name is one of those temporaries ("<name>.xml." and six letters or digits).
ZEBLINSDK_CXX bool isSaveFileTemporary(const QString &fileName);

// Removes the temporaries in `folder` and its sub-folders that no running process holds
// open (an open one is still being written). Returns the paths removed.
ZEBLINSDK_CXX QStringList removeStaleSaveFiles(const QString &folder);

} // namespace zeblin::store
