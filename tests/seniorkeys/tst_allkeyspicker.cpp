// The all-keys picker: the sections built from the key table resource, the labels, the
// key map, the click signal and what a broken table leaves.

#include "ZeblinTestMain.h"

#include "EditorLook.h"
#include "tests/widgets/WidgetShots.h"
#include "app/DDataManager.h"
#include "app/widgets/FlowLayout.h"
#include "ui/mainwidget/seniorKeys/DAllKeysItemKey.h"
#include "ui/mainwidget/seniorKeys/DAllKeysShowPage.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeySequence>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QSignalSpy>

namespace {

QList<DAllKeysItemKey *> buttonsOf(const DAllKeysShowPage &page, int section)
{
    QList<DAllKeysItemKey *> buttons;
    FlowLayout *layout = page.sectionLayout(section);
    for (int i = 0; i < layout->count(); ++i)
        buttons << qobject_cast<DAllKeysItemKey *>(layout->itemAt(i)->widget());
    return buttons;
}

// The codes of a row of the resource, read on their own.
QList<int> resourceCodes(int row)
{
    QFile file(DAllKeysShowPage::keyTableResource());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray entries =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("EveryKeyInfo_Row0%1").arg(row)).toArray();
    QList<int> codes;
    for (const QJsonValue &entry : entries)
        codes << entry.toObject().value(QStringLiteral("Dec")).toInt();
    return codes;
}

DAllKeysItemKey *buttonOf(const DAllKeysShowPage &page, int code)
{
    for (int section = 0; section < 3; ++section) {
        for (DAllKeysItemKey *button : buttonsOf(page, section)) {
            if (button->getKeyDec() == code)
                return button;
        }
    }
    return nullptr;
}

// A picker that read no table (its resource is missing), for parsing texts of the test's own.
std::unique_ptr<DAllKeysShowPage> emptyPicker()
{
    return std::make_unique<DAllKeysShowPage>(QStringLiteral(":/no/such/table.config"), nullptr);
}

} // namespace

class AllKeysPickerTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { DDataManager::getInstance()->loadTheme(0); }
    void sectionsInFileOrder();
    void labelsAndMap();
    void clicksReportCodeAndLabel();
    void buttonsWrapInANarrowSection();
    void labelsReadLeftToRightInARightToLeftProgram();
    void brokenTables();
    void pictures();
};

void AllKeysPickerTest::sectionsInFileOrder()
{
    DAllKeysShowPage page;
    const int counts[3] = {7, 46, 58};
    for (int section = 0; section < 3; ++section) {
        const QList<DAllKeysItemKey *> buttons = buttonsOf(page, section);
        QCOMPARE(buttons.size(), counts[section]);
        QList<int> codes;
        for (DAllKeysItemKey *button : buttons) {
            QVERIFY(button);
            QVERIFY(button->minimumWidth() >= 30 && button->minimumHeight() >= 30);
            QVERIFY(!button->isCheckable());
            codes << button->getKeyDec();
        }
        QCOMPARE(codes, resourceCodes(section + 1));
    }
    QCOMPARE(buttonsOf(page, 0).first()->text(), QStringLiteral("L_Shift"));
    QCOMPARE(buttonsOf(page, 1).first()->text(), QStringLiteral("A"));
    QCOMPARE(buttonsOf(page, 2).first()->text(), QStringLiteral("F1"));
}

void AllKeysPickerTest::labelsAndMap()
{
    DAllKeysShowPage page;
    const QMap<int, QString> map = page.getAllKeysMap();
    QCOMPARE(map.size(), 111);
    for (int code : map.keys()) {
        QVERIFY2(!(code >= 401 && code <= 418) && !(code >= 502 && code <= 507) && code != 231,
                 qPrintable(QString::number(code)));
        DAllKeysItemKey *button = buttonOf(page, code);
        QCOMPARE(button->getKeyCharacter(), map.value(code));
        // The button shows the label itself: an "&" in it is no shortcut mark.
        QCOMPARE(button->text(), QString(map.value(code)).replace(QLatin1Char('&'), QStringLiteral("&&")));
        QVERIFY(QKeySequence::mnemonic(button->text()).isEmpty());
    }
    QCOMPARE(map.value(49), QStringLiteral("\\|"));
    QCOMPARE(map.value(52), QStringLiteral("' \""));
    QCOMPARE(map.value(51), QStringLiteral(";:"));
    QCOMPARE(map.value(224), QStringLiteral("L_Ctrl"));
    QCOMPARE(map.value(36), QStringLiteral("7&"));
    QCOMPARE(map.value(98), QStringLiteral("0"));
    QCOMPARE(map.value(39), QStringLiteral("0)"));
}

void AllKeysPickerTest::clicksReportCodeAndLabel()
{
    DAllKeysShowPage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QSignalSpy clicks(&page, &DAllKeysShowPage::sigKeyListClicked);
    for (int code : {4, 88, 42, 224})
        QTest::mouseClick(buttonOf(page, code), Qt::LeftButton);
    QCOMPARE(clicks.size(), 4);
    const QList<QPair<int, QString>> expected = {
        {4, QStringLiteral("A")}, {88, QStringLiteral("Num.Ent")}, {42, QStringLiteral("Back")},
        {224, QStringLiteral("L_Ctrl")}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(clicks.at(i).at(0).toInt(), expected.at(i).first);
        QCOMPARE(clicks.at(i).at(1).toString(), expected.at(i).second);
    }
}

