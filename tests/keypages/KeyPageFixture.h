#pragma once
// A profile file of its own and a chosen key for the key-function page tests: pages load
// and save through DDataManager's paths, which point here.

#include "DDataManager.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/keyfunction/KeyRecord.h"
#include "device/CurrentKeyboard.h"
#include "sdk/ZeblinSdkXml.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <vector>

namespace KeyPageTest {

struct Stored
{
    bool present = false;
    int type = -1;
    int value1 = -1;
    int value2 = -1;
    QByteArray data;
};

struct KeyPageFixture
{
    QTemporaryDir dir;
    QByteArray profile = QFile::encodeName(dir.filePath(QStringLiteral("appProfile_Default.xml")));
    QByteArray seniorKeys = QFile::encodeName(dir.filePath(QStringLiteral("SeniorKeyConfig.xml")));
    CurrentKeyboard keyboard; // the profile is chosen on it, as the device page does

    KeyPageFixture()
    {
        if (!CZeblinXML_CreateXMLFile(profile.constData())
            || !CZeblinXML_CreateProFileXmlParentNode(profile.constData(), "1", "Profile1", 0)
            || !CZeblinXML_SeniorKey_CreateXMLFile(seniorKeys.constData())
            || !CZeblinXML_SeniorKey_CreateProFileXmlParentNode(seniorKeys.constData()))
            qFatal("could not create the store files");
        keyboard.setProfile(profile, 1);
        DDataManager::getInstance()->setSeniorKeyXmlPath(seniorKeys.constData());
    }

    static void pick(int keyDec, const QString &caption = QStringLiteral("A"))
    {
        DDataManager::getInstance()->setClickedKey(keyDec, caption);
    }

    void put(int keyDec, int type, int value1, int value2, const QByteArray &data) const
    {
        if (!KeyFunctionStore(profile.constData(), 1).write(keyDec, QStringLiteral("key"), type, value1, value2, data))
            qFatal("could not store a key function");
    }

    Stored get(int keyDec) const
    {
        KeyOperateInfo info;
        KeyRecord::preset(&info);
        Stored s;
        s.present = KeyFunctionStore(profile.constData(), 1).read(keyDec, &info, true);
        if (s.present) {
            s.type = KeyRecord::type(info);
            s.value1 = KeyRecord::value1(info);
            s.value2 = KeyRecord::value2(info);
            s.data = KeyRecord::text(info.data);
        }
        return s;
    }

    // How many keys of the profile have a record.
    int recordCount() const
    {
        std::vector<std::string> keys;
        CZeblinXML_ProFileKeyInfoSelectAll(profile.constData(), "1", &keys);
        return int(keys.size());
    }

    void addSeniorKey(int id, const QByteArray &name) const
    {
        SeniorKeyInfo s;
        std::memset(&s, 0, sizeof s);
        s.id = id;
        qstrncpy(s.name, name.constData(), sizeof s.name);
        s.type = 1;
        if (!CZeblinXML_SeniorKey_AddInfoItem(seniorKeys.constData(), 1, s))
            qFatal("could not store an advanced key");
    }
};

} // namespace KeyPageTest
