// The program's pop-ups, dialogs and menus on a real X display of their own, with and without
// a compositing manager (ZEBLIN_TEST_COMPOSITOR tells which; tests/common/own-display.sh
// starts the display), and at the screen scale the run sets. Each window is looked at as the
// screen shows it, over a green desk window: translucent pop-ups show the desk through their
// corners where the desktop composites and the theme's colour where it does not (never black);
// dialogs and menus of the toolkit take the theme; nothing is cut or covered.
#include "ZeblinTestMain.h"

#include "ArrowWidget.h"
#include "CbNotice.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DFileChooser.h"
#include "DMainWidget.h"
#include "DProfileMenuToolWidget.h"
#include "DToolTipExplain.h"
#include "firmware/DFirwareInfoItem.h"
#include "firmware/DFirwareInfoShow.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "keyboardView/keyboardImageFrameItem.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "seniorKeys/DStrokeConfigView.h"
#include "settings/DSettingsDia.h"
#include "app/widgets/ThemedDialogs.h"
#include "platform/TranslucentWindows.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

const QColor kDesk(0, 160, 0);

bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) <= tolerance;
}

QString describe(const QColor &c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// What the screen shows of the window, in screen pixels.
QImage onScreen(QWidget *window)
{
    QScreen *screen = window->screen();
    const QRect r = window->frameGeometry();
    return screen->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
}

QColor themeColour(QString ThemeColourRecord::*field)
{
    return ThemeColourRecord::colour(DDataManager::getInstance()->getThemeColors().*field);
}

void shot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    onScreen(window).save(QDir(dir).filePath(name + qEnvironmentVariable("ZEBLIN_SHOT_SUFFIX") + ".png"));
}

// A pixel of the window as the screen shows it, once it has settled on the expected colour
// (painting and compositing take a moment); the last colour seen when it does not.
QColor settledPixel(QWidget *window, const QPoint &at, const QColor &expected)
{
    const qreal ratio = window->devicePixelRatioF();
    QColor seen;
    (void)QTest::qWaitFor([&] {
        const QImage image = onScreen(window);
        seen = image.pixelColor(qRound(at.x() * ratio), qRound(at.y() * ratio));
        return near(seen, expected);
    }, 5000);
    return seen;
}

} // namespace

class DesktopLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        m_composited = qgetenv("ZEBLIN_TEST_COMPOSITOR") == "1";
        // The compositing manager was started just before the test.
        QTRY_COMPARE_WITH_TIMEOUT(TranslucentWindows::available(), m_composited, 10000);
        m_desk.reset(new QWidget(nullptr, Qt::FramelessWindowHint));
        QPalette palette;
        palette.setColor(QPalette::Window, kDesk);
        m_desk->setPalette(palette);
        m_desk->setAutoFillBackground(true);
        m_desk->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        m_desk->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_desk.get()));
        qputenv("ZEBLIN_EMULATE", "ZK87,ZM68HE");
    }
    void cleanupTestCase() { m_desk.reset(); }

    void translucentPopups_data();
    void translucentPopups();
    void toolkitDialogsTakeTheTheme_data();
    void toolkitDialogsTakeTheTheme();
    void settingsToastsLeaveTheButtonsFree();
    void seniorKeysHelpFollowsThePointer();
    void firmwareInfoRowsWhole();
    void keyboardPictureSharpAndWhole();

private:
    bool m_composited = false;
    std::unique_ptr<QWidget> m_desk;
};

void DesktopLookTest::translucentPopups_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("tooltip") << "tooltip";
    QTest::newRow("profile menu") << "profile-menu";
    QTest::newRow("toast") << "toast";
    QTest::newRow("macro page") << "macro-page";
    QTest::newRow("trigger-point pop-up") << "stroke-popup";
    QTest::newRow("advanced-key help") << "senior-help";
    QTest::newRow("update firmware") << "update-firmware";
    QTest::newRow("advanced-key editor") << "senior-editor";
}

