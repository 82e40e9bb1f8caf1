// Macro editor speed: a macro file of 200 macros whose first holds 40 events. Prints the
// median and 95th percentile, in milliseconds, of building the list and event rows (in a
// fresh dialog, what runs when its 200 ms timer fires, then the same with the rows shown
// and painted, and again in an open one), of
// exporting the first macro and of importing that file as a new macro (reading, checking
// and storing; the list rebuild after an import is the row building above).
// Targets: rows 50 ms, export 20 ms, import 20 ms, import through the dialog 120 ms.

#include "BenchPrograms.h"
#include "BenchTiming.h"
#include "ZeblinTestMain.h"

#include "DFileChooser.h"
#include "macro/DCatchKeyAndMouseItem.h"
#include "macro/DMacroListItem.h"
#include "macro/DMacroPage.h"
#include "macro/MacroExportFile.h"
#include "macro/MacroRecords.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    Bench::WidgetHome home;
    QApplication app(argc, argv);

    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("appMacro.xml"));
    CZeblinXML_CreateXMLFile(path.constData());
    const std::vector<MacroEventItem> events = Bench::keyPresses(20);
    for (int i = 1; i <= 200; ++i) {
        const QByteArray index = QByteArray::number(i);
        CZeblinXML_CreateMacroXmlParentNode(path.constData(), index.constData(), "Macro" + index);
    }
    CZeblinXML_AddKeyOrMouseEventItem(path.constData(), events, "1");

    // A dialog made (and shown) outside the timing for every run.
    std::unique_ptr<DMacroPage> fresh;
    const auto nextFresh = [&] {
        fresh.reset(new DMacroPage);
        fresh->setAttribute(Qt::WA_DeleteOnClose, false);
        fresh->setXmlPath(path.constData());
        fresh->show();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    nextFresh();
    Bench::report("list and event rows, fresh dialog", 10, 50, [&] { fresh->onLoadMacroList(); }, nullptr,
                  nextFresh);
    // What the user waits for: the rows also shown (their posted events) and painted.
    Bench::report("list rows shown and painted, fresh dialog", 10, 0, [&] {
        fresh->onLoadMacroList();
        QCoreApplication::processEvents();
        fresh->repaint();
    }, nullptr, nextFresh);
    fresh.reset();

    auto *page = new DMacroPage;
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->setXmlPath(path.constData());
    page->show();
    const auto settle = [] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    };
    Bench::report("list and event rows (200 macros, 40 events)", 30, 50, [&] { page->onLoadMacroList(); }, nullptr,
                  settle);
    if (page->macroRows().size() != 200 || page->eventRows().size() != 40) {
        std::printf("unexpected rows: %d macros, %d events\n", int(page->macroRows().size()), int(page->eventRows().size()));
        return 1;
    }

    QTemporaryDir out;
    DFileChooser::setFolderChooser([&](QWidget *, const QString &, const QString &) { return out.path(); });
    Bench::report("export of 40 events", 50, 20, [&] { page->onExportMacroChildList("1", "Macro1"); });

    // Import without the list rebuild: the file read, checked and stored as a new macro.
    const QString file = out.filePath("Macro1.xml");
    int next = 201;
    Bench::report("import of 40 events (read, check, store)", 50, 20, [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        std::vector<MacroEventItem> read;
        MacroExportFile::read(f.readAll(), read);
        const QByteArray index = QByteArray::number(next++);
        CZeblinXML_CreateMacroXmlParentNode(path.constData(), index.constData(), "Macro1");
        CZeblinXML_AddKeyOrMouseEventItem(path.constData(), read, index.constData());
    });
    DFileChooser::setFileChooser([&](QWidget *, const QString &, const QString &, const QString &) { return file; });
    Bench::report("import through the dialog (with list rebuild)", 20, 120, [&] { page->on_pushButton_Import_clicked(); },
                  nullptr, settle);
    delete page;
    return 0;
}
