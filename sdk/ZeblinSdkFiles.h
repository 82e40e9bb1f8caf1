#pragma once
// Reading a file the user chose (an import): only a regular file is read, and nothing
// waits on what is not one.

#include "ZeblinSdkExport.h"

#include <QByteArray>

namespace ZeblinFiles {

// The bytes of the regular file at `path` (local 8-bit), of at most `maxBytes`. False, at
// once, for a folder, a FIFO, a device or a socket, and for a file that is missing,
// unreadable or larger. A FIFO is never waited on for a writer.
ZEBLINSDK_CXX bool readRegularFile(const QByteArray &path, qint64 maxBytes, QByteArray &bytes);

} // namespace ZeblinFiles
