// The translator: language table, system-language map, loading and run-time switching.

#include "QtLinguist.h"
#include "ZeblinTestMain.h"
#include "names/KeyFunctionNames.h"
#include "sdk/ZeblinSdkXml.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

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

struct TsEntry
{
    QString context;
    QString source;
    QString translation;
    bool unfinished = false;
};

QList<TsEntry> readTranslationFile(const QString &path)
{
    QList<TsEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    TsEntry entry;
    while (xml.readNext() != QXmlStreamReader::EndDocument && !xml.hasError()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = TsEntry();
            entry.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QStringRef type = xml.attributes().value(QLatin1String("type"));
            entry.unfinished = type == QLatin1String("unfinished");
            entry.translation = xml.readElementText();
            if (type != QLatin1String("vanished") && type != QLatin1String("obsolete"))
                entries << entry;
        }
    }
    return xml.hasError() ? QList<TsEntry>() : entries;
}

QString sourceTranslationDir()
{
    return qEnvironmentVariable("ZEBLIN_SOURCE_DIR") + QStringLiteral("/translations/");
}

// What a translation must keep of its source: the place markers and the mnemonic letters.
QStringList keptMarks(const QString &text)
{
    static const QRegularExpression marks(QStringLiteral("%\\d+|&[^&\\s]|&&"));
    QStringList found;
    auto it = marks.globalMatch(text);
    while (it.hasNext()) {
        const QString mark = it.next().captured();
        if (mark != QLatin1String("&&"))
            found << mark;
    }
    found.sort();
    return found;
}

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
    void everyLanguageHasEveryEntry_data();
    void everyLanguageHasEveryEntry();
    void translationsKeepMarksAndMnemonics_data();
    void translationsKeepMarksAndMnemonics();
    void arabicIsLaidOutRightToLeft();
    void englishCorrectsMisspelledSources_data();
    void englishCorrectsMisspelledSources();
    void noTranslationCarriesAMisspelling_data();
    void noTranslationCarriesAMisspelling();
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

        // Switching back at run time: English holds the source texts.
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

void TestTranslations::everyLanguageHasEveryEntry_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(sourceTranslationDir()).entryList({"*.ts"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 15);
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void TestTranslations::everyLanguageHasEveryEntry()
{
    QFETCH(QString, file);
    const QList<TsEntry> entries = readTranslationFile(sourceTranslationDir() + file);
    QVERIFY2(!entries.isEmpty(), qPrintable(file));
    // Every language file lists the same texts (the collecting step writes them all).
    const QList<TsEntry> english = readTranslationFile(sourceTranslationDir() + "English.ts");
    QCOMPARE(entries.size(), english.size());
    QStringList open;
    for (const TsEntry &entry : entries) {
        if (entry.unfinished || entry.translation.isEmpty())
            open << entry.context + ": " + entry.source;
    }
    QVERIFY2(open.isEmpty(), qPrintable(file + " untranslated: " + open.join(" | ")));
}

void TestTranslations::translationsKeepMarksAndMnemonics_data()
{
    everyLanguageHasEveryEntry_data();
}

void TestTranslations::translationsKeepMarksAndMnemonics()
{
    QFETCH(QString, file);
    const QList<TsEntry> entries = readTranslationFile(sourceTranslationDir() + file);
    QVERIFY(!entries.isEmpty());
    QStringList lost;
    for (const TsEntry &entry : entries) {
        if (entry.translation.isEmpty())
            continue; // not translated yet: the source text is shown
        if (keptMarks(entry.translation) != keptMarks(entry.source))
            lost << entry.source + " -> " + entry.translation;
        // Qt's layout direction text takes exactly one of its two answers.
        if (entry.source == QLatin1String("QT_LAYOUT_DIRECTION")) {
            const QString expected = file == QLatin1String("Arabic.ts") ? "RTL" : "LTR";
            if (entry.translation != expected)
                lost << entry.source + " -> " + entry.translation;
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(" | ")));
}

void TestTranslations::arabicIsLaidOutRightToLeft()
{
    QWidget window;
    auto *picture = new QWidget(&window);
    picture->setLayoutDirection(Qt::LeftToRight); // as the keyboard picture keeps it
    auto *label = new QLabel(&window);
    window.show();
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
    QTRY_COMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
    QTRY_VERIFY(window.isRightToLeft());
    QVERIFY(label->isRightToLeft());
    QVERIFY(picture->isLeftToRight());
    // Every other language lays out left to right again.
    for (int language : {int(QtLinguist::German), int(QtLinguist::Arabic), int(QtLinguist::Japanese)}) {
        QVERIFY(linguist.loadLanguage(language));
        const Qt::LayoutDirection expected = language == QtLinguist::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
        QTRY_COMPARE(QApplication::layoutDirection(), expected);
        QTRY_COMPARE(label->layoutDirection(), expected);
        QVERIFY(picture->isLeftToRight());
    }
}

// Some source texts are misspelt; files, tests and translations key on them, so they stay,
// and the English translation shows the words right.
void TestTranslations::englishCorrectsMisspelledSources_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("shown");
    QTest::newRow("unknown") << "QObject" << "Unknow" << "Unknown";
    QTest::newRow("running") << "QObject" << "The key calibration runing" << "The key calibration is running";
    QTest::newRow("continuous") << "QObject" << "Continous playback on/off" << "Continuous playback on/off";
    QTest::newRow("continuous, macro page") << "DMacroCmdPage" << "Continous playback on/off"
                                            << "Continuous playback on/off";
    QTest::newRow("tray restore") << "QObject" << "Revert(&R)" << "Restore(&R)";
}

void TestTranslations::englishCorrectsMisspelledSources()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, shown);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(QtLinguist::English));
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), shown);
}

void TestTranslations::noTranslationCarriesAMisspelling_data()
{
    everyLanguageHasEveryEntry_data();
}

void TestTranslations::noTranslationCarriesAMisspelling()
{
    QFETCH(QString, file);
    const QRegularExpression misspelt(QStringLiteral("\\b(Unknow|runing|Runing|Continous|Revert)\\b"));
    QStringList found;
    for (const TsEntry &entry : readTranslationFile(sourceTranslationDir() + file)) {
        if (misspelt.match(entry.translation).hasMatch())
            found << entry.source + " -> " + entry.translation;
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(" | ")));
}

ZEBLIN_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
