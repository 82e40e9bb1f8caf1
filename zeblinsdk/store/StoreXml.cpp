#include "StoreXml.h"

#include "StoreText.h"

#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstring>
#include <initializer_list>
#include <set>
#include <utility>

namespace zeblin::store {

namespace {

const QString kStoreRoot = QStringLiteral("zeblinStore");
const QString kSeniorRoot = QStringLiteral("zeblinAdvancedKeys");
const QString kFormatVersion = QStringLiteral("1");

// Counts and widths an imported file must keep to.
constexpr int kMaxProfiles = 10;
constexpr int kMaxKeys = 512;
constexpr int kMaxBoundMacros = 256;
constexpr int kMaxEvents = 4096;
constexpr int kMaxLights = 128;
constexpr int kMaxCustomNodes = 5;
constexpr int kMaxCustomItems = 132;
constexpr int kMaxMacros = 1000;
constexpr int kMaxAttributeChars = 5120;


int utf8Bytes(const QString &s)
{
    return s.toUtf8().size();
}

bool isLatin1(const QString &s)
{
    for (const QChar c : s)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

class Reader
{
public:
    Reader(const QByteArray &bytes, ParseMode mode) : m_xml(bytes), m_strict(mode == ParseMode::Import) {}

    bool strict() const { return m_strict; }
    bool ok() const { return m_ok && !m_xml.hasError(); }
    void fail() { m_ok = false; }
    QXmlStreamReader &xml() { return m_xml; }

    // Moves to the root element; refuses DTDs (no entity definitions are ever needed).
    bool readRoot()
    {
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
                return false;
            if (token == QXmlStreamReader::StartElement)
                return true;
        }
        return false;
    }

    // Next child element of the current one; false at its end (or on an error).
    bool nextChild()
    {
        if (!ok())
            return false;
        while (!m_xml.atEnd()) {
            const auto token = m_xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                return true;
            if (token == QXmlStreamReader::EndElement)
                return false;
            if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) {
                fail();
                return false;
            }
            if (token == QXmlStreamReader::Characters && m_strict && !m_xml.isWhitespace()) {
                fail();
                return false;
            }
        }
        return false;
    }

    // An element this store does not know: skipped in files of our own, refused on import.
    void unknown()
    {
        if (m_strict)
            fail();
        else
            m_xml.skipCurrentElement();
    }

    // Reads the end of an element that has no children of interest.
    void leaf()
    {
        while (nextChild())
            unknown();
    }

    bool is(const char *name) const { return m_xml.name() == QLatin1String(name); }

    QString text(const char *name, int maxBytes = -1, bool utf8 = true)
    {
        const QStringRef v = m_xml.attributes().value(QLatin1String(name));
        if (m_strict) {
            if (v.size() > kMaxAttributeChars)
                fail();
            else if (maxBytes >= 0) {
                const QString s = v.toString();
                const bool fits = utf8 ? utf8Bytes(s) <= maxBytes : (s.size() <= maxBytes && isLatin1(s));
                if (!fits)
                    fail();
            }
        }
        return v.toString();
    }
    QString latin1(const char *name, int maxBytes) { return text(name, maxBytes, false); }

    int integer(const char *name, int min = INT_MIN, int max = INT_MAX)
    {
        const QStringRef v = m_xml.attributes().value(QLatin1String(name));
        bool ok = false;
        const int n = v.toInt(&ok, 10);
        if (!ok || (m_strict && (n < min || n > max || v.size() > 11)))
            fail();
        return ok ? n : 0;
    }

    // A decimal text attribute; on import it must be canonical and within [min, max].
    QString number(const char *name, int min, int max, int maxBytes = width::number)
    {
        const QString s = text(name, maxBytes, false);
        int v = 0;
        if (m_strict && (!isCanonicalInt(s, &v) || v < min || v > max))
            fail();
        return s;
    }

