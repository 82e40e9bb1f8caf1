#include "KeyFunctionNames.h"

#include "app/keyfunction/KeyFunctionTables.h"
#include "app/keyfunction/KeyFunctionType.h"
#include "app/keyfunction/KeyRecord.h"
#include "sdk/ZeblinSdkXml.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>

#include <climits>
#include <cstring>
#include <vector>

namespace KeyFunctionNames {

namespace {

using KeyRecord::number;
using KeyRecord::toNumber;
using KeyRecord::text;
using KeyRecord::utf8;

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

// The caption of the row a stored function reads as; "Unknow" without a row or for a row
// without a name.
QString captionOf(const KeyOptionRow *row)
{
    if (!row || !row->caption)
        return unknown();
    return QObject::tr(row->caption);
}

QString captionOf(int type, int value2, const QByteArray &data)
{
    return captionOf(KeyFunctionTables::rowOf(type, value2, data));
}

} // namespace

QString multimediaName(int function)
{
    return captionOf(KeyFunctionType::Multimedia, 0, QByteArray::number(function));
}

QString mouseName(int function)
{
    return captionOf(KeyFunctionType::Mouse, 0, QByteArray::number(function));
}

QString shortcutName(int function)
{
    return captionOf(KeyFunctionType::Shortcuts, 0, QByteArray::number(function));
}

QString keyConfigName(int function, const QByteArray &parameter)
{
    return captionOf(KeyFunctionType::KeyConfig, function, parameter);
}

QString keyboardLightName(int type, int value2, int data)
{
    return captionOf(KeyFunctionType::isKeyboardLight(type) ? type : -1, value2, QByteArray::number(data));
}

QString sideLightName(int type, int value2, int data)
{
    return captionOf(KeyFunctionType::isSideLight(type) ? type : -1, value2, QByteArray::number(data));
}

// ---- value texts of a record ----

QString getKeyName(const KeyOperateInfo &info, const QMap<int, QString> &keyNames)
{
    return keyNames.value(number(info.data));
}

QString getMacroName(const KeyOperateInfo &info, const char *macroXmlPath)
{
    const std::string index = QByteArray::number(number(info.data)).toStdString();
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
    const bool hasKey = splitPair(text(info.data), &mask, &keyCode);
    return combinationText(mask, keyCode, hasKey, keyNames);
}

QString getMultimediaName(const KeyOperateInfo &info) { return multimediaName(number(info.data)); }

QString getMouseKeyName(const KeyOperateInfo &info) { return mouseName(number(info.data)); }

QString getDisableName(const KeyOperateInfo &) { return QObject::tr("Disable"); }

QString getTextName(const KeyOperateInfo &info) { return utf8(info.data); }

QString getProfileName(const KeyOperateInfo &info, const QByteArray &profileXmlPath)
{
    ProfileNodeInfo node;
    std::memset(&node, 0, sizeof node);
    const QByteArray index = text(info.data);
    if (!(CZeblinXML_SelectProfileNodeInfo(profileXmlPath.constData(), index.constData(), &node) & 0xff))
        return QString();
    return utf8(node.name);
}

QString getApplicationName(const KeyOperateInfo &info) { return utf8(info.data); }

QString getShortcutName(const KeyOperateInfo &info) { return shortcutName(number(info.data)); }

QString getKeyConfigName(const KeyOperateInfo &info)
{
    return keyConfigName(number(info.value2), text(info.data));
}

QString getKeyboardLightName(const KeyOperateInfo &info)
{
    return keyboardLightName(number(info.type), number(info.value2), number(info.data));
}

QString getSideLightName(const KeyOperateInfo &info)
{
    return sideLightName(number(info.type), number(info.value2), number(info.data));
}

QString getSeniorKeyName(const KeyOperateInfo &info, const char *seniorKeyXmlPath)
{
    const int id = number(info.data);
    std::vector<SeniorKeyInfo> keys;
    if (!(CZeblinXML_SeniorKey_SelectAllInfoItem(seniorKeyXmlPath, &keys) & 0xff))
        return unknown();
    for (const SeniorKeyInfo &key : keys) {
        if (key.id == id)
            return utf8(key.name);
    }
    return unknown();
}

// ---- the record ----

Texts describe(const KeyOperateInfo &info, const Sources &sources)
{
    Texts texts{QObject::tr("Default"), unknown()};
    const int code = number(info.type);
    switch (code) {
    case KeyFunctionType::Remap:
        texts = {QObject::tr("Remap Key"), getKeyName(info, sources.keyNames)};
        break;
    case KeyFunctionType::Macro:
        texts = {QObject::tr("Macro"), getMacroName(info, sources.macroXmlPath)};
        break;
    case KeyFunctionType::Combination:
        texts = {QObject::tr("Key Combination"), getCombinationName(info, sources.keyNames)};
        break;
    case KeyFunctionType::Multimedia:
        texts = {QObject::tr("Multimedia"), getMultimediaName(info)};
        break;
    case KeyFunctionType::Mouse:
        texts = {QObject::tr("Mouse"), getMouseKeyName(info)};
        break;
    case KeyFunctionType::Disable:
        texts = {QObject::tr("Disable"), getDisableName(info)};
        break;
    case KeyFunctionType::Text:
        texts = {QObject::tr("Text"), getTextName(info)};
        break;
    case KeyFunctionType::SwitchProfile:
        texts = {QObject::tr("Switch Profile"), getProfileName(info, sources.profileXmlPath)};
        break;
    case KeyFunctionType::LaunchApplication:
        texts = {QObject::tr("Launch Application"), getApplicationName(info)};
        break;
    case KeyFunctionType::Shortcuts:
        texts = {QObject::tr("Shortcuts"), getShortcutName(info)};
        break;
    case KeyFunctionType::Reserved:
        texts = {QObject::tr("Unknow"), unknown()};
        break;
    case KeyFunctionType::KeyConfig:
        texts = {QObject::tr("Key Config"), getKeyConfigName(info)};
        break;
    case KeyFunctionType::SeniorKey:
        texts = {QObject::tr("Senior Keys"), getSeniorKeyName(info, sources.seniorKeyXmlPath)};
        break;
    default:
        if (KeyFunctionType::isKeyboardLight(code))
            texts = {QObject::tr("Keyboard Light"), getKeyboardLightName(info)};
        else if (KeyFunctionType::isSideLight(code))
            texts = {QObject::tr("Atmosphere Light"), getSideLightName(info)};
        break;
    }
    return texts;
}

} // namespace KeyFunctionNames
