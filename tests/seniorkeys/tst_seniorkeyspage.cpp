// The advanced-key editor dialog on a real store file in the test's own home: the list,
// selection, Create and Delete, closing, the editing of the selected record and the help
// pop-ups (PNG pictures with ZEBLIN_SHOT_DIR).

#include "ZeblinTestMain.h"

#include "SeniorKeyStore.h"
#include "tests/widgets/WidgetShots.h"
#include "app/DDataManager.h"
#include "app/QtLinguist.h"
#include "app/keyfunction/SeniorKeyRecord.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/CbNotice.h"
#include "app/widgets/MySlider.h"
#include "ui/mainwidget/seniorKeys/DAllKeysItemKey.h"
#include "ui/mainwidget/seniorKeys/DAllKeysShowPage.h"
#include "ui/mainwidget/seniorKeys/DDksShowWidget.h"
#include "ui/mainwidget/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/mainwidget/seniorKeys/DSeniorKeysPage.h"
#include "ui/mainwidget/seniorKeys/DStrokeConfigView.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

using namespace SeniorKeyRecord;

namespace {

QByteArray storePath()
{
    return SeniorKeyStore::path();
}

QByteArray storeBytes()
{
    QFile file(QFile::decodeName(storePath()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh store file holding these records, as the main window creates it.
void writeStore(const QList<SeniorKeyInfo> &records)
{
    const QByteArray path = storePath();
    QFile::remove(QFile::decodeName(path));
    QVERIFY(CZeblinXML_SeniorKey_CreateXMLFile(path.constData()) & 0xff);
    QVERIFY(CZeblinXML_SeniorKey_CreateProFileXmlParentNode(path.constData()) & 0xff);
    for (const SeniorKeyInfo &record : records)
        QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(path.constData(), record.type, record) & 0xff);
}

// A store of `total` records, more than the store itself adds (written elsewhere).
void writeManyRecords(int total)
{
    writeStore({newRecord(SeniorKeyDks, 1)});
    QFile file(QFile::decodeName(storePath()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    file.close();
    const int start = text.indexOf("<advancedKey ");
    const int end = text.indexOf("/>", start) + 2;
    QVERIFY(start > 0 && end > start);
    const QByteArray one = text.mid(start, end - start);
    QByteArray many = text.left(start);
    for (int id = 1; id <= total; ++id)
        many += QByteArray(one).replace("id=\"1\"", "id=\"" + QByteArray::number(id) + "\"");
    many += text.mid(end);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(many);
}

void damageStore()
{
    QFile file(QFile::decodeName(storePath()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("<?xml version=\"1.0\"?><SeniorKeys><Item id=");
}

RecordMap stored()
{
    RecordMap records;
    loadAll(storePath().constData(), &records);
    return records;
}

QByteArray storedKey(int id, int slot)
{
    return keyText(stored().value(id), slot);
}

SeniorKeyInfo record(int type, int id)
{
    return newRecord(type, id);
}

template <typename T>
T *child(QWidget *page, const char *name)
{
    T *found = page->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Opens the editor on the current store and waits for its list.
DSeniorKeysPage *openPage()
{
    auto *page = new DSeniorKeysPage;
    page->show();
    if (!QTest::qWaitForWindowExposed(page))
        qWarning("editor not exposed");
    if (!QTest::qWaitFor([page] { return page->findChild<DAllKeysShowPage *>() != nullptr; }, 15000))
        qWarning("editor list not loaded");
    return page;
}

QList<DSeniorKeyEventListItem *> rows(QWidget *page)
{
    QList<DSeniorKeyEventListItem *> out;
    auto *layout = child<QVBoxLayout>(page, "verticalLayout_11");
    for (int n = 0; n < layout->count(); ++n) {
        if (auto *row = qobject_cast<DSeniorKeyEventListItem *>(layout->itemAt(n)->widget()))
            out << row;
    }
    return out;
}

bool rowSelected(DSeniorKeyEventListItem *row)
{
    return !row->findChild<QFrame *>(QStringLiteral("frame_BgABC01"))->styleSheet().contains(QLatin1String(":hover"));
}

// The id each row shows selected (-1 for none).
int selectedRow(QWidget *page)
{
    const QList<DSeniorKeyEventListItem *> list = rows(page);
    for (int n = 0; n < list.size(); ++n) {
        if (rowSelected(list.at(n)))
            return n;
    }
    return -1;
}

QString editorPage(QWidget *page)
{
    return child<QStackedWidget>(page, "stackedWidget_2")->currentWidget()->objectName();
}

QString leftPage(QWidget *page)
{
    return child<QStackedWidget>(page, "stackedWidget_Left")->currentWidget()->objectName();
}

QString count(QWidget *page)
{
    return child<QLabel>(page, "label_EventTotalNum")->text();
}

QString toast(QWidget *page)
{
    return page->findChild<CbNotice *>()->text();
}

// The last short text told to a screen reader at once (a notification of the window).
QString announced(QWidget *page)
{
    // What a screen reader is told: the name of the announcer's interface.
    auto *announcer = page->window()->findChild<QWidget *>(QStringLiteral("zeblinAnnouncer"));
    QAccessibleInterface *told = announcer ? QAccessible::queryAccessibleInterface(announcer) : nullptr;
    return told ? told->text(QAccessible::Name) : QString();
}

void clickKey(QWidget *page, int code)
{
    for (DAllKeysItemKey *key : page->findChildren<DAllKeysItemKey *>()) {
        if (key->getKeyDec() == code) {
            key->click();
            return;
        }
    }
    QFAIL("no such key in the picker");
}

// The name a slot button shows, whole: its tool tip, provided the text itself fits the
// button and is that name or the name cut in the middle; a marked text otherwise.
QString slotText(QWidget *page, const char *name)
{
    auto *button = child<QToolButton>(page, name);
    const QString text = button->text();
    const QString whole = button->toolTip();
    const bool fits = button->fontMetrics().horizontalAdvance(text) <= button->width() - 2;
    const int cut = text.indexOf(QChar(0x2026));
    const bool same = cut < 0 ? text == whole : whole.startsWith(text.left(cut)) && whole.endsWith(text.mid(cut + 1));
    return fits && same ? whole : QStringLiteral("<shown: %1>").arg(text);
}

void hover(QWidget *target, bool enter)
{
    QEvent event(enter ? QEvent::Enter : QEvent::Leave);
    QApplication::sendEvent(target, &event);
}

void rightPress(QWidget *page)
{
    const QPoint pos(5, page->height() - 5);
    QMouseEvent event(QEvent::MouseButtonPress, pos, page->mapToGlobal(pos), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(page, &event);
}

// A right click on a slot button: the press reaches the page with that slot hovered.
void rightClickSlot(QWidget *page, const char *name)
{
    QWidget *button = child<QToolButton>(page, name);
    hover(button, true);
    rightPress(page);
    hover(button, false);
}

void closePage(DSeniorKeysPage *page)
{
    QPointer<DSeniorKeysPage> guard(page);
    child<QPushButton>(page, "pushButton_Close")->click();
    QTRY_VERIFY(guard.isNull());
}

// What is wrong in the key picker as it lies now: each key must lie whole inside its own
// section, under that section's heading and above the next, and the scroll area must reach
// the last key.
QStringList pickerFaults(DSeniorKeysPage *page)
{
    auto *picker = page->findChild<DAllKeysShowPage *>();
    if (!picker)
        return {QStringLiteral("no picker")};
    QStringList faults;
    const auto rectIn = [picker](const QWidget *w) { return QRect(w->mapTo(picker, QPoint()), w->size()); };
    const char *const sections[] = {"widget_KeyCombination", "widget_NormalKeys", "widget_SpecialKeys"};
    const char *const headings[] = {"frame", "frame_11", "frame_15"};
    int lowest = 0;
    for (int n = 0; n < 3; ++n) {
        const QRect area = rectIn(child<QWidget>(picker, sections[n]));
        const QRect heading = rectIn(child<QWidget>(picker, headings[n]));
        if (heading.bottom() >= area.top())
            faults << QStringLiteral("%1 starts under its heading").arg(sections[n]);
        const QList<DAllKeysItemKey *> keys = child<QWidget>(picker, sections[n])->findChildren<DAllKeysItemKey *>();
        if (keys.isEmpty())
            faults << QStringLiteral("%1 has no keys").arg(sections[n]);
        for (const DAllKeysItemKey *key : keys) {
            const QRect r = rectIn(key);
            lowest = qMax(lowest, key->mapTo(page->findChild<QScrollArea *>("scrollArea_3")->widget(), QPoint(0, key->height())).y());
            if (!area.contains(r))
                faults << QStringLiteral("%1 at %2,%3 outside %4 (%5 high)")
                              .arg(key->text()).arg(r.x()).arg(r.y()).arg(sections[n]).arg(area.height());
            if (n < 2 && r.intersects(rectIn(child<QWidget>(picker, headings[n + 1]))))
                faults << QStringLiteral("%1 under the heading %2").arg(key->text(), headings[n + 1]);
        }
    }
    auto *area = child<QScrollArea>(page, "scrollArea_3");
    if (area->widget()->height() < lowest)
        faults << QStringLiteral("the scroll area ends at %1, the last key at %2").arg(area->widget()->height()).arg(lowest);
    return faults;
}

} // namespace

class SeniorKeysPageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void construction();
    void emptyStoreThenCreate();
    void createNumbersAfterTheLargestAndSelectsTheLowest();
    void deleteSelectsTheLowestLeft();
    void limitRefusesCreate();
    void unknownKind();
    void failedLoadAndFailedSaves();
    void closing_data();
    void closing();
    void slotEditing();
    void holdDurationAndGrid();
    void triggerPointLinks();
    void helpPopups();
    void helpFromTheKeyboard();
    void pickerRowsWhole_data();
    void pickerRowsWhole();
    void pictures();
};

void SeniorKeysPageTest::initTestCase()
{
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(0);
    QVERIFY(SeniorKeyStore::useFileInHome());
}

void SeniorKeysPageTest::construction()
{
    writeStore({});
    auto *page = new DSeniorKeysPage;
    QVERIFY(qobject_cast<QDialog *>(page));
    QVERIFY(page->windowFlags() & Qt::Tool);
    QVERIFY(page->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(page->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(page->minimumSize(), QSize(930, 590));
    QCOMPARE(page->maximumSize(), QSize(930, 590));
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));

    // Before the list loads: empty slots, "10ms", the two links.
    for (const char *name : {"toolButton_SeniorKey01", "toolButton_SeniorKey02", "toolButton_SeniorKey03",
                             "toolButton_SeniorKey04", "toolButton_HoldKey", "toolButton_ClickKey", "toolButton_TglKey"})
        QCOMPARE(slotText(page, name), QString());
    QCOMPARE(child<QLabel>(page, "label_HoldDuration")->text(), QStringLiteral("10ms"));
    for (const char *name : {"label_Stroke01", "label_Stroke04"}) {
        const QString link = child<QLabel>(page, name)->text();
        QVERIFY2(link.contains(QLatin1String("<a href=\"Company|1.0mm|\">")), qPrintable(link));
        QCOMPARE(child<QLabel>(page, name)->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(child<QLabel>(page, "label_Stroke02")->text(), QStringLiteral("2.0mm"));
    auto *slider = child<MySlider>(page, "horizontalSlider_HoldDuration");
    QCOMPARE(slider->minimum(), 1);
    QCOMPARE(slider->maximum(), 100);
    QVERIFY(slider->focusPolicy() & Qt::TabFocus);
    QCOMPARE(slider->accessibleName(), child<QLabel>(page, "label_13")->text());
    QVERIFY(!page->findChild<DAllKeysShowPage *>());

    // The form's fixed sizes and names.
    QVERIFY(page->findChild<QWidget *>(QStringLiteral("page_SeniorKesOperate")));
    QCOMPARE(child<QWidget>(page, "widget_DksSetting")->size(), QSize(450, 230));
    QCOMPARE(child<QWidget>(page, "stackedWidget_2")->height(), 230);
    QCOMPARE(child<QWidget>(page, "frame_Left")->width(), 450);
    for (const char *name : {"toolButton_ExplainInfo", "toolButton_ExplainInfo02"}) {
        QCOMPARE(child<QToolButton>(page, name)->size(), QSize(16, 16));
        QCOMPARE(child<QToolButton>(page, name)->text(), QStringLiteral("..."));
    }
    // The kind selector and the picker switch are exclusive on their own.
    child<QRadioButton>(page, "radioButton_MT")->click();
    QVERIFY(!child<QRadioButton>(page, "radioButton_DKS")->isChecked());
    QVERIFY(child<QRadioButton>(page, "radioButton_SingleKey")->isChecked());

    QTRY_VERIFY(page->findChild<DAllKeysShowPage *>());
    QCOMPARE(page->findChild<DAllKeysShowPage *>()->parentWidget()->objectName(), QStringLiteral("scrollAreaWidgetContents_3"));
    QCOMPARE(page->findChild<DDksShowWidget *>()->parentWidget()->objectName(), QStringLiteral("widget_DksDrawPage"));
    closePage(page);
}

void SeniorKeysPageTest::emptyStoreThenCreate()
{
    writeStore({});
    DSeniorKeysPage *page = openPage();
    QCOMPARE(leftPage(page), QStringLiteral("page_EmptyTipAll"));
    QCOMPARE(child<QLabel>(page, "label_TipInfo")->text(), QStringLiteral("Senior keys is empty"));
    QCOMPARE(count(page), QStringLiteral("0/40"));
    QVERIFY(rows(page).isEmpty());

    // No record selected: a picker key changes nothing and the store is not asked.
    const QByteArray before = storeBytes();
    clickKey(page, 4);
    QCOMPARE(storeBytes(), before);

    child<QPushButton>(page, "pushButton_NewCreate")->click();
    QCOMPARE(toast(page), QStringLiteral("Create senior keys successful"));
    QCOMPARE(leftPage(page), QStringLiteral("page_SeniorKesOperate"));
    QCOMPARE(count(page), QStringLiteral("1/40"));
    QCOMPARE(rows(page).size(), 1);
    QCOMPARE(selectedRow(page), 0);
    const RecordMap records = stored();
    QCOMPARE(records.keys(), QList<int>{1});
    QCOMPARE(records.value(1).type, int(SeniorKeyDks));
    QCOMPARE(QByteArray(records.value(1).name), QByteArray("DKS1"));
    QCOMPARE(editorPage(page), QStringLiteral("page_DKS"));
    QCOMPARE(child<QLabel>(page, "label_Stroke02")->text(), QStringLiteral("3.6mm"));
    // The stage buttons say the travel of their stage.
    QCOMPARE(child<QToolButton>(page, "toolButton_StrokeTip02")->accessibleName(), QStringLiteral("Heavy Press 3.6mm"));
    closePage(page);
}

void SeniorKeysPageTest::createNumbersAfterTheLargestAndSelectsTheLowest()
{
    SeniorKeyInfo mt = record(SeniorKeyMt, 2);
    mt.holdMs = 250;
    writeStore({mt, record(SeniorKeyDks, 5)});
    DSeniorKeysPage *page = openPage();
    QCOMPARE(count(page), QStringLiteral("2/40"));
    // The lowest id is selected and its kind's editor shown; its hold time on the slider.
    QCOMPARE(selectedRow(page), 0);
    QCOMPARE(editorPage(page), QStringLiteral("page_MT"));
    QCOMPARE(child<MySlider>(page, "horizontalSlider_HoldDuration")->value(), 25);
    QCOMPARE(child<QLabel>(page, "label_HoldDuration")->text(), QStringLiteral("250ms"));

    child<QRadioButton>(page, "radioButton_TGL")->click();
    child<QPushButton>(page, "pushButton_NewCreate")->click();
    const RecordMap records = stored();
    QCOMPARE(records.keys(), (QList<int>{2, 5, 6}));
    QCOMPARE(records.value(6).type, int(SeniorKeyTgl));
    QCOMPARE(QByteArray(records.value(6).name), QByteArray("TGL6"));
    QCOMPARE(count(page), QStringLiteral("3/40"));
    QCOMPARE(selectedRow(page), 0);
    QCOMPARE(editorPage(page), QStringLiteral("page_MT"));
    // The kind selector keeps its choice; it does not follow the selection.
    QVERIFY(child<QRadioButton>(page, "radioButton_TGL")->isChecked());
    closePage(page);
}

void SeniorKeysPageTest::deleteSelectsTheLowestLeft()
{
    writeStore({record(SeniorKeyDks, 1), record(SeniorKeyTgl, 2), record(SeniorKeyMt, 3)});
    DSeniorKeysPage *page = openPage();
    // Select record 3, then delete the selected one: the lowest left (2) is selected.
    QTest::mouseClick(rows(page).at(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(selectedRow(page), 2);
    QCOMPARE(editorPage(page), QStringLiteral("page_MT"));
    rows(page).at(0)->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteEvent"))->click();
    QCOMPARE(toast(page), QStringLiteral("Delete senior keys successful"));
    QCOMPARE(stored().keys(), (QList<int>{2, 3}));
    QCOMPARE(count(page), QStringLiteral("2/40"));
    QCOMPARE(selectedRow(page), 0);
    QCOMPARE(editorPage(page), QStringLiteral("page_TGL"));

    while (!rows(page).isEmpty())
        rows(page).first()->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteEvent"))->click();
    QVERIFY(stored().isEmpty());
    QCOMPARE(leftPage(page), QStringLiteral("page_EmptyTipAll"));
    QCOMPARE(count(page), QStringLiteral("0/40"));
    closePage(page);
}

void SeniorKeysPageTest::limitRefusesCreate()
{
    for (int total : {40, 45}) {
        writeManyRecords(total);
        DSeniorKeysPage *page = openPage();
        QCOMPARE(count(page), QStringLiteral("%1/40").arg(total));
        const QByteArray before = storeBytes();
        child<QPushButton>(page, "pushButton_NewCreate")->click();
        QCOMPARE(toast(page), QStringLiteral("The number of senior keys has reached the maximum"));
        QCOMPARE(storeBytes(), before);
        QCOMPARE(rows(page).size(), total);
        closePage(page);
    }
}

void SeniorKeysPageTest::unknownKind()
{
    SeniorKeyInfo odd = record(SeniorKeyDks, 1);
    odd.type = 7;
    setKeyText(&odd, 0, "5");
    writeStore({odd, record(SeniorKeyTgl, 2)});
    DSeniorKeysPage *page = openPage();
    QCOMPARE(count(page), QStringLiteral("2/40"));
    // Selected first: no editor page of its own, a row without a name, keys left alone.
    QCOMPARE(selectedRow(page), 0);
    QCOMPARE(editorPage(page), QStringLiteral("page_DKS"));
    QCOMPARE(rows(page).at(0)->findChild<QLabel *>(QStringLiteral("label_Type"))->text(), QString());
    clickKey(page, 4);
    QCOMPARE(keyText(stored().value(1), 0), QByteArray("5"));
    QCOMPARE(stored().value(1).type, 7);
    QTest::mouseClick(rows(page).at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(editorPage(page), QStringLiteral("page_TGL"));
    closePage(page);
}

void SeniorKeysPageTest::failedLoadAndFailedSaves()
{
    // A store damaged before the editor opens (cut short): kept beside byte for byte under a
    // new name that the toast gives, and the editor works on a new empty file.
    writeStore({record(SeniorKeyDks, 1)});
    damageStore();
    const QByteArray damaged = storeBytes();
    const QFileInfo store(QFile::decodeName(storePath()));
    DSeniorKeysPage *page = openPage();
    const QStringList kept =
        store.dir().entryList({store.fileName() + ".unreadable-*"}, QDir::Files | QDir::Hidden);
    QCOMPARE(kept.size(), 1);
    const QString keptPath = store.dir().filePath(kept.first());
    QFile keptFile(keptPath);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), damaged);
    QCOMPARE(toast(page), QStringLiteral("The senior keys file could not be read, it was kept as %1")
                               .arg(QDir::toNativeSeparators(keptPath)));
    QCOMPARE(count(page), QStringLiteral("0/40"));
    QVERIFY(rows(page).isEmpty());
    child<QPushButton>(page, "pushButton_NewCreate")->click();
    QCOMPARE(stored().size(), 1);
    QCOMPARE(count(page), QStringLiteral("1/40"));
    closePage(page);
    QVERIFY(QFile::remove(keptPath));

    // A store damaged behind the open editor: edits stay on screen, the file is not written.
    writeStore({record(SeniorKeyDks, 1)});
    page = openPage();
    damageStore();
    clickKey(page, 4);
    QCOMPARE(storeBytes(), damaged);
    QCOMPARE(slotText(page, "toolButton_SeniorKey01"), QStringLiteral("A"));
    QCOMPARE(rows(page).at(0)->keyText("4"), QStringLiteral("A"));
    QCOMPARE(page->findChild<DDksShowWidget *>()->getSeniorKeyInfo().key[0][0], '4');
    // Create on the damaged file fails; nothing changes on the page.
    child<QPushButton>(page, "pushButton_NewCreate")->click();
    QCOMPARE(storeBytes(), damaged);
    QCOMPARE(rows(page).size(), 1);
    QCOMPARE(count(page), QStringLiteral("1/40"));
    closePage(page);
}

void SeniorKeysPageTest::closing_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("listSignal");
    QTest::newRow("nothing, button") << "none" << false << false;
    QTest::newRow("edit only, button") << "edit" << false << false;
    QTest::newRow("edit only, Esc") << "edit" << true << false;
    QTest::newRow("create, button") << "create" << false << true;
    QTest::newRow("create, Esc") << "create" << true << true;
    QTest::newRow("delete, Esc") << "delete" << true << true;
}

void SeniorKeysPageTest::closing()
{
    QFETCH(QString, change);
    QFETCH(bool, escape);
    QFETCH(bool, listSignal);
    writeStore({record(SeniorKeyDks, 1)});
    DSeniorKeysPage *page = openPage();
    if (change == QLatin1String("edit"))
        clickKey(page, 4);
    else if (change == QLatin1String("create"))
        child<QPushButton>(page, "pushButton_NewCreate")->click();
    else if (change == QLatin1String("delete"))
        rows(page).at(0)->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteEvent"))->click();

    QStringList order;
    QMetaObject::Connection list = connect(DDataManager::getInstance(), &DDataManager::sigSeniorKeysListItemHaveChanged,
                                           this, [&] { order << QStringLiteral("list"); });
    connect(page, &DSeniorKeysPage::sigSeniorKeysPageClose, this, [&] { order << QStringLiteral("close"); });
    QPointer<DSeniorKeysPage> guard(page);
    if (escape)
        QTest::keyClick(page, Qt::Key_Escape);
    else
        child<QPushButton>(page, "pushButton_Close")->click();
    QTRY_VERIFY(guard.isNull());
    disconnect(list);
    QCOMPARE(order, listSignal ? (QStringList{"list", "close"}) : QStringList{"close"});
}

void SeniorKeysPageTest::slotEditing()
{
    SeniorKeyInfo tgl = record(SeniorKeyTgl, 3);
    writeStore({record(SeniorKeyDks, 1), record(SeniorKeyMt, 2), tgl});
    DSeniorKeysPage *page = openPage();
    auto *grid = page->findChild<DDksShowWidget *>();
    auto *row = rows(page).at(0);
    const auto chip = [&](int n) {
        // The chip's whole name (a long one is cut in the chip itself).
        return row->findChild<QLabel *>(QStringLiteral("label_SeniorKey0%1").arg(n))->toolTip();
    };

    // Single key into K3.
    child<QToolButton>(page, "toolButton_SeniorKey03")->click();
    clickKey(page, 4);
    QCOMPARE(storedKey(1, 2), QByteArray("4"));
    QCOMPARE(slotText(page, "toolButton_SeniorKey03"), QStringLiteral("A"));
    QCOMPARE(chip(3), QStringLiteral("A"));
    QCOMPARE(QByteArray(grid->getSeniorKeyInfo().key[2]), QByteArray("4"));
    // A screen reader hears the slot take the key, and the grid's row is called by it.
    QCOMPARE(announced(page), QStringLiteral("Key 3: A"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QVERIFY2(grid->cellText().startsWith(QStringLiteral("Key 3 A, ")), qPrintable(grid->cellText()));

    // Combinations: modifiers then a plain key the map knows.
    child<QRadioButton>(page, "radioButton_CombinationKeys")->click();
    struct Case {
        const char *slot;
        int keySlot;
        QList<int> clicks;
        QByteArray stored;
        QString shown;
    };
    const QList<Case> cases = {
        {"toolButton_SeniorKey01", 0, {224, 4}, "1,4", "L_CTRL+A"},
        {"toolButton_SeniorKey02", 1, {224, 225, 226, 4}, "3,4", "L_CTRL+L_SHIFT+A"},
        {"toolButton_SeniorKey04", 3, {4}, "", ""},
        {"toolButton_SeniorKey04", 3, {224, 224, 4}, "1,4", "L_CTRL+A"},
    };
    for (const Case &c : cases) {
        child<QToolButton>(page, c.slot)->click();
        for (int code : c.clicks)
            clickKey(page, code);
        QCOMPARE(storedKey(1, c.keySlot), c.stored);
        QCOMPARE(slotText(page, c.slot), c.shown);
        if (!c.shown.isEmpty())
            QCOMPARE(announced(page), QStringLiteral("Key %1: %2").arg(c.keySlot + 1).arg(c.shown));
    }
    QCOMPARE(chip(1), QStringLiteral("L_CTRL+A"));

    // A plain key the map lacks ends the recording without a save; the next plain key
    // starts afresh and is ignored.
    child<QToolButton>(page, "toolButton_SeniorKey04")->click();
    clickKey(page, 224);
    const QByteArray before = storeBytes();
    emit page->findChild<DAllKeysShowPage *>()->sigKeyListClicked(999, QStringLiteral("?"));
    QCOMPARE(slotText(page, "toolButton_SeniorKey04"), QStringLiteral("L_CTRL"));
    clickKey(page, 5);
    QCOMPARE(storeBytes(), before);
    QCOMPARE(slotText(page, "toolButton_SeniorKey04"), QStringLiteral("L_CTRL"));

    // Right clicks: outside the slots nothing; on K3 the slot empties; the selection stays.
    rightPress(page);
    QCOMPARE(storeBytes(), before);
    rightClickSlot(page, "toolButton_SeniorKey03");
    QCOMPARE(storedKey(1, 2), QByteArray());
    QCOMPARE(slotText(page, "toolButton_SeniorKey03"), QString());
    QCOMPARE(QByteArray(grid->getSeniorKeyInfo().key[2]), QByteArray());
    QVERIFY(child<QToolButton>(page, "toolButton_SeniorKey04")->isChecked());
    QCOMPARE(storedKey(1, 0), QByteArray("1,4"));

    // TGL: a picker key sets the flag, a right click on its slot clears both.
    child<QRadioButton>(page, "radioButton_SingleKey")->click();
    QTest::mouseClick(rows(page).at(2), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(editorPage(page), QStringLiteral("page_TGL"));
    clickKey(page, 44);
    QCOMPARE(stored().value(3).tglKeySet, 1);
    QCOMPARE(storedKey(3, 0), QByteArray("44"));
    QCOMPARE(slotText(page, "toolButton_TglKey"), QStringLiteral("Space"));
    rightClickSlot(page, "toolButton_TglKey");
    QCOMPARE(stored().value(3).tglKeySet, 0);
    QCOMPARE(storedKey(3, 0), QByteArray());
    QCOMPARE(slotText(page, "toolButton_TglKey"), QString());

    // MT: the click slot, then the hold slot by a combination.
    QTest::mouseClick(rows(page).at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    child<QToolButton>(page, "toolButton_ClickKey")->click();
    clickKey(page, 4);
    QCOMPARE(storedKey(2, 1), QByteArray("4"));
    QCOMPARE(storedKey(2, 0), QByteArray());
    child<QToolButton>(page, "toolButton_HoldKey")->click();
    rightClickSlot(page, "toolButton_ClickKey");
    QCOMPARE(storedKey(2, 1), QByteArray());
    QCOMPARE(slotText(page, "toolButton_ClickKey"), QString());

    // From the keyboard, on the slot that has the focus: Delete or Backspace empties it as a
    // right click does; other keys leave it.
    clickKey(page, 4);
    child<QToolButton>(page, "toolButton_ClickKey")->click();
    clickKey(page, 5);
    QCOMPARE(storedKey(2, 0), QByteArray("4"));
    QCOMPARE(storedKey(2, 1), QByteArray("5"));
    QTest::keyClick(child<QToolButton>(page, "toolButton_HoldKey"), Qt::Key_A);
    QCOMPARE(storedKey(2, 0), QByteArray("4"));
    QTest::keyClick(child<QToolButton>(page, "toolButton_HoldKey"), Qt::Key_Delete);
    QCOMPARE(storedKey(2, 0), QByteArray());
    QCOMPARE(slotText(page, "toolButton_HoldKey"), QString());
    QTest::keyClick(child<QToolButton>(page, "toolButton_ClickKey"), Qt::Key_Backspace);
    QCOMPARE(storedKey(2, 1), QByteArray());
    QCOMPARE(slotText(page, "toolButton_ClickKey"), QString());

    // Reopening shows what was stored.
    closePage(page);
    page = openPage();
    QCOMPARE(slotText(page, "toolButton_SeniorKey01"), QStringLiteral("L_CTRL+A"));
    QCOMPARE(slotText(page, "toolButton_SeniorKey02"), QStringLiteral("L_CTRL+L_SHIFT+A"));
    QCOMPARE(slotText(page, "toolButton_SeniorKey04"), QStringLiteral("L_CTRL+A"));
    closePage(page);
}

void SeniorKeysPageTest::holdDurationAndGrid()
{
    SeniorKeyInfo mt = record(SeniorKeyMt, 1);
    mt.holdMs = 250;
    writeStore({mt, record(SeniorKeyDks, 2)});
    DSeniorKeysPage *page = openPage();
    auto *slider = child<MySlider>(page, "horizontalSlider_HoldDuration");
    auto *label = child<QLabel>(page, "label_HoldDuration");
    const QByteArray before = storeBytes();
    slider->setSliderDown(true);
    slider->setValue(1);
    QCOMPARE(label->text(), QStringLiteral("10ms"));
    slider->setValue(100);
    QCOMPARE(label->text(), QStringLiteral("1000ms"));
    QCOMPARE(storeBytes(), before);
    slider->setValue(42);
    slider->setSliderDown(false);
    QCOMPARE(stored().value(1).holdMs, 420);
    QCOMPARE(label->text(), QStringLiteral("420ms"));

    // A grid change is saved; the row is not asked.
    QTest::mouseClick(rows(page).at(1), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(editorPage(page), QStringLiteral("page_DKS"));
    auto *grid = page->findChild<DDksShowWidget *>();
    QVERIFY(grid->isVisible());
    // As the pointer gives it: a move onto the node, the press, the release.
    const QPoint node = grid->nodeCentre(0, 0);
    for (QEvent::Type type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, node, grid->mapToGlobal(node), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(grid, &event);
    }
    const SeniorKeyInfo saved = stored().value(2);
    QVERIFY(saved.dksGrid[0] != 0);
    QCOMPARE(saved.dksGrid[0], grid->getSeniorKeyInfo().dksGrid[0]);
    closePage(page);
}

void SeniorKeysPageTest::triggerPointLinks()
{
    writeStore({record(SeniorKeyDks, 1)});
    DSeniorKeysPage *page = openPage();
    QCOMPARE(child<QLabel>(page, "label_Stroke02")->text(), QStringLiteral("3.6mm"));
    QVERIFY(!child<QLabel>(page, "label_Stroke02")->text().contains(QLatin1String("href")));
    for (const char *name : {"label_Stroke01", "label_Stroke04"}) {
        auto *link = child<QLabel>(page, name);
        QVERIFY(link->text().contains(QStringLiteral("Company|%1|").arg(DStrokeConfigView::valueText(stored().value(1).stroke[0]))));
        emit link->linkActivated(QStringLiteral("Company|1.5mm|"));
        QWidget *overlay = nullptr;
        for (QWidget *w : page->findChildren<QWidget *>(QStringLiteral("widget"), Qt::FindDirectChildrenOnly)) {
            if (w->isVisible())
                overlay = w;
        }
        QVERIFY(overlay);
        QCOMPARE(overlay->size(), page->size());
        DStrokeConfigView *view = nullptr;
        for (DStrokeConfigView *v : page->findChildren<DStrokeConfigView *>()) {
            if (v->isVisible())
                view = v;
        }
        QVERIFY(view);
        QCOMPARE(view->windowModality(), Qt::WindowModal);
        QCOMPARE(view->getRecord().id, 1);
        auto *slider = view->findChild<MySlider *>();
        const int value = QString::fromLatin1(name).endsWith('1') ? 22 : 31;
        slider->setSliderDown(true);
        slider->setValue(value);
        slider->setSliderDown(false);
        const SeniorKeyInfo saved = stored().value(1);
        QCOMPARE(saved.stroke[0], value);
        const QString shown = DStrokeConfigView::valueText(value);
        QVERIFY(child<QLabel>(page, "label_Stroke01")->text().contains(QStringLiteral("Company|%1|").arg(shown)));
        QVERIFY(child<QLabel>(page, "label_Stroke04")->text().contains(QStringLiteral("Company|%1|").arg(shown)));
        QCOMPARE(child<QLabel>(page, "label_Stroke02")->text(), DStrokeConfigView::valueText(saved.stroke[1]));
        QCOMPARE(child<QLabel>(page, "label_Stroke03")->text(), DStrokeConfigView::valueText(saved.stroke[2]));
        QCOMPARE(page->findChild<DDksShowWidget *>()->getSeniorKeyInfo().stroke[0], value);
        QPointer<DStrokeConfigView> guard(view);
        view->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        QVERIFY(!overlay->isVisible());
        QTRY_VERIFY(guard.isNull());
    }
    // A later edit keeps the trigger points the pop-up stored.
    clickKey(page, 4);
    QCOMPARE(stored().value(1).stroke[0], 31);
    closePage(page);
}

void SeniorKeysPageTest::helpPopups()
{
    writeStore({record(SeniorKeyDks, 1)});
    DSeniorKeysPage *page = openPage();
    struct Case {
        const char *button;
        int arrowX;
        int offsetX;
    };
    for (const Case &c : {Case{"toolButton_ExplainInfo", 353, 360}, Case{"toolButton_ExplainInfo02", 193, 200}}) {
        auto *button = child<QToolButton>(page, c.button);
        hover(button, true);
        ArrowWidget *popup = page->explainPopup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QVERIFY(!popup->parent());
        QCOMPARE(popup->size(), QSize(395, 320));
        QCOMPARE(popup->arrowSide(), 0);
        QCOMPARE(popup->arrowStartX(), c.arrowX);
        const QPoint g = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
        QCOMPARE(popup->pos(), g - QPoint(c.offsetX, button->height() - 11));
        QPointer<ArrowWidget> guard(popup);
        hover(button, false);
        QVERIFY(!popup->isVisible());
        // The next hover builds a new one; the hidden one goes.
        hover(button, true);
        QVERIFY(page->explainPopup() != popup);
        QTRY_VERIFY(guard.isNull());
        hover(button, false);
    }
    QPointer<ArrowWidget> last = page->explainPopup();
    closePage(page);
    QVERIFY(last.isNull());
}

// With the keyboard: each question mark's accessible description is its help text, Space or
// Return shows the pop-up a hover shows (the focus stays on the button), Escape closes only
// the pop-up while it is open, and then the editor as before.
void SeniorKeysPageTest::helpFromTheKeyboard()
{
    writeStore({record(SeniorKeyDks, 1)});
    DSeniorKeysPage *page = openPage();
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page));
    QPointer<DSeniorKeysPage> guard(page);
    struct Case {
        const char *button;
        const char *text; // the label of the help shown
        Qt::Key opens;
    };
    for (const Case &c : {Case{"toolButton_ExplainInfo", "label_KeyRecordExplain", Qt::Key_Space},
                          Case{"toolButton_ExplainInfo02", "label_DksMtTglExplain", Qt::Key_Return}}) {
        auto *button = child<QToolButton>(page, c.button);
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, c.opens);
        QPointer<ArrowWidget> popup = page->explainPopup();
        QVERIFY(popup && popup->isVisible());
        auto *label = popup->findChild<QLabel *>(c.text);
        QVERIFY(label && label->isVisible());
        QVERIFY(label->text().size() > 40);
        QCOMPARE(button->accessibleDescription(), label->text());
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(button, Qt::Key_Escape);
        QVERIFY(!popup || !popup->isVisible());
        QVERIFY(guard && page->isVisible());
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(guard.isNull());
}

void SeniorKeysPageTest::pickerRowsWhole_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QtLinguist::English);
    QTest::newRow("German") << int(QtLinguist::German);
    QTest::newRow("Arabic") << int(QtLinguist::Arabic);
}

// Every row of the key picker shows whole under its own heading, from the moment the picker
// appears (its keys are built after the editor opens) to after the event loop has run, and
// the list scrolls down to its last key.
void SeniorKeysPageTest::pickerRowsWhole()
{
    QFETCH(int, language);
    QtLinguist linguist;
    QVERIFY(linguist.loadLanguage(language));
    const auto english = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
    writeStore({record(SeniorKeyDks, 1)});
    auto *page = new DSeniorKeysPage;
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    // One round of the event loop at a time: the first look is the one right after the picker
    // was built, before anything else ran.
    QDeadlineTimer deadline(15000);
    while (!page->findChild<DAllKeysShowPage *>() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCOMPARE(pickerFaults(page), QStringList());
    QTRY_COMPARE(rows(page).size(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(pickerFaults(page), QStringList());

    auto *area = child<QScrollArea>(page, "scrollArea_3");
    auto *picker = page->findChild<DAllKeysShowPage *>();
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    DAllKeysItemKey *last = child<QWidget>(picker, "widget_SpecialKeys")->findChildren<DAllKeysItemKey *>().last();
    QVERIFY(area->viewport()->rect().contains(QRect(last->mapTo(area->viewport(), QPoint()), last->size())));
    if (WidgetShots::enabled()) {
        area->verticalScrollBar()->setValue(child<QWidget>(picker, "frame_15")->mapTo(area->widget(), QPoint()).y() - 150);
        WidgetShots::save(area, QStringLiteral("seniorkeys_picker_%1").arg(QTest::currentDataTag()));
    }
    closePage(page);
}

void SeniorKeysPageTest::pictures()
{
    SeniorKeyInfo dks = record(SeniorKeyDks, 1);
    setKeyText(&dks, 0, "4");
    setKeyText(&dks, 1, "3,5");
    setKeyText(&dks, 3, "44");
    dks.dksGrid[0] = 1;
    dks.dksGrid[5] = 2;
    SeniorKeyInfo mt = record(SeniorKeyMt, 2);
    setKeyText(&mt, 0, "225");
    setKeyText(&mt, 1, "4");
    mt.holdMs = 300;
    SeniorKeyInfo tgl = record(SeniorKeyTgl, 3);
    setKeyText(&tgl, 0, "44");
    tgl.tglKeySet = 1;
    for (int theme : {0, 1}) {
        DDataManager::getInstance()->loadTheme(theme);
        writeStore({dks, mt, tgl});
        DSeniorKeysPage *page = openPage();
        for (int n = 0; n < 3; ++n) {
            QTest::mouseClick(rows(page).at(n), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::qWait(250); // the scroll bars' sheets
            const QImage image = WidgetShots::render(page);
            QCOMPARE(image.size(), QSize(930, 590));
            static const char *const kinds[] = {"dks", "mt", "tgl"};
            WidgetShots::save(image, QStringLiteral("seniorkeys_dialog_%1_theme%2").arg(kinds[n]).arg(theme));
            if (theme == 0 && n == 0)
                WidgetShots::save(image, QStringLiteral("seniorkeys_dialog"));
        }
        for (const char *name : {"toolButton_ExplainInfo", "toolButton_ExplainInfo02"}) {
            auto *button = child<QToolButton>(page, name);
            hover(button, true);
            QVERIFY(QTest::qWaitForWindowExposed(page->explainPopup()));
            WidgetShots::save(page->explainPopup(), QStringLiteral("seniorkeys_%1_theme%2").arg(name).arg(theme));
            hover(button, false);
        }
        closePage(page);
    }
    DDataManager::getInstance()->loadTheme(0);
    // In a long and in a right-to-left language.
    for (int language : {int(QtLinguist::German), int(QtLinguist::Arabic)}) {
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(language));
        writeStore({dks, mt, tgl});
        DSeniorKeysPage *page = openPage();
        for (int n = 0; n < 3; ++n) {
            QTest::mouseClick(rows(page).at(n), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
            QTest::qWait(250); // the scroll bars' sheets
            static const char *const kinds[] = {"dks", "mt", "tgl"};
            WidgetShots::save(WidgetShots::render(page), QStringLiteral("seniorkeys_dialog_%1_%2")
                                                             .arg(kinds[n], language == QtLinguist::German ? "de" : "ar"));
        }
        closePage(page);
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }
}

ZEBLIN_TEST_MAIN(SeniorKeysPageTest)
#include "tst_seniorkeyspage.moc"
