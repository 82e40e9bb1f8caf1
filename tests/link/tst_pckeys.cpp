// PC-side key functions on a real X display: pasting a stored text into the focused
// window, and launching a stored path literally (no shell, no word splitting).
#include "ZeblinTestMain.h"

#include "platform/DApplicationLauncher.h"
#include "DDeviceKeyboardLink.h"
#include "ZeblinSdkXml.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {
constexpr int kUsage = 0x3A; // F1

QByteArray pcKey(int usage, bool pressed)
{
    QByteArray r(64, '\0');
    r[1] = 0x20;
    r[9] = char(usage);
    r[10] = pressed ? 1 : 0;
    return r;
}

bool writeScript(const QString &path, const QByteArray &body)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("#!/bin/sh\n" + body + "\n");
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

int lineCount(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    return f.readAll().count('\n');
}
}

class TestPcKeys : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QByteArray m_profile;

    // Stores a key function for kUsage in profile 1 and gives the link that profile.
    void storeFunction(DDeviceKeyboardLink &link, const char *type, const QByteArray &data)
    {
        CZeblinXML_DeleteProFileMacroWithKeyInfoItem(m_profile.constData(), "1", "58", "F1");
        QVERIFY(CZeblinXML_AddProFileMacroWithKeyInfoItem(m_profile.constData(), "1", "58", "F1", type, "0", "0",
                                                          data.constData()) & 0xFF);
        link.setProfile(m_profile, 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_profile = QFile::encodeName(m_dir.filePath("appProfile_Default.xml"));
        QVERIFY(CZeblinXML_CreateXMLFile(m_profile.constData()) & 0xFF);
        QVERIFY(CZeblinXML_CreateProFileXmlParentNode(m_profile.constData(), "1", "Profile 1", 0) & 0xFF);
    }

    void pasteIntoFocusedLineEdit()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display");
        QLineEdit edit;
        edit.show();
        edit.activateWindow();
        edit.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&edit));
        DDeviceKeyboardLink link;
        const QString text = QString::fromUtf8("h\xc3\xa9llo, world");
        storeFunction(link, "6", text.toUtf8());

        link.onHidDataArrived(pcKey(kUsage, false), 64, 0); // a release does nothing
        QTest::qWait(200);
        QCOMPARE(edit.text(), QString());
        link.onHidDataArrived(pcKey(kUsage, true), 64, 0);
        QTRY_COMPARE_WITH_TIMEOUT(edit.text(), text, 15000);
        link.onHidDataArrived(pcKey(kUsage, true), 64, 0);
        QTRY_COMPARE_WITH_TIMEOUT(edit.text(), text + text, 15000);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    void profileSwitch()
    {
        DDeviceKeyboardLink link;
        QSignalSpy spy(&link, &DDeviceKeyboardLink::sigCustomEventChangProfile);
        storeFunction(link, "7", "3");
        link.onHidDataArrived(pcKey(kUsage, true), 64, 0);
        link.onHidDataArrived(pcKey(kUsage, false), 64, 0);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
        storeFunction(link, "5", "3"); // Disable: nothing on the PC
        link.onHidDataArrived(pcKey(kUsage, true), 64, 0);
        QCOMPARE(spy.count(), 1);
    }

    void launchRunsTheFileLiterally()
    {
        QTemporaryDir work;
        QVERIFY(work.isValid());
        const QString marks = work.filePath("marks");
        // What a shell or word splitting would run instead.
        QVERIFY(writeScript(work.filePath("run"), "echo wrong >> '" + QFile::encodeName(marks) + "'"));
        const QString script = work.filePath("run me;touch injected");
        QVERIFY(writeScript(script, "echo ok >> '" + QFile::encodeName(marks) + "'"));

        DDeviceKeyboardLink link;
        storeFunction(link, "8", script.toUtf8());
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(work.path());
        link.onHidDataArrived(pcKey(kUsage, true), 64, 0);
        link.onHidDataArrived(pcKey(kUsage, false), 64, 0);
        QTRY_COMPARE_WITH_TIMEOUT(lineCount(marks), 1, 15000);
        QTest::qWait(300);
        QDir::setCurrent(oldCwd);
        QFile f(marks);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("ok\n"));
        QVERIFY(!QFile::exists(work.filePath("injected")));
        QVERIFY(!QFile::exists(work.filePath("touch injected")));
    }

    void launchNeedsAnExistingFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("empty") << QString();
        QTest::newRow("missing") << QStringLiteral("/nonexistent/tool");
        QTest::newRow("folder") << QDir::tempPath();
        QTest::newRow("program with arguments") << QStringLiteral("/bin/sh -c true");
    }
    void launchNeedsAnExistingFile()
    {
        QFETCH(QString, path);
        QCOMPARE(DApplicationLauncher::launch(path), DApplicationLauncher::Result::NotAFile);
    }
};

ZEBLIN_TEST_MAIN(TestPcKeys)
#include "tst_pckeys.moc"
