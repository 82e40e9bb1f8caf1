// The data manager: user and default settings at start, the version check, themes with
// the alpha rule, fonts, path buffers and the bus operations that store before emitting.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "app/CurrentProfile.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>

class DataManagerTest : public QObject
{
    Q_OBJECT

private:
    DDataManager *dm = nullptr;

    QString userFile() const { return dm->getUserConfigFile(); }
    void writeUserFile(const QByteArray &content)
    {
        QFile::remove(userFile());
        if (content.isNull())
            return;
        QFile f(userFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QVariant stored(const QString &key) const
    {
        QSettings s(userFile(), QSettings::IniFormat);
        return s.value(key);
    }

private slots:
    void firstStartWritesDefaults()
    {
        // The very first instance reads a user folder that does not exist yet.
        QVERIFY(!QFile::exists(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                               + "/UserConfig/ZeblinConfig.ini"));
        dm = DDataManager::getInstance();
        QCOMPARE(DDataManager::getInstance(), dm);
        QVERIFY(QFile::exists(userFile()));
        QCOMPARE(stored("Theme/selectThemeIndex").toString(), QString("0"));
        QCOMPARE(stored("ThemeBgImage/BgImageIsUsing").toString(), QString("false"));
        QCOMPARE(stored("oldVersion/VersionInfo").toString(), QString("V_1.00.00"));
        QVERIFY(dm->isVersionChanged());
        QVERIFY(!dm->isUserConfig());
        QVERIFY(!dm->isLightSynchronize());
        QVERIFY(dm->getHidListAutoShow());
        QCOMPARE(dm->getThemeColors().TextDefaultColor, QString("250,250,250"));

        // Started again with the same version: not changed.
        dm->readSettings();
        QVERIFY(!dm->isVersionChanged());
    }

    void userSettings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("themeStored");
        QTest::addColumn<QString>("bgStored");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("checkedColour"); // TextCheckedColor of the loaded theme
        QTest::addColumn<bool>("versionChanged");

        const QByteArray same = "[oldVersion]\nVersionInfo=V_1.00.00\n";
        QTest::newRow("no file") << QByteArray() << "0" << "false" << false << "255,143,31" << true;
        QTest::newRow("blue") << QByteArray("[Theme]\nselectThemeIndex=2\n" + same) << "2" << "false" << false
                              << "0,50,255" << false;
        QTest::newRow("pink, spaces") << QByteArray("[Theme]\nselectThemeIndex = 3 \n" + same) << "3" << "false"
                                      << false << "205,20,205" << false;
        QTest::newRow("theme not a number") << QByteArray("[Theme]\nselectThemeIndex=blue\n" + same) << "0"
                                            << "false" << false << "255,143,31" << false;
        QTest::newRow("other without user config") << QByteArray("[Theme]\nselectThemeIndex=4\n" + same) << "0"
                                                   << "false" << false << "255,143,31" << false;
        QTest::newRow("index out of range") << QByteArray("[Theme]\nselectThemeIndex=9\n" + same) << "9" << "false"
                                            << false << "255,143,31" << false;
        QTest::newRow("bg images on") << QByteArray("[ThemeBgImage]\nBgImageIsUsing=true\n" + same) << "0"
                                      << "true" << true << "255,143,31" << false;
        QTest::newRow("bg not a bool") << QByteArray("[ThemeBgImage]\nBgImageIsUsing=maybe\n" + same) << "0"
                                       << "false" << false << "255,143,31" << false;
        QTest::newRow("new version") << QByteArray("[oldVersion]\nVersionInfo=V_0.09.00\n") << "0" << "false"
                                     << false << "255,143,31" << true;
        static const char junk[] = "\x00\xff\xfe[[[=\n\x01garbage";
        QTest::newRow("not an ini") << QByteArray(junk, sizeof junk - 1) << "0" << "false" << false
                                    << "255,143,31" << true;
    }

    void userSettings()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, themeStored);
        QFETCH(QString, bgStored);
        QFETCH(bool, bgImage);
        QFETCH(QString, checkedColour);
        QFETCH(bool, versionChanged);

