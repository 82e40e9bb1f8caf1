// The settings dialog: the language box, the autostart and close-to-tray switches with
// their files, the About texts, the closing paths and the firmware buttons.

#include "ZeblinTestMain.h"

#include "CbNotice.h"
#include "DAppllication.h"
#include "QtLinguist.h"
#include "DDataManager.h"
#include "XdgAutostartEntry.h"
#include "ZeblinSettings.h"
#include "firmware/DFirwareInfoShow.h"
#include "settings/DSettingsDia.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QAbstractItemView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>

namespace {

// Answers every text of the dialog's context with a marked copy while switched on, so a
// test can see which texts were translated again.
class MarkingTranslator : public QTranslator
{
public:
    bool on = false;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!on || qstrcmp(context, "DSettingsDia") != 0)
            return QString();
        return QStringLiteral("#") + QString::fromUtf8(sourceText);
    }
};

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

QString userIni()
{
    return DDataManager::getInstance()->getUserConfigPath() + QLatin1Char('/') + ZeblinSettings::userConfigFileName();
}

// The user ini as it is on disk (not through the settings cache of this process).
QString userIniText()
{
    QFile file(userIni());
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QVariant storedValue(const QString &key)
{
    QSettings settings(userIni(), QSettings::IniFormat);
    return settings.value(key);
}

template <typename T> T *child(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

QString noticeText(QWidget *dialog)
{
    CbNotice *notice = dialog->findChild<CbNotice *>();
    return notice && notice->isVisibleTo(dialog) ? notice->text() : QString();
}

// Closes a modal dialog once it is open and, for the firmware information, has its rows
// (or 5 s have passed), noting its class and rows. Gives up after `patienceMs` when no
// modal dialog opens.
void closeModalWhenReady(QStringList *seen, QStringList *rows, int patienceMs)
{
    auto *poll = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [=] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *info = qobject_cast<DFirwareInfoShow *>(modal);
        const bool waitForRows = info && info->rows().isEmpty() && clock->elapsed() < 5000;
        if (modal && !waitForRows) {
            seen->append(QString::fromLatin1(modal->metaObject()->className()));
            if (info)
                *rows = info->rows();
            modal->close();
        } else if (modal || clock->elapsed() < patienceMs) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        delete clock;
    });
    poll->start(50);
}

} // namespace

class TestSettingsDia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void storedLanguageSelectsEntry_data();
    void storedLanguageSelectsEntry();
    void choosingLanguageWritesAndRetranslates_data();
    void choosingLanguageWritesAndRetranslates();
    void closingPathsAnnounceTheClose_data();
    void closingPathsAnnounceTheClose();
    void aboutTextsFromDefaults();
    void linkOpensCompanyAddress();
    void autostartWritesIniAndEntry();
    void closeToTrayWritesIni();
    void unwritableIniReportsFailure();
    void unwritableAutostartFolderReportsFailure();
    void hiddenThemeSection();
    void languagePopupTakesTheTheme();
    void firmwareButtonsAndLogo();
    void screenshots();

private:
    DSettingsDia *makeDialog();
    QPointer<DSettingsDia> m_dialog;
};

DSettingsDia *TestSettingsDia::makeDialog()
{
    m_dialog = new DSettingsDia(nullptr);
    return m_dialog;
}

void TestSettingsDia::initTestCase()
{
    // Keyboards for the firmware information dialog, plugged when the SDK first lists devices.
    qputenv("ZEBLIN_EMULATE", "ZK87,ZM68HE");
}

void TestSettingsDia::init()
{
    QFile::remove(userIni());
    XdgAutostartEntry::remove();
}

void TestSettingsDia::cleanup()
{
    delete m_dialog.data();
    // A language chosen by a test stays in effect: the next test starts in the source texts.
    QVERIFY(DAppllication::instance()->setLanguage(QtLinguist::English));
    QDir(userIni()).removeRecursively();
    QFile::remove(userIni());
}