// A corner outside the pop-up's rounded box: the desk where the desktop composites, the
// theme's background where it does not, black nowhere.
void DesktopLookTest::translucentPopups()
{
    QFETCH(QString, kind);
    std::unique_ptr<QWidget> popup;
    if (kind == "tooltip" || kind == "profile-menu" || kind == "senior-help") {
        auto *arrow = new ArrowWidget(kind == "senior-help" ? 0 : 1, nullptr);
        if (kind == "senior-help") {
            arrow->setWidgetSize(395, 320);
            arrow->setArrowStartX(193);
            arrow->setCenterWidget(new DSeniorKeysRecordExplainDia(2));
        } else if (kind == "tooltip") {
            arrow->setWidgetSize(250, 70);
            arrow->setArrowStartX(30);
            auto *tip = new DToolTipExplain();
            tip->setText(QStringLiteral("Custom Keys"));
            arrow->setCenterWidget(tip);
        } else {
            arrow->setWidgetSize(160, 180);
            arrow->setArrowStartX(120);
            arrow->setCenterWidget(new DProfileMenuToolWidget());
        }
        popup.reset(arrow);
    } else if (kind == "toast") {
        auto *toast = new CbNotice(nullptr);
        toast->setHoldMs(60000);
        toast->showNotice(QStringLiteral("Set config success"), QPoint(400, 300));
        popup.reset(toast);
    } else if (kind == "stroke-popup") {
        auto *view = new DStrokeConfigView();
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        SeniorKeyInfo record{};
        record.type = 1;
        record.stroke[0] = 24;
        view->setRecord(record);
        popup.reset(view);
    } else if (kind == "update-firmware") {
        popup.reset(new DUpdateFirmwareDia());
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
    } else if (kind == "senior-editor") {
        popup.reset(new DSeniorKeysPage());
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
    } else {
        popup.reset(new DMacroPage());
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    QCOMPARE(popup->testAttribute(Qt::WA_TranslucentBackground), m_composited);
    if (kind != "toast")
        popup->move(200, 150);
    popup->show();
    QVERIFY(QTest::qWaitForWindowExposed(popup.get()));
    const QColor expected = m_composited ? kDesk : ThemedDialogs::windowFill();
    const QColor seen = settledPixel(popup.get(), QPoint(2, 2), expected);
    shot(popup.get(), QStringLiteral("popup-") + kind);
    QVERIFY2(near(seen, expected), qPrintable(describe(seen) + " where " + describe(expected) + " was expected"));
    QVERIFY(!near(seen, Qt::black, 30));
}

void DesktopLookTest::toolkitDialogsTakeTheTheme_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("reset question") << "reset-question";
    QTest::newRow("tray menu") << "tray-menu";
    QTest::newRow("export chooser") << "export-chooser";
    QTest::newRow("import chooser") << "import-chooser";
}

// The background of each, a little inside its edge, is the theme's (not the toolkit's light
// grey); the reset question keeps its texts.
void DesktopLookTest::toolkitDialogsTakeTheTheme()
{
    QFETCH(QString, kind);
    std::unique_ptr<QWidget> owner;
    QWidget *window = nullptr;
    std::unique_ptr<QWidget> dialog;
    if (kind == "reset-question") {
        auto box = DDevicePage::resetQuestionBox(nullptr);
        QCOMPARE(box->windowTitle(), QStringLiteral("Tip"));
        QCOMPARE(box->text(), QStringLiteral("Whether to reset the current profile?"));
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Yes"));
        dialog.reset(box.release());
        dialog->show();
        window = dialog.get();
    } else if (kind == "tray-menu") {
        owner.reset(new DMainWidget());
        QMenu *menu = static_cast<DMainWidget *>(owner.get())->trayMenu();
        menu->popup(QPoint(300, 200));
        window = menu;
    } else {
        dialog = kind == "export-chooser"
            ? DFileChooser::folderDialog(nullptr, QStringLiteral("Save directory"), QDir::homePath())
            : DFileChooser::openFileDialog(nullptr, QStringLiteral("Open profile file"), QDir::homePath(),
                                           QStringLiteral("Profile files(*.xml)"));
        dialog->resize(640, 420);
        dialog->show();
        window = dialog.get();
    }
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QColor expected = themeColour(&ThemeColourRecord::SettingsBgColor);
    const QColor seen = settledPixel(window, QPoint(3, window->height() - 3), expected);
    shot(window, QStringLiteral("dialog-") + kind);
    QVERIFY2(near(seen, expected, 12), qPrintable(describe(seen) + " where " + describe(expected) + " was expected"));
    window->hide();
}

// Toasts of the settings dialog cover none of its buttons.
void DesktopLookTest::settingsToastsLeaveTheButtonsFree()
{
    DSettingsDia dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    CbNotice *notice = dialog.findChild<CbNotice *>();
    QVERIFY(notice);
    auto check = [&](const char *what) {
        QTRY_VERIFY(notice->isVisible());
        const QRect toast = notice->geometry();
        for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            if (!button->isVisibleTo(&dialog))
                continue;
            const QRect r(button->mapTo(&dialog, QPoint(0, 0)), button->size());
            QVERIFY2(!r.intersects(toast), qPrintable(QStringLiteral("%1 covers %2").arg(what, button->objectName())));
        }
        QVERIFY(dialog.rect().contains(toast));
        QVERIFY(qAbs(toast.center().x() - dialog.rect().center().x()) <= 1);
        shot(&dialog, QStringLiteral("settings-toast-") + what);
    };
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_Close"))->click();
    check("config");
    dialog.showNoUpgradeableDevicesNotice();
    check("no-upgrade");
}

