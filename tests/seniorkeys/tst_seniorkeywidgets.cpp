// The trigger-point pop-up on a real store file, the list row and the help text.

#include "ZeblinTestMain.h"

#include "tests/widgets/WidgetShots.h"
#include "app/DDataManager.h"
#include "app/keyfunction/SeniorKeyRecord.h"
#include "app/widgets/ArrowWidget.h"
#include "app/widgets/MySlider.h"
#include "EditorLook.h"
#include "SeniorKeyStore.h"
#include "ui/mainwidget/seniorKeys/DSeniorKeyEventListItem.h"
#include "ui/mainwidget/seniorKeys/DSeniorKeysRecordExplainDia.h"
#include "ui/mainwidget/seniorKeys/DStrokeConfigView.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QAccessible>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include <cstring>

using namespace SeniorKeyRecord;

namespace {

QByteArray storePath()
{
    return SeniorKeyStore::path();
}

SeniorKeyInfo storedRecord(int id)
{
    RecordMap records;
    loadAll(storePath().constData(), &records);
    return records.value(id);
}

QString chipText(DSeniorKeyEventListItem &row, int n)
{
    return row.findChild<QLabel *>(QStringLiteral("label_SeniorKey0%1").arg(n))->text();
}

bool chipShown(DSeniorKeyEventListItem &row, int n)
{
    return !row.findChild<QLabel *>(QStringLiteral("label_SeniorKey0%1").arg(n))->isHidden();
}

void pressSlider(MySlider *slider, QEvent::Type type, const QPoint &pos)
{
    QMouseEvent event(type, pos, slider->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(slider, &event);
}

const QMap<int, QString> keyNames = {{4, QStringLiteral("A")}, {5, QStringLiteral("B")}, {44, QStringLiteral("Space")}};

} // namespace

class SeniorKeyWidgetsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void strokeStartsAtTheRecord();
    void strokeSavedOnceAtTheRelease();
    void strokeNotSavedWithoutRecord();
    void strokeKeysAndCloseButton();
    void rowChips_data();
    void rowChips();
    void rowReadsWithinFields();
    void rowSignals();
    void rowSelectionLooks();
    void explainTexts();
    void pictures();
};

void SeniorKeyWidgetsTest::initTestCase()
{
    DDataManager *data = DDataManager::getInstance();
    data->loadTheme(0);
    // The store file as the main window makes it at start-up, in the test's own home.
    QVERIFY(SeniorKeyStore::useFileInHome());
    const QByteArray path = storePath();
    QVERIFY(CZeblinXML_SeniorKey_CreateXMLFile(path.constData()) & 0xff);
    QVERIFY(CZeblinXML_SeniorKey_CreateProFileXmlParentNode(path.constData()) & 0xff);
    QVERIFY(CZeblinXML_SeniorKey_AddInfoItem(path.constData(), SeniorKeyDks, newRecord(SeniorKeyDks, 1)) & 0xff);
}

void SeniorKeyWidgetsTest::strokeStartsAtTheRecord()
{
    struct Case {
        int stroke;
        int slider;
        const char *label;
    };
    for (const Case &c : {Case{15, 15, "1.5mm"}, Case{36, 36, "3.6mm"}, Case{1, 1, "0.1mm"}, Case{0, 1, "0.1mm"},
                          Case{99, 36, "3.6mm"}, Case{-5, 1, "0.1mm"}}) {
        auto *view = new DStrokeConfigView;
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("label_StrokeView"))->text(), QStringLiteral("1.0mm"));
        SeniorKeyInfo record = newRecord(SeniorKeyDks, 1);
        record.stroke[0] = c.stroke;
        view->setRecord(record);
        auto *slider = view->findChild<MySlider *>(QStringLiteral("horizontalSlider_StrokeView"));
        QCOMPARE(slider->value(), c.slider);
        QCOMPARE(view->findChild<QLabel *>(QStringLiteral("label_StrokeView"))->text(), QString::fromLatin1(c.label));
        // Held by the slider only: nothing was stored.
        QCOMPARE(view->getRecord().stroke[0], c.stroke);
        delete view;
    }
    QCOMPARE(storedRecord(1).stroke[0], 15);
}

