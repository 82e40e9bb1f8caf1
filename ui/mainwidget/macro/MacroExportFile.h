#pragma once
// The file a single macro is exported to and imported from (docs/store-format.md, "Macro
// export file"). Import files come from other computers: they are read whole and checked
// before anything is stored.

#include "sdk/ZeblinSdkXml.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace MacroExportFile {

// Largest import file read at all.
constexpr qint64 maxImportBytes = 1024 * 1024;

// The document of one macro, four spaces of indentation, UTF-8.
QByteArray write(const QString &index, const QString &name, const std::vector<MacroEventItem> &events);

// The file name (without folder) a macro is exported to: "<name>.xml" with "/" turned into
// "_", the name cut so that the file name fits 255 bytes; a name that would not name a file
// of its own ("", ".", "..") gives "Macro<index>".
QString exportFileName(const QString &name, const QString &index);

// The macro name an imported file gives: its file name up to the first ".", each line break
// a blank; empty when the name starts with ".".
QString importName(const QString &filePath);

// Reads the events of an import file. Every element with both "mark" and "type" is one
// event. False (and `events` empty) when the file is refused: not well-formed, a DTD, an
// unknown type or direction, a key code that is not a known key (-1 is kept), a mouse code
// that is not a button's or not of its direction, a delay that is negative or not a number,
// or more than 40 events or 20 presses once ups without their down are dropped. Accepted
// events are normalised: empty delay 0, delays above 65535 become 65535, marks renumbered
// 1, 2, ... by downs, each text cut to its field.
bool read(const QByteArray &bytes, std::vector<MacroEventItem> &events);

} // namespace MacroExportFile