void TestSettingsDia::storedLanguageSelectsEntry_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << QVariant() << 0 << QString::fromUtf8("简体中文");
    QTest::newRow("0") << QVariant(0) << 0 << QString::fromUtf8("简体中文");
    QTest::newRow("16") << QVariant(16) << 0 << QString::fromUtf8("简体中文");
    QTest::newRow("text") << QVariant(QStringLiteral("German")) << 0 << QString::fromUtf8("简体中文");
    const int entryOf[16] = {-1, 0, 2, 1, 5, 3, 4, 12, 6, 7, 8, 9, 10, 11, 13, 14};
    const char *texts[16] = {"", "简体中文", "繁體中文", "English", "日本語", "한국어", "Русский",
                             "\u00a0عربي ،", "Español", "Português", "Deutsch", "Italiano", "Polski",
                             "Français", "Україна", "Čeština"};
    for (int language = 1; language <= 15; ++language)
        QTest::addRow("%d", language) << QVariant(language) << entryOf[language] << QString::fromUtf8(texts[language]);
}

void TestSettingsDia::storedLanguageSelectsEntry()
{
    QFETCH(QVariant, stored);
    QFETCH(int, entry);
    QFETCH(QString, text);
    {
        QSettings settings(userIni(), QSettings::IniFormat);
        if (stored.isValid())
            settings.setValue(QStringLiteral("Language/selectLanguageIndex"), stored);
        else
            settings.setValue(QStringLiteral("Other/key"), 1);
    }
    const QString before = userIniText();

    DSettingsDia *dialog = makeDialog();
    QComboBox *box = child<QComboBox>(dialog, "comboBox_Language");
    QCOMPARE(box->count(), 15);
    QCOMPARE(box->currentIndex(), entry);
    QCOMPARE(box->currentText(), text);
    delete dialog;
    QCOMPARE(userIniText(), before);
}

void TestSettingsDia::choosingLanguageWritesAndRetranslates_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1 << 3;
    QTest::newRow("Arabic with its no-break space") << 12 << 7;
    QTest::newRow("Czech, the last") << 14 << 15;
}

void TestSettingsDia::choosingLanguageWritesAndRetranslates()
{
    QFETCH(int, entry);
    QFETCH(int, language);
    MarkingTranslator marker;
    QCoreApplication::installTranslator(&marker);
    // The user theme "Other" is not offered by the default settings: the hidden theme box
    // shows "Dark" but the dialog keeps 4.
    {
        QSettings settings(userIni(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Theme/selectThemeIndex"), 4);
    }

    DSettingsDia *dialog = makeDialog();
    QSignalSpy updated(dialog, &DSettingsDia::sigUpdataAllUI);
    QSignalSpy theme(dialog, &DSettingsDia::sigChangAppTheme);
    QLabel *title = child<QLabel>(dialog, "label_Title");
    QCheckBox *autoStart = child<QCheckBox>(dialog, "checkBox_AutoStart");
    QComboBox *themeBox = child<QComboBox>(dialog, "comboBox_Theme");
    QCOMPARE(title->text(), QStringLiteral("Settings"));

    marker.on = true;
    child<QComboBox>(dialog, "comboBox_Language")->setCurrentIndex(entry);
    // What the texts are now: the new language's translation, or the marked copy where it
    // has none.
    const QString settings = QCoreApplication::translate("DSettingsDia", "Settings");
    const QString launch = QCoreApplication::translate("DSettingsDia", "Launch applications when the system starts (Minimized)");
    const QString dark = QCoreApplication::translate("DSettingsDia", "Dark");
    marker.on = false;
    QCoreApplication::removeTranslator(&marker);

    QCOMPARE(storedValue(QStringLiteral("Language/selectLanguageIndex")).toInt(), language);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(title->text(), settings);
    QCOMPARE(autoStart->text(), launch);
    QCOMPARE(themeBox->itemText(0), dark);
    // The theme box is filled again with its signals blocked: no theme change.
    QCOMPARE(themeBox->count(), 4);
    QCOMPARE(themeBox->currentIndex(), 0);
    QCOMPARE(theme.count(), 0);
    QCOMPARE(storedValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 4);
}

void TestSettingsDia::closingPathsAnnounceTheClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close button") << QStringLiteral("button");
    QTest::newRow("other close") << QStringLiteral("close");
}

void TestSettingsDia::closingPathsAnnounceTheClose()
{
    QFETCH(QString, how);
    DSettingsDia *dialog = makeDialog();
    QSignalSpy closed(dialog, &DSettingsDia::sigSettingsWindowClose);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    if (how == QLatin1String("escape"))
        QTest::keyClick(dialog, Qt::Key_Escape);
    else if (how == QLatin1String("button"))
        QTest::mouseClick(child<QPushButton>(dialog, "pushButton_Close"), Qt::LeftButton);
    else
        dialog->close();
    QCOMPARE(closed.count(), how == QLatin1String("close") ? 0 : 1);
    QTRY_VERIFY(m_dialog.isNull()); // deleted on close
}

void TestSettingsDia::aboutTextsFromDefaults()
{
    QSettings defaults(ZeblinSettings::defaultConfigResource(), QSettings::IniFormat);
    ZeblinSettings::prepareIni(defaults);
    const QString copyright = ZeblinSettings::readString(defaults, QStringLiteral("Copyright/CopyrightStr"), QString());
    QVERIFY2(copyright.contains(QLatin1Char('*')), "the default copyright text stands for its commas with '*'");
    const QString company = ZeblinSettings::readString(defaults, QStringLiteral("CompanyName/ComName"), QString());

    DSettingsDia *dialog = makeDialog();
    QLabel *copyrightLabel = child<QLabel>(dialog, "label_Copyright");
    QLabel *appName = child<QLabel>(dialog, "label_AppName");
    QString expected = copyright;
    expected.replace(QLatin1Char('*'), QLatin1Char(','));
    QCOMPARE(copyrightLabel->text(), expected);
    QCOMPARE(appName->text(), company);

    // Shown again from the defaults whenever About is chosen.
    copyrightLabel->setText(QStringLiteral("stale"));
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton_About"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_TipInfo"));
    QCOMPARE(copyrightLabel->text(), expected);
    QVERIFY(child<QLabel>(dialog, "label_Link")->text().contains(QStringLiteral("Company|%1|").arg(company)));
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton_General"), Qt::LeftButton);
    QCOMPARE(child<QStackedWidget>(dialog, "stackedWidget")->currentWidget()->objectName(),
             QStringLiteral("page_Settings"));
}