void SeniorKeyWidgetsTest::strokeSavedOnceAtTheRelease()
{
    DStrokeConfigView view;
    view.setRecord(storedRecord(1));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto *slider = view.findChild<MySlider *>(QStringLiteral("horizontalSlider_StrokeView"));
    auto *label = view.findChild<QLabel *>(QStringLiteral("label_StrokeView"));
    QSignalSpy changed(&view, &DStrokeConfigView::sigTheDKSStrokeStuChanged);

    // Grab the handle, drag it to the right end: the label follows, the file does not.
    const QRect groove = slider->rect();
    const QPoint handle(slider->handlePosition(), groove.center().y());
    pressSlider(slider, QEvent::MouseButtonPress, handle);
    QVERIFY(slider->isSliderDown());
    pressSlider(slider, QEvent::MouseMove, QPoint(groove.width() * 3 / 4, groove.center().y()));
    const int dragged = slider->value();
    QVERIFY(dragged > 15);
    QCOMPARE(label->text(), DStrokeConfigView::valueText(dragged));
    QCOMPARE(storedRecord(1).stroke[0], 15);
    QCOMPARE(changed.size(), 0);
    pressSlider(slider, QEvent::MouseButtonRelease, QPoint(groove.width() * 3 / 4, groove.center().y()));
    QCOMPARE(changed.size(), 1);
    const SeniorKeyInfo stored = storedRecord(1);
    QCOMPARE(stored.stroke[0], dragged);
    QCOMPARE(stored.stroke[3], dragged);
    QCOMPARE(stored.stroke[1], 36);
    QCOMPARE(stored.stroke[2], 36);
    QCOMPARE(view.getRecord().stroke[3], dragged);

    // A press away from the handle moves nothing and saves nothing.
    pressSlider(slider, QEvent::MouseButtonPress, QPoint(2, groove.center().y()));
    QCOMPARE(slider->value(), dragged);
    pressSlider(slider, QEvent::MouseButtonRelease, QPoint(2, groove.center().y()));
    QCOMPARE(changed.size(), 1);
}

