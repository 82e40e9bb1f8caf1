#include "MacroExportFile.h"

#include "MacroRecords.h"
#include "app/keyfunction/KeyRecord.h"
#include "app/names/FileNameFit.h"
#include "sdk/ZeblinSdkText.h"

#include "platform/ZeblinLog.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace MacroExportFile {

namespace {

constexpr int maxDelay = 65535;

// The delay as stored: empty 0, above the largest 65535; false for anything but digits.
bool normaliseDelay(const QString &text, QString &out)
{
    if (text.isEmpty()) {
        out = QStringLiteral("0");
        return true;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    out = QString::number(!ok || value > maxDelay ? maxDelay : int(value));
    return true;
}

bool isMouseCode(int code, bool down)
{
    using namespace MacroRecords;
    return down ? (code == LeftDown || code == RightDown || code == CenterDown)
                : (code == LeftUp || code == RightUp || code == CenterUp);
}

// A decimal integer without anything around it ("-1", "30").
bool integer(const QString &text, int &value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    return ok && !text.isEmpty() && !text.startsWith(QLatin1Char('+')) && text.trimmed() == text;
}

struct RawEvent
{
    QString mark, delay, type, keyCode, codeName, operateExplain;
};

} // namespace

QByteArray write(const QString &index, const QString &name, const std::vector<MacroEventItem> &events)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.setCodec(QTextCodec::codecForName("utf-8"));
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("Parameters"));
    writer.writeAttribute(QStringLiteral("profileIndex"), QStringLiteral("1"));
    writer.writeStartElement(QStringLiteral("macro"));
    writer.writeAttribute(QStringLiteral("index"), index);
    writer.writeAttribute(QStringLiteral("name"), name);
    for (const MacroEventItem &event : events) {
        writer.writeEmptyElement(QStringLiteral("item"));
        writer.writeAttribute(QStringLiteral("mark"), QString::fromUtf8(KeyRecord::text(event.mark)));
        writer.writeAttribute(QStringLiteral("delay"), QString::fromUtf8(KeyRecord::text(event.delay)));
        writer.writeAttribute(QStringLiteral("type"), QString::fromUtf8(KeyRecord::text(event.type)));
        writer.writeAttribute(QStringLiteral("keyCode"), QString::fromUtf8(KeyRecord::text(event.keyCode)));
        writer.writeAttribute(QStringLiteral("codeName"), QString::fromUtf8(KeyRecord::text(event.codeName)));
        writer.writeAttribute(QStringLiteral("operateExplain"),
                              QString::fromUtf8(KeyRecord::text(event.operateExplain)));
    }
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

QString exportFileName(const QString &name, const QString &index)
{
    QString base = name;
    base.replace(QLatin1Char('/'), QLatin1Char('_'));
    base = FileNameFit::cut(base, 4); // room for ".xml"; the name inside the file stays whole
    if (base.isEmpty() || base == QLatin1String(".") || base == QLatin1String(".."))
        base = QStringLiteral("Macro%1").arg(index);
    return base + QStringLiteral(".xml");
}

QString importName(const QString &filePath)
{
    const QString file = QFileInfo(filePath).fileName();
    const int dot = file.indexOf(QLatin1Char('.'));
    // A file name may hold line breaks; a macro's name is one line.
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|[\\n\\r\\v\\f\\x{85}\\x{2028}\\x{2029}]"));
    QString name = dot < 0 ? file : file.left(dot);
    return name.replace(lineBreak, QStringLiteral(" "));
}

bool read(const QByteArray &bytes, std::vector<MacroEventItem> &events)
{
    events.clear();
    if (bytes.size() > maxImportBytes)
        return false;

    std::vector<RawEvent> raw;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            qCDebug(zeblinLog) << "macro import: version" << reader.documentVersion() << "encoding"
                     << reader.documentEncoding();
        } else if (token == QXmlStreamReader::DTD) {
            qCDebug(zeblinLog) << "macro import: a file with a DTD is refused";
            return false;
        } else if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = reader.attributes();
            if (a.hasAttribute(QLatin1String("index")) && a.hasAttribute(QLatin1String("name")))
                qCDebug(zeblinLog) << "macro import: name" << a.value(QLatin1String("name"))
                         << "index" << a.value(QLatin1String("index"));
            if (a.hasAttribute(QLatin1String("mark")) && a.hasAttribute(QLatin1String("type"))) {
                if (raw.size() >= std::size_t(MacroRecords::maxEvents) * 4)
                    return false; // far beyond what pairing could bring below the limit
                raw.push_back({a.value(QLatin1String("mark")).toString(), a.value(QLatin1String("delay")).toString(),
                               a.value(QLatin1String("type")).toString(), a.value(QLatin1String("keyCode")).toString(),
                               a.value(QLatin1String("codeName")).toString(),
                               a.value(QLatin1String("operateExplain")).toString()});
            }
        }
    }
    if (reader.hasError()) {
        qCDebug(zeblinLog).noquote() << QStringLiteral("error: ") + reader.errorString();
        return false;
    }

    // Pair as a recording does: an up takes the mark of its open down, or is dropped.
    std::vector<MacroEventItem> out;
    MacroRecords::OpenPresses open;
    int presses = 0;
    for (const RawEvent &e : raw) {
        const bool mouse = e.type == QLatin1String("mouse");
        if (!mouse && e.type != QLatin1String("key"))
            return false;
        const bool down = e.operateExplain == QLatin1String("down");
        if (!down && e.operateExplain != QLatin1String("up"))
            return false;
        int code = 0;
        if (!integer(e.keyCode, code))
            return false;
        if (mouse ? !isMouseCode(code, down) : !(code == -1 || ZeblinSdkText::isKnownKeyCode(code)))
            return false;
        QString delay;
        if (!normaliseDelay(e.delay, delay))
            return false;
        const int key = MacroRecords::OpenPresses::pressKey(mouse, code, down);
        int mark = 0;
        if (down) {
            mark = ++presses;
            open.down(key, mark);
        } else {
            mark = open.up(key);
            if (mark < 0)
                continue;
        }
        out.push_back(MacroRecords::makeEvent(QString::number(mark), delay, e.type, QString::number(code),
                                              e.codeName, e.operateExplain));
    }
    if (int(out.size()) > MacroRecords::maxEvents || presses > MacroRecords::maxPresses)
        return false;
    events = std::move(out);
    return true;
}

} // namespace MacroExportFile
