// The main window as a whole: first-start settings and the autostart entry, the SDK
// start-up, hot-plug relays, the quit paths, dragging and edge resizing, the dialogs
// over the overlay, the device-list button and the theme.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "DMainWidget.h"
#include "QtLinguist.h"
#include "platform/DeviceChangeSource.h"
#include "XdgAutostartEntry.h"
#include "devicePage/BatteryItem.h"
#include "devicePage/DDevicePage.h"
#include "devicePage/keyFunction/DCustomKeysPage.h"
#include "DDeviceKeyboardLink.h"
#include "device/CurrentKeyboard.h"
#include "device/DeviceRegistry.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "settings/DSettingsDia.h"
#include "firmware/DUpdateFirmwareDia.h"

#include "sdk/ZeblinSdkCore.h"
#include "sdk/ZeblinSdkHid.h"
#include "zeblinsdk/emulator/EmulatedKeyboard.h"
#include "WindowSession.h"
#include "keyboardView/keyboardButCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <algorithm>

#include <QComboBox>
#include <QAbstractButton>
#include <QScrollArea>
#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMetaEnum>
#include <QPointer>
#include <QPushButton>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QRegularExpression>
#include <QToolButton>
#include <QTranslator>

#include <memory>

namespace {

QString userConfigFile()
{
    return DDataManager::getInstance()->getUserConfigPath() + "/ZeblinConfig.ini";
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void sendMouse(QWidget *w, QEvent::Type type, const QPoint &global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// The device page's list panel.
QWidget *deviceList(DMainWidget *w)
{
    return w->devicePage()->findChild<QWidget *>(QStringLiteral("frame_left"));
}

// Marks every text it is asked for, so a test sees which texts were translated again.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QStringLiteral("#") + QString::fromUtf8(sourceText);
    }
};

// The texts a window shows: its visible labels and buttons (by object name) and, for the
// main window, the tray menu's entries.
QMap<QString, QString> shownTexts(QWidget *root, QMenu *tray = nullptr)
{
    QMap<QString, QString> texts;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts.insert("label " + label->objectName(), label->text());
    }
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(root) && !button->text().isEmpty())
            texts.insert("button " + button->objectName(), button->text());
    }
    if (tray) {
        int n = 0;
        for (QAction *action : tray->actions()) {
            if (!action->isSeparator())
                texts.insert(QStringLiteral("tray %1").arg(n++), action->text());
        }
    }
    return texts;
}

// The visible texts narrower than they need: buttons and unwrapped labels smaller than their
// size hint (buttons that show only their icon are left out).
QStringList clippedTexts(QWidget *root)
{
    QStringList clipped;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        auto *tool = qobject_cast<QToolButton *>(button);
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            continue;
        if (button->isVisibleTo(root) && !button->text().isEmpty() && button->width() < button->sizeHint().width())
            clipped << button->objectName() + ": " + button->text();
    }
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty() && !label->wordWrap() &&
            label->width() < label->sizeHint().width())
            clipped << label->objectName() + ": " + label->text();
    }
    return clipped;
}

// The visible texts with Arabic letters laid out in a fixed-pitch face: the widget's face has
// no Arabic and the fallback is a monospaced one, so every letter gets the same cell and the
// joins between them stretch and break (a sheet's face chosen too thin does that).
QStringList unjoinedTexts(QWidget *root)
{
    QStringList found;
    const QFontDatabase fonts;
    const auto check = [&](QWidget *widget, const QString &text) {
        if (!widget->isVisibleTo(root)
            || std::none_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Arabic; }))
            return;
        QTextLayout layout(text, widget->font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont face = run.rawFont();
            if (fonts.isFixedPitch(face.familyName(), face.styleName())) {
                found << QStringLiteral("%1: %2 (%3 %4)").arg(widget->objectName(), text, face.familyName(), face.styleName());
                return;
            }
        }
    };
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        check(button, button->text());
    for (QLabel *label : root->findChildren<QLabel *>())
        check(label, label->text());
    return found;
}

// The visible labels that a neighbour of the same row or column lies over: a box layout with less
// room than its items need lays them over each other.
QStringList coveredLabels(QWidget *root)
{
    QStringList found;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        QWidget *parent = label->parentWidget();
        auto *box = parent ? qobject_cast<QBoxLayout *>(parent->layout()) : nullptr;
        if (!box || !label->isVisibleTo(root) || label->text().isEmpty() || box->indexOf(label) < 0)
            continue;
        for (int i = 0; i < box->count(); ++i) {
            QWidget *other = box->itemAt(i)->widget();
            if (other && other != label && other->isVisibleTo(root) && other->geometry().intersects(label->geometry())) {
                found << QStringLiteral("%1 under %2: %3").arg(label->objectName(), other->objectName(), label->text());
                break;
            }
        }
    }
    return found;
}

// The visible push buttons with an icon and a text whose drawn content does not sit in the
// middle (right to left, an unaligned style puts the text against one border, away from its icon).
QStringList offCentreButtons(QWidget *root)
{
    QStringList found;
    for (QPushButton *button : root->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(root) || button->text().isEmpty() || button->icon().isNull() ||
            button->width() < 20 || button->height() < 12)
            continue;
        const QImage shot = button->grab().toImage();
        const qreal ratio = shot.devicePixelRatio();
        const int inset = qRound(5 * ratio), w = shot.width(), h = shot.height();
        const QColor ground = shot.pixelColor(inset, h / 2);
        int first = -1, last = -1;
        for (int x = inset; x < w - inset; ++x) {
            for (int y = inset; y < h - inset; ++y) {
                const QColor c = shot.pixelColor(x, y);
                if (qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) + qAbs(c.blue() - ground.blue()) > 90) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        if (first < 0)
            continue;
        const int left = first - inset, right = w - inset - 1 - last;
        if (qAbs(left - right) > qRound(8 * ratio))
            found << QStringLiteral("%1: %2 (%3 px left, %4 px right)").arg(button->objectName(), button->text()).arg(left).arg(right);
    }
    return found;
}

