#include "KeyFunctionNames.h"

#include "sdk/ZeblinSdkXml.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <climits>
#include <cstring>
#include <vector>

namespace KeyFunctionNames {

namespace {

// The text of a fixed field, up to its terminating zero or its end.
template<size_t N>
QByteArray fieldText(const char (&field)[N])
{
    return QByteArray(field, int(qstrnlen(field, N)));
}

template<size_t N>
int fieldNumber(const char (&field)[N])
{
    return toNumber(fieldText(field));
}

template<size_t N>
QString fieldUtf8(const char (&field)[N])
{
    return QString::fromUtf8(fieldText(field));
}

QString unknown() { return QObject::tr("Unknow"); }

// Splits "a,b" into its two numbers; false when there is no second number.
bool splitPair(const QByteArray &text, int *first, int *second)
{
    const int comma = text.indexOf(',');
    *first = toNumber(comma < 0 ? text : text.left(comma));
    if (comma < 0)
        return false;
    const QByteArray rest = text.mid(comma + 1).trimmed();
    if (rest.isEmpty() || !(rest.at(0) == '-' || rest.at(0) == '+' || (rest.at(0) >= '0' && rest.at(0) <= '9')))
        return false;
    *second = toNumber(rest);
    return true;
}

} // namespace

int toNumber(const QByteArray &text)
{
    const char *p = text.constData();
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

// ---- tables ----

QString combinationText(int mask, int keyCode, bool hasKey, const QMap<int, QString> &keyNames)
{
    static const char *const modifiers[8] = {
        QT_TRANSLATE_NOOP("QObject", "L_CTRL"), QT_TRANSLATE_NOOP("QObject", "L_SHIFT"),
        QT_TRANSLATE_NOOP("QObject", "L_ALT"),  QT_TRANSLATE_NOOP("QObject", "L_WIN"),
        QT_TRANSLATE_NOOP("QObject", "R_CTRL"), QT_TRANSLATE_NOOP("QObject", "R_SHIFT"),
        QT_TRANSLATE_NOOP("QObject", "R_ALT"),  QT_TRANSLATE_NOOP("QObject", "R_WIN"),
    };
    QStringList parts;
    for (int bit = 0; bit < 8; ++bit) {
        if (mask & (1 << bit))
            parts << QObject::tr(modifiers[bit]);
    }
    if (hasKey && keyNames.contains(keyCode))
        parts << keyNames.value(keyCode);
    return parts.join(QLatin1Char('+'));
}

namespace {

// A name from a table of translatable literals; "Unknow" outside it or for a gap (null).
template<size_t N>
QString tableName(const char *const (&table)[N], int index)
{
    if (index < 0 || index >= int(N) || !table[index])
        return unknown();
    return QObject::tr(table[index]);
}

} // namespace

QString multimediaName(int function)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("QObject", "Volume +"),
        QT_TRANSLATE_NOOP("QObject", "Volume -"),
        QT_TRANSLATE_NOOP("QObject", "Mute"),
        QT_TRANSLATE_NOOP("QObject", "Play/Pause"),
        QT_TRANSLATE_NOOP("QObject", "Next track"),
        QT_TRANSLATE_NOOP("QObject", "Prev track"),
        QT_TRANSLATE_NOOP("QObject", "Stop"),
        nullptr, // there is no function 7
        QT_TRANSLATE_NOOP("QObject", "Player"),
        QT_TRANSLATE_NOOP("QObject", "Calculator"),
        QT_TRANSLATE_NOOP("QObject", "Computer"),
        QT_TRANSLATE_NOOP("QObject", "Browser"),
        QT_TRANSLATE_NOOP("QObject", "Email"),
        QT_TRANSLATE_NOOP("QObject", "Screen brightness+"),
        QT_TRANSLATE_NOOP("QObject", "Screen brightness-"),
        QT_TRANSLATE_NOOP("QObject", "Search"),
    };
    return tableName(names, function);
}

QString mouseName(int function)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("QObject", "Mouse Left"),  QT_TRANSLATE_NOOP("QObject", "Mouse Center"),
        QT_TRANSLATE_NOOP("QObject", "Mouse Right"), QT_TRANSLATE_NOOP("QObject", "Scroll Up"),
        QT_TRANSLATE_NOOP("QObject", "Scroll Down"), QT_TRANSLATE_NOOP("QObject", "Forward"),
        QT_TRANSLATE_NOOP("QObject", "Backward"),    QT_TRANSLATE_NOOP("QObject", "Sniper Key"),
    };
    return tableName(names, function);
}

