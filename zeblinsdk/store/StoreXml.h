#pragma once
// Reading and writing the store's XML files (docs/store-format.md).

#include "StoreModel.h"

#include <QByteArray>

namespace zeblin::store {

enum class ParseMode {
    Own,    // a file this store wrote: unknown elements are skipped
    Import, // an outside file: every element, value, length and count is checked
};

// Largest file each mode reads at all. Ten profiles with full key maps, lights and macros
// stay far below the own limit; a larger file is not one of ours and is refused unread
// (it would stall the window while it parses). The store writes no file beyond it.
constexpr qint64 kMaxOwnFileBytes = 8 * 1024 * 1024;
constexpr qint64 kMaxImportFileBytes = 4 * 1024 * 1024;

// Fills `out` from `bytes`; false (and `out` unspecified) when the document does not
// parse or, in Import mode, holds anything outside the limits.
bool parseDocument(const QByteArray &bytes, ParseMode mode, Document &out);

QByteArray writeDocument(const Document &doc);

// Whether a key code is one the layouts use: a keyboard usage 1..255, Fn (-10), the media
// keys 401..418, the extra keys 502..507 and the wheel and roller controls 800..951.
bool isKnownKeyCode(int code);

// Reads the items of element `customLed` with index `node` from a default-preset file
// (root `customLight`). False when the file does not parse or has no such element.
bool parseCustomLightPreset(const QByteArray &bytes, const QString &node, QVector<CustomItem> &items);

} // namespace zeblin::store