void TestSettingsDia::linkOpensCompanyAddress()
{
    QSettings defaults(ZeblinSettings::defaultConfigResource(), QSettings::IniFormat);
    const QUrl address(ZeblinSettings::readString(defaults, QStringLiteral("CompanyLink/ComLink"), QString()));
    QVERIFY(address.isValid() && !address.scheme().isEmpty());
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(address.scheme(), &catcher, "open");

    DSettingsDia *dialog = makeDialog();
    // Whatever the anchor carries, the company address is opened.
    emit child<QLabel>(dialog, "label_Link")->linkActivated(QStringLiteral("Company|elsewhere|"));
    QDesktopServices::unsetUrlHandler(address.scheme());
    QCOMPARE(catcher.urls, QList<QUrl>{address});
}

void TestSettingsDia::autostartWritesIniAndEntry()
{
    DSettingsDia *dialog = makeDialog();
    QCheckBox *box = child<QCheckBox>(dialog, "checkBox_AutoStart");
    QVERIFY(!box->isChecked());

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(noticeText(dialog), QStringLiteral("Set config success"));
    QCOMPARE(storedValue(QStringLiteral("AutoStart/isAutoStart")).toBool(), true);
    QVERIFY(userIniText().contains(QStringLiteral("isAutoStart=true")));
    QFile entry(XdgAutostartEntry::filePath());
    QVERIFY(entry.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(entry.readAll());
    entry.close();
    QVERIFY(text.contains(QStringLiteral("Exec=") + XdgAutostartEntry::execValue(QCoreApplication::applicationFilePath())));
    QVERIFY(text.contains(QStringLiteral("--AutoUp")));

    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!box->isChecked());
    QCOMPARE(noticeText(dialog), QStringLiteral("Set config success"));
    QVERIFY(userIniText().contains(QStringLiteral("isAutoStart=false")));
    QVERIFY(!QFile::exists(XdgAutostartEntry::filePath()));

    // A new dialog shows the stored state; setting the box from code writes nothing.
    delete dialog;
    {
        QSettings settings(userIni(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("AutoStart/isAutoStart"), true);
    }
    dialog = makeDialog();
    QVERIFY(child<QCheckBox>(dialog, "checkBox_AutoStart")->isChecked());
    child<QCheckBox>(dialog, "checkBox_AutoStart")->setChecked(false);
    QVERIFY(!QFile::exists(XdgAutostartEntry::filePath()));
    QCOMPARE(storedValue(QStringLiteral("AutoStart/isAutoStart")).toBool(), true);
}

void TestSettingsDia::closeToTrayWritesIni()
{
    DSettingsDia *dialog = makeDialog();
    QCheckBox *box = child<QCheckBox>(dialog, "checkBox_Close");
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(noticeText(dialog), QStringLiteral("Set config success"));
    QVERIFY(userIniText().contains(QStringLiteral("isCloseToTray=true")));
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(userIniText().contains(QStringLiteral("isCloseToTray=false")));
}

void TestSettingsDia::unwritableIniReportsFailure()
{
    // A folder where the file should be: nothing can be written there, not even by root.
    QVERIFY(QDir().mkpath(userIni()));
    DSettingsDia *dialog = makeDialog();
    QCheckBox *closeBox = child<QCheckBox>(dialog, "checkBox_Close");
    QTest::mouseClick(closeBox, Qt::LeftButton);
    QCOMPARE(noticeText(dialog), QStringLiteral("Set config failed"));
    QTest::mouseClick(child<QCheckBox>(dialog, "checkBox_AutoStart"), Qt::LeftButton);
    QCOMPARE(noticeText(dialog), QStringLiteral("Set config failed"));

    // Once the file can be written again, the next click is judged on its own.
    QVERIFY(QDir(userIni()).removeRecursively());
    QTest::mouseClick(closeBox, Qt::LeftButton);
    QCOMPARE(noticeText(dialog), QStringLiteral("Set config success"));
    QVERIFY(userIniText().contains(QStringLiteral("isCloseToTray=")));
}

void TestSettingsDia::unwritableAutostartFolderReportsFailure()
{
    // A file where the autostart folder should be.
    const QString folder = QFileInfo(XdgAutostartEntry::filePath()).absolutePath();
    QDir(folder).removeRecursively();
    {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    DSettingsDia *dialog = makeDialog();
    QTest::mouseClick(child<QCheckBox>(dialog, "checkBox_AutoStart"), Qt::LeftButton);
    QCOMPARE(noticeText(dialog), QStringLiteral("Set config failed"));
    QVERIFY(userIniText().contains(QStringLiteral("isAutoStart=true")));
    QVERIFY(QFile::remove(folder));
}

void TestSettingsDia::hiddenThemeSection()
{
    DSettingsDia *dialog = makeDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(!child<QWidget>(dialog, "frame_6")->isVisible());
    QSignalSpy theme(dialog, &DSettingsDia::sigChangAppTheme);

    // Still working while hidden: picking "Blue" stores 2, loads that theme and restyles.
    child<QComboBox>(dialog, "comboBox_Theme")->setCurrentIndex(2);
    QCOMPARE(storedValue(QStringLiteral("Theme/selectThemeIndex")).toInt(), 2);
    QCOMPARE(theme.count(), 1);
    QCOMPARE(theme.at(0).at(0).toInt(), 2);
    const QString blueChecked = DDataManager::getInstance()->getThemeColors().TextCheckedColor;
    QCOMPARE(blueChecked, QStringLiteral("0,50,255"));
    QVERIFY(child<QWidget>(dialog, "frame_16")->styleSheet().contains(QStringLiteral("rgb(0,50,255)")));
    // The link follows the new theme at once, without the About page being chosen again, in the
    // theme's shade of the checked colour for text.
    QVERIFY(child<QLabel>(dialog, "label_Link")->text().contains(QStringLiteral("color:rgb(0,0,60)")));

    QCheckBox *bgImage = child<QCheckBox>(dialog, "checkBox_UsingBgImage");
    bgImage->click();
    QCOMPARE(storedValue(QStringLiteral("ThemeBgImage/BgImageIsUsing")).toBool(), true);
    QVERIFY(DDataManager::getInstance()->isBgImageUsing());
    QCOMPARE(theme.count(), 2);
    QCOMPARE(theme.at(1).at(0).toInt(), 2);

    bgImage->click();
    DDataManager::getInstance()->loadTheme(0);
}

// The language list opens in the dialog's colours with rows of the sheet's height.
void TestSettingsDia::languagePopupTakesTheTheme()
{
    DSettingsDia *dialog = makeDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QComboBox *box = child<QComboBox>(dialog, "comboBox_Language");
    box->setCurrentIndex(0);
    box->showPopup();
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    const QRect row = view->visualRect(box->model()->index(box->count() - 1, 0));
    QCOMPARE(row.height(), 40);
    view->scrollToBottom();
    const QRect shown = view->visualRect(box->model()->index(box->count() - 1, 0));
    const QColor background = view->viewport()->grab().toImage().pixelColor(shown.right() - 2, shown.center().y());
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    QCOMPARE(background.rgb(), ThemeColourRecord::colour(c.SettingsControlDefaultColor).rgb());
    box->hidePopup();
}

void TestSettingsDia::firmwareButtonsAndLogo()
{
    DSettingsDia *dialog = makeDialog();
    QSignalSpy check(dialog, &DSettingsDia::sigFirmwareUpgradeCheck);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton_UpgradeCheck"), Qt::LeftButton);
    QCOMPARE(check.count(), 1);
    dialog->showNoUpgradeableDevicesNotice();
    QCOMPARE(noticeText(dialog), QStringLiteral("No upgradeable devices found"));
    // In the middle of the dialog's width, over none of its buttons.
    CbNotice *notice = dialog->findChild<CbNotice *>();
    QCOMPARE(notice->x() + notice->width() / 2, dialog->rect().center().x());
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(dialog))
            QVERIFY2(!QRect(button->mapTo(dialog, QPoint(0, 0)), button->size()).intersects(notice->geometry()),
                     qPrintable(button->objectName()));
    }

    QWidget *logo = child<QWidget>(dialog, "frame_LogoSet");
    QStringList opened;
    QStringList rows;
    closeModalWhenReady(&opened, &rows, 400);
    QTest::mouseDClick(logo, Qt::RightButton);
    QTest::mouseDClick(child<QWidget>(dialog, "label_Title"), Qt::LeftButton);
    QTest::mouseClick(logo, Qt::LeftButton);
    QTest::qWait(500);
    QVERIFY(opened.isEmpty());
    QVERIFY(dialog->findChildren<DFirwareInfoShow *>().isEmpty());

    closeModalWhenReady(&opened, &rows, 5000);
    QTest::mouseDClick(logo, Qt::LeftButton); // returns once the info dialog is closed
    QCOMPARE(opened, QStringList{QStringLiteral("DFirwareInfoShow")});
    // One row per device the SDK lists (the emulated keyboards of initTestCase).
    QCOMPARE(rows.size(), 2);
    // Sorted by identity, each shown from after its first "-".
    QVERIFY2(rows.at(0).startsWith(QStringLiteral("ZK87-KB")), qPrintable(rows.at(0)));
    QVERIFY2(rows.at(1).startsWith(QStringLiteral("ZM68HE-KB")), qPrintable(rows.at(1)));
    QCOMPARE(dialog->findChildren<DFirwareInfoShow *>().size(), 1);
    QVERIFY(m_dialog);
}

void TestSettingsDia::screenshots()
{
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (dir.isEmpty())
        QSKIP("ZEBLIN_SHOT_DIR not set");
    QDir().mkpath(dir);
    DSettingsDia *dialog = makeDialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::qWait(100);
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/settings_general.png")));
    QTest::mouseClick(child<QPushButton>(dialog, "pushButton_About"), Qt::LeftButton);
    QTest::qWait(100);
    QVERIFY(dialog->grab().save(dir + QStringLiteral("/settings_about.png")));
}

// The language switch goes through the application object. Constructed as a second
// instance without a guard key, it only probes the local socket (nobody answers) and
// skips the start-up form and the main window.
class SettingsTestApp : public DAppllication
{
public:
    SettingsTestApp(int &argc, char **argv)
        : DAppllication(QString(), argc, argv, true)
    {
    }
};

ZEBLIN_TEST_MAIN_IMPL(TestSettingsDia, SettingsTestApp, true)
#include "tst_settingsdia.moc"