QString shortcutName(int function)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("QObject", "Close window"),   QT_TRANSLATE_NOOP("QObject", "Switch windows"),
        QT_TRANSLATE_NOOP("QObject", "Show desktop"),   QT_TRANSLATE_NOOP("QObject", "My computer"),
        QT_TRANSLATE_NOOP("QObject", "Lock computer"),  QT_TRANSLATE_NOOP("QObject", "Copy"),
        QT_TRANSLATE_NOOP("QObject", "Cut"),            QT_TRANSLATE_NOOP("QObject", "Paste"),
        QT_TRANSLATE_NOOP("QObject", "Find"),           QT_TRANSLATE_NOOP("QObject", "New"),
        QT_TRANSLATE_NOOP("QObject", "Print"),          QT_TRANSLATE_NOOP("QObject", "Save"),
    };
    return tableName(names, function);
}

QString keyConfigName(int function, const QByteArray &parameter)
{
    int a = 0;
    int b = -1;
    if (function == 11) {
        if (!splitPair(parameter, &a, &b))
            b = -1;
    } else {
        a = toNumber(parameter);
    }
    switch (function) {
    case 0:
        return QObject::tr("Lock keyboard");
    case 2:
        if (a == 0)
            return QObject::tr("Lock/Unlock Win");
        if (a == 1)
            return QObject::tr("Lock win");
        if (a == 2)
            return QObject::tr("Unlock win");
        break;
    case 8:
        if (a == 0)
            return QObject::tr("Default layer");
        if (a == 1)
            return QObject::tr("FN layer");
        if (a == 2)
            return QObject::tr("FN1 layer");
        break;
    case 10:
        return QObject::tr("Power query");
    case 11:
        if (a == 0 && b == 0)
            return QObject::tr("Bluetooth 1");
        if (a == 0 && b == 1)
            return QObject::tr("Bluetooth 2");
        if (a == 0 && b == 2)
            return QObject::tr("Bluetooth 3");
        if (a == 1)
            return QObject::tr("2.4G switching");
        if (a == 2)
            return QObject::tr("USB switching");
        break;
    default:
        break;
    }
    return unknown();
}

QString keyboardLightName(int type, int value2, int data)
{
    switch (type) {
    case 20: {
        static const char *const names[] = {
            QT_TRANSLATE_NOOP("QObject", "Overall light"), QT_TRANSLATE_NOOP("QObject", "Interaction light"),
            QT_TRANSLATE_NOOP("QObject", "All light"), QT_TRANSLATE_NOOP("QObject", "Static"),
        };
        return tableName(names, data);
    }
    case 21: {
        static const char *const names[] = {
            QT_TRANSLATE_NOOP("QObject", "Brightness +"), QT_TRANSLATE_NOOP("QObject", "Brightness -"),
        };
        return tableName(names, data);
    }
    case 22: {
        static const char *const names[] = {
            QT_TRANSLATE_NOOP("QObject", "Speed +"), QT_TRANSLATE_NOOP("QObject", "Speed -"),
        };
        return tableName(names, data);
    }
    case 23: {
        static const char *const names[] = {
            QT_TRANSLATE_NOOP("QObject", "Direction +1"), QT_TRANSLATE_NOOP("QObject", "Direction -1"),
            QT_TRANSLATE_NOOP("QObject", "Direction Loop"),
        };
        return tableName(names, data);
    }
    case 24: {
        static const char *const names[] = {
            QT_TRANSLATE_NOOP("QObject", "Into full color"), QT_TRANSLATE_NOOP("QObject", "Top color changed"),
            QT_TRANSLATE_NOOP("QObject", "Bottom color changed"),
        };
        return tableName(names, data);
    }
    case 25: {
        static const char *const names[] = {
            QT_TRANSLATE_NOOP("QObject", "Custom 1"), QT_TRANSLATE_NOOP("QObject", "Custom 2"),
        };
        return tableName(names, data);
    }
    case 26:
        if (value2 == 1)
            return QObject::tr("Stop back light");
        if (value2 == 0 && data == 0)
            return QObject::tr("Close all");
        if (value2 == 0 && data == 1)
            return QObject::tr("Close back light");
        break;
    case 27:
        return QObject::tr("Light recording");
    default:
        break;
    }
    return unknown();
}

QString sideLightName(int type, int value2, int data)
{
    switch (type) {
    case 30: {
        static const char *const names[] = {
            QT_TRANSLATE_NOOP("QObject", "Overall light"), QT_TRANSLATE_NOOP("QObject", "Interaction light"),
            QT_TRANSLATE_NOOP("QObject", "All light"),
        };
        return tableName(names, data);
    }
    case 31:
    case 32:
        // Brightness and speed share the names of the keyboard-light events 21 and 22.
        return keyboardLightName(type - 10, value2, data);
    case 33:
        // The colour events share the names of the keyboard-light event 24.
        return keyboardLightName(24, value2, data);
    case 34:
        if (value2 == 0)
            return QObject::tr("Close side light");
        if (value2 == 1)
            return QObject::tr("Stop side light");
        break;
    default:
        break;
    }
    return unknown();
}

// ---- value texts of a record ----

QString getKeyName(const KeyOperateInfo &info, const QMap<int, QString> &keyNames)
{
    return keyNames.value(fieldNumber(info.data));
}