void AllKeysPickerTest::buttonsWrapInANarrowSection()
{
    DAllKeysShowPage page;
    page.resize(432, 516);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QList<DAllKeysItemKey *> modifiers = buttonsOf(page, 0);
    const QList<DAllKeysItemKey *> normal = buttonsOf(page, 1);
    page.resize(1200, 516);
    // On a wide page the seven modifiers share one line; on a narrow one they wrap, and
    // every button stays inside the section.
    QTRY_COMPARE(modifiers.first()->y(), modifiers.last()->y());
    page.resize(200, 1600);
    QTRY_VERIFY(modifiers.last()->y() > modifiers.first()->y());
    QVERIFY(normal.last()->y() > normal.first()->y());
    for (DAllKeysItemKey *button : normal)
        QVERIFY(button->geometry().right() < page.width());
}

// "0)" and "Num.+" as printed on the keys, also when the program runs right to left
// (which turns a caption of digits and marks round unless the button says otherwise).
void AllKeysPickerTest::labelsReadLeftToRightInARightToLeftProgram()
{
    const auto drawn = [](Qt::LayoutDirection direction) {
        QApplication::setLayoutDirection(direction);
        QList<QImage> images;
        for (const QString &label : {QStringLiteral("0)"), QStringLiteral("Num.+"), QStringLiteral("L_Ctrl")}) {
            DAllKeysItemKey button;
            button.setKeyInfo(1, label);
            button.resize(60, 30);
            images << button.grab().toImage();
        }
        return images;
    };
    const QList<QImage> leftToRight = drawn(Qt::LeftToRight);
    const QList<QImage> rightToLeft = drawn(Qt::RightToLeft);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    for (int i = 0; i < leftToRight.size(); ++i)
        QVERIFY2(leftToRight.at(i) == rightToLeft.at(i), qPrintable(QString::number(i)));
}

void AllKeysPickerTest::brokenTables()
{
    // A missing resource: nothing built.
    auto missing = emptyPicker();
    QVERIFY(missing->getAllKeysMap().isEmpty());
    for (int section = 0; section < 3; ++section)
        QCOMPARE(missing->sectionLayout(section)->count(), 0);

    struct Case {
        const char *name;
        QByteArray text;
        int counts[3];
    };
    const QList<Case> cases = {
        {"not JSON", "this is no key table", {0, 0, 0}},
        {"empty text", "", {0, 0, 0}},
        {"row 02 missing",
         R"({"EveryKeyInfo_Row01":[{"Dec":224,"Character":"L_Ctrl"}],
             "EveryKeyInfo_Row03":[{"Dec":41,"Character":"Esc"},{"Dec":42,"Character":"Back"}]})",
         {1, 0, 2}},
        {"entries without Dec or Character",
         R"({"EveryKeyInfo_Row01":[{"Character":"L_Ctrl"},{"Dec":225},{"Dec":"226","Character":"L_Alt"},
             {"Dec":227,"Character":5},{"Dec":229,"Character":"R_Shift"}]})",
         {1, 0, 0}},
        {"row not an array", R"({"EveryKeyInfo_Row02":{"Dec":4,"Character":"A"}})", {0, 0, 0}},
        {"text after the table", R"({"EveryKeyInfo_Row02":[{"Dec":4,"Character":"A"}]} trailing)", {0, 1, 0}},
    };
    for (const Case &c : cases) {
        auto page = emptyPicker();
        QSignalSpy loaded(page.get(), &DAllKeysShowPage::sigAllKeysInfoAlreadyLoadedA);
        page->parseAllKeysInfo(c.text.constData());
        QCOMPARE(loaded.size(), 1);
        int total = 0;
        for (int section = 0; section < 3; ++section) {
            QVERIFY2(page->sectionLayout(section)->count() == c.counts[section], c.name);
            total += c.counts[section];
        }
        QVERIFY2(page->getAllKeysMap().size() == total, c.name);
    }
}

void AllKeysPickerTest::pictures()
{
    for (int theme : {0, 1}) {
        DDataManager::getInstance()->loadTheme(theme);
        // As the editor shows it: in a scroll area of its key-list column, in its style.
        QWidget editor;
        editor.setObjectName(QStringLiteral("editorArea"));
        editor.setAttribute(Qt::WA_StyledBackground);
        editor.setStyleSheet(EditorLook::contentSheet());
        auto *editorLayout = new QVBoxLayout(&editor);
        editorLayout->setContentsMargins(0, 0, 0, 0);
        auto *area = new QScrollArea(&editor);
        editorLayout->addWidget(area);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setFrameShape(QFrame::NoFrame);
        area->viewport()->setAutoFillBackground(false);
        auto *page = new DAllKeysShowPage;
        area->setWidget(page);
        page->setAutoFillBackground(false);
        editor.resize(444, 494);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Every button lies inside the page, none over another, each at least 30 x 30.
        QList<QRect> rects;
        for (int section = 0; section < 3; ++section) {
            for (DAllKeysItemKey *button : buttonsOf(*page, section)) {
                const QRect r(button->mapTo(page, QPoint(0, 0)), button->size());
                QVERIFY2(page->rect().contains(r), qPrintable(button->text()));
                QVERIFY(r.width() >= 30 && r.height() >= 30);
                for (const QRect &other : rects)
                    QVERIFY(!other.intersects(r));
                rects << r;
            }
        }
        // The whole picker, top to bottom, as the scroll area lets the user see it.
        const QColor background =
            ThemeColourRecord::colour(DDataManager::getInstance()->getThemeColors().MacroRightBgColor);
        WidgetShots::save(WidgetShots::render(page, background), QStringLiteral("allkeys_picker_theme%1").arg(theme));
        WidgetShots::save(&editor, QStringLiteral("allkeys_picker_view_theme%1").arg(theme));
    }
    DDataManager::getInstance()->loadTheme(0);
}

ZEBLIN_TEST_MAIN(AllKeysPickerTest)
#include "tst_allkeyspicker.moc"