void SeniorKeyWidgetsTest::strokeNotSavedWithoutRecord()
{
    const QByteArray before = [] {
        QFile f(QFile::decodeName(storePath()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    DStrokeConfigView view;
    view.setRecord(newRecord(SeniorKeyDks, 9)); // not in the store
    QSignalSpy changed(&view, &DStrokeConfigView::sigTheDKSStrokeStuChanged);
    auto *slider = view.findChild<MySlider *>(QStringLiteral("horizontalSlider_StrokeView"));
    slider->setValue(30);
    view.onSliderStrokeViewReleased();
    QCOMPARE(changed.size(), 0);
    QCOMPARE(view.getRecord().stroke[0], 30); // the pop-up keeps its changed copy
    QFile f(QFile::decodeName(storePath()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
}

void SeniorKeyWidgetsTest::strokeKeysAndCloseButton()
{
    QPointer<DStrokeConfigView> view = new DStrokeConfigView;
    SeniorKeyInfo record = storedRecord(1);
    record.stroke[0] = 15;
    view->setRecord(record);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    auto *slider = view->findChild<MySlider *>(QStringLiteral("horizontalSlider_StrokeView"));
    // The keys move the slider; what they set is saved when the key is let go, once, as a
    // drag is at the release (not while the key repeats).
    QVERIFY(slider->focusPolicy() & Qt::TabFocus);
    QCOMPARE(QAccessible::queryAccessibleInterface(slider)->text(QAccessible::Name),
             view->findChild<QLabel *>(QStringLiteral("label"))->text());
    const int value = slider->value();
    QSignalSpy saved(view.data(), &DStrokeConfigView::sigTheDKSStrokeStuChanged);
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(slider->value(), value + 1);
    QCOMPARE(saved.size(), 1);
    QCOMPARE(storedRecord(1).stroke[0], value + 1);
    QCOMPARE(storedRecord(1).stroke[3], value + 1);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QApplication::sendEvent(slider, &held);
    QCOMPARE(view->findChild<QLabel *>(QStringLiteral("label_StrokeView"))->text(),
             DStrokeConfigView::valueText(slider->value()));
    QCOMPARE(storedRecord(1).stroke[0], value + 1);
    QKeyEvent letGo(QEvent::KeyRelease, Qt::Key_PageUp, Qt::NoModifier);
    QApplication::sendEvent(slider, &letGo);
    QCOMPARE(saved.size(), 2);
    QCOMPARE(storedRecord(1).stroke[0], slider->value());
    // A key that moves nothing saves nothing.
    QTest::keyClick(slider, Qt::Key_Home);
    QTest::keyClick(slider, Qt::Key_Home);
    QCOMPARE(saved.size(), 3);
    QCOMPARE(storedRecord(1).stroke[0], 1);
    QCOMPARE(view->size(), QSize(460, 150));
    QVERIFY(view->windowFlags() & Qt::FramelessWindowHint);

    QSignalSpy closed(view.data(), &DStrokeConfigView::sigTheStrokeConfigViewClose);
    QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("pushButton_Close")), Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
    QTRY_VERIFY(view.isNull()); // deleted on close
}

void SeniorKeyWidgetsTest::rowChips_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("tglKeySet");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("chips"); // the shown chips' texts
    QTest::newRow("DKS") << int(SeniorKeyDks) << QStringList{"4", "3,4", "", ""} << 0 << "DKS1"
                         << QStringList{"A", "L_CTRL+L_SHIFT+A", "", ""};
    QTest::newRow("MT") << int(SeniorKeyMt) << QStringList{"5", "1,44", "4", "4"} << 0 << "MT1"
                        << QStringList{"B", "L_CTRL+Space"};
    QTest::newRow("TGL set") << int(SeniorKeyTgl) << QStringList{"44", "", "", ""} << 1 << "TGL1"
                             << QStringList{"Space"};
    QTest::newRow("TGL not set") << int(SeniorKeyTgl) << QStringList{"44", "", "", ""} << 0 << "TGL1"
                                 << QStringList{""};
    QTest::newRow("unknown codes") << int(SeniorKeyDks) << QStringList{"999", "1,999", "x", "-3"} << 0 << "DKS1"
                                   << QStringList{"", "L_CTRL", "", ""};
}

void SeniorKeyWidgetsTest::rowChips()
{
    QFETCH(int, type);
    QFETCH(QStringList, keys);
    QFETCH(int, tglKeySet);
    QFETCH(QString, name);
    QFETCH(QStringList, chips);
    DSeniorKeyEventListItem row;
    row.setKeyNameMap(keyNames);
    SeniorKeyInfo record = newRecord(type, 1);
    for (int slot = 0; slot < 4; ++slot)
        setKeyText(&record, slot, keys.at(slot).toLatin1());
    record.tglKeySet = tglKeySet;
    row.setItemInfo(record);
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_Type"))->text(), name);
    for (int n = 1; n <= 4; ++n) {
        QCOMPARE(chipShown(row, n), n <= chips.size());
        if (n > chips.size())
            continue;
        // The whole name is the tip; the chip shows what fits of it.
        auto *chip = row.findChild<QLabel *>(QStringLiteral("label_SeniorKey0%1").arg(n));
        QCOMPARE(chip->toolTip(), chips.at(n - 1));
        QVERIFY(chip->fontMetrics().horizontalAdvance(chip->text()) <= chip->maximumWidth() - 8);
        if (chip->fontMetrics().horizontalAdvance(chips.at(n - 1)) <= chip->maximumWidth() - 8)
            QCOMPARE(chipText(row, n), chips.at(n - 1));
        else
            QVERIFY(chipText(row, n).contains(QChar(0x2026)));
    }
    QCOMPARE(row.height(), 45);

    // A row given another kind afterwards shows all chips again; an unknown kind leaves
    // no name and the chips as they were.
    record.type = 7;
    row.setItemInfo(record);
    QVERIFY(row.findChild<QLabel *>(QStringLiteral("label_Type"))->text().isEmpty());
    for (int n = 1; n <= 4; ++n)
        QVERIFY(chipShown(row, n));
}

void SeniorKeyWidgetsTest::rowReadsWithinFields()
{
    // A record whose name and key slots fill their fields without a terminating zero.
    SeniorKeyInfo record = newRecord(SeniorKeyDks, 3);
    std::memset(record.name, 'N', sizeof record.name);
    std::memset(record.key[0], '4', sizeof record.key[0]);
    std::memcpy(record.key[1], "1,4444444444444", 16);
    DSeniorKeyEventListItem row;
    row.setKeyNameMap(keyNames);
    row.setItemInfo(record);
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_Type"))->text(), QString(256, QLatin1Char('N')));
    QCOMPARE(chipText(row, 1), QString());
    QCOMPARE(row.findChild<QLabel *>(QStringLiteral("label_SeniorKey02"))->toolTip(), QStringLiteral("L_CTRL"));
}

void SeniorKeyWidgetsTest::rowSignals()
{
    QWidget host;
    auto *row = new DSeniorKeyEventListItem(&host);
    row->setKeyNameMap(keyNames);
    row->setItemInfo(newRecord(SeniorKeyMt, 6));
    row->resize(413, 45);
    host.resize(413, 45);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QSignalSpy clicks(row, &DSeniorKeyEventListItem::sigSeniorKeyEventItemClick);
    QSignalSpy deletes(row, &DSeniorKeyEventListItem::sigDeleteSeniorKeyEventItem);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(row, button, Qt::NoModifier, QPoint(30, 20));
        QTest::mouseRelease(row, button, Qt::NoModifier, QPoint(30, 20));
    }
    QTest::mouseClick(row->findChild<QLabel *>(QStringLiteral("label_SeniorKey02")), Qt::LeftButton);
    QCOMPARE(clicks.size(), 4);
    for (const QList<QVariant> &args : clicks)
        QCOMPARE(args.at(0).toInt(), 6);
    QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("pushButton_DeleteEvent")), Qt::LeftButton);
    QCOMPARE(clicks.size(), 4);
    QCOMPARE(deletes.size(), 1);
    QCOMPARE(deletes.at(0).at(0).toInt(), int(SeniorKeyMt));
    QCOMPARE(deletes.at(0).at(1).toInt(), 6);
}

