// Macro recording and insert speed. Under an X display (run under Xvfb):
//   xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" build/bench/bench_macro_record
// - from XTestFakeKeyEvent + XFlush to the recorded row in the macro editor, through the
//   key-assignment page's hooks on the X display: 200 presses 20 ms apart (ten recordings
//   of 20 presses, the press limit of a macro), down and up measured; every event must be
//   in the file, in order. Targets: median under 10 ms, worst under 50 ms, none lost.
// - an insert into a 38-row macro (rows built, the macro rewritten). Target: 20 ms.
#include "ZeblinTestMain.h"

#include "DDataManager.h"
#include "app/keyfunction/KeyRecord.h"
#include "macro/DCatchKeyAndMouseItem.h"
#include "macro/DMacroPage.h"
#include "macro/MacroRecords.h"
#include "ui/mainwidget/devicePage/keyFunction/DCustomKeysPage.h"
#include "MacroFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "XTestInjector.h" // last: Xlib's macros

namespace {

constexpr int kRecordings = 10;
constexpr int kPresses = 20;
constexpr qint64 kGapNs = 20000000;   // between presses
constexpr qint64 kHoldNs = 10000000;  // down to up

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void releaseOn(QWidget *target)
{
    const QPoint at = target->rect().center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

} // namespace

int main(int argc, char **argv)
{
    ZeblinTest::IsolatedHome home;
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::printf("needs an X display (xcb)\n");
        return 1;
    }
    XTestInjector in;
    if (!in.isValid()) {
        std::printf("no XTest\n");
        return 1;
    }
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(0);
    DCustomKeysPage host;

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("appMacro.xml"));
    CZeblinXML_CreateXMLFile(path.constData());
    CZeblinXML_CreateMacroXmlParentNode(path.constData(), "1", "Macro1");
    auto *page = new DMacroPage;
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->setXmlPath(path.constData());
    page->show();
    if (!QTest::qWaitFor([&] { return page->macroRows().size() == 1; }, 5000)) {
        std::printf("the macro list did not load\n");
        return 1;
    }
    QFrame *record = page->findChild<QFrame *>("frame_Record");

    // A to T: twenty different letters per recording.
    const int keycodes[kPresses] = {38, 56, 54, 40, 26, 41, 42, 43, 31, 44, 45, 46, 58, 57, 32, 33, 24, 27, 39, 28};
    const int usage[kPresses] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
    std::vector<qint64> latency;
    int lost = 0, wrong = 0;
    QElapsedTimer clock;
    for (int run = 0; run < kRecordings; ++run) {
        page->findChild<QPushButton *>("pushButton_ClearMacroLst")->click();
        settle();
        releaseOn(record);
        if (!page->isRecording()) {
            std::printf("the hooks could not be installed\n");
            return 1;
        }
        clock.start();
        for (int i = 0; i < 2 * kPresses; ++i) {
            const qint64 due = qint64(i / 2) * kGapNs + (i % 2) * kHoldNs;
            while (clock.nsecsElapsed() < due)
                QCoreApplication::processEvents();
            const int before = page->eventRows().size();
            const qint64 sent = clock.nsecsElapsed();
            XTestFakeKeyEvent(in.display(), unsigned(keycodes[i / 2]), i % 2 == 0, CurrentTime);
            XFlush(in.display());
            while (page->eventRows().size() == before && clock.nsecsElapsed() - sent < 1000000000)
                QCoreApplication::processEvents();
            if (page->eventRows().size() > before)
                latency.push_back(clock.nsecsElapsed() - sent);
        }
        releaseOn(record);
        settle();
        std::vector<MacroEventItem> stored;
        CZeblinXML_SelectAllKeyOrMouseEvent(path.constData(), "1", &stored);
        lost += 2 * kPresses - int(stored.size());
        for (size_t k = 0; k < stored.size(); ++k) {
            const bool down = k % 2 == 0;
            if (k >= size_t(2 * kPresses) || KeyRecord::number(stored[k].keyCode) != usage[k / 2]
                || KeyRecord::text(stored[k].operateExplain) != (down ? "down" : "up")
                || KeyRecord::number(stored[k].mark) != int(k / 2) + 1)
                ++wrong;
        }
    }
    std::sort(latency.begin(), latency.end());
    if (latency.empty()) {
        std::printf("nothing recorded\n");
        return 1;
    }
    std::printf("XTest key to recorded row (%d events): median %.3f ms (target < 10), worst %.3f ms (target < 50); "
                "lost %d, out of order %d\n",
                int(latency.size()), ms(latency[latency.size() / 2]), ms(latency.back()), lost, wrong);

    // An insert into a 38-row macro.
    std::vector<MacroEventItem> rows;
    for (int press = 1; press <= 19; ++press) {
        const QString mark = QString::number(press);
        rows.push_back(MacroRecords::makeEvent(mark, "12", "mouse", "513", "Left Click", "down"));
        rows.push_back(MacroRecords::makeEvent(mark, "30", "mouse", "514", "Left Click", "up"));
    }
    page->findChild<QRadioButton *>("radioButton_Mouse")->click();
    std::vector<qint64> inserts;
    for (int run = 0; run < 50; ++run) {
        CZeblinXML_DeleteMacroNode(path.constData(), "1");
        CZeblinXML_CreateMacroXmlParentNode(path.constData(), "1", "Macro1");
        CZeblinXML_AddKeyOrMouseEventItem(path.constData(), rows, "1");
        page->onMacroItemMouseClicked("1", "Macro1");
        settle();
        QTest::mousePress(page->eventRows().at(10), Qt::LeftButton);
        QElapsedTimer timer;
        timer.start();
        page->on_pushButton_InsertMacro_clicked();
        inserts.push_back(timer.nsecsElapsed());
        if (page->eventRows().size() != 40) {
            std::printf("insert refused\n");
            return 1;
        }
    }
    std::sort(inserts.begin(), inserts.end());
    std::printf("insert into a 38-row macro (50 runs): median %.3f ms, p95 %.3f ms, worst %.3f ms (target < 20)\n",
                ms(inserts[inserts.size() / 2]), ms(inserts[inserts.size() * 95 / 100]), ms(inserts.back()));
    delete page;
    return lost == 0 && wrong == 0 ? 0 : 1;
}
