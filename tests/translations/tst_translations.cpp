// The translator: language table, system-language map, loading and run-time switching.

#include "QtLinguist.h"
#include "ZeblinTestMain.h"
#include "names/KeyFunctionNames.h"
#include "sdk/ZeblinSdkXml.h"

#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <cstring>

namespace {

// A label that shows one translated text and follows language changes, as the pages do.
class RetranslatingLabel : public QLabel
{
public:
    RetranslatingLabel() { retranslate(); }
    int changes = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            ++changes;
            retranslate();
        }
        QLabel::changeEvent(event);
    }

private:
    void retranslate() { setText(QObject::tr("Macro")); }
};

QString translatedMacro() { return QCoreApplication::translate("QObject", "Macro"); }

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void languageFiles_data();
    void languageFiles();
    void localeMap_data();
    void localeMap();
    void systemLanguageFollowsLocaleMap();
    void outOfRangeChangesNothing_data();
    void outOfRangeChangesNothing();
    void germanLoadsAndRetranslates();
    void missingFileFallsBackToSource();
    void everyLanguageFileIsBuilt();
};

void TestTranslations::languageFiles_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("1") << 1 << "Zh_SM.qm";
    QTest::newRow("2") << 2 << "Zh_TR.qm";
    QTest::newRow("3") << 3 << "English.qm";
    QTest::newRow("9") << 9 << "Portugal.qm";
    QTest::newRow("10") << 10 << "German.qm";
    QTest::newRow("15") << 15 << "Czech.qm";
    QTest::newRow("0 none") << 0 << QString();
    QTest::newRow("16 none") << 16 << QString();
}

void TestTranslations::languageFiles()
{
    QFETCH(int, language);
    QFETCH(QString, file);
    QtLinguist linguist;
    QCOMPARE(linguist.languageFileName(language), file);
}

void TestTranslations::localeMap_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::addColumn<int>("expected");
    QTest::newRow("zh_CN") << int(QLocale::Chinese) << int(QLocale::China) << 1;
    QTest::newRow("zh_TW") << int(QLocale::Chinese) << int(QLocale::Taiwan) << 2;
    QTest::newRow("zh_HK") << int(QLocale::Chinese) << int(QLocale::HongKong) << 2;
    QTest::newRow("en_GB") << int(QLocale::English) << int(QLocale::UnitedKingdom) << 3;
    QTest::newRow("ja") << int(QLocale::Japanese) << int(QLocale::Japan) << 4;
    QTest::newRow("ko") << int(QLocale::Korean) << int(QLocale::SouthKorea) << 5;
    QTest::newRow("ru") << int(QLocale::Russian) << int(QLocale::Russia) << 6;
    QTest::newRow("ar") << int(QLocale::Arabic) << int(QLocale::Egypt) << 7;
    QTest::newRow("es") << int(QLocale::Spanish) << int(QLocale::Mexico) << 8;
    QTest::newRow("pt_BR") << int(QLocale::Portuguese) << int(QLocale::Brazil) << 9;
    QTest::newRow("de_AT") << int(QLocale::German) << int(QLocale::Austria) << 10;
    QTest::newRow("it") << int(QLocale::Italian) << int(QLocale::Italy) << 11;
    QTest::newRow("pl") << int(QLocale::Polish) << int(QLocale::Poland) << 12;
    QTest::newRow("fr_CA") << int(QLocale::French) << int(QLocale::Canada) << 13;
    QTest::newRow("uk") << int(QLocale::Ukrainian) << int(QLocale::Ukraine) << 14;
    QTest::newRow("cs") << int(QLocale::Czech) << int(QLocale::CzechRepublic) << 15;
    QTest::newRow("nl falls back to English") << int(QLocale::Dutch) << int(QLocale::Netherlands) << 3;
    QTest::newRow("C locale") << int(QLocale::C) << int(QLocale::AnyCountry) << 3;
}

void TestTranslations::localeMap()
{
    QFETCH(int, language);
    QFETCH(int, country);
    QFETCH(int, expected);
    QCOMPARE(QtLinguist::languageIndexFor(QLocale::Language(language), QLocale::Country(country)), expected);
}

void TestTranslations::systemLanguageFollowsLocaleMap()
{
    const QLocale system = QLocale::system();
    QCOMPARE(QtLinguist::systemLanguageIndex(), QtLinguist::languageIndexFor(system.language(), system.country()));
    // The test command also runs this under a few system locales (LC_ALL) with the
    // language they must give.
    if (qEnvironmentVariableIsSet("ZEBLIN_EXPECT_LANGUAGE"))
        QCOMPARE(QtLinguist::systemLanguageIndex(), qEnvironmentVariableIntValue("ZEBLIN_EXPECT_LANGUAGE"));
}

void TestTranslations::outOfRangeChangesNothing_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("0") << 0;
    QTest::newRow("16") << 16;
    QTest::newRow("-1") << -1;
}

void TestTranslations::outOfRangeChangesNothing()
{
    QFETCH(int, language);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    QCOMPARE(translatedMacro(), QStringLiteral("Makro"));
    QVERIFY(!linguist.loadLanguage(language));
    QCOMPARE(translatedMacro(), QStringLiteral("Makro"));
}

void TestTranslations::germanLoadsAndRetranslates()
{
    RetranslatingLabel label;
    label.show();
    QCOMPARE(label.text(), QStringLiteral("Macro"));
    {
        QtLinguist linguist; // the folder "translation" beside the executable
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QTRY_COMPARE(label.text(), QStringLiteral("Makro"));
        QCOMPARE(QObject::tr("Key Combination"), QStringLiteral("Tastenkombination"));
        // The display names follow the language (context "QObject").
        KeyOperateInfo info;
        std::memset(&info, 0, sizeof info);
        qstrncpy(info.type, "5", sizeof info.type);
        const KeyFunctionNames::Texts texts = KeyFunctionNames::describe(info, KeyFunctionNames::Sources());
        QCOMPARE(texts.typeName, QStringLiteral("Deaktivieren"));
        QCOMPARE(texts.valueName, QStringLiteral("Deaktivieren"));

        // Switching back at run time: English has no translated texts, the source texts return.
        const int changes = label.changes;
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        QTRY_COMPARE(label.text(), QStringLiteral("Macro"));
        QVERIFY(label.changes > changes);

        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        QTRY_COMPARE(label.text(), QStringLiteral("Makro"));
    }
    // A destroyed translator removes itself; the source texts are back.
    QTRY_COMPARE(label.text(), QStringLiteral("Macro"));
}

void TestTranslations::missingFileFallsBackToSource()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + "/translation/German.qm", dir.filePath("German.qm")));
    QtLinguist linguist(dir.path());
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    QCOMPARE(translatedMacro(), QStringLiteral("Makro"));
    // No English.qm in that folder: false, and the program shows the source texts.
    QVERIFY(!linguist.loadLanguage(QtLinguist::English));
    QCOMPARE(translatedMacro(), QStringLiteral("Macro"));
    // A later load succeeds again with the same translator.
    QVERIFY(linguist.loadLanguage(QtLinguist::German));
    QCOMPARE(translatedMacro(), QStringLiteral("Makro"));
}

void TestTranslations::everyLanguageFileIsBuilt()
{
    QtLinguist linguist;
    for (int language = QtLinguist::Zh_SM; language <= QtLinguist::Czech; ++language)
        QVERIFY2(linguist.loadLanguage(language), qPrintable(linguist.languageFileName(language)));
}

ZEBLIN_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