void SeniorKeyWidgetsTest::rowSelectionLooks()
{
    QWidget host;
    auto *row = new DSeniorKeyEventListItem(&host);
    row->setItemInfo(newRecord(SeniorKeyDks, 1));
    row->resize(413, 45);
    host.resize(413, 45);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QWidget *background = row->findChild<QWidget *>(QStringLiteral("frame_BgABC01"));
    const QPoint spot(background->width() - 62 - 30, 2); // inside the centre frame, off the chips
    const auto look = [&](bool hovered) {
        background->setAttribute(Qt::WA_UnderMouse, hovered);
        background->style()->unpolish(background);
        background->style()->polish(background);
        return background->grab().toImage().pixelColor(spot);
    };
    row->setSelected(false);
    const QColor plain = look(false);
    const QColor hovered = look(true);
    QVERIFY(plain != hovered);
    row->setSelected(true);
    const QColor selected = look(false);
    QCOMPARE(look(true), selected);
    QVERIFY(selected != plain);
}

void SeniorKeyWidgetsTest::explainTexts()
{
    struct Case {
        int type;
        const char *page;
        QStringList lines;
    };
    const QString single = QStringLiteral("When \"Single Key\" is selected, simply click a certain key to complete key configuration;");
    const QString combination = QStringLiteral(
        "When \"Key Combination\" is selected, at least one combination key and one other key need to be selected to "
        "complete the input of the combination key, such as L_Shift+A or L_Shift+L_Ctrl+A;");
    const QList<Case> cases = {
        {1, "page_Explain01", {single, combination}},
        {2, "page_Explain02",
         {"DKS:", "The key can achieve four functions: 1 to 4 functions can be bound according to four different pressing degrees.",
          "MT:", "The key have two functions: holding down the key is one type, and clicking the key is one type.", "TGL:",
          "Click this key to switch continuous triggering on or off."}},
        {3, "page_Explain03", {}},
        {0, "page_Explain01", {single + QLatin1Char(' '), combination}},
        {-4, "page_Explain01", {single + QLatin1Char(' '), combination}},
    };
    for (const Case &c : cases) {
        DSeniorKeysRecordExplainDia help(c.type);
        auto *stack = help.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
        QCOMPARE(stack->currentWidget()->objectName(), QString::fromLatin1(c.page));
        const QList<QLabel *> labels = stack->currentWidget()->findChildren<QLabel *>();
        if (c.lines.isEmpty()) {
            QVERIFY(labels.isEmpty());
            continue;
        }
        QCOMPARE(labels.size(), 1);
        QVERIFY(labels.first()->wordWrap());
        QCOMPARE(labels.first()->text().split(QLatin1Char('\n')), c.lines);
    }
}