QString getMacroName(const KeyOperateInfo &info, const char *macroXmlPath)
{
    const std::string index = QByteArray::number(fieldNumber(info.data)).toStdString();
    std::vector<IndexNamePair> macros;
    CZeblinXML_SelectMacroAllNodes(macroXmlPath, &macros);
    for (const IndexNamePair &pair : macros) {
        if (pair.index == index)
            return QString::fromUtf8(pair.name.data(), int(pair.name.size()));
    }
    return unknown();
}

QString getCombinationName(const KeyOperateInfo &info, const QMap<int, QString> &keyNames)
{
    int mask = 0;
    int keyCode = 0;
    const bool hasKey = splitPair(fieldText(info.data), &mask, &keyCode);
    return combinationText(mask, keyCode, hasKey, keyNames);
}

QString getMultimediaName(const KeyOperateInfo &info) { return multimediaName(fieldNumber(info.data)); }

QString getMouseKeyName(const KeyOperateInfo &info) { return mouseName(fieldNumber(info.data)); }

QString getDisableName(const KeyOperateInfo &) { return QObject::tr("Disable"); }

QString getTextName(const KeyOperateInfo &info) { return fieldUtf8(info.data); }

QString getProfileName(const KeyOperateInfo &info, const char *profileXmlPath)
{
    ProfileNodeInfo node;
    std::memset(&node, 0, sizeof node);
    const QByteArray index = fieldText(info.data);
    if (!(CZeblinXML_SelectProfileNodeInfo(profileXmlPath, index.constData(), &node) & 0xff))
        return QString();
    return fieldUtf8(node.name);
}

QString getApplicationName(const KeyOperateInfo &info) { return fieldUtf8(info.data); }

QString getShortcutName(const KeyOperateInfo &info) { return shortcutName(fieldNumber(info.data)); }

QString getKeyConfigName(const KeyOperateInfo &info)
{
    return keyConfigName(fieldNumber(info.value2), fieldText(info.data));
}

QString getKeyboardLightName(const KeyOperateInfo &info)
{
    return keyboardLightName(fieldNumber(info.type), fieldNumber(info.value2), fieldNumber(info.data));
}

QString getSideLightName(const KeyOperateInfo &info)
{
    return sideLightName(fieldNumber(info.type), fieldNumber(info.value2), fieldNumber(info.data));
}

QString getSeniorKeyName(const KeyOperateInfo &info, const char *seniorKeyXmlPath)
{
    const int id = fieldNumber(info.data);
    std::vector<SeniorKeyInfo> keys;
    if (!(CZeblinXML_SeniorKey_SelectAllInfoItem(seniorKeyXmlPath, &keys) & 0xff))
        return unknown();
    for (const SeniorKeyInfo &key : keys) {
        if (key.id == id)
            return fieldUtf8(key.name);
    }
    return unknown();
}

// ---- the record ----

Texts describe(const KeyOperateInfo &info, const Sources &sources)
{
    Texts texts{QObject::tr("Default"), unknown()};
    const int code = fieldNumber(info.type);
    switch (code) {
    case 0:
        texts = {QObject::tr("Remap Key"), getKeyName(info, sources.keyNames)};
        break;
    case 1:
        texts = {QObject::tr("Macro"), getMacroName(info, sources.macroXmlPath)};
        break;
    case 2:
        texts = {QObject::tr("Key Combination"), getCombinationName(info, sources.keyNames)};
        break;
    case 3:
        texts = {QObject::tr("Multimedia"), getMultimediaName(info)};
        break;
    case 4:
        texts = {QObject::tr("Mouse"), getMouseKeyName(info)};
        break;
    case 5:
        texts = {QObject::tr("Disable"), getDisableName(info)};
        break;
    case 6:
        texts = {QObject::tr("Text"), getTextName(info)};
        break;
    case 7:
        texts = {QObject::tr("Switch Profile"), getProfileName(info, sources.profileXmlPath)};
        break;
    case 8:
        texts = {QObject::tr("Launch Application"), getApplicationName(info)};
        break;
    case 9:
        texts = {QObject::tr("Shortcuts"), getShortcutName(info)};
        break;
    case 10:
        texts = {QObject::tr("Unknow"), unknown()};
        break;
    case 19:
        texts = {QObject::tr("Key Config"), getKeyConfigName(info)};
        break;
    case 40:
        texts = {QObject::tr("Senior Keys"), getSeniorKeyName(info, sources.seniorKeyXmlPath)};
        break;
    default:
        if (code >= 20 && code <= 27)
            texts = {QObject::tr("Keyboard Light"), getKeyboardLightName(info)};
        else if (code >= 30 && code <= 34)
            texts = {QObject::tr("Atmosphere Light"), getSideLightName(info)};
        break;
    }
    return texts;
}

} // namespace KeyFunctionNames