    void require(bool condition)
    {
        if (m_strict && !condition)
            fail();
    }

private:
    QXmlStreamReader m_xml;
    bool m_strict;
    bool m_ok = true;
};

void readEvents(Reader &r, QVector<EventRecord> &events)
{
    while (r.nextChild()) {
        if (!r.is("event")) {
            r.unknown();
            continue;
        }
        EventRecord e;
        // Event texts are kept as the macro holds them (an imported macro may hold any
        // texts); only their widths are checked.
        e.mark = r.latin1("mark", width::mark);
        e.delay = r.latin1("delay", width::eventText);
        e.type = r.latin1("type", width::eventText);
        e.keyCode = r.latin1("keyCode", width::eventText);
        e.codeName = r.text("codeName", width::codeName);
        e.operateExplain = r.latin1("operateExplain", width::operateExplain);
        r.require(events.size() < kMaxEvents);
        events.append(e);
        r.leaf();
    }
}

void readMacroNode(Reader &r, MacroNode &m)
{
    m.index = r.latin1("index", width::macroIndex);
    m.name = r.text("name", width::macroName);
    readEvents(r, m.events);
}

void readCustomItem(Reader &r, CustomItem &item)
{
    item.keyCode = r.number("keyCode", -10, 951, width::keyCode);
    r.require(isKnownKeyCode(item.keyCode.toInt()));
    item.codeName = r.latin1("codeName", width::codeName);
    item.indexX = r.integer("indexX", 0, 5);
    item.indexY = r.integer("indexY", 0, 21);
    item.colorR = r.integer("colorR", 0, 255);
    item.colorG = r.integer("colorG", 0, 255);
    item.colorB = r.integer("colorB", 0, 255);
    item.transparentNum = r.integer("transparentNum", 0, 255);
}

void readProfile(Reader &r, Profile &p)
{
    p.index = r.number("index", 1, ZeblinMaxProfileIndex, width::profileIndex);
    p.name = r.text("name", width::profileName);
    p.flag = r.integer("flag");
    QSet<QString> keyCodes, boundIndexes, customIndexes;
    std::set<std::pair<int, int>> lightKeys;
    QSet<int> activeTargets;
    bool seenSync = false, seenFunction = false, seenSleep = false;
    while (r.nextChild()) {
        if (r.is("key")) {
            KeyRecord k;
            k.code = r.number("code", -10, 951, width::keyCode);
            r.require(isKnownKeyCode(k.code.toInt()));
            k.name = r.text("name", width::keyName);
            k.type = r.number("type", -9999999, 9999999);
            k.value1 = r.number("value1", -9999999, 9999999);
            k.value2 = r.number("value2", -9999999, 9999999);
            k.data = r.text("data", width::data);
            r.require(!keyCodes.contains(k.code) && p.keys.size() < std::size_t(kMaxKeys));
            keyCodes.insert(k.code);
            p.keys.push_back(k);
            r.leaf();
        } else if (r.is("light")) {
            LightRecord l;
            l.target = r.integer("target", 0, 2);
            l.mode = r.integer("mode", 0, 255);
            const QVector<QStringRef> parts = r.xml().attributes().value(QLatin1String("values")).split(QLatin1Char(' '));
            if (parts.size() != 14)
                r.fail();
            for (int i = 0; i < parts.size() && i < 14; ++i) {
                bool ok = false;
                l.values[std::size_t(i)] = parts[i].toInt(&ok);
                if (!ok)
                    r.fail();
                r.require(l.values[std::size_t(i)] >= 0 && l.values[std::size_t(i)] <= 255);
            }
            const std::pair<int, int> key(l.target, l.mode);
            r.require(!lightKeys.count(key) && p.lights.size() < std::size_t(kMaxLights));
            lightKeys.insert(key);
            p.lights.push_back(l);
            r.leaf();
        } else if (r.is("activeLight")) {
            const int target = r.integer("target", 0, 2);
            const int mode = r.integer("mode", 0, 255);
            r.require(!activeTargets.contains(target));
            activeTargets.insert(target);
            p.activeMode[target] = mode;
            r.leaf();
        } else if (r.is("lightSync")) {
            r.require(!seenSync);
            seenSync = true;
            p.hasLightSync = true;
            p.lightSync = r.integer("status", 0, 1);
            r.leaf();
        } else if (r.is("function")) {
            r.require(!seenFunction);
            seenFunction = true;
            p.hasFunction = true;
            const char *names[4] = {"altTab", "altF4", "shiftTab", "win"};
            for (int i = 0; i < 4; ++i) {
                p.functionFlags[std::size_t(i)] = r.latin1(names[i], width::number);
                r.require(p.functionFlags[std::size_t(i)] == QLatin1String("0")
                          || p.functionFlags[std::size_t(i)] == QLatin1String("1"));
            }
            r.leaf();
        } else if (r.is("sleep")) {
            r.require(!seenSleep);
            seenSleep = true;
            p.hasSleep = true;
            p.lightSleepSeconds = r.integer("lightSeconds", 0);
            p.keyboardSleepMinutes = r.integer("keyboardMinutes", 0);
            r.leaf();
        } else if (r.is("customLight")) {
            CustomNode c;
            c.index = r.number("index", 0, 4, width::nodeIndex);
            c.name = r.text("name", width::nodeName);
            c.isUsing = r.text("isUsing", width::isUsing);
            c.usingFlagIndex = r.integer("usingFlagIndex", -1, 1);
            r.require(c.isUsing == QLatin1String("Using") || c.isUsing == QLatin1String("UnUsing"));
            r.require(!customIndexes.contains(c.index) && p.customLights.size() < std::size_t(kMaxCustomNodes));
            customIndexes.insert(c.index);
            std::set<std::pair<int, int>> cells;
            while (r.nextChild()) {
                if (!r.is("item")) {
                    r.unknown();
                    continue;
                }
                CustomItem item;
                readCustomItem(r, item);
                const std::pair<int, int> cell(item.indexX, item.indexY);
                r.require(!cells.count(cell) && c.items.size() < kMaxCustomItems);
                cells.insert(cell);
                c.items.append(item);
                r.leaf();
            }
            p.customLights.push_back(c);
        } else if (r.is("boundMacro")) {
            MacroNode m;
            readMacroNode(r, m);
            r.require(!boundIndexes.contains(m.index) && p.boundMacros.size() < std::size_t(kMaxBoundMacros));
            boundIndexes.insert(m.index);
            p.boundMacros.push_back(m);
        } else {
            r.unknown();
        }
    }
}

void readStore(Reader &r, StoreDoc &doc)
{
    const QXmlStreamAttributes attrs = r.xml().attributes();
    r.require(attrs.value(QLatin1String("version")) == kFormatVersion);
    bool currentIsNumber = false;
    attrs.value(QLatin1String("currentProfile")).toInt(&currentIsNumber, 10);
    // In a file of our own, a current profile that is empty or no number names none, as a
    // missing one does: its profiles stay readable and the program names one again.
    if (attrs.hasAttribute(QLatin1String("currentProfile")) && (currentIsNumber || r.strict())) {
        doc.hasCurrent = true;
        doc.currentProfile = r.integer("currentProfile", 1, ZeblinMaxProfileIndex);
    }
    QSet<QString> profileIndexes, macroIndexes;
    while (r.nextChild()) {
        if (r.is("profile")) {
            Profile p;
            readProfile(r, p);
            r.require(!profileIndexes.contains(p.index) && doc.profiles.size() < std::size_t(kMaxProfiles));
            profileIndexes.insert(p.index);
            doc.profiles.push_back(std::move(p));
        } else if (r.is("macro")) {
            MacroNode m;
            readMacroNode(r, m);
            r.require(!macroIndexes.contains(m.index) && doc.macros.size() < std::size_t(kMaxMacros));
            macroIndexes.insert(m.index);
            doc.macros.push_back(std::move(m));
        } else {
            r.unknown();
        }
    }
}

void readIntList(Reader &r, const char *name, int32_t *out, int count)
{
    const QVector<QStringRef> parts = r.xml().attributes().value(QLatin1String(name)).split(QLatin1Char(' '));
    if (parts.size() != count) {
        r.fail();
        return;
    }
    for (int i = 0; i < count; ++i) {
        bool ok = false;
        out[i] = parts[i].toInt(&ok);
        if (!ok)
            r.fail();
    }
}

void readSenior(Reader &r, SeniorDoc &doc)
{
    while (r.nextChild()) {
        if (!r.is("advancedKeyList")) {
            r.unknown();
            continue;
        }
        doc.hasList = true;
        while (r.nextChild()) {
            if (!r.is("advancedKey")) {
                r.unknown();
                continue;
            }
            SeniorKeyInfo k;
            std::memset(&k, 0, sizeof k);
            k.id = r.integer("id");
            setUtf8(k.name, r.text("name"));
            k.type = r.integer("type");
            const char *keyNames[4] = {"key1", "key2", "key3", "key4"};
            for (int i = 0; i < 4; ++i)
                setLatin1(k.key[i], r.text(keyNames[i]));
            readIntList(r, "dksGrid", k.dksGrid, 16);
            readIntList(r, "stroke", k.stroke, 4);
            k.holdMs = r.integer("holdMs");
            k.tglKeySet = r.integer("tglKeySet");
            doc.records.push_back(k);
            r.leaf();
        }
    }
}

// ---- writing ----

using Attributes = std::initializer_list<std::pair<const char *, QString>>;

void writeEmpty(QXmlStreamWriter &w, const char *element, Attributes attributes)
{
    w.writeEmptyElement(QLatin1String(element));
    for (const auto &a : attributes)
        w.writeAttribute(QLatin1String(a.first), a.second);
}

QString intList(const int32_t *values, int count)
{
    QString s;
    for (int i = 0; i < count; ++i) {
        if (i)
            s += QLatin1Char(' ');
        s += QString::number(values[i]);
    }
    return s;
}

void writeEvents(QXmlStreamWriter &w, const QVector<EventRecord> &events)
{
    for (const EventRecord &e : events) {
        writeEmpty(w, "event", {{"mark", e.mark}, {"delay", e.delay}, {"type", e.type}, {"keyCode", e.keyCode},
                                {"codeName", e.codeName}, {"operateExplain", e.operateExplain}});
    }
}

void writeMacroNode(QXmlStreamWriter &w, const QString &element, const MacroNode &m)
{
    if (m.events.isEmpty())
        w.writeEmptyElement(element);
    else
        w.writeStartElement(element);
    w.writeAttribute(QStringLiteral("index"), m.index);
    w.writeAttribute(QStringLiteral("name"), m.name);
    if (!m.events.isEmpty()) {
        writeEvents(w, m.events);
        w.writeEndElement();
    }
}

void writeProfile(QXmlStreamWriter &w, const Profile &p)
{
    w.writeStartElement(QStringLiteral("profile"));
    w.writeAttribute(QStringLiteral("index"), p.index);
    w.writeAttribute(QStringLiteral("name"), p.name);
    w.writeAttribute(QStringLiteral("flag"), QString::number(p.flag));
    if (p.hasFunction) {
        writeEmpty(w, "function", {{"altTab", p.functionFlags[0]}, {"altF4", p.functionFlags[1]},
                                   {"shiftTab", p.functionFlags[2]}, {"win", p.functionFlags[3]}});
    }
    if (p.hasSleep) {
        writeEmpty(w, "sleep", {{"lightSeconds", QString::number(p.lightSleepSeconds)},
                                {"keyboardMinutes", QString::number(p.keyboardSleepMinutes)}});
    }
    if (p.hasLightSync) {
        writeEmpty(w, "lightSync", {{"status", QString::number(p.lightSync)}});
    }
    for (const auto &active : p.activeMode) {
        writeEmpty(w, "activeLight", {{"target", QString::number(active.first)}, {"mode", QString::number(active.second)}});
    }
    for (const LightRecord &l : p.lights) {
        writeEmpty(w, "light", {{"target", QString::number(l.target)}, {"mode", QString::number(l.mode)},
                                {"values", intList(l.values.data(), 14)}});
    }
    for (const CustomNode &c : p.customLights) {
        if (c.items.isEmpty())
            w.writeEmptyElement(QStringLiteral("customLight"));
        else
            w.writeStartElement(QStringLiteral("customLight"));
        w.writeAttribute(QStringLiteral("index"), c.index);
        w.writeAttribute(QStringLiteral("name"), c.name);
        w.writeAttribute(QStringLiteral("isUsing"), c.isUsing);
        w.writeAttribute(QStringLiteral("usingFlagIndex"), QString::number(c.usingFlagIndex));
        for (const CustomItem &i : c.items) {
            writeEmpty(w, "item", {{"keyCode", i.keyCode}, {"codeName", i.codeName}, {"indexX", QString::number(i.indexX)},
                                   {"indexY", QString::number(i.indexY)}, {"colorR", QString::number(i.colorR)},
                                   {"colorG", QString::number(i.colorG)}, {"colorB", QString::number(i.colorB)},
                                   {"transparentNum", QString::number(i.transparentNum)}});
        }
        if (!c.items.isEmpty())
            w.writeEndElement();
    }
    for (const KeyRecord &k : p.keys) {
        writeEmpty(w, "key", {{"code", k.code}, {"name", k.name}, {"type", k.type}, {"value1", k.value1},
                              {"value2", k.value2}, {"data", k.data}});
    }
    for (const MacroNode &m : p.boundMacros)
        writeMacroNode(w, QStringLiteral("boundMacro"), m);
    w.writeEndElement();
}

void writeSeniorList(QXmlStreamWriter &w, const SeniorDoc &doc)
{
    if (doc.hasList || !doc.records.empty()) {
        w.writeStartElement(QStringLiteral("advancedKeyList"));
        for (const SeniorKeyInfo &k : doc.records) {
            writeEmpty(w, "advancedKey",
                       {{"id", QString::number(k.id)}, {"name", utf8Field(k.name)}, {"type", QString::number(k.type)},
                        {"key1", latin1Field(k.key[0])}, {"key2", latin1Field(k.key[1])},
                        {"key3", latin1Field(k.key[2])}, {"key4", latin1Field(k.key[3])},
                        {"dksGrid", intList(k.dksGrid, 16)}, {"stroke", intList(k.stroke, 4)},
                        {"holdMs", QString::number(k.holdMs)}, {"tglKeySet", QString::number(k.tglKeySet)}});
        }
        w.writeEndElement();
    }
}

} // namespace

