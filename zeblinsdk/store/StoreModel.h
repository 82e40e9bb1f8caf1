#pragma once
// In-memory form of the store files. Texts are kept decoded (QString); the call layer
// converts them from and to the callers' 8-bit fields.

#include "ZeblinSdkXml.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>
#include <map>
#include <vector>

namespace zeblin::store {

struct KeyRecord
{
    QString code; // key usage, decimal
    QString name; // caption, UTF-8
    QString type;
    QString value1;
    QString value2;
    QString data;
};

struct EventRecord
{
    QString mark;
    QString delay;
    QString type;
    QString keyCode;
    QString codeName;
    QString operateExplain;
};

struct MacroNode
{
    QString index;
    QString name;
    QVector<EventRecord> events;
};

struct LightRecord
{
    int target = 0;
    int mode = 0;
    std::array<int, 14> values{};
};

struct CustomItem
{
    QString keyCode;
    QString codeName;
    int indexX = 0;
    int indexY = 0;
    int colorR = 0;
    int colorG = 0;
    int colorB = 0;
    int transparentNum = 0;
};

struct CustomNode
{
    QString index;
    QString name;
    QString isUsing;
    int usingFlagIndex = -1;
    QVector<CustomItem> items;
};

struct Profile
{
    QString index;
    QString name;
    int flag = 0;
    std::vector<KeyRecord> keys;
    std::vector<MacroNode> boundMacros;
    std::vector<LightRecord> lights;
    std::map<int, int> activeMode; // target -> mode
    bool hasLightSync = false;
    int lightSync = 0;
    std::vector<CustomNode> customLights;
    bool hasFunction = false;
    std::array<QString, 4> functionFlags;
    bool hasSleep = false;
    int lightSleepSeconds = 0;
    int keyboardSleepMinutes = 0;
    // The profile's element as last written; empty when the profile changed since. Every
    // edit of a profile clears it.
    mutable QByteArray xml;

    KeyRecord *findKey(const QString &code);
    const KeyRecord *findKey(const QString &code) const;
    LightRecord *findLight(int target, int mode);
    CustomNode *findCustom(const QString &node);
    MacroNode *findBound(const QString &macroIndex);
};

// A profile file; the macro file and export files have the same form.
struct StoreDoc
{
    bool hasCurrent = false;
    int currentProfile = 0;
    std::vector<Profile> profiles;
    std::vector<MacroNode> macros;

    Profile *findProfile(const QString &index);
    const Profile *findProfile(const QString &index) const;
    MacroNode *findMacro(const QString &index);
};

// The index a new profile takes beside profiles of these indexes (CZeblinXML_NewProFileIndex).
int newProfileIndex(const std::vector<QString> &indexes);

// The advanced-key file.
struct SeniorDoc
{
    bool hasList = false;
    std::vector<SeniorKeyInfo> records;
};

struct Document
{
    enum Kind { Store, Senior };
    Kind kind = Store;
    StoreDoc store;
    SeniorDoc senior;
};

template <class List, class Pred> auto findIn(List &list, Pred pred) -> decltype(&*list.begin())
{
    for (auto &e : list)
        if (pred(e))
            return &e;
    return nullptr;
}

// Erases the first element the predicate picks; false when none matched.
template <class List, class Pred> bool eraseFirst(List &list, Pred pred)
{
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (pred(*it)) {
            list.erase(it);
            return true;
        }
    }
    return false;
}

} // namespace zeblin::store
