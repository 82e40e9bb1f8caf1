#pragma once
// A profile file and a heavy-press file, each with profile 1, in a temporary folder; the data
// manager reads and writes key records in them.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "DDataManager.h"
#include "device/CurrentKeyboard.h"
#include "sdk/ZeblinSdkXml.h"

namespace ZeblinTest {

struct KeyProfileFiles
{
    QTemporaryDir dir;
    QByteArray profile;
    QByteArray heavy;
    // The program's keyboard: the profile and the heavy-press file are chosen on it, as the
    // device page does.
    CurrentKeyboard keyboard;

    // Makes both files and chooses them; call it from initTestCase.
    void create()
    {
        QVERIFY(dir.isValid());
        profile = QFile::encodeName(dir.filePath(QStringLiteral("profile.xml")));
        heavy = QFile::encodeName(dir.filePath(QStringLiteral("heavy.xml")));
        for (const QByteArray &path : {profile, heavy}) {
            QVERIFY(CZeblinXML_CreateXMLFile(path.constData()) & 0xFF);
            QVERIFY(CZeblinXML_CreateProFileXmlParentNode(path.constData(), "1", "Profile1", 0) & 0xFF);
        }
        keyboard.setProfile(profile, 1);
        keyboard.setHeavyPressPath(heavy);
    }
};

} // namespace ZeblinTest