        writeUserFile(content);
        dm->readSettings();
        QCOMPARE(dm->isBgImageUsing(), bgImage);
        QCOMPARE(dm->getThemeColors().TextCheckedColor, checkedColour);
        QCOMPARE(dm->isVersionChanged(), versionChanged);
        QCOMPARE(stored("Theme/selectThemeIndex").toString(), themeStored);
        QCOMPARE(stored("ThemeBgImage/BgImageIsUsing").toString(), bgStored);
        QCOMPARE(stored("oldVersion/VersionInfo").toString(), QString("V_1.00.00"));
    }

    // A user ini that cannot be read at all (here: a folder in its place) gives the
    // defaults, like a missing one, and nothing breaks.
    void unreadableUserIniTakesDefaults()
    {
        writeUserFile("[Theme]\nselectThemeIndex=2\n[ThemeBgImage]\nBgImageIsUsing=true\n");
        dm->readSettings();
        QVERIFY(dm->isBgImageUsing());
        QCOMPARE(dm->getThemeColors().TextCheckedColor, QString("0,50,255"));
        QFile::remove(userFile());
        QVERIFY(QDir().mkpath(userFile()));
        dm->readSettings();
        QVERIFY(!dm->isBgImageUsing());
        QCOMPARE(dm->getThemeColors().TextCheckedColor, QString("255,143,31"));
        QVERIFY(!dm->isLightSynchronize());
        QVERIFY(dm->getHidListAutoShow());
        QVERIFY(QDir().rmdir(userFile()));
        dm->readSettings();
        QVERIFY(QFile::exists(userFile()));
    }

    void themeColours_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("black opaque") << 0 << false << "TextDefaultColor" << "250,250,250";
        QTest::newRow("black opaque, bg on") << 0 << true << "TextDefaultColor" << "250,250,250";
        QTest::newRow("alpha dropped") << 0 << false << "DeviceBorderColor" << "52,52,86";
        QTest::newRow("alpha kept with bg") << 0 << true << "DeviceBorderColor" << "52,52,86,128";
        QTest::newRow("light main bg") << 1 << false << "MainWidgetBgColor" << "240,240,240";
        QTest::newRow("light main bg, bg on") << 1 << true << "MainWidgetBgColor" << "240,240,240,128";
        QTest::newRow("blue control border") << 2 << false << "SettingsControlBorderColor" << "65,105,255";
        QTest::newRow("blue last colour") << 2 << false << "UpgradeProgressBarBottomColor" << "0,30,160";
        QTest::newRow("pink right bg") << 3 << true << "DeviceRightBgColor" << "255,90,255,100";
        QTest::newRow("other is black") << 4 << false << "DeviceRightBgColor" << "26,27,49";
        QTest::newRow("out of range is black") << 12 << false << "AllBgColor" << "42,42,70";
        QTest::newRow("negative is black") << -1 << false << "AllThemeColor" << "255,143,31";
        QTest::newRow("font") << 2 << false << "TextFont" << "Microsoft YaHei";
    }

    void themeColours()
    {
        QFETCH(int, theme);
        QFETCH(bool, bgImage);
        QFETCH(QString, key);
        QFETCH(QString, expected);

        dm->setBgImageUsing(bgImage);
        dm->loadTheme(theme);
        const ThemeColourRecord rec = dm->getThemeColors();
        const int index = key == "TextFont" ? ThemeColourRecord::colourCount
                                             : ThemeColourRecord::colourKeys().indexOf(key);
        QVERIFY(index >= 0);
        QCOMPARE(rec.field(index), expected);
        dm->setBgImageUsing(false);
    }

    // Text in the checked colour has a darker shade of it where the accent is too light to read on
    // the page; the accent itself stays for indicators and borders, and a theme without the shade
    // (the dark ones, a user's own file) draws such text in the accent.
    void checkedLabelColour_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("accent");
        QTest::addColumn<QString>("label");
        QTest::newRow("black: the accent") << 0 << "255,143,31" << "255,143,31";
        QTest::newRow("light") << 1 << "255,143,31" << "120,65,10";
        QTest::newRow("blue") << 2 << "0,50,255" << "0,0,60";
        QTest::newRow("pink") << 3 << "205,20,205" << "80,0,80";
        QTest::newRow("other: the accent") << 4 << "255,143,31" << "255,143,31";
    }

    void checkedLabelColour()
    {
        QFETCH(int, theme);
        QFETCH(QString, accent);
        QFETCH(QString, label);
        dm->loadTheme(theme);
        QCOMPARE(dm->getThemeColors().TextCheckedColor, accent);
        QCOMPARE(dm->getThemeColors().TextCheckedLabelColor, label);
    }

    // The colours of the buttons' pictures and of the sliders' tracks, in the themes that give
    // them; the others (the dark ones for the pictures, a user's own file) keep them as drawn.
    void pictureAndTrackColours_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QStringList>("colours"); // picture, chosen picture, slider track
        QTest::newRow("black: pictures as drawn") << 0 << QStringList{"", "", "110,110,150"};
        QTest::newRow("light") << 1 << QStringList{"95,95,95", "120,65,10", "120,120,120"};
        QTest::newRow("blue") << 2 << QStringList{"0,0,30", "0,40,140", "30,50,120"};
        QTest::newRow("pink") << 3 << QStringList{"60,0,60", "120,0,120", "110,20,110"};
        QTest::newRow("other: pictures as drawn") << 4 << QStringList{"", "", "110,110,150"};
    }

    void pictureAndTrackColours()
    {
        QFETCH(int, theme);
        QFETCH(QStringList, colours);
        dm->loadTheme(theme);
        const ThemeColourRecord rec = dm->getThemeColors();
        QCOMPARE((QStringList{rec.IconColor, rec.IconCheckedColor, rec.SliderTrackColor}), colours);
        QCOMPARE(rec.sliderTrack("1,2,3"), colours.at(2).isEmpty() ? QString("1,2,3") : colours.at(2));
    }

    void everyThemeFillsEveryField()
    {
        for (int theme = 0; theme < 4; ++theme) {
            dm->loadTheme(theme);
            const ThemeColourRecord rec = dm->getThemeColors();
            for (int i = 0; i <= ThemeColourRecord::colourCount; ++i)
                QVERIFY2(!rec.field(i).isEmpty(), qPrintable(QString("theme %1 field %2").arg(theme).arg(i)));
        }
    }

    void alphaRule_data()
    {
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("bgImage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("rgba off") << "52,52,86,128" << false << "52,52,86";
        QTest::newRow("rgba on") << "52,52,86,128" << true << "52,52,86,128";
        QTest::newRow("rgb off") << "205,205,205" << false << "205,205,205";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("five parts stay") << "1,2,3,4,5" << false << "1,2,3,4,5";
    }

    void alphaRule()
    {
        QFETCH(QString, colour);
        QFETCH(bool, bgImage);
        QFETCH(QString, expected);
        dm->setBgImageUsing(bgImage);
        QCOMPARE(dm->themeColourFilter(colour), expected);
        dm->setBgImageUsing(false);
    }

    // One reading of theme colour texts for every page: components held to 0..255, missing
    // ones 0; style-sheet colours rgb() without and rgba() with an alpha.
    void colourTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("transparent");
        QTest::newRow("rgb") << "205, 205,205" << QColor(205, 205, 205) << "rgb(205,205,205)" << "rgba(205,205,205,0)";
        QTest::newRow("rgba") << "52,52,86,128" << QColor(52, 52, 86) << "rgba(52,52,86,128)" << "rgba(52,52,86,0)";
        QTest::newRow("out of range") << "300,-4,20,999" << QColor(255, 0, 20) << "rgba(255,0,20,255)"
                                      << "rgba(255,0,20,0)";
        QTest::newRow("short") << "7" << QColor(7, 0, 0) << "rgb(7,0,0)" << "rgba(7,0,0,0)";
        QTest::newRow("empty") << "" << QColor(0, 0, 0) << "rgb(0,0,0)" << "rgba(0,0,0,0)";
    }

    void colourTexts()
    {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(QString, style);
        QFETCH(QString, transparent);
        QCOMPARE(ThemeColourRecord::colour(text), colour);
        QCOMPARE(ThemeColourRecord::colour(text, 200).alpha(), 200);
        QCOMPARE(ThemeColourRecord::styleColour(text), style);
        QCOMPARE(ThemeColourRecord::styleColour(text, 0), transparent);
    }

    void userThemeBesideExecutable()
    {
        // With user themes allowed, "Other" comes from the executable's folder; when that
        // file is missing every field is empty.
        dm->m_bUserConfig = true;
        QCOMPARE(dm->themeFilePath(4), QCoreApplication::applicationDirPath() + "/configDir/OtherThemeConfig.ini");
        if (!QFile::exists(dm->themeFilePath(4))) {
            dm->loadTheme(4);
            QVERIFY(dm->getThemeColors().TextDefaultColor.isEmpty());
            QVERIFY(dm->getThemeColors().TextFont.isEmpty());
        }
        dm->m_bUserConfig = false;
        QCOMPARE(dm->themeFilePath(4), QString(":/images/StyleQss/OtherThemeConfig.ini"));
    }

    void themeFonts()
    {
        dm->loadTheme(0);
        dm->setUseLocalFont(true);
        const QFont bold = dm->getThemeFont(0);
        QCOMPARE(bold.family(), QString("Microsoft YaHei"));
        QCOMPARE(bold.pointSize(), 10);
        QCOMPARE(bold.weight(), 75);
        QCOMPARE(dm->getThemeFont(1).weight(), 50);
        QCOMPARE(dm->getThemeFont(2).family(), QString("Microsoft YaHei"));
        dm->setUseLocalFont(false);
        QCOMPARE(dm->getThemeFont(0).family(), QString("Microsoft YaHei"));
        QVERIFY(dm->getThemeFont(0).weight() != 75 || dm->getThemeFont(0).pointSize() != 10);
        dm->setUseLocalFont(true);
    }

    void pathBuffers()
    {
        char out[DDataManager::PathBufferSize];
        const QByteArray longPath(300, 'x');
        dm->setMacroXmlPath(longPath.constData());
        dm->getMacroXmlPath(out);
        QCOMPARE(QByteArray(out), longPath.left(255));

        dm->setMacroXmlPath(nullptr);
        dm->getMacroXmlPath(out);
        QCOMPARE(out[0], '\0');
        dm->getSeniorKeyXmlPath(out);
        QCOMPARE(out[0], '\0');
    }

    // The core reads the profile of whatever keyboard entered itself last and has not left;
    // with none there is no profile (an empty path, profile 1).
    void currentProfile()
    {
        struct Chosen : CurrentProfile
        {
            QByteArray path;
            int index = 1;
            explicit Chosen(const QByteArray &p, int i) : path(p), index(i) { enter(this); }
            ~Chosen() override { leave(this); }
            QByteArray profilePath() const override { return path; }
            int profileIndex() const override { return index; }
            QByteArray heavyPressPath() const override { return path + ".heavy"; }
        };
        QVERIFY(!CurrentProfile::current());
        QCOMPARE(CurrentProfile::path(), QByteArray());
        QCOMPARE(CurrentProfile::index(), 1);
        QCOMPARE(CurrentProfile::heavyPress(), QByteArray());
        {
            Chosen first("/tmp/a/appProfile_Default.xml", 3);
            QCOMPARE(CurrentProfile::path(), QByteArray("/tmp/a/appProfile_Default.xml"));
            QCOMPARE(CurrentProfile::index(), 3);
            QCOMPARE(CurrentProfile::heavyPress(), QByteArray("/tmp/a/appProfile_Default.xml.heavy"));
            {
                // A path is read as it stands, however long (the device page refuses one
                // the store's other holders could not take before it gets here).
                Chosen second(QByteArray(300, 'x'), 2);
                QCOMPARE(CurrentProfile::path(), QByteArray(300, 'x'));
                QCOMPARE(CurrentProfile::index(), 2);
                // Entering again makes it the last entered.
                CurrentProfile::enter(&first);
                QCOMPARE(CurrentProfile::current(), &first);
                CurrentProfile::enter(&second);
            }
            // The one that left is no longer read; the one before it is.
            QCOMPARE(CurrentProfile::current(), &first);
            first.path.clear();
            QCOMPARE(CurrentProfile::path(), QByteArray());
        }
        QVERIFY(!CurrentProfile::current());
        QCOMPARE(CurrentProfile::index(), 1);
        QCOMPARE(CurrentProfile::heavyPress(), QByteArray());
    }

    void sensitivityReplies()
    {
        QSignalSpy enter(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo);
        QSignalSpy clicked(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseClicked_BackInfo);
        QSignalSpy query(dm, &DDataManager::sigQueryDynamicDisplaySensitivityNum);

        dm->emitSensitivityBackInfo(1, 2, 3, 4, 5); // before any query: the click variant
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(4).toInt(), 5);

        dm->querySensitivityNum(0, 3, 7);
        QCOMPARE(query.count(), 1);
        QCOMPARE(query.at(0).at(1).toInt(), 7);
        dm->emitSensitivityBackInfo(1, 2, 3, 4, 5);
        QCOMPARE(enter.count(), 1);
        QCOMPARE(enter.at(0).at(2).toInt(), 3);

        dm->querySensitivityNum(1, 3, 7);
        dm->emitSensitivityBackInfo(1, 2, 3, 4, 5);
        QCOMPARE(clicked.count(), 2);
        QCOMPARE(enter.count(), 1);
    }

    void clickedKey()
    {
        QSignalSpy spy(dm, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
        dm->setClickedKey(4, "A");
        dm->setClickedKey(4, "A");
        QCOMPARE(spy.count(), 2);
        QCOMPARE(dm->getClickedKeyChar(), QString("A"));
        dm->clearClickedKey();
        QCOMPARE(dm->getClickedKeyCode(), -1);
        QCOMPARE(dm->getClickedKeyChar(), QString());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(dm->getSoftKeyboardLayoutId("ZK87"), 31);
    }
};

ZEBLIN_TEST_MAIN_FIRST_START(DataManagerTest)
#include "tst_datamanager.moc"
