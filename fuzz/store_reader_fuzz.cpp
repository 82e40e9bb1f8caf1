// libFuzzer target for the store's file reader: any bytes, read as a file of our own, as an
// outside import and as a default-preset file. A document that reads must write back into
// one that reads again the same way.

#include "StoreXml.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace zeblin::store;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    for (ParseMode mode : {ParseMode::Own, ParseMode::Import}) {
        Document doc;
        if (!parseDocument(bytes, mode, doc))
            continue;
        const QByteArray written = writeDocument(doc);
        Document again;
        if (!parseDocument(written, mode, again))
            std::abort(); // we wrote a file we cannot read (or, after an import, one we would refuse)
        if (writeDocument(again) != written)
            std::abort(); // reading changed what was stored
    }
    QVector<CustomItem> items;
    parseCustomLightPreset(bytes, QStringLiteral("0"), items);
    return 0;
}
