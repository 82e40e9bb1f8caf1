// Advanced-key speed. Prints the median and 95th percentile, in milliseconds, of building
// the all-keys picker (copy of the table, parse, 111 buttons), of one Modify of a record in
// a store of 40 (the whole file written), of reading all 40 records, and of one repaint of
// the DKS grid while a bar is dragged; of the editor dialog's loading (grid, picker and a
// list of 40 records, after its 200 ms timer) and of one slot edit there (a picker click, the
// store written, the row updated).
// Targets: picker 30 ms, Modify 20 ms (median), SelectAll 10 ms, grid repaint 1 ms, editor
// loading 150 ms, slot edit 25 ms (median).

#include "BenchPrograms.h"
#include "BenchTiming.h"
#include "ZeblinTestMain.h"

#include "app/DDataManager.h"
#include "app/keyfunction/SeniorKeyRecord.h"
#include "ui/mainwidget/seniorKeys/DAllKeysShowPage.h"
#include "ui/mainwidget/seniorKeys/DAllKeysItemKey.h"
#include "ui/mainwidget/seniorKeys/DDksShowWidget.h"
#include "ui/mainwidget/seniorKeys/DSeniorKeysPage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void mouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButtons held)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

int main(int argc, char **argv)
{
    Bench::WidgetHome home;
    QApplication app(argc, argv);
    DDataManager::getInstance()->loadTheme(0);

    Bench::report("picker (copy, parse, 111 buttons)", 30, 30, [] {
        DAllKeysShowPage page;
        if (page.getAllKeysMap().size() != 111)
            std::printf("unexpected key map\n");
    });

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("SeniorKeyConfig.xml")));
    CZeblinXML_SeniorKey_CreateXMLFile(path.constData());
    CZeblinXML_SeniorKey_CreateProFileXmlParentNode(path.constData());
    for (int id = 1; id <= SeniorKeyRecord::maxSeniorKeys; ++id) {
        const int type = 1 + id % 3;
        SeniorKeyInfo record = SeniorKeyRecord::newRecord(type, id);
        SeniorKeyRecord::setKeyText(&record, 0, "3,4");
        SeniorKeyRecord::setKeyText(&record, 1, "44");
        CZeblinXML_SeniorKey_AddInfoItem(path.constData(), type, record);
    }
    SeniorKeyRecord::RecordMap records;
    SeniorKeyRecord::loadAll(path.constData(), &records);
    if (records.size() != SeniorKeyRecord::maxSeniorKeys) {
        std::printf("unexpected store: %d records\n", int(records.size()));
        return 1;
    }
    int turn = 0;
    Bench::report("Modify of one record in a store of 40", 100, 20, [&] {
        SeniorKeyInfo record = records.value(1 + turn % 40);
        record.stroke[0] = 1 + turn++ % 36;
        CZeblinXML_SeniorKey_ModifyInfoItem(path.constData(), record.type, record);
    });
    Bench::report("SelectAll of 40 records", 100, 10, [&] { SeniorKeyRecord::loadAll(path.constData(), &records); });

    DDksShowWidget grid;
    grid.resize(400, 200);
    grid.setGeometryGrid(400, 200);
    SeniorKeyInfo dks = SeniorKeyRecord::newRecord(SeniorKeyDks, 1);
    dks.dksGrid[0] = 1;
    dks.dksGrid[4] = 2;
    dks.dksGrid[5] = 3;
    dks.dksGrid[6] = 2;
    grid.setSeniorKeyInfo(dks);
    grid.show();
    const QPoint handle = grid.nodeCentre(0, 0) + QPoint(6, 0);
    mouse(&grid, QEvent::MouseMove, handle, Qt::NoButton);
    mouse(&grid, QEvent::MouseButtonPress, handle, Qt::LeftButton);
    int dx = 0;
    QImage canvas(grid.size(), QImage::Format_ARGB32_Premultiplied);
    Bench::report("grid repaint in a drag", 200, 1, [&] {
        mouse(&grid, QEvent::MouseMove, handle + QPoint(dx++ % 290, 0), Qt::LeftButton);
        grid.render(&canvas);
    });
    mouse(&grid, QEvent::MouseButtonRelease, handle, Qt::NoButton);

    DDataManager::getInstance()->setSeniorKeyXmlPath(path.constData());
    Bench::report("editor loading (grid, picker, 40 rows)", 10, 150, [] {
        // Built and loaded at once; deleted before its own timer could load it again.
        auto *page = new DSeniorKeysPage;
        page->show();
        QMetaObject::invokeMethod(page, "onLoadDksPage", Qt::DirectConnection);
        delete page;
    });
    DSeniorKeysPage page;
    page.show();
    QMetaObject::invokeMethod(&page, "onLoadDksPage", Qt::DirectConnection);
    QList<DAllKeysItemKey *> keys;
    for (DAllKeysItemKey *key : page.findChildren<DAllKeysItemKey *>()) {
        if (key->getKeyDec() == 4 || key->getKeyDec() == 5)
            keys << key;
    }
    if (keys.size() != 2) {
        std::printf("unexpected picker\n");
        return 1;
    }
    turn = 0;
    Bench::report("slot edit (click, store, row) among 40", 100, 25, [&] { keys.at(turn++ % 2)->click(); });
    return 0;
}
