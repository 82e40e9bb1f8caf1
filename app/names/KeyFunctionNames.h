#pragma once
// Display texts of a stored key function (a KeyOperateInfo record): the name of its function
// type and the name of its value (which key, which macro, which light event). Every text
// passes through the translator in the context "QObject". GUI thread only.

#include <QByteArray>
#include <QMap>
#include <QString>

struct KeyOperateInfo;

namespace KeyFunctionNames {

// Where names that are not in the tables come from.
struct Sources
{
    QMap<int, QString> keyNames;            // key code -> caption of the on-screen keyboard
    const char *macroXmlPath = nullptr;     // macro file
    QByteArray profileXmlPath;              // profile file of the selected keyboard and layer
    const char *seniorKeyXmlPath = nullptr; // advanced-key file
};

struct Texts
{
    QString typeName;
    QString valueName;
};

// The type name and the value text of a record.
Texts describe(const KeyOperateInfo &info, const Sources &sources);

// Value texts, one per function type. The record's fields are read with KeyRecord
// (app/keyfunction/KeyRecord.h), the option names come from KeyFunctionTables.
QString getKeyName(const KeyOperateInfo &info, const QMap<int, QString> &keyNames);
QString getMacroName(const KeyOperateInfo &info, const char *macroXmlPath);
QString getCombinationName(const KeyOperateInfo &info, const QMap<int, QString> &keyNames);
QString getMultimediaName(const KeyOperateInfo &info);
QString getMouseKeyName(const KeyOperateInfo &info);
QString getDisableName(const KeyOperateInfo &info);
QString getTextName(const KeyOperateInfo &info);
QString getProfileName(const KeyOperateInfo &info, const QByteArray &profileXmlPath);
QString getApplicationName(const KeyOperateInfo &info);
QString getShortcutName(const KeyOperateInfo &info);
QString getKeyConfigName(const KeyOperateInfo &info);
QString getKeyboardLightName(const KeyOperateInfo &info);
QString getSideLightName(const KeyOperateInfo &info);
QString getSeniorKeyName(const KeyOperateInfo &info, const char *seniorKeyXmlPath);

// The tables behind the value texts.
QString combinationText(int mask, int keyCode, bool hasKey, const QMap<int, QString> &keyNames);
QString multimediaName(int function);
QString mouseName(int function);
QString shortcutName(int function);
QString keyConfigName(int function, const QByteArray &parameter);
QString keyboardLightName(int type, int value2, int data);
QString sideLightName(int type, int value2, int data);

} // namespace KeyFunctionNames
