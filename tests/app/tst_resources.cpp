// The resource bundle: every ":/images/..." path that the sources name is present, and
// so is every picture the program's window and pages are built from.
#include "ZeblinTestMain.h"

#include "BandColourTable.h"
#include "DDataManager.h"
#include "FocusFrame.h"
#include "HookObjectRegistry.h"
#include "ProgramLocation.h"
#include "app/ThemeSheets.h"

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QMovie>
#include <QRegularExpression>
#include <QSettings>

#include <algorithm>
#include <cmath>

class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void everyPathInTheSourcesResolves()
    {
        const QString root = qEnvironmentVariable("ZEBLIN_SOURCE_DIR");
        if (root.isEmpty())
            QSKIP("ZEBLIN_SOURCE_DIR not set");
        // A path ends with a file extension; paths built from pieces (a folder followed by
        // '+', or a name with %1) are checked where their pieces are known.
        const QRegularExpression re(QStringLiteral(":/images/[A-Za-z0-9_./-]+\\.(png|gif|ico|ini|config|xml|jpg|svg|ufw|bin|ttf)(?![A-Za-z0-9_%])"));
        QStringList missing;
        int seen = 0;
        for (const char *dir : {"app", "ui", "device", "sdk", "zeblinsdk"}) {
            QDirIterator it(root + "/" + dir, {"*.cpp", "*.h", "*.ui", "*.qss"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                QFile f(file);
                if (!f.open(QIODevice::ReadOnly))
                    continue;
                const QString text = QString::fromUtf8(f.readAll());
                auto m = re.globalMatch(text);
                while (m.hasNext()) {
                    const QString path = m.next().captured(0);
                    ++seen;
                    if (!QFile::exists(path))
                        missing << path + "  (" + QDir(root).relativeFilePath(file) + ")";
                }
            }
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable("missing resources:\n" + missing.join('\n')));
        QVERIFY(seen > 0);
    }

    void namedPictures_data()
    {
        QTest::addColumn<QString>("path");
        const QStringList stems = {
            "mainpage/closeWindow", "mainpage/minWindow", "mainpage/maxWindow", "mainpage/intoMaxWindow",
            "mainpage/setting", "listCtrlHide", "listCtrlShow", "customMade", "triggerSetting", "SeniorKey",
            "led", "performance", "macro", "capability", "MultipleMoreBig", "MultipleMoreSmall",
            "publicIco/checkBox", "publicIco/combox", "publicIco/dian", "macro/sure", "macro/cancel",
            "deviceLed/LightDown",
            // Pictures whose names the pages build from lists.
            "device/default", "device/RemapKey", "device/bindSeniorKeys", "device/combinationKey", "device/macro",
            "device/mouse", "device/text", "device/disable", "device/multimedia", "device/Shortcuts",
            "device/SwitchProfile", "device/openApp", "device/onboardLight/KBLightModeChanged",
            "device/onboardLight/SideLightModeChanged", "device/onboardLight/keyConfig",
            "deviceLed/LightLeft", "deviceLed/LightRight", "deviceLed/LightUp", "deviceLed/LightGather",
            "deviceLed/LightDispersion", "deviceLed/LightCw", "deviceLed/LightUncw"};
        QStringList modeStems;
        for (const char *mode : {"Static", "Neon", "Breath", "Wave", "Twinkle", "Snack", "Radar", "AutoRipple",
                                 "Striation", "Aurora", "Ripple", "Reactive", "Cross", "Dpi", "Fireworks",
                                 "SpeedRespond", "MusicalRhythm", "CustomLed"})
            modeStems << QString("deviceLed/keyboard/") + mode;
        for (const char *mode : {"sideStatic", "sideNeon", "sideBreath", "sideWave", "sideCollision", "sideClose"})
            modeStems << QString("deviceLed/side/") + mode;
        for (const QString &stem : stems + modeStems)
            for (const char *form : {"Def", "Sel"}) {
                const QString path = ":/images/" + stem + form + ".png";
                QTest::newRow(qPrintable(path)) << path;
            }
        for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"}) {
            const QString path = QString(":/images/mainpage/leftTopLogo_%1.png").arg(theme);
            QTest::newRow(qPrintable(path)) << path;
        }
        for (const char *name : {"zeblinLogo.png", "NoConnect.png", "Reset.png", "hidDefaultImage.png",
                                 "triggerBg.png", "publicIco/Charging.png", "trayLogo.ico", "Loading.gif"}) {
            const QString path = QString(":/images/") + name;
            QTest::newRow(qPrintable(path)) << path;
        }
    }

    void namedPictures()
    {
        QFETCH(QString, path);
        QImageReader reader(path);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(path + ": " + reader.errorString()));
        QVERIFY(image.width() >= 10 && image.height() >= 10);
    }

    void loadingAnimationRuns()
    {
        QMovie movie(":/images/Loading.gif");
        QVERIFY(movie.isValid());
        QCOMPARE(movie.frameCount(), 12);
        QImageReader frames(":/images/Loading.gif");
        for (int i = 0; i < 12; ++i)
            QVERIFY2(!frames.read().isNull(), qPrintable(QString("frame %1").arg(i)));
        // The corners are transparent, the dots are not.
        const QImage first = QImage(":/images/Loading.gif").convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(qAlpha(first.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(first.pixel(32, 10)), 255);
    }

    void backgroundPicturesBesideTheExecutable()
    {
        for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"})
            for (const char *part : {"Title", "Main"}) {
                const QString path = QString("%1/images/bgImage%2_%3.png")
                                         .arg(QCoreApplication::applicationDirPath(), part, theme);
                QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            }
    }

    void settingsResources()
    {
        QSettings defaults(":/images/configDir/ZeblinDefaultConfig.ini", QSettings::IniFormat);
        QCOMPARE(defaults.status(), QSettings::NoError);
        QVERIFY(defaults.value("AppVersion/Version").toString().startsWith("V_"));
        // The version the first-run check compares is the program's own ("1.0.0" as "V_1.00.00").
        const QStringList version = ProgramLocation::version().split('.');
        QCOMPARE(version.size(), 3);
        QCOMPARE(defaults.value("AppVersion/Version").toString(),
                 QString("V_%1.%2.%3").arg(version[0]).arg(version[1], 2, '0').arg(version[2], 2, '0'));
        QVERIFY(!defaults.value("CompanyName/ComName").toString().isEmpty());
        QVERIFY(defaults.contains("MyselfConfig/userConfig"));
        for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"}) {
            QSettings t(QString(":/images/StyleQss/%1ThemeConfig.ini").arg(theme), QSettings::IniFormat);
            t.beginGroup("ThemeColor");
            // The record's 41 keys, the colour of the slider tracks, and in the light themes the shade
            // of the checked colour for text and the colours of the pictures.
            const bool shade = t.contains("TextCheckedLabelColor");
            QCOMPARE(shade, !QByteArray(theme).contains("Black") && !QByteArray(theme).contains("Other"));
            for (const char *key : {"IconColor", "IconCheckedColor"})
                QVERIFY2(t.contains(key) == shade, key);
            QVERIFY(t.contains("SliderTrackColor"));
            QCOMPARE(t.childKeys().size(), 42 + 3 * int(shade));
        }
    }

    // A button's picture in the theme's colours: the same shape and transparency in the one
    // colour; the chosen form and other pictures stay where the theme gives them no colour, and
    // a theme with no colours leaves the sheet as it is.
    void picturesInThemeColours()
    {
        const QString sheet = "A{border-image: url(:/images/mainpage/minWindowDef.png);}"
                              "A:hover{border-image: url(:/images/mainpage/minWindowSel.png);}"
                              "B{border-image: url(:/images/zeblinLogo.png);}";
        ThemeColourRecord c;
        QCOMPARE(ThemeSheets::themedPictures(c, sheet), sheet);
        c.IconColor = "10,20,30";
        const QString themed = ThemeSheets::themedPictures(c, sheet);
        QStringList paths;
        for (auto it = QRegularExpression("url\\(\"?([^)\"]*)\"?\\)").globalMatch(themed); it.hasNext();)
            paths << it.next().captured(1);
        QCOMPARE(paths.size(), 3);
        QCOMPARE(paths.mid(1), (QStringList{":/images/mainpage/minWindowSel.png", ":/images/zeblinLogo.png"}));
        const QImage own = QImage(":/images/mainpage/minWindowDef.png").convertToFormat(QImage::Format_ARGB32);
        const QImage tinted = QImage(paths.at(0)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!paths.at(0).startsWith(":") && !tinted.isNull(), qPrintable(paths.at(0)));
        QCOMPARE(tinted.size(), own.size());
        int drawn = 0;
        for (int y = 0; y < own.height(); ++y) {
            for (int x = 0; x < own.width(); ++x) {
                QCOMPARE(qAlpha(tinted.pixel(x, y)), qAlpha(own.pixel(x, y)));
                if (qAlpha(own.pixel(x, y)) > 0) {
                    ++drawn;
                    QCOMPARE(tinted.pixel(x, y) & 0xffffff, 0x0a141eu);
                }
            }
        }
        QVERIFY(drawn > 0);
        QCOMPARE(ThemeSheets::themedPictures(c, sheet), themed); // the copy is made once
        c.IconCheckedColor = "1,2,3";
        QVERIFY(!ThemeSheets::themedPictures(c, sheet).contains(":/images/mainpage/minWindowSel.png"));
    }

    // The dark themes: every text colour reads at 4.5:1 or more on every background it is
    // drawn on, and the progress fill stands out from its trough (3:1, as a graphic).
    void darkThemesAreReadable_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::newRow("Black") << "Black";
        QTest::newRow("Other") << "Other";
    }
    void darkThemesAreReadable()
    {
        QFETCH(QString, theme);
        QSettings t(QString(":/images/StyleQss/%1ThemeConfig.ini").arg(theme), QSettings::IniFormat);
        t.beginGroup("ThemeColor");
        const auto colour = [&t](const char *key) {
            const QStringList rgb = t.value(key).toString().split('.');
            return rgb.size() >= 3 ? QColor(rgb[0].trimmed().toInt(), rgb[1].toInt(), rgb[2].toInt()) : QColor();
        };
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const auto contrast = [&](const char *a, const char *b) {
            const double la = luminance(colour(a)), lb = luminance(colour(b));
            return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
        };
        QStringList low;
        for (const char *text : {"TextDefaultColor", "TextHoverColor", "TextCheckedColor", "MacroListItemTextColor",
                                 "DeviceSoftkeyboardButDefaultTextColor"}) {
            for (const char *background : {"AllBgColor", "MainWidgetBgColor", "SettingsBgColor", "MacroLeftBgColor",
                                           "MacroListItemHoverColor", "MacroListItemSelectedColor",
                                           "SettingsControlHoverBgColor", "SettingsControlSelectedBgColor",
                                           "DeviceSoftkeyboardButColor", "UpgradeBgColor", "AllScrollBgColor"}) {
                if (contrast(text, background) < 4.5)
                    low << QString("%1 on %2: %3").arg(text, background).arg(contrast(text, background), 0, 'f', 2);
            }
        }
        if (contrast("UpgradeProgressBarBottomColor", "UpgradeProgressBarTopColor") < 3.0)
            low << "progress fill on its trough";
        QVERIFY2(low.isEmpty(), qPrintable(low.join(" | ")));
    }

    // Every theme: the menus' and lists' item text reads at 4.5:1 on the item's background, plain,
    // under the pointer and chosen; the keyboard focus frame stands out at 3:1 from every
    // background a control stands on, and its inner line from the frame; so does the update
    // progress fill from its trough.
    void itemTextAndFocusFrameInEveryTheme_data()
    {
        QTest::addColumn<int>("theme");
        int index = 0;
        for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"})
            QTest::newRow(theme) << index++;
    }
    void itemTextAndFocusFrameInEveryTheme()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadTheme(theme);
        const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
        DDataManager::getInstance()->loadTheme(0);
        const auto colour = [](const QString &text) { return ThemeColourRecord::colour(text); };
        QStringList low;
        for (const QString *background : {&c.MacroLeftBgColor, &c.MacroListItemHoverColor, &c.MacroListItemSelectedColor})
            if (FocusFrame::contrast(colour(c.MacroListItemTextColor), colour(*background)) < 4.5)
                low << "item text on " + *background;
        const QColor ring = FocusFrame::ringColour(c);
        for (const QString *background : {&c.AllBgColor, &c.MainWidgetBgColor, &c.SettingsBgColor, &c.MacroLeftBgColor,
                                          &c.UpgradeBgColor, &c.DeviceSoftkeyboardButColor})
            if (FocusFrame::contrast(ring, colour(*background)) < 3.0)
                low << QStringLiteral("focus frame %1 on %2").arg(ring.name(), *background);
        if (FocusFrame::contrast(ring, FocusFrame::innerColour(ring)) < 3.0)
            low << "inner line on the focus frame";
        // The update progress: its fill stands out from its trough as a graphic does.
        if (FocusFrame::contrast(colour(c.UpgradeProgressBarBottomColor), colour(c.UpgradeProgressBarTopColor)) < 3.0)
            low << "progress fill on its trough";
        QVERIFY2(low.isEmpty(), qPrintable(low.join(" | ")));
    }

    void bandColourTables()
    {
        QList<QRgb> rainbow, primary;
        for (int i = 0; i < BandColourTable::Size; ++i) {
            const QColor c = BandColourTable::colour(BandColourTable::Rainbow, i);
            QVERIFY2(qAbs(c.hueF() * 360 - 30 * i) < 1, qPrintable(QString::number(i)));
            QCOMPARE(c.alpha(), 255);
            rainbow << c.rgba();
            primary << BandColourTable::colour(BandColourTable::PrimaryFirst, i).rgba();
        }
        QCOMPARE(primary.mid(0, 4), (QList<QRgb>{qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 0, 255)}));
        std::sort(rainbow.begin(), rainbow.end());
        std::sort(primary.begin(), primary.end());
        QCOMPARE(primary, rainbow);
        QVERIFY(!BandColourTable::colour(BandColourTable::Rainbow, 11).isValid());
        QVERIFY(!BandColourTable::colour(BandColourTable::PrimaryFirst, -1).isValid());
    }

    void hookRegistry()
    {
        auto *a = reinterpret_cast<WindowsHookInterface *>(quintptr(0x1000));
        auto *b = reinterpret_cast<WindowsHookInterface *>(quintptr(0x2000));
        QCOMPARE(HookObjectRegistry::lookup("HOOK"), nullptr);
        HookObjectRegistry::enter("HOOK", a);
        HookObjectRegistry::enter("HOOK", b);
        QCOMPARE(HookObjectRegistry::lookup("HOOK"), b);
        HookObjectRegistry::leave("HOOK", a); // not the current entry: stays
        QCOMPARE(HookObjectRegistry::lookup("HOOK"), b);
        HookObjectRegistry::leave("HOOK", b);
        QCOMPARE(HookObjectRegistry::lookup("HOOK"), nullptr);
    }
};

ZEBLIN_TEST_MAIN(ResourcesTest)
#include "tst_resources.moc"