bool isKnownKeyCode(int code)
{
    return (code >= 1 && code <= 255) || code == -10 || (code >= 401 && code <= 418)
        || (code >= 502 && code <= 507) || (code >= 800 && code <= 951);
}

bool parseDocument(const QByteArray &bytes, ParseMode mode, Document &out)
{
    const qint64 limit = mode == ParseMode::Import ? kMaxImportFileBytes : kMaxOwnFileBytes;
    if (bytes.size() > limit)
        return false;
    Reader r(bytes, mode);
    if (!r.readRoot())
        return false;
    if (r.is("zeblinStore")) {
        out.kind = Document::Store;
        readStore(r, out.store);
    } else if (r.is("zeblinAdvancedKeys") && mode == ParseMode::Own) {
        out.kind = Document::Senior;
        readSenior(r, out.senior);
    } else {
        return false;
    }
    if (!r.ok())
        return false;
    // Nothing but comments and white space may follow the root.
    while (!r.xml().atEnd()) {
        r.xml().readNext();
        if (r.xml().isStartElement())
            return false;
    }
    return !r.xml().hasError();
}

namespace {

// Child elements written by `write` as they stand inside the root: one indentation level,
// each on a line of its own, starting with a line break; empty when `write` wrote none.
template <class F> QByteArray childElements(F &&write)
{
    QString text;
    QXmlStreamWriter w(&text);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    w.writeStartElement(QStringLiteral("r"));
    write(w);
    w.writeEndElement();
    // text is "<r/>" or "<r>" children "\n</r>", possibly after a line break.
    const int start = text.indexOf(QLatin1Char('>')) + 1;
    const int end = text.lastIndexOf(QLatin1String("\n</r>"));
    if (end < start)
        return QByteArray();
    return text.midRef(start, end - start).toUtf8();
}

} // namespace

