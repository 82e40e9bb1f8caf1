#pragma once
// Macro files in a temporary folder and the macro editor opened on them, for the macro
// editor's tests.

#include "DDataManager.h"
#include "app/keyfunction/KeyRecord.h"
#include "macro/DCatchKeyAndMouseItem.h"
#include "macro/DMacroListItem.h"
#include "macro/DMacroPage.h"
#include "macro/MacroRecords.h"
#include "sdk/ZeblinSdkXml.h"
#include "app/keys/KeyTables.h"
#include "widgets/CbNotice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <vector>

struct Event
{
    const char *mark, *delay, *type, *keyCode, *codeName, *operate;
};

inline std::vector<MacroEventItem> events(std::initializer_list<Event> list)
{
    std::vector<MacroEventItem> out;
    for (const Event &e : list)
        out.push_back(MacroRecords::makeEvent(e.mark, e.delay, e.type, e.keyCode, QString::fromUtf8(e.codeName), e.operate));
    return out;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A macro file with these macros (index, name, events) in this order.
class MacroFile
{
public:
    MacroFile() : m_path(QFile::encodeName(m_dir.filePath("appMacro.xml"))) { CZeblinXML_CreateXMLFile(m_path.constData()); }
    void add(const QByteArray &index, const QString &name, const std::vector<MacroEventItem> &list = {})
    {
        CZeblinXML_CreateMacroXmlParentNode(m_path.constData(), index.constData(), name.toUtf8().constData());
        if (!list.empty())
            CZeblinXML_AddKeyOrMouseEventItem(m_path.constData(), list, index.constData());
    }
    const char *path() const { return m_path.constData(); }
    QString folder() const { return m_dir.path(); }
    QByteArray bytes() const { return readAll(QFile::decodeName(m_path)); }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

// A dialog on the file, shown; its list loads 200 ms later (see loaded()).
inline std::unique_ptr<DMacroPage> openDialog(const MacroFile &file)
{
    std::unique_ptr<DMacroPage> page(new DMacroPage);
    page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->setXmlPath(file.path());
    page->show();
    return page;
}

inline bool loaded(const std::unique_ptr<DMacroPage> &page, int rows)
{
    return QTest::qWaitFor([&] { return page->macroRows().size() == rows; }, 15000);
}

inline QString noticeText(QWidget *page)
{
    CbNotice *notice = page->findChild<CbNotice *>();
    return notice ? notice->text() : QString();
}

inline void sendMouse(QWidget *target, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = target->rect().center();
    QMouseEvent event(type, at, target->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

const std::vector<MacroEventItem> kPressA = events({{"1", "0", "key", "4", "A", "down"}, {"1", "80", "key", "4", "A", "up"}});

// The events of a macro as "mark delay type keyCode codeName operation" lines.
inline QStringList storedEvents(const char *path, const char *index)
{
    std::vector<MacroEventItem> list;
    CZeblinXML_SelectAllKeyOrMouseEvent(path, index, &list);
    QStringList out;
    for (const MacroEventItem &e : list)
        out << QStringList({QString::fromLatin1(KeyRecord::text(e.mark)), QString::fromLatin1(KeyRecord::text(e.delay)),
                            QString::fromLatin1(KeyRecord::text(e.type)), QString::fromLatin1(KeyRecord::text(e.keyCode)),
                            QString::fromUtf8(KeyRecord::text(e.codeName)),
                            QString::fromLatin1(KeyRecord::text(e.operateExplain))})
                   .join(QLatin1Char(' '));
    return out;
}

inline QStringList storedEvents(const MacroFile &file, const char *index) { return storedEvents(file.path(), index); }

// presses lone mouse downs (or, with ups, whole left clicks) with marks from 1.
inline std::vector<MacroEventItem> mouseClicks(int presses, bool withUps = true)
{
    std::vector<MacroEventItem> out;
    for (int i = 1; i <= presses; ++i) {
        out.push_back(MacroRecords::makeEvent(QString::number(i), "0", "mouse", "513", "Left Click", "down"));
        if (withUps)
            out.push_back(MacroRecords::makeEvent(QString::number(i), "0", "mouse", "514", "Left Click", "up"));
    }
    return out;
}

