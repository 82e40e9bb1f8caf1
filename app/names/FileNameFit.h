#pragma once
// A file name holds at most 255 bytes in the system's encoding: names the user gave are cut to
// fit before they name a file.

#include <QString>

namespace FileNameFit {

// The longest front of `name` (cut at a character boundary, never inside a surrogate pair)
// whose encoded file name, followed by `suffixBytes` bytes of extension, fits 255 bytes.
QString cut(const QString &name, int suffixBytes);

} // namespace FileNameFit