QByteArray writeDocument(const Document &doc)
{
    QByteArray out("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    if (doc.kind == Document::Senior) {
        out += "<" + kSeniorRoot.toLatin1() + " version=\"" + kFormatVersion.toLatin1() + "\">";
        out += childElements([&](QXmlStreamWriter &w) { writeSeniorList(w, doc.senior); });
        out += "\n</" + kSeniorRoot.toLatin1() + ">\n";
        return out;
    }
    out += "<" + kStoreRoot.toLatin1() + " version=\"" + kFormatVersion.toLatin1() + "\"";
    if (doc.store.hasCurrent)
        out += " currentProfile=\"" + QByteArray::number(doc.store.currentProfile) + "\"";
    out += ">";
    // Profiles that did not change since the last write keep their text.
    for (const Profile &p : doc.store.profiles) {
        if (p.xml.isEmpty())
            p.xml = childElements([&](QXmlStreamWriter &w) { writeProfile(w, p); });
        out += p.xml;
    }
    out += childElements([&](QXmlStreamWriter &w) {
        for (const MacroNode &m : doc.store.macros)
            writeMacroNode(w, QStringLiteral("macro"), m);
    });
    out += "\n</" + kStoreRoot.toLatin1() + ">\n";
    return out;
}

bool parseCustomLightPreset(const QByteArray &bytes, const QString &node, QVector<CustomItem> &items)
{
    if (bytes.size() > kMaxImportFileBytes)
        return false;
    Reader r(bytes, ParseMode::Own);
    if (!r.readRoot() || !r.is("customLight"))
        return false;
    bool found = false;
    QVector<CustomItem> read;
    while (r.nextChild()) {
        if (!r.is("customLed")) {
            r.unknown();
            continue;
        }
        const bool wanted = !found && r.text("index") == node;
        while (r.nextChild()) {
            if (!wanted || !r.is("item")) {
                r.unknown();
                continue;
            }
            CustomItem item;
            item.keyCode = r.text("keyCode");
            item.codeName = r.text("codeName");
            item.indexX = r.integer("indexX");
            item.indexY = r.integer("indexY");
            item.colorR = r.integer("colorR");
            item.colorG = r.integer("colorG");
            item.colorB = r.integer("colorB");
            item.transparentNum = r.integer("transparentNum");
            read.append(item);
            r.leaf();
        }
        found = found || wanted;
    }
    if (!r.ok() || !found)
        return false;
    items += read;
    return true;
}

} // namespace zeblin::store