void SeniorKeyWidgetsTest::pictures()
{
    for (int theme : {0, 1}) {
        DDataManager *data = DDataManager::getInstance();
        data->loadTheme(theme);
        const QString suffix = QStringLiteral("_theme%1").arg(theme);

        DStrokeConfigView view;
        view.setRecord(storedRecord(1));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        WidgetShots::save(&view, QStringLiteral("stroke_popup") + suffix);

        QWidget list;
        list.setStyleSheet(EditorLook::contentSheet());
        list.setObjectName(QStringLiteral("editorArea"));
        list.setAttribute(Qt::WA_StyledBackground);
        auto *layout = new QVBoxLayout(&list);
        const QList<QPair<int, QList<QByteArray>>> rows = {
            {SeniorKeyDks, {"4", "3,4", "", "44"}}, {SeniorKeyMt, {"5", "1,44"}}, {SeniorKeyTgl, {"44"}}};
        int id = 1;
        for (const auto &r : rows) {
            auto *row = new DSeniorKeyEventListItem(&list);
            row->setKeyNameMap(keyNames);
            SeniorKeyInfo record = newRecord(r.first, id++);
            for (int slot = 0; slot < r.second.size(); ++slot)
                setKeyText(&record, slot, r.second.at(slot));
            record.tglKeySet = r.first == SeniorKeyTgl ? 1 : 0;
            row->setItemInfo(record);
            row->setSelected(id == 2);
            layout->addWidget(row);
        }
        list.resize(413, 160);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        WidgetShots::save(&list, QStringLiteral("seniorkey_rows") + suffix);

        for (int type : {1, 2}) {
            // As the editor shows it: in an arrow pop-up of 395 x 320.
            ArrowWidget box(0);
            auto *help = new DSeniorKeysRecordExplainDia(type, &box);
            help->setWindowOpacity(1.0);
            box.setWidgetSize(395, 320);
            box.setArrowStartX(193);
            box.setCenterWidget(help);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            // Nothing cut off: the text fits the box it is shown in.
            auto *label = help->findChild<QStackedWidget *>()->currentWidget()->findChild<QLabel *>();
            QVERIFY(label->heightForWidth(label->width()) <= label->height());
            WidgetShots::save(&box, QStringLiteral("seniorkey_help%1").arg(type) + suffix);
        }
    }
    DDataManager::getInstance()->loadTheme(0);
}

ZEBLIN_TEST_MAIN(SeniorKeyWidgetsTest)
#include "tst_seniorkeywidgets.moc"