// The texts of the German run that are still the English ones: names, numbers, measures
// ("1.0mm") and words German writes the same are left out. Rich texts are judged by what they show.
QStringList stillEnglish(const QMap<QString, QString> &english, const QMap<QString, QString> &german)
{
    static const QStringList sameInGerman = {"OK", "Makro", "Profile1", "Position", "Version", "Support", "Link"};
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression measure(QStringLiteral("^\\s*[0-9]+([.,][0-9]+)?\\s*(mm|ms|K)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (auto it = english.cbegin(); it != english.cend(); ++it) {
        const QString shown = QString(it.value()).remove(tag);
        const bool name = it.key().contains("ProductName") || it.key().contains("DeviceName") ||
                          it.key().contains("AppName") || !shown.contains(QRegularExpression("[a-z]{2}")) ||
                          measure.match(shown).hasMatch();
        if (german.value(it.key()) == it.value() && !name && !sameInGerman.contains(it.value()))
            found << it.key() + ": " + it.value();
    }
    return found;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    QList<int> m_exitCodes;

    std::unique_ptr<DMainWidget> makeWindow()
    {
        auto w = std::make_unique<DMainWidget>();
        return w;
    }
    void setUserValue(const QString &key, const QVariant &value)
    {
        QSettings s(userConfigFile(), QSettings::IniFormat);
        s.setValue(key, value);
    }

private slots:
    void initTestCase()
    {
        DDataManager::getInstance();
        DMainWidget::setExitFunction([this](int code) { m_exitCodes << code; });
    }
    void init()
    {
        m_exitCodes.clear();
    }

    // ---- first start and the autostart entry

    void firstStartWritesDefaultsAndAutostart()
    {
        QFile::remove(userConfigFile());
        XdgAutostartEntry::remove();
        auto w = makeWindow();
        QSettings s(userConfigFile(), QSettings::IniFormat);
        QCOMPARE(s.value("AutoStart/isAutoStart").toBool(), true);
        QCOMPARE(s.value("MinimizeToTray/isMinimizeToTray").toBool(), true);
        QCOMPARE(s.value("CloseToTray/isCloseToTray").toBool(), true);
        QVERIFY(XdgAutostartEntry::exists());
        const QString text = QString::fromUtf8(readAll(XdgAutostartEntry::filePath()));
        QVERIFY2(text.contains("\nExec=" + XdgAutostartEntry::execValue(QCoreApplication::applicationFilePath()) + "\n"),
                 qPrintable(text));
        QVERIFY(text.contains("--AutoUp"));
    }

    void laterStartKeepsExistingValues()
    {
        setUserValue("AutoStart/isAutoStart", false);
        setUserValue("CloseToTray/isCloseToTray", false);
        XdgAutostartEntry::remove(); // as the settings dialog leaves it when unchecked
        const QByteArray before = readAll(userConfigFile());
        auto w = makeWindow();
        QCOMPARE(readAll(userConfigFile()), before);
        QVERIFY(!XdgAutostartEntry::exists());
    }

    // ---- SDK start-up

    void sdkStartupCreatesStoreFilesOnce()
    {
        const QString folder = DDataManager::getInstance()->getUserConfigPath();
        const QString macro = folder + "/appMacro.xml";
        const QString senior = folder + "/SeniorKeyConfig.xml";
        QFile::remove(macro);
        QFile::remove(senior);
        {
            auto w = makeWindow();
            QCOMPARE(w->macroXmlPath(), macro);
            QCOMPARE(w->seniorKeyXmlPath(), senior);
            char buffer[256];
            DDataManager::getInstance()->getMacroXmlPath(buffer);
            QCOMPARE(QString::fromLocal8Bit(buffer), macro);
            DDataManager::getInstance()->getSeniorKeyXmlPath(buffer);
            QCOMPARE(QString::fromLocal8Bit(buffer), senior);
            QVERIFY(QFileInfo(macro).isFile());
            QVERIFY(QFileInfo(senior).isFile());
            QVERIFY(!w->findChild<QLabel *>("label_SdkVer")->isVisibleTo(w.get()));
            char version[1024] = {};
            CZeblinSDK_VersionStr(version);
            QVERIFY(version[0]);
            QCOMPARE(w->sdkVersionText(), QString::fromUtf8(version));
            w->omUpdataAllUI(); // the version survives a language change
            QCOMPARE(w->sdkVersionText(), QString::fromUtf8(version));
            // Our ufw module beside the executable, with its five entry points.
            QVERIFY(w->chipVendorLibrary().isComplete());
            std::list<SupportInfo> expected;
            CZeblinHid_GetSupportInfoList(expected);
            QCOMPARE(w->supportList().size(), expected.size());
        }
        // A present macro file is left alone; a deleted advanced-key file comes back.
        QFile m(macro);
        QVERIFY(m.open(QIODevice::Append));
        m.write("<!-- kept -->\n");
        m.close();
        QFile::remove(senior);
        auto w = makeWindow();
        QVERIFY(readAll(macro).contains("<!-- kept -->"));
        QVERIFY(QFileInfo(senior).isFile());
        QVERIFY(readAll(senior).size() > 0);
    }

    // ---- hot-plug

    void hotPlugRelaysToTheDevicePage()
    {
        auto w = makeWindow();
        if (w->supportList().empty())
            QSKIP("the SDK lists no supported model");
        const SupportInfo &first = w->supportList().front();
        const QString name = DeviceChangeSource::usbInterfaceName(quint16(QByteArray(first.vidText).toUInt(nullptr, 16)),
                                                                  quint16(QByteArray(first.pidText).toUInt(nullptr, 16)),
                                                                  "/sys/devices/usb1/1-1");
        QSignalSpy into(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
        QSignalSpy removed(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Remove);
        w->deviceChangeSource()->notifyChange(DeviceChangeSource::Arrival, name);
        QCOMPARE(into.count(), 0); // only after the settle delay
        QTRY_COMPARE(into.count(), 1);
        QCOMPARE(into.at(0).at(0).toString(), name);

        w->deviceChangeSource()->notifyChange(DeviceChangeSource::Removal, name);
        QTRY_COMPARE(removed.count(), 1);

        // Devices that are no supported model change nothing.
        const QString other = DeviceChangeSource::usbInterfaceName(0x046d, 0xc077, "/sys/devices/usb1/1-2");
        w->deviceChangeSource()->notifyChange(DeviceChangeSource::Arrival, other);
        w->deviceChangeSource()->notifyChange(DeviceChangeSource::Removal, other);
        QTest::qWait(DMainWidget::HotPlugSettleMs + 200);
        QCOMPARE(into.count(), 1);
        QCOMPARE(removed.count(), 1);
    }

    void emulatedKeyboardPlugReachesTheDevicePage()
    {
        auto w = makeWindow();
        QSignalSpy into(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Into);
        QSignalSpy removed(w.get(), &DMainWidget::sigHidDeviceConnectChanging_Remove);
        ZeblinEmu::DevicePtr device = ZeblinEmu::EmulatorHub::instance().plug(QStringLiteral("ZK87"));
        QVERIFY(device);
        QTRY_COMPARE(into.count(), 1);
        QCOMPARE(into.at(0).at(0).toString(), ZeblinEmu::EmulatorHub::interfaceName(*device));
        ZeblinEmu::EmulatorHub::instance().unplug(device);
        QTRY_COMPARE(removed.count(), 1);
        ZeblinEmu::EmulatorHub::instance().unplugAll();
    }

    // ---- quit and close

    void trayQuitEndsWithZero()
    {
        auto w = makeWindow();
        w->show();
        QAction *quit = w->trayMenu()->actions().last();
        QCOMPARE(quit->text(), QStringLiteral("Quit(&Q)"));
        QCOMPARE(w->trayMenu()->actions().size(), 5); // Minimize, Maximize, Revert, separator, Quit
        quit->trigger();
        QCOMPARE(m_exitCodes, QList<int>{0});
        QVERIFY(!w->isVisible());
    }

    void closeButton_data()
    {
        QTest::addColumn<bool>("closeToTray");
        QTest::newRow("close-to-tray off") << false;
        QTest::newRow("close-to-tray on") << true;
    }
    void closeButton()
    {
        QFETCH(bool, closeToTray);
        setUserValue("CloseToTray/isCloseToTray", closeToTray);
        auto w = makeWindow();
        w->show();
        QVERIFY(!w->trayIcon()); // offscreen: no system tray
        if (!closeToTray)
            QTest::ignoreMessage(QtDebugMsg,
                                 "------------------------- *** App Exit (Normal) *** ------------------------------ \n");
        w->findChild<QPushButton *>("pushButton_Close")->click();
        if (closeToTray) {
            // Without a tray the window must stay reachable: it is minimised, not hidden.
            QVERIFY(m_exitCodes.isEmpty());
            QVERIFY(w->isVisible());
            QVERIFY(w->isMinimized());
        } else {
            QCOMPARE(m_exitCodes, QList<int>{0});
            QVERIFY(!w->isVisible());
        }
    }

    // ---- moving and resizing

    void dragMovesOnlyFromTheTitle()
    {
        auto w = makeWindow();
        w->move(100, 100);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        auto *title = w->findChild<QFrame *>("frame_4");
        const QPoint grab = title->mapToGlobal(QPoint(300, 10));
        sendMouse(w.get(), QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseMove, grab + QPoint(50, 30), Qt::NoButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseButtonRelease, grab + QPoint(50, 30), Qt::LeftButton, Qt::NoButton);
        QTRY_COMPARE(w->pos(), QPoint(150, 130));

        auto *main = w->findChild<QFrame *>("frame_Main");
        const QPoint inside = main->mapToGlobal(main->rect().center());
        const QRect before = w->geometry();
        sendMouse(w.get(), QEvent::MouseMove, inside, Qt::NoButton, Qt::NoButton);
        sendMouse(w.get(), QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseMove, inside + QPoint(50, 30), Qt::NoButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseButtonRelease, inside + QPoint(50, 30), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->geometry(), before);
    }

    void rightEdgeResizes()
    {
        auto w = makeWindow();
        w->move(100, 100);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint edge = w->mapToGlobal(QPoint(w->width() - 2, 300));
        sendMouse(w.get(), QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
        QCOMPARE(w->cursor().shape(), Qt::SizeHorCursor);
        sendMouse(w.get(), QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseMove, edge + QPoint(120, 0), Qt::NoButton, Qt::LeftButton);
        QTRY_COMPARE(w->width(), edge.x() + 120 - 100);
        sendMouse(w.get(), QEvent::MouseButtonRelease, edge + QPoint(120, 0), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        // Moving inwards past the minimum leaves the minimum width.
        const QPoint edge2 = w->mapToGlobal(QPoint(w->width() - 2, 300));
        sendMouse(w.get(), QEvent::MouseMove, edge2, Qt::NoButton, Qt::NoButton);
        sendMouse(w.get(), QEvent::MouseButtonPress, edge2, Qt::LeftButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseMove, edge2 - QPoint(600, 0), Qt::NoButton, Qt::LeftButton);
        sendMouse(w.get(), QEvent::MouseButtonRelease, edge2 - QPoint(600, 0), Qt::LeftButton, Qt::NoButton);
        QTRY_COMPARE(w->width(), w->minimumWidth());
    }

    void applicationCursorFollowsEdges()
    {
        auto w = makeWindow();
        w->move(100, 100);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        const QPoint tl = w->mapToGlobal(QPoint(0, 0));
        w->updateResizeCursor(tl.x() + 4, tl.y() + 4);
        QCOMPARE(w->cursor().shape(), Qt::SizeFDiagCursor);
        w->updateResizeCursor(tl.x() + 4, tl.y() + 5);
        QCOMPARE(w->cursor().shape(), Qt::SizeHorCursor);
        w->updateResizeCursor(tl.x() + 5, tl.y() + 5);
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
    }

    // ---- dialogs over the overlay

    void dialogOverOverlay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("macro editor") << "macro";
        QTest::newRow("advanced keys") << "senior";
        QTest::newRow("settings") << "settings";
    }
    void dialogOverOverlay()
    {
        QFETCH(QString, kind);
        auto w = makeWindow();
        w->move(40, 30);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QWidget *dialog = nullptr;
        if (kind == "macro") {
            emit w->devicePage()->sigShowMacroPage();
            dialog = w->findChild<DMacroPage *>();
        } else if (kind == "senior") {
            emit w->devicePage()->sigShowSeniorKeysPage();
            dialog = w->findChild<DSeniorKeysPage *>();
        } else {
            w->findChild<QPushButton *>("pushButton_Setting")->click();
            dialog = w->findChild<DSettingsDia *>();
        }
        QVERIFY(dialog);
        QPointer<QWidget> guard(dialog);
        QWidget *mask = w->maskWidget();
        QVERIFY(mask);
        QCOMPARE(mask->objectName(), QStringLiteral("widget"));
        QVERIFY(mask->isVisible());
        QCOMPARE(mask->geometry(), QRect(0, 0, w->width(), w->height()));
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(dialog->pos(), QPoint(40 + (w->width() - dialog->width()) / 2, 30 + (w->height() - dialog->height()) / 2));

        // Resizing the window moves the list button but leaves the overlay as it was.
        const QRect maskBefore = mask->geometry();
        w->resize(w->width() + 100, w->height() + 100);
        QCOMPARE(mask->geometry(), maskBefore);

        dialog->findChild<QPushButton *>("pushButton_Close")->click();
        QVERIFY(!mask->isVisible());
        QTRY_VERIFY(guard.isNull());
    }

    void settingsEscapeHidesOverlay()
    {
        auto w = makeWindow();
        w->show();
        w->findChild<QPushButton *>("pushButton_Setting")->click();
        auto *dialog = w->findChild<DSettingsDia *>();
        QVERIFY(dialog);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!w->maskWidget()->isVisible());
    }

    void seniorKeysEscapeHidesOverlay()
    {
        auto w = makeWindow();
        w->show();
        emit w->devicePage()->sigShowSeniorKeysPage();
        auto *dialog = w->findChild<DSeniorKeysPage *>();
        QVERIFY(dialog);
        QVERIFY(w->maskWidget()->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!w->maskWidget()->isVisible());
        QTRY_VERIFY(!w->findChild<DSeniorKeysPage *>());
    }

    void overlayHiddenWhenDialogGoesWithoutCloseSignal()
    {
        auto w = makeWindow();
        w->show();
        emit w->devicePage()->sigShowSeniorKeysPage();
        auto *dialog = w->findChild<DSeniorKeysPage *>();
        QVERIFY(dialog);
        dialog->close(); // e.g. closed by the window manager: no close signal
        QTRY_VERIFY(!w->findChild<DSeniorKeysPage *>());
        QVERIFY(!w->maskWidget()->isVisible());
        // The next opening replaces the hidden overlay.
        QPointer<QWidget> old = w->maskWidget();
        emit w->devicePage()->sigShowSeniorKeysPage();
        QVERIFY(w->maskWidget() != old);
        QTRY_VERIFY(old.isNull());
        QVERIFY(w->maskWidget()->isVisible());
    }

    void macroListChangeIsRelayed()
    {
        auto w = makeWindow();
        w->show();
        emit w->devicePage()->sigShowMacroPage();
        auto *page = w->findChild<DMacroPage *>();
        QVERIFY(page);
        QCOMPARE(QString::fromLocal8Bit(page->xmlPath()), w->macroXmlPath());
        QSignalSpy relay(w->devicePage(), &DDevicePage::sigMacroListHaveChangedSendToDevice);
        emit page->sigMacroListHaveChanged("3", "Macro three");
        QCOMPARE(relay.count(), 1);
        QCOMPARE(relay.at(0), QList<QVariant>({"3", "Macro three"}));
    }

    void manualFirmwareCheckReportsNothingToUpdate()
    {
        auto w = makeWindow();
        w->show();
        w->findChild<QPushButton *>("pushButton_Setting")->click();
        auto *dialog = w->findChild<DSettingsDia *>();
        QVERIFY(dialog);
        emit dialog->sigFirmwareUpgradeCheck();
        QCOMPARE(dialog->noUpgradeableNoticeCount(), 1);
    }

    // ---- device-list button, names, texts and theme

    void listButtonPosition_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("y");
        QTest::newRow("715") << 715 << 207;
        QTest::newRow("716") << 716 << 208;
        QTest::newRow("810") << 810 << 255;
        QTest::newRow("1001") << 1001 << 350;
    }
    void listButtonPosition()
    {
        QFETCH(int, height);
        QFETCH(int, y);
        auto w = makeWindow();
        w->resize(1450, height);
        w->show();
        QPushButton *button = w->listCtrlButton();
        // The list starts hidden while no keyboard is reported.
        QVERIFY(DDataManager::getInstance()->getHidListAutoShow());
        QVERIFY(!w->isHidListShown());
        QCOMPARE(button->geometry(), QRect(5, y, 10, 100));
        button->click();
        QVERIFY(w->isHidListShown());
        QVERIFY(!deviceList(w.get())->isHidden());
        QCOMPARE(button->geometry(), QRect(233, y, 10, 100));
    }

    void reportedNamesSteerTheList()
    {
        auto w = makeWindow();
        w->show();
        w->onReturnHidLikeName("ZK87", "RGB Keyboard");
        QCOMPARE(w->findChild<QLabel *>("label_ProductName")->text(), QStringLiteral("ZK87"));
        QCOMPARE(w->findChild<QLabel *>("label_DeviceName")->text(), QStringLiteral("RGB Keyboard"));
        QVERIFY(w->isHidListShown());
        QCOMPARE(w->listCtrlButton()->x(), 233);
        w->onReturnHidLikeName("HID", "RGB");
        QVERIFY(!w->isHidListShown());
        QVERIFY(deviceList(w.get())->isHidden());
        QCOMPARE(w->listCtrlButton()->x(), 5);
    }

    void liveSwitchBetweenRealLanguages()
    {
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest("ZK87"));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->resize(1450, 900);
        w->show();
        QtLinguist linguist; // the translation files beside the executable
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        w->omUpdataAllUI();
        const QMap<QString, QString> english = shownTexts(w, w->trayMenu());
        QVERIFY(english.size() > 5);
        const QString arrowLeftToRight = w->listCtrlButton()->styleSheet();

        // German: the tray menu and the device page speak it, and nothing stays English but
        // the names German writes the same.
        QVERIFY(linguist.loadLanguage(QtLinguist::German));
        w->omUpdataAllUI();
        const QMap<QString, QString> german = shownTexts(w, w->trayMenu());
        QCOMPARE(german.keys(), english.keys());
        QCOMPARE(german.value("tray 0"), QStringLiteral("Minimieren(&N)"));
        QCOMPARE(german.value("tray 3"), QStringLiteral("Beenden(&Q)"));
        QCOMPARE(w->devicePage()->findChild<QLabel *>("label_Tip")->text(), QStringLiteral("Kein Gerät verbunden"));
        const QStringList left = stillEnglish(english, german);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));

        // Arabic lays the window out right to left; the keyboard picture keeps its order.
        QVERIFY(linguist.loadLanguage(QtLinguist::Arabic));
        w->omUpdataAllUI();
        QTRY_VERIFY(w->isRightToLeft());
        auto *picture = w->devicePage()->findChild<QWidget *>("hidDeviceJoinFrame");
        QVERIFY(picture);
        QVERIFY(picture->isLeftToRight());
        // The list sits on the right, so its button's arrow points the other way.
        QVERIFY(w->listCtrlButton()->styleSheet() != arrowLeftToRight);

        // Back to English: every text is the source text again, laid out left to right.
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
        w->omUpdataAllUI();
        QTRY_VERIFY(w->isLeftToRight());
        QCOMPARE(shownTexts(w, w->trayMenu()), english);
        QCOMPARE(w->listCtrlButton()->styleSheet(), arrowLeftToRight);
    }

    // The window in English, a long (German, Russian), a CJK and a right-to-left language on
    // each page of the device page and each tab of a page (the key types of Key Custom, the
    // light modes): no text is cut and a button keeps its icon and text together in the middle;
    // with ZEBLIN_SHOT_DIR each is saved as PNG.
    void pagesInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("German") << int(QtLinguist::German);
        QTest::newRow("Russian") << int(QtLinguist::Russian);
        QTest::newRow("Japanese") << int(QtLinguist::Japanese);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }
    void pagesInEveryLanguage()
    {
        QFETCH(int, language);
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        ZeblinTest::WindowSession session("ZM68HE", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QStringList clipped;
        const auto look = [&](const QString &where) {
            QCoreApplication::processEvents();
            // A page lays itself out once more when its scroll bars take their sheet.
            (void)QTest::qWaitFor([&] { return clippedTexts(w).isEmpty() && coveredLabels(w).isEmpty(); }, 3000);
            for (const QString &text : clippedTexts(w))
                clipped << where + ": " + text;
            for (const QString &button : offCentreButtons(w))
                clipped << where + ": off centre " + button;
            for (const QString &text : unjoinedTexts(w))
                clipped << where + ": unjoined " + text;
            for (const QString &text : coveredLabels(w))
                clipped << where + ": covered " + text;
            if (!dir.isEmpty())
                w->grab().save(QStringLiteral("%1/language_%2_%3.png").arg(dir, tag, where));
        };
        // The tabs of a page: its checkable picture buttons that choose what the page shows.
        const auto tabsOf = [](QWidget *page, const QString &prefix) {
            QList<QAbstractButton *> tabs;
            for (QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
                if (b->objectName().startsWith(prefix) && b->isCheckable() && b->isVisible() && b->isEnabled())
                    tabs << b;
            }
            return tabs;
        };
        for (const char *tab : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                                "toolButton_TriggerSetting"}) {
            auto *button = session.page->findChild<QAbstractButton *>(tab);
            QVERIFY(button);
            if (!button->isVisible())
                continue;
            button->click();
            QTest::qWait(300);
            const QString page = QLatin1String(tab).mid(11);
            look(page);
            QWidget *shown = nullptr;
            if (page == "CustomKey") {
                shown = session.page->findChild<QWidget *>("DCustomKeysPage");
                // A key of the picture is chosen, so that each key type shows its own page.
                keyboardButCustom *key = nullptr;
                for (keyboardButCustom *b : KeyboardViewKeys::instance()->getKeyButtonList()) {
                    if (b->isVisible() && b->width() > 0 && b->height() > 0) {
                        key = b;
                        break;
                    }
                }
                QVERIFY(key);
                QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
                QTRY_VERIFY(DDataManager::getInstance()->getClickedKeyCode() != 0);
            } else if (page == "LightConfig")
                shown = session.page->findChild<QWidget *>("DLightsConfigPage");
            if (!shown)
                continue;
            for (QAbstractButton *sub : tabsOf(shown, "toolButton_")) {
                if (sub->objectName() == "toolButton_CustomLed" || sub->objectName() == "toolButton_MusicalRhythm")
                    continue; // their editors are windows of their own
                sub->click();
                QTest::qWait(100);
                look(page + "_" + sub->objectName().mid(11));
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join("\n")));
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    // The battery badge, as drawn, stands beside the connection ("USB"), at least the form's
    // gap away from the profile box, on the mirrored side right to left.
    void batteryBadgeBesideTheConnection_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }
    void batteryBadgeBesideTheConnection()
    {
        QFETCH(int, language);
        ZeblinTest::WindowSession session("ZK75W", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        QTRY_COMPARE(w->isRightToLeft(), language == QtLinguist::Arabic);
        QWidget *badge = session.page->findChild<QWidget *>("label_ElectricityNum");
        QWidget *profile = session.page->findChild<QWidget *>("frame_4");
        QWidget *mode = session.page->findChild<QWidget *>("label_Mode");
        QTRY_VERIFY(badge->isVisible());
        QCoreApplication::processEvents();
        const auto at = [&](QWidget *x) { return QRect(x->mapTo(w, QPoint()), x->size()); };
        // The symbol as drawn: the columns of the badge that hold its green outline.
        const QImage picture = badge->grab().toImage();
        int first = picture.width(), last = -1;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixelColor(x, y) == QColor(136, 205, 12)) {
                    first = std::min(first, x);
                    last = x;
                }
        QVERIFY(last >= first);
        const QRect symbol(at(badge).left() + first, at(badge).top(), last - first + 1, badge->height());
        const bool rtl = w->isRightToLeft();
        const int toProfile = rtl ? symbol.left() - at(profile).right() : at(profile).left() - symbol.right();
        const int toMode = rtl ? at(mode).left() - symbol.right() : symbol.left() - at(mode).right();
        QVERIFY2(toProfile >= 12, qPrintable(QString::number(toProfile)));
        QVERIFY2(toMode >= 0 && toMode < toProfile, qPrintable(QStringLiteral("%1 to the connection, %2 to the profile box").arg(toMode).arg(toProfile)));
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(QStringLiteral("%1/battery_%2.png").arg(dir, QTest::currentDataTag()));
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    // The program started with a keyboard behind its receiver. Until the receiver's status
    // answer tells how the keyboard is connected and how full its battery is, the page shows
    // neither (it showed "USB" and 60 % for a second first); and the keyboard's answers to
    // what the program asks when it becomes current say nothing (its side-light answer
    // toasted "The device has no atmosphere lamp" at every start).
    void receiverKeyboardAtStart()
    {
        QStringList atSelection; // the connection and battery shown as the keyboard became current
        int sideLightAnswers = 0;
        ZeblinTest::WindowSession s(
            "ZK75W", ZeblinTest::serialOfTest("ZK75W"), [](ZeblinEmu::EmulatedKeyboard &kb) { kb.battery = 73; }, true);
        auto *mode = s.page->findChild<QLabel *>("label_Mode");
        auto *battery = s.page->findChild<BatteryItem *>("label_ElectricityNum");
        QVERIFY(mode && battery);
        CurrentKeyboard *current = s.page->customKeysPage()->currentKeyboard();
        connect(current, &CurrentKeyboard::changed, s.page, [&] {
            if (current->link())
                atSelection << mode->text() + '|' + (battery->isHidden() ? "hidden" : QString::number(battery->level()));
        });
        connect(s.page->deviceRegistry(), &DeviceRegistry::linkAdded, s.page, [&](DDeviceKeyboardLink *link) {
            connect(link, &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend, s.page,
                    [&](int target, int) { sideLightAnswers += target == 1 ? 1 : 0; });
        });
        QVERIFY(s.waitLinked());
        QTRY_VERIFY_WITH_TIMEOUT(sideLightAnswers > 0, 15000);
        QCOMPARE(s.toast(), QString());
        QVERIFY(!atSelection.isEmpty());
        for (const QString &shown : qAsConst(atSelection))
            QCOMPARE(shown, QString("|hidden"));
        QTRY_COMPARE(mode->text(), QString("2.4G"));
        QVERIFY(!battery->isHidden());
        QCOMPARE(battery->level(), 73);
    }

    // The profile box's text keeps the box's padding from the edge it starts at: the left one,
    // and the right one right to left.
    void profileBoxTextKeepsItsPadding_data() { batteryBadgeBesideTheConnection_data(); }
    void profileBoxTextKeepsItsPadding()
    {
        QFETCH(int, language);
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitProfiles());
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        QTRY_COMPARE(session.window->isRightToLeft(), language == QtLinguist::Arabic);
        auto *box = session.page->findChild<QComboBox *>(QStringLiteral("comboBox_profileList"));
        QTRY_VERIFY(box->isVisible() && !box->currentText().isEmpty());
        QCoreApplication::processEvents();
        const QImage picture = box->grab().toImage();
        // The text's ink: the columns, inside the border, of pixels as light as text.
        int first = picture.width(), last = -1;
        for (int x = 2; x < picture.width() - 2; ++x)
            for (int y = 2; y < picture.height() - 2; ++y)
                if (qGray(picture.pixel(x, y)) > 120) {
                    first = std::min(first, x);
                    last = x;
                }
        QVERIFY(last >= first);
        const int gap = box->isRightToLeft() ? picture.width() - 1 - last : first;
        QVERIFY2(gap >= 5, qPrintable(QStringLiteral("%1 px from the edge").arg(gap)));
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    // The macro key page, walked with Tab down to its last control, shows every line whole:
    // it fits its frame, and no scroll leaves a caption cut at the frame's edge.
    void macroKeyPageLinesWholeOnTheWayDown_data() { batteryBadgeBesideTheConnection_data(); }
    void macroKeyPageLinesWholeOnTheWayDown()
    {
        QFETCH(int, language);
        ZeblinTest::WindowSession session("ZM68HE", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        keyboardButCustom *key = nullptr;
        for (keyboardButCustom *b : KeyboardViewKeys::instance()->getKeyButtonList())
            if (!key && b->isVisible() && b->width() > 0)
                key = b;
        QVERIFY(key);
        QTest::mouseClick(key, Qt::LeftButton, Qt::NoModifier, key->rect().center());
        QTRY_VERIFY(DDataManager::getInstance()->getClickedKeyCode() != 0);
        auto *macro = session.page->findChild<QAbstractButton *>("toolButton_Macro");
        QVERIFY(macro);
        macro->click();
        auto *first = session.page->findChild<QWidget *>("radioButton_playOne");
        auto *last = session.page->findChild<QWidget *>("comboBox_Macro");
        QTRY_VERIFY(first->isVisible());
        QScrollArea *area = nullptr;
        for (QScrollArea *a : session.page->findChildren<QScrollArea *>())
            if (a->isAncestorOf(first))
                area = a;
        QVERIFY(area);
        session.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(session.window.get()));
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), first);
        for (int i = 0; i < 4 && QApplication::focusWidget() != last; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), last);
        QCoreApplication::processEvents();
        const QRect view = area->viewport()->rect();
        for (QWidget *line : area->widget()->findChildren<QWidget *>()) {
            if (!line->isVisible() || !line->inherits("QLabel"))
                continue;
            const QRect at(line->mapTo(area->viewport(), QPoint()), line->size());
            QVERIFY2(view.contains(at), qPrintable(line->objectName()));
        }
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    // The macro editor, the advanced-key editor, the settings and the update dialog opened in German show
    // no English text (each compared with the same dialog opened in English); in German,
    // Russian (the longest texts), Japanese and Arabic no text is cut nor a button off centre; with ZEBLIN_SHOT_DIR
    // each is saved.
    void dialogsInGerman_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("macro") << "macro";
        QTest::newRow("senior") << "senior";
        QTest::newRow("settings") << "settings";
        QTest::newRow("firmware update") << "update";
    }
    void dialogsInGerman()
    {
        QFETCH(QString, kind);
        ZeblinTest::WindowSession session("ZM68HE", ZeblinTest::serialOfTest(kind.toLatin1()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->resize(1450, 900);
        w->show();
        const auto open = [&]() -> QWidget * {
            if (kind == "macro") {
                emit session.page->sigShowMacroPage();
                return w->findChild<DMacroPage *>();
            }
            if (kind == "senior") {
                emit session.page->sigShowSeniorKeysPage();
                return w->findChild<DSeniorKeysPage *>();
            }
            if (kind == "update") {
                w->onUpdateFirmwareWindowOpen();
                return w->findChild<DUpdateFirmwareDia *>();
            }
            w->findChild<QPushButton *>("pushButton_Setting")->click();
            return w->findChild<DSettingsDia *>();
        };
        const auto close = [&](QWidget *dialog) {
            QPointer<QWidget> guard(dialog);
            dialog->findChild<QPushButton *>("pushButton_Close")->click();
            QTRY_VERIFY(guard.isNull());
        };
        QtLinguist linguist;
        QMap<QString, QString> english;
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        for (int language : {int(QtLinguist::English), int(QtLinguist::German), int(QtLinguist::Russian),
                             int(QtLinguist::Japanese), int(QtLinguist::Arabic)}) {
            QVERIFY(linguist.loadLanguage(language));
            w->omUpdataAllUI();
            QWidget *dialog = open();
            QVERIFY(dialog);
            QTest::qWait(200);
            const QMap<QString, QString> texts = shownTexts(dialog);
            const QStringList clipped = clippedTexts(dialog) + offCentreButtons(dialog) + unjoinedTexts(dialog);
            QVERIFY2(clipped.isEmpty(), qPrintable(QString::number(language) + ": " + clipped.join(" | ")));
            if (language == QtLinguist::English) {
                english = texts;
                QVERIFY(!english.isEmpty());
            } else if (language == QtLinguist::German) {
                const QStringList left = stillEnglish(english, texts);
                QVERIFY2(left.isEmpty(), qPrintable(left.join(" | ")));
            }
            if (!dir.isEmpty()) {
                const QString name = QString::fromLatin1(QMetaEnum::fromType<QtLinguist::Language>().valueToKey(language));
                dialog->grab().save(QStringLiteral("%1/language_%2_%3.png").arg(dir, name, kind));
            }
            close(dialog);
        }
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    void retranslationKeepsNames()
    {
        auto w = makeWindow();
        const QString company = w->windowTitle();
        QVERIFY(!company.isEmpty());
        w->onReturnHidLikeName("ZK75W", "Wireless");
        w->omUpdataAllUI();
        QCOMPARE(w->windowTitle(), company);
        QCOMPARE(w->findChild<QLabel *>("label_AppName")->text(), company);
        QCOMPARE(w->findChild<QLabel *>("label_ProductName")->text(), QStringLiteral("ZK75W"));
        QCOMPARE(w->findChild<QLabel *>("label_DeviceName")->text(), QStringLiteral("Wireless"));
        QCOMPARE(w->trayMenu()->actions().first()->text(), QStringLiteral("Minimize(&N)"));

        // With a new language the tray menu and the device page speak it; names stay.
        const QString titleSheet = w->findChild<QFrame *>("frame_Title")->styleSheet();
        MarkingTranslator marker;
        QCoreApplication::installTranslator(&marker);
        w->omUpdataAllUI();
        QCoreApplication::removeTranslator(&marker);
        QStringList tray;
        for (QAction *action : w->trayMenu()->actions()) {
            if (!action->isSeparator())
                tray << action->text();
        }
        QCOMPARE(tray, (QStringList{"#Minimize(&N)", "#Maximize(&X)", "#Revert(&R)", "#Quit(&Q)"}));
        QCOMPARE(w->devicePage()->findChild<QLabel *>("label_Tip")->text(), QStringLiteral("#Device not connected"));
        QCOMPARE(w->windowTitle(), company);
        QCOMPARE(w->findChild<QLabel *>("label_ProductName")->text(), QStringLiteral("ZK75W"));
        QCOMPARE(w->findChild<QFrame *>("frame_Title")->styleSheet(), titleSheet); // style sheets are no texts
    }

    void themeWithAndWithoutBackgroundPictures()
    {
        auto w = makeWindow();
        DDataManager *data = DDataManager::getInstance();
        auto *title = w->findChild<QFrame *>("frame_Title");
        auto *main = w->findChild<QFrame *>("frame_Main");

        data->setBgImageUsing(true);
        w->onChangAppTheme(2);
        const QString dir = data->getAppDirPath();
        QCOMPARE(title->styleSheet(), "QFrame#frame_Title{border-image:url(" + dir + "/images/bgImageTitle_Blue.png);}");
        QCOMPARE(main->styleSheet(), "QFrame#frame_Main{border-image:url(" + dir + "/images/bgImageMain_Blue.png);}");
        QCOMPARE(w->findChild<QPushButton *>("pushButton")->styleSheet(),
                 QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_Blue.png);}"));

        data->setBgImageUsing(false);
        w->onChangAppTheme(7); // outside 0..4: no theme name
        const ThemeColourRecord theme = data->getThemeColors();
        QCOMPARE(title->styleSheet(),
                 "QFrame#frame_Title{ background-color: rgb(" + theme.MainWidgetTitleColorStart + ");}");
        QCOMPARE(main->styleSheet(),
                 "QFrame#frame_Main{ border: none; border-top: 3px solid rgb(" + theme.MainWidgetBorderColor + "); }");
        QCOMPARE(w->findChild<QPushButton *>("pushButton")->styleSheet(),
                 QStringLiteral("QPushButton{border-image: url(:/images/mainpage/leftTopLogo_.png);}"));
    }

    void namedPicturesExist()
    {
        const char *const pictures[] = {
            ":/images/mainpage/settingDef.png", ":/images/mainpage/settingSel.png",
            ":/images/mainpage/minWindowDef.png", ":/images/mainpage/minWindowSel.png",
            ":/images/mainpage/maxWindowDef.png", ":/images/mainpage/maxWindowSel.png",
            ":/images/mainpage/intoMaxWindowDef.png", ":/images/mainpage/intoMaxWindowSel.png",
            ":/images/mainpage/closeWindowDef.png", ":/images/mainpage/closeWindowSel.png",
            ":/images/listCtrlHideDef.png", ":/images/listCtrlHideSel.png", ":/images/listCtrlShowDef.png",
            ":/images/listCtrlShowSel.png", ":/images/zeblinLogo.png", ":/images/trayLogo.ico",
            ":/images/mainpage/leftTopLogo_Black.png", ":/images/mainpage/leftTopLogo_Light.png",
            ":/images/mainpage/leftTopLogo_Blue.png", ":/images/mainpage/leftTopLogo_Pink.png",
            ":/images/mainpage/leftTopLogo_Other.png", ":/images/configDir/ZeblinDefaultConfig.ini"};
        for (const char *picture : pictures)
            QVERIFY2(QFile::exists(QString::fromLatin1(picture)), picture);
        QVERIFY(!QIcon(QStringLiteral(":/images/trayLogo.ico")).pixmap(16, 16).isNull());
    }

    void pictureOfTheWindow()
    {
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (dir.isEmpty())
            QSKIP("ZEBLIN_SHOT_DIR not set");
        auto w = makeWindow();
        w->onReturnHidLikeName("ZK87", "RGB Keyboard");
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QVERIFY(w->grab().save(dir + "/mainwindow.png"));
        emit w->devicePage()->sigShowSeniorKeysPage();
        QVERIFY(w->grab().save(dir + "/mainwindow_overlay.png"));
    }

    // ---- the real quit path: the event loop ends with 0 (last: it runs the loop)

    void quitEndsTheEventLoopWithZero()
    {
        DMainWidget::setExitFunction(nullptr); // the program's own exit
        auto w = makeWindow();
        w->show();
        QTimer::singleShot(0, w.get(), [&w] { w->trayMenu()->actions().last()->trigger(); });
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(99); });
        QCOMPARE(QApplication::exec(), 0);
    }
};

ZEBLIN_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
