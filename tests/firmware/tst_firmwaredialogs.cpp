// The update dialog and its rows against emulated keyboards (the bootloader-entry report,
// the row lock, progress, success and failure, opening and closing), and the firmware
// information dialog; pictures of both in the dark and the light theme.

#include "FirmwareFixture.h"
#include "zeblinsdk/emulator/EmulatedDisk.h"
#include "ZeblinTestMain.h"

#include "firmware/DFirwareInfoItem.h"
#include "firmware/DFirwareInfoShow.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "DrawnContrast.h"
#include "firmware/UpdateFirmwareInfoItem.h"
#include "widgets/CbNotice.h"
#include "QtLinguist.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QMetaEnum>
#include <QScrollArea>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

using namespace FirmwareTest;
using ZeblinEmu::DevicePtr;

namespace {
const char *const kIntoFirmwareFailed = "USB serial port [Into firmware] Failed ...";

QPushButton *updateButton(UpdateFirmwareInfoItem *row)
{
    return row->findChild<QPushButton *>("pushButton_Update");
}
QString label(QWidget *w, const char *name)
{
    return w->findChild<QLabel *>(name)->text();
}
QList<bool> enabledButtons(DUpdateFirmwareDia *dialog)
{
    QList<bool> out;
    for (UpdateFirmwareInfoItem *row : dialog->items())
        out << updateButton(row)->isEnabled();
    return out;
}

void saveShot(QWidget *w, const QString &name)
{
    const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(w->grab().save(QDir(dir).filePath(name + ".png")));
}
} // namespace

class TestFirmwareDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The test main starts as after an earlier run: no automatic check.
        QVERIFY(!DDataManager::getInstance()->isVersionChanged());
        DMainWidget::setExitFunction([](int) {});
    }
    void cleanup()
    {
        hub().unplugAll();
        DDataManager::getInstance()->loadTheme(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void percentage_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("percent");
        QTest::newRow("53 of 100, single precision") << 100 << 53 << 52;
        QTest::newRow("59 of 100") << 100 << 59 << 58;
        QTest::newRow("100 of 100") << 100 << 100 << 100;
        QTest::newRow("1 of 200") << 200 << 1 << 0;
        QTest::newRow("3 of 4") << 4 << 3 << 75;
    }
    void percentage()
    {
        QFETCH(int, total);
        QFETCH(int, done);
        QFETCH(int, percent);
        QCOMPARE(DUpdateFirmwareDia::percentOf(total, done), percent);
    }

    // In every theme the warning not to unplug the keyboard reads at 4.5:1 as drawn: its
    // strongest pixels against the strip it runs on.
    void unplugWarningReads_data()
    {
        QTest::addColumn<int>("theme");
        int index = 0;
        for (const char *theme : {"Black", "Light", "Blue", "Pink", "Other"})
            QTest::newRow(theme) << index++;
    }
    void unplugWarningReads()
    {
        QFETCH(int, theme);
        DDataManager *data = DDataManager::getInstance();
        data->loadTheme(theme);
        const auto restore = qScopeGuard([data] { data->loadTheme(0); });
        DUpdateFirmwareDia dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *tip = dialog.findChild<QWidget *>(QStringLiteral("widget_Tip"));
        QVERIFY(tip && tip->isVisible());
        // The text as it runs across the strip (drawn on the strip's own colour).
        QLabel *text = tip->findChild<QLabel *>();
        QVERIFY(text);
        const QImage picture = text->grab().toImage();
        QRgb background = 0;
        const double drawn = drawnContrast(picture, &background);
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!dir.isEmpty() && QDir().mkpath(dir))
            picture.save(QStringLiteral("%1/firmware-warning_%2.png").arg(dir, QTest::currentDataTag()));
        QVERIFY2(drawn >= 4.5, qPrintable(QStringLiteral("%1 on %2").arg(drawn, 0, 'f', 2).arg(QColor(background).name())));
    }

    // Only rising percentages leave setProgress; a start lets 0 through again.
    void progressRisesOnly()
    {
        DUpdateFirmwareDia dialog;
        QSignalSpy spy(&dialog, &DUpdateFirmwareDia::sigUpgradeProgress);
        dialog.setProgress(200, 1);
        dialog.setProgress(200, 1);
        dialog.setProgress(100, 53);
        dialog.setProgress(100, 53);
        dialog.setProgress(100, 40);
        dialog.setProgress(0, 10);
        dialog.setProgress(100, 59);
        dialog.setProgress(100, 100);
        QList<int> seen;
        for (const QList<QVariant> &args : spy)
            seen << args.at(0).toInt();
        QCOMPARE(seen, (QList<int>{0, 52, 58, 100}));
        // A new start (from a row) begins at -1 again.
        UpdateFirmwareInfoItem row;
        connect(&row, &UpdateFirmwareInfoItem::sigStartUpgradeing, &dialog, &DUpdateFirmwareDia::onStartUpgradeing);
        QTest::ignoreMessage(QtDebugMsg, kIntoFirmwareFailed);
        updateButton(&row)->click();
        spy.clear();
        dialog.setProgress(100, 0);
        QCOMPARE(spy.size(), 1);
    }

    void newRow()
    {
        UpdateFirmwareInfoItem row;
        QCOMPARE(row.findChild<QStackedWidget *>()->currentWidget()->objectName(), QString("page_1"));
        QCOMPARE(row.findChild<QProgressBar *>()->value(), 0);
        QCOMPARE(label(&row, "label_ProgressNum"), QString("0%"));
        hidStructInfoAll info = record("ZK87");
        hidRecordSetText(info.productName, "Zeblin ZK87", 11);
        row.setInfo(info, nullptr, "sn");
        // An empty device name leaves the blank after the product name.
        QCOMPARE(label(&row, "label_HidLikeName"), QString("Zeblin ZK87 "));
        QCOMPARE(label(&row, "label_OldVer"), QString("V1.00.05"));
        row.showProgress(100);
        QCOMPARE(label(&row, "label_ProgressNum"), QString("100%"));
        QCOMPARE(row.findChild<QProgressBar *>()->value(), 100);
    }

    // The current version of a row whose update completed: the version written, until the
    // device is back and reports its own (a device of another model or connection, or one
    // that arrives while the row is not updating, is not it); a failed update keeps the old.
    void currentVersionAfterUpdate()
    {
        UpdateFirmwareInfoItem row;
        hidStructInfoAll info = record("ZK87", false, "V1.00.05");
        hidRecordSetText(info.newFirmwareVersion, "V1.00.11", 8);
        row.setInfo(info, nullptr, "sn");
        const auto current = [&] { return label(&row, "label_OldVer"); };
        const auto returned = [](const char *model, bool receiver, const QByteArray &version) {
            return record(QString::fromLatin1(model), receiver, version);
        };
        row.deviceReturned(returned("ZK87", false, "V1.00.07"));
        QCOMPARE(current(), QString("V1.00.05"));

        QTest::ignoreMessage(QtDebugMsg, kIntoFirmwareFailed);
        updateButton(&row)->click();
        row.deviceReturned(returned("ZK87", false, "V1.00.05")); // back, not flashed
        row.showUpgradeFailed();
        QCOMPARE(current(), QString("V1.00.05"));

        QTest::ignoreMessage(QtDebugMsg, kIntoFirmwareFailed);
        updateButton(&row)->click();
        row.showUpgradeSuc();
        QCOMPARE(current(), QString("V1.00.11"));
        row.deviceReturned(returned("ZK75W", false, "V1.00.03"));
        row.deviceReturned(returned("ZK87", true, "V1.00.04"));
        QCOMPARE(current(), QString("V1.00.11"));
        row.deviceReturned(returned("ZK87", false, "V1.00.12"));
        QCOMPARE(current(), QString("V1.00.12"));
        QCOMPARE(row.findChild<QLabel *>("label_OldVer")->accessibleName(), QString("Current version: V1.00.12"));
        QVERIFY(updateButton(&row)->accessibleDescription().startsWith("Current version: V1.00.12, "));

        // Back before the success was told: its version is the one shown then.
        QTest::ignoreMessage(QtDebugMsg, kIntoFirmwareFailed);
        UpdateFirmwareInfoItem again;
        again.setInfo(info, nullptr, "sn");
        updateButton(&again)->click();
        again.deviceReturned(returned("ZK87", false, "V1.00.13"));
        QCOMPARE(label(&again, "label_OldVer"), QString("V1.00.05"));
        again.showUpgradeSuc();
        QCOMPARE(label(&again, "label_OldVer"), QString("V1.00.13"));
    }

    // A name wider than its room breaks at the last blank that leaves both lines whole and the
    // row grows by a line; a name that two lines cannot hold is elided on one; widened, the
    // row shows a name it had broken on one line again, at its own height.
    void nameOnOneOrTwoLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("fits") << "fits";
        QTest::newRow("two lines") << "two lines";
        QTest::newRow("no blank to break at") << "unbreakable";
        QTest::newRow("second line too long") << "long second";
    }
    void nameOnOneOrTwoLines()
    {
        QFETCH(QString, kind);
        UpdateFirmwareInfoItem row;
        row.resize(730, 70);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        auto *name = row.findChild<QLabel *>("label_HidLikeName");
        const QFontMetrics metrics = name->fontMetrics();
        const int width = name->width();
        // Words of "W" about half, three quarters and one and a half times the room wide.
        auto word = [&](double share) {
            QString w;
            while (metrics.horizontalAdvance(w + QLatin1Char('W')) <= share * width)
                w += QLatin1Char('W');
            return w;
        };
        QString product = QStringLiteral("Zeblin");
        QString device = QStringLiteral("ZK87");
        if (kind == "two lines") {
            product = word(0.5);
            device = word(0.75);
        } else if (kind == "unbreakable") {
            product = word(1.5);
        } else if (kind == "long second") {
            device = word(1.5);
        }
        hidStructInfoAll info = record("ZK87");
        const QByteArray p = product.toUtf8(), d = device.toUtf8();
        hidRecordSetText(info.productName, p.constData(), std::size_t(p.size()));
        hidRecordSetText(info.likeName, d.constData(), std::size_t(d.size()));
        row.setInfo(info, nullptr, "sn");
        QTRY_COMPARE(name->width(), width);
        const QString whole = product + QLatin1Char(' ') + device;
        QCOMPARE(row.deviceName(), whole);
        QCOMPARE(name->toolTip(), whole);
        const int lineSpacing = metrics.lineSpacing();
        if (kind == "fits") {
            QCOMPARE(name->text(), whole);
            QTRY_COMPARE(row.height(), 70);
        } else if (kind == "two lines") {
            QCOMPARE(name->text(), product + QLatin1Char('\n') + device);
            QTRY_COMPARE(row.height(), 70 + lineSpacing);
            QVERIFY(name->height() >= name->sizeHint().height());
            // Wide enough again, the name goes back onto one line and the row to its height.
            row.resize(row.width() + metrics.horizontalAdvance(whole), row.height());
            QTRY_COMPARE(name->text(), whole);
            QCOMPARE(row.findChild<QWidget *>("frame_Bg110")->maximumHeight(), 70);
            QTRY_COMPARE(row.findChild<QWidget *>("frame_Bg110")->height(), 70);
        } else {
            QVERIFY2(name->text().endsWith(QChar(0x2026)) && !name->text().contains(QLatin1Char('\n')),
                     qPrintable(name->text()));
            QVERIFY(metrics.horizontalAdvance(name->text()) <= width);
            QTRY_COMPARE(row.height(), 70);
        }
    }

    // Three rows: Update on the second locks the others, one bootloader-entry report for two
    // quick presses; success frees all rows, failure keeps the others locked.
    void rowsAndLock()
    {
        const DevicePtr a = hub().plug("ZK87"), b = hub().plug("ZK75W"), c = hub().plug("ZM68HE");
        {
            // The disk-mode keyboard ignores its restarts, so its row can fail and start again.
            const auto disk = ZeblinEmu::diskState(c);
            std::lock_guard<std::mutex> l(disk->mutex);
            disk->faults = {{ZeblinEmu::DiskFault::NoRestart}, {ZeblinEmu::DiskFault::NoRestart}};
        }
        Window w(3);
        QVERIFY(w.window->checkFirmwareUpgrades(true));
        DUpdateFirmwareDia *dialog = w.window->updateFirmwareDia();
        QCOMPARE(dialog->items().size(), 3);
        // Rows in the check's order, which is path order.
        QStringList paths;
        for (UpdateFirmwareInfoItem *row : dialog->items())
            paths << row->getHidPath();
        QStringList sorted = paths;
        sorted.sort();
        QCOMPARE(paths, sorted);
        UpdateFirmwareInfoItem *second = dialog->items().at(1);
        const DevicePtr target = hub().find(second->getHidPath());
        QCOMPARE(label(second, "label_NewVer"), second->newFirmwareVersion());

        QSignalSpy started(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
        updateButton(second)->click();
        updateButton(second)->click();
        QCOMPARE(started.size(), 1);
        QCOMPARE(started.first().at(0).toString(), second->getHidPath());
        QCOMPARE(started.first().at(2).toString(), second->getHidModel());
        QCOMPARE(enabledButtons(dialog), (QList<bool>{false, true, false}));
        QTRY_COMPARE(bootloaderReports(target), 1);
        QTest::qWait(200);
        QCOMPARE(bootloaderReports(target), 1);
        for (const DevicePtr &d : {a, b, c}) {
            if (d != target)
                QCOMPARE(bootloaderReports(d), 0);
        }

        dialog->setProgress(100, 53);
        QTRY_COMPARE(label(second, "label_ProgressNum"), QString("52%"));
        dialog->reportUpgradeSuccess();
        QTRY_COMPARE(enabledButtons(dialog), (QList<bool>{true, true, true}));
        QCOMPARE(second->findChild<QStackedWidget *>()->currentWidget()->objectName(), QString("page_2"));
        QCOMPARE(dialog->notice()->text(), QString("Update successful"));
        // Beside "Complete", the version written is the current one.
        QCOMPARE(label(second, "label_OldVer"), second->newFirmwareVersion());

        UpdateFirmwareInfoItem *third = dialog->items().at(2);
        const QString thirdVersion = label(third, "label_OldVer");
        QVERIFY(thirdVersion != third->newFirmwareVersion());
        updateButton(third)->click();
        QCOMPARE(enabledButtons(dialog), (QList<bool>{false, false, true}));
        dialog->reportUpgradeFailure();
        QTRY_COMPARE(dialog->notice()->text(), QString("Update failed"));
        QCOMPARE(enabledButtons(dialog), (QList<bool>{false, false, true}));
        QVERIFY(!third->isUpdateStarted());
        QCOMPARE(label(third, "label_OldVer"), thirdVersion);
        // The failed row can start again: a second report.
        updateButton(third)->click();
        QTRY_COMPARE(bootloaderReports(hub().find(third->getHidPath())), 2);
    }

    // A keyboard gone before Update: the failure line, the signal all the same.
    void deviceGoneBeforeUpdate()
    {
        const DevicePtr kb = hub().plug("ZK87");
        Window w(1);
        QVERIFY(w.window->checkFirmwareUpgrades(true));
        DUpdateFirmwareDia *dialog = w.window->updateFirmwareDia();
        UpdateFirmwareInfoItem *row = dialog->items().at(0);
        QVERIFY(row->getHidInterface());
        hub().unplug(kb);
        QTRY_VERIFY_WITH_TIMEOUT(!row->getHidInterface(), 10000);
        QSignalSpy started(dialog, &DUpdateFirmwareDia::sigStartHidUpgrade);
        QTest::ignoreMessage(QtDebugMsg, kIntoFirmwareFailed);
        updateButton(row)->click();
        QCOMPARE(started.size(), 1);
    }

    // One dialog at a time; Close and Escape hide the overlay and let a new one open.
    void openAndClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }
    void openAndClose()
    {
        QFETCH(bool, escape);
        hub().plug("ZK87");
        Window w(1);
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
        // As after an automatic check: the overlay shows.
        QVERIFY(w.window->checkFirmwareUpgrades(false));
        QTRY_VERIFY(w.window->updateFirmwareDia());
        QPointer<DUpdateFirmwareDia> first = w.window->updateFirmwareDia();
        QVERIFY(w.window->firmwareOverlay()->isVisible());
        w.window->onUpdateFirmwareWindowOpen();
        QCOMPARE(w.window->updateFirmwareDia(), first.data());
        QCOMPARE(w.window->findChildren<DUpdateFirmwareDia *>().size(), 1);

        if (escape)
            QTest::keyClick(first.data(), Qt::Key_Escape);
        else
            first->findChild<QPushButton *>("pushButton_Close")->click();
        QVERIFY(!w.window->updateFirmwareDia());
        QVERIFY(w.window->firmwareOverlay()->isHidden());
        QTRY_VERIFY(!first);
        QVERIFY(w.window->checkFirmwareUpgrades(true));
        QVERIFY(w.window->updateFirmwareDia());
    }

    // The picture: two rows, one at 52%, in the dark and the light theme.
    void updateDialogPicture_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("dark") << 0;
        QTest::newRow("light") << 1;
    }
    void updateDialogPicture()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadTheme(theme);
        hub().plug("ZK87");
        hub().plug("ZK75W", {}, true);
        Window w(2);
        QVERIFY(w.window->checkFirmwareUpgrades(true));
        DUpdateFirmwareDia *dialog = w.window->updateFirmwareDia();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->size(), QSize(740, 520));
        UpdateFirmwareInfoItem *row = dialog->items().at(0);
        updateButton(row)->click();
        dialog->setProgress(100, 53);
        QTRY_COMPARE(label(row, "label_ProgressNum"), QString("52%"));
        QTest::qWait(100);
        saveShot(dialog, theme == 0 ? QStringLiteral("update_dialog") : QStringLiteral("update_dialog_light"));
        // Nothing of a row is cut: every label shows its whole text.
        for (UpdateFirmwareInfoItem *r : dialog->items()) {
            for (QLabel *l : r->findChildren<QLabel *>()) {
                if (!l->isVisibleTo(r))
                    continue;
                const bool whole = l->wordWrap() ? l->height() >= l->heightForWidth(l->width())
                                                 : l->width() >= l->sizeHint().width();
                QVERIFY2(whole, qPrintable(l->objectName() + ": " + l->text()));
            }
        }
    }

    // Long device names in every language (German long, Arabic right to left): each row shows "product
    // name, blank, device name" whole, on one line or broken at a blank onto two (the row
    // grows by the second line; elided only where two are not enough, with the whole name
    // as its tip), and keeps every value beside its caption; nothing of the name runs under
    // the progress or the version below it.
    void longNamesStayBesideTheirCaptions_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("allWhole");
        // Where the captions are longest, the room left cannot take the longer names
        // ("Zeblin ZK75W ZK75W Wireless") on two lines: they are elided there.
        const QList<int> narrow = {QtLinguist::Russian, QtLinguist::Spanish, QtLinguist::French, QtLinguist::Ukrainian};
        const QMetaEnum languages = QMetaEnum::fromType<QtLinguist::Language>();
        for (int i = 0; i < languages.keyCount(); ++i)
            QTest::newRow(languages.key(i)) << languages.value(i) << !narrow.contains(languages.value(i));
    }
    void longNamesStayBesideTheirCaptions()
    {
        QFETCH(int, language);
        QFETCH(bool, allWhole);
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(language));
        hub().plug("ZK87");
        hub().plug("ZK98S");
        hub().plug("ZM68HE");
        hub().plug("ZK75W", {}, true);
        Window w(4);
        QVERIFY(w.window->checkFirmwareUpgrades(true));
        DUpdateFirmwareDia *dialog = w.window->updateFirmwareDia();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(100);
        saveShot(dialog, QStringLiteral("update_dialog_names_%1").arg(QTest::currentDataTag()));
        QVERIFY(dialog->items().size() >= 2);
        auto centreY = [](QWidget *row, const char *name) {
            QWidget *l = row->findChild<QWidget *>(name);
            return l->mapTo(row, l->rect().center()).y();
        };
        for (UpdateFirmwareInfoItem *row : dialog->items()) {
            const ModelEntry *entry = ModelCatalog::instance().find(row->getHidModel());
            QVERIFY(entry);
            auto *name = row->findChild<QLabel *>("label_HidLikeName");
            const QString whole = row->deviceName();
            QVERIFY2(whole.contains(QLatin1Char(' ')) && !whole.contains(QLatin1Char('\n')), qPrintable(whole));
            QCOMPARE(name->toolTip(), whole);
            QCOMPARE(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name), whole);
            const QString shown = QString(name->text()).replace(QLatin1Char('\n'), QLatin1Char(' '));
            QVERIFY2(shown == whole || (shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1))),
                     qPrintable(shown + " / " + whole));
            if (allWhole)
                QCOMPARE(shown, whole);
            QVERIFY(name->text().count(QLatin1Char('\n')) <= 1);
            QVERIFY2(name->width() >= name->sizeHint().width(), qPrintable(shown));
            QVERIFY2(name->height() >= name->sizeHint().height(), qPrintable(shown));
            const bool twoLines = name->text().contains(QLatin1Char('\n'));
            QCOMPARE(row->height(), twoLines ? 70 + name->fontMetrics().lineSpacing() : 70);
            auto *version = row->findChild<QLabel *>("label_OldVer");
            QVERIFY(!name->geometry().intersects(version->geometry()));
            // The versions are heard at the row's button, and each beside its caption.
            const QString current = row->findChild<QLabel *>("label_2")->text() + ' ' + version->text();
            const QString next = row->findChild<QLabel *>("label_5")->text() + ' ' + row->newFirmwareVersion();
            QVERIFY(!version->text().isEmpty() && !row->newFirmwareVersion().isEmpty());
            QCOMPARE(QAccessible::queryAccessibleInterface(updateButton(row))->text(QAccessible::Description),
                     current + ", " + next);
            QCOMPARE(QAccessible::queryAccessibleInterface(version)->text(QAccessible::Name), current);
            // The top line's caption, name and progress start at one height.
            if (twoLines) {
                for (const char *top : {"label", "label_3", "progressBar"})
                    QCOMPARE(row->findChild<QWidget *>(top)->mapTo(row, QPoint(0, 0)).y(), name->mapTo(row, QPoint(0, 0)).y());
            }
            QCOMPARE(centreY(row, "label_HidLikeName"), centreY(row, "label"));
            QCOMPARE(centreY(row, "label_OldVer"), centreY(row, "label_2"));
            QCOMPARE(centreY(row, "label_NewVer"), centreY(row, "label_5"));
            for (const char *caption : {"label", "label_2", "label_3", "label_5"}) {
                auto *l = row->findChild<QLabel *>(caption);
                QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
            }
            const QRect left = row->findChild<QWidget *>("frame_Left")->geometry();
            const QRect centre = row->findChild<QWidget *>("frame_Center")->geometry();
            QVERIFY(!left.intersects(centre));
            // The row fits the list: its Update button is whole inside what the list shows.
            auto *area = dialog->findChild<QScrollArea *>();
            QWidget *button = updateButton(row);
            const QRect shownButton(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            QVERIFY2(area->viewport()->rect().contains(shownButton),
                     qPrintable(QStringLiteral("button at %1..%2, list %3 wide, row %4 wide (least %5)")
                                    .arg(shownButton.left()).arg(shownButton.right())
                                    .arg(area->viewport()->width()).arg(row->width())
                                    .arg(row->minimumSizeHint().width())));
        }
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    // The information dialog: one row per identity (the later device's versions), in
    // identity order, the part after the first "-", "---" for empty versions, 64-byte texts.
    void infoDialog()
    {
        const DevicePtr first = hub().plug("ZK87"), later = hub().plug("ZK87"), small = hub().plug("ZK98S"),
                        big = hub().plug("ZM68HE"), full = hub().plug("ZK75W");
        later->setFirmwareText(6, "V9");
        later->setFirmwareText(7, "later");
        small->setFirmwareText(0, "a-small");
        big->setFirmwareText(0, "B-big-one");
        for (int i = 1; i < 5; ++i)
            big->setFirmwareText(i, QByteArray());
        big->setFirmwareText(6, QByteArray());
        big->setFirmwareText(7, QByteArray());
        full->setFirmwareText(0, QByteArray(64, 'Q'));
        full->setFirmwareText(1, "R");
        full->setFirmwareText(2, QByteArray());
        full->setFirmwareText(3, QByteArray());
        full->setFirmwareText(4, QByteArray());
        DFirwareInfoShow dialog;
        QCOMPARE(dialog.size(), QSize(350, 370));
        QCOMPARE(dialog.windowTitle(), QString("Firmware Info"));
        QTest::qWait(100);
        QVERIFY(dialog.rows().isEmpty());
        QTRY_VERIFY(!dialog.rows().isEmpty());
        QList<DFirwareInfoItem *> rows = dialog.rowItems();
        QStringList lines;
        for (DFirwareInfoItem *row : rows)
            lines << row->infoText() + " | " + row->dateTimeText();
        QCOMPARE(lines, (QStringList{"big-one, | ---",
                                     QString(64, 'Q') + "R, | V1.01.00---Oct 20 2026,14:30:00",
                                     "ZK87-KBZB32F103ZK87 main boardMB-V2,USB | V9---later",
                                     "small" + QString("ZB32F103ZK98S main boardMB-V1,USB | V1.00.09---Jul 14 2026,08:05:30")}));
        // Loaded once: a keyboard plugged later does not appear.
        hub().plug("ZK75W", {}, true);
        QTest::qWait(400);
        QCOMPARE(dialog.rowItems().size(), 4);
    }

    void shownIdentity_data()
    {
        QTest::addColumn<QString>("identity");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no hyphen") << "ZK87KB,USB" << "ZK87KB,USB";
        QTest::newRow("one") << "Zeblin-ZK87" << "ZK87";
        QTest::newRow("two") << "Zeblin-ZK87-KB" << "ZK87-KB";
        QTest::newRow("at the end") << "Zeblin-" << "";
    }
    void shownIdentity()
    {
        QFETCH(QString, identity);
        QFETCH(QString, shown);
        QCOMPARE(DFirwareInfoItem::shownIdentity(identity), shown);
    }

    void infoDialogPicture_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("dark") << 0;
        QTest::newRow("light") << 1;
    }
    void infoDialogPicture()
    {
        QFETCH(int, theme);
        DDataManager::getInstance()->loadTheme(theme);
        hub().plug("ZK87");
        hub().plug("ZK75W", {}, true);
        hub().plug("ZM68HE");
        DFirwareInfoShow dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTRY_COMPARE(dialog.rowItems().size(), 3);
        QTest::qWait(100);
        // Every row lies inside the dialog's width.
        for (DFirwareInfoItem *row : dialog.rowItems()) {
            const QRect r(row->mapTo(&dialog, QPoint(0, 0)), row->size());
            QVERIFY2(r.right() < dialog.width(), qPrintable(row->infoText()));
            for (QLabel *l : row->findChildren<QLabel *>())
                QVERIFY2(l->width() <= row->width(), qPrintable(l->text()));
        }
        saveShot(&dialog, theme == 0 ? QStringLiteral("firmware_info") : QStringLiteral("firmware_info_light"));
    }
};

ZEBLIN_TEST_MAIN(TestFirmwareDialogs)
#include "tst_firmwaredialogs.moc"