// The advanced-key editor's help appears while the pointer is over its button and goes
// when the pointer leaves it, with the pointer moved on the screen.
void DesktopLookTest::seniorKeysHelpFollowsThePointer()
{
    DSeniorKeysPage page;
    page.setAttribute(Qt::WA_DeleteOnClose, false);
    page.move(0, 0);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    for (const char *name : {"toolButton_ExplainInfo02", "toolButton_ExplainInfo"}) {
        auto *button = page.findChild<QToolButton *>(QString::fromLatin1(name));
        QVERIFY(button);
        // A scaled dialog is wider than the small screen: the pointer reaches only what is on it.
        if (!page.screen()->geometry().contains(button->mapToGlobal(button->rect().center())))
            continue;
        QCursor::setPos(page.mapToGlobal(QPoint(page.width() / 2, page.height() - 10)));
        QTest::qWait(100);
        QCursor::setPos(button->mapToGlobal(button->rect().center()));
        QTRY_VERIFY(page.explainPopup() && page.explainPopup()->isVisible());
        ArrowWidget *popup = page.explainPopup();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The box below the button, the pointer still over the button.
        QVERIFY(popup->geometry().top() > button->mapToGlobal(button->rect().center()).y());
        shot(popup, QStringLiteral("senior-help-hover-") + QString::fromLatin1(name));
        QCursor::setPos(page.mapToGlobal(QPoint(page.width() / 2, page.height() - 10)));
        QTRY_VERIFY(!popup->isVisible());
    }
}

// Every row of the firmware information is whole: the first one not cut at the top, none
// wider than the list (no sideways scrolling).
void DesktopLookTest::firmwareInfoRowsWhole()
{
    DFirwareInfoShow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTRY_VERIFY(dialog.rows().size() >= 2);
    auto *area = dialog.findChild<QScrollArea *>();
    // Rows arrive and are laid out in turns of the event loop: the check waits until the
    // list has settled and then holds for every row.
    const auto cutRow = [&]() -> QString {
        if (area->horizontalScrollBar()->isVisible())
            return QStringLiteral("the list scrolls sideways");
        const QRect viewport = area->viewport()->rect();
        const QList<DFirwareInfoItem *> rows = dialog.rowItems();
        for (int i = 0; i < rows.size(); ++i) {
            const QRect row(rows.at(i)->mapTo(area->viewport(), QPoint(0, 0)), rows.at(i)->size());
            if (row.top() > viewport.bottom())
                break;
            if (row.top() < 0 || row.left() < 0 || row.right() > viewport.right())
                return QStringLiteral("row %1 at %2,%3 %4x%5").arg(i).arg(row.x()).arg(row.y()).arg(row.width()).arg(row.height());
        }
        return QString();
    };
    QTRY_VERIFY2(cutRow().isEmpty(), qPrintable(cutRow()));
    shot(&dialog, QStringLiteral("firmware-info"));
}

// The keyboard picture fills its frame to every edge, drawn from a picture of at least the
// screen's pixels: compared with the picture file at the screen's size it differs little.
void DesktopLookTest::keyboardPictureSharpAndWhole()
{
    keyboardImageFrameItem item;
    ConnectedHidInfo info{};
    std::strcpy(info.modelName, "ZK87");
    item.setKeyboardModel(info);
    QWidget *frame = item.findChild<QWidget *>(QStringLiteral("frame"));
    QVERIFY(frame);
    const QImage source(item.pictureFileFor(item.devicePixelRatioF()));
    QVERIFY(!source.isNull());
    item.resize(source.size() / (source.width() > 1000 ? 2 : 1) + QSize(20, 20));
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    const qreal ratio = item.devicePixelRatioF();
    if (ratio > 1.0)
        QVERIFY2(item.pictureFileFor(ratio).endsWith("@2x.png"), qPrintable(item.pictureFileFor(ratio)));
    const QImage drawn = frame->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage reference = source.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
    qint64 difference = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QColor a = drawn.pixelColor(x, y), b = reference.pixelColor(x, y);
            difference += qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
        }
    }
    const double mean = double(difference) / (drawn.width() * drawn.height());
    QVERIFY2(mean < 6.0, qPrintable(QStringLiteral("mean difference %1 per pixel").arg(mean)));
    // Its rim reaches every edge of the frame.
    for (const QPoint &p : {QPoint(drawn.width() / 2, 1), QPoint(drawn.width() / 2, drawn.height() - 2),
                            QPoint(1, drawn.height() / 2), QPoint(drawn.width() - 2, drawn.height() / 2)})
        QVERIFY2(drawn.pixelColor(p).alpha() > 200, qPrintable(QStringLiteral("edge at %1,%2").arg(p.x()).arg(p.y())));
    QImage shown = drawn;
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        shown.save(QDir(dir).filePath("keyboard-picture" + qEnvironmentVariable("ZEBLIN_SHOT_SUFFIX") + ".png"));
    }
}

ZEBLIN_TEST_MAIN(DesktopLookTest)
#include "tst_desktoplook.moc"
