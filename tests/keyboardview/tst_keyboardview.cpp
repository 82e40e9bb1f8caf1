// Keyboard view: shipped layouts and pictures, refused layouts, zoom and its rounding, key
// paint states, the key picker's clicks and tips, rubber-band selection and the overlay.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHash>

#include <algorithm>

#include <QFile>
#include <QAccessible>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "ArrowWidget.h"
#include "FocusFrame.h"
#include "DCustomEventTipExplain.h"
#include "DDataManager.h"
#include "keyboardView/KeyboardLayout.h"
#include "ThemeColourRecord.h"
#include <QPainter>
#include "sdk/ZeblinModelCatalog.h"
#include "KeyboardViewFixture.h"
#include "ZeblinTestMain.h"
#include "keyboardView/dragShowArea.h"
#include "keyboardView/hidDeviceJoinFrame.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "device/CurrentKeyboard.h"
#include "keyboardView/keySelectFrame.h"
#include "keyboardView/keyboardButCustom.h"
#include "keyboardView/keyboardImageFrameItem.h"
#include "keyboardView/SoftKeyboardButCustom.h"
#include "keyboardView/sideLightButtonCustom.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

using namespace KvFixture;

namespace {

// Windows virtual-key code of a Keyboard/Keypad usage (US layout), as the key tables use it.
int expectedVirtualKey(int usage)
{
    if (usage >= 4 && usage <= 29)
        return 'A' + usage - 4;
    if (usage >= 30 && usage <= 38)
        return '1' + usage - 30;
    if (usage >= 58 && usage <= 69)
        return 0x70 + usage - 58;
    if (usage >= 89 && usage <= 97)
        return 0x61 + usage - 89;
    static const QMap<int, int> table = {
        {39, '0'}, {40, 999}, {41, 0x1B}, {42, 0x08}, {43, 0x09}, {44, 0x20}, {45, 0xBD}, {46, 0xBB},
        {47, 0xDB}, {48, 0xDD}, {49, 0xDC}, {50, 0xDC}, {51, 0xBA}, {52, 0xDE}, {53, 0xC0}, {54, 0xBC},
        {55, 0xBE}, {56, 0xBF}, {57, 0x14}, {70, 0x2C}, {71, 0x91}, {72, 0x13}, {73, 0x2D}, {74, 0x24},
        {75, 0x21}, {76, 0x2E}, {77, 0x23}, {78, 0x22}, {79, 0x27}, {80, 0x25}, {81, 0x28}, {82, 0x26},
        {83, 0x90}, {84, 0x6F}, {85, 0x6A}, {86, 0x6D}, {87, 0x6B}, {88, 998}, {98, 0x60}, {99, 0x6E},
        {100, 0xE2}, {101, 0x5D}, {224, 0xA2}, {225, 0xA0}, {226, 0xA4}, {227, 0x5B}, {228, 0xA3},
        {229, 0xA1}, {230, 0xA5}, {231, 0x5C}, {-10, -1}, {0, 0}};
    return table.value(usage, -12345);
}

// The caption a user expects on a symbol key (US legends; the ISO key beside Enter shows "#").
QString expectedCaption(int usage)
{
    static const QMap<int, QString> table = {
        {45, "-"}, {46, "="}, {47, "["}, {48, "]"}, {49, "\\|"}, {50, "#"}, {51, ";"}, {52, "' \""},
        {53, "`"}, {54, ","}, {55, "."}, {56, "/"}, {100, "\\|"}};
    return table.value(usage);
}

QByteArray shippedLayout(const QString &model)
{
    QFile file(KeyboardLayout::resourcePath(model));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

keyboardButCustom *keyByCode(keySelectFrame *picker, int code)
{
    return picker->getKeyButtonMap().value(code);
}

bool near(const QColor &a, const QColor &b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

class KeyboardViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shippedLayouts_data();
    void shippedLayouts();
    void pictureLegendsRead_data();
    void pictureLegendsRead();
    void allKeysTable();
    void refusedLayouts_data();
    void refusedLayouts();
    void layoutTexts();
    void unknownModelBuildsNothing();
    void rounding_data();
    void rounding();
    void zoom();
    void paintStates();
    void unchangedLightColourPaintsNothing();
    void enterMaskAndSideZone();
    void clicksAndCalibration();
    void tips();
    void recordHelpers();
    void rectangleSelection();
    void toggleAndHover();
    void overlay();
    void softKeys();
    void arrowsMoveOnThePicture_data();
    void arrowsMoveOnThePicture();
    void placeholdersAreNoKeys_data();
    void placeholdersAreNoKeys();
    void keysTakeNoIdOfAnObjectGone();
    void pictureModes();
    void keyboardViewShots();

private:
    QTemporaryDir m_dir;
    QByteArray m_profilePath;
    CurrentKeyboard m_keyboard; // its profile is the one the key records are read from
};

void KeyboardViewTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_profilePath = QFile::encodeName(m_dir.filePath(QStringLiteral("profile.xml")));
    QVERIFY(CZeblinXML_CreateXMLFile(m_profilePath.constData()) & 0xFF);
    QVERIFY(CZeblinXML_CreateProFileXmlParentNode(m_profilePath.constData(), "1", "Profile1", 0) & 0xFF);
    m_keyboard.setProfile(m_profilePath, 1);
    m_keyboard.setHeavyPressPath(m_profilePath);
}

void KeyboardViewTest::shippedLayouts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("specialEnter");
    QTest::addColumn<int>("zones");
    QTest::newRow("ZK87") << "ZK87" << 2 << false << 0;
    QTest::newRow("ZK75W") << "ZK75W" << 3 << false << 0;
    QTest::newRow("ZM68HE") << "ZM68HE" << 4 << false << 0;
    QTest::newRow("ZK98S") << "ZK98S" << 2 << true << 45;
}

// Every shipped layout loads completely and agrees with the model table, the pictures
// and the standard key code tables.
void KeyboardViewTest::shippedLayouts()
{
    QFETCH(QString, model);
    QFETCH(int, deviceType);
    QFETCH(bool, specialEnter);
    QFETCH(int, zones);

    KeyboardLayoutDocument doc;
    QString error;
    QVERIFY2(KeyboardLayout::parse(shippedLayout(model), &doc, &error), qPrintable(error));
    const QSize picture = ModelCatalog::instance().pictureSize(model);
    QVERIFY(!picture.isEmpty());
    QSet<int> codes;
    for (const KeyLayoutItem &key : qAsConst(doc.keys)) {
        const KeyLayoutEntry &e = key.entry;
        QCOMPARE(key.qtDec, expectedVirtualKey(e.code));
        if (!expectedCaption(e.code).isEmpty())
            QCOMPARE(key.keyText, expectedCaption(e.code));
        QVERIFY2(e.code == 52 || !key.keyText.contains(QLatin1Char('"')), qPrintable(key.keyText));
        if (e.code == 0)
            continue;
        QVERIFY2(!codes.contains(e.code), qPrintable(QStringLiteral("code %1 twice").arg(e.code)));
        codes.insert(e.code);
        QVERIFY2(QRect(QPoint(0, 0), picture).contains(QRect(e.posX, e.posY, e.width, e.height)),
                 qPrintable(key.character));
    }

    const auto frame = frameFor(model.toLatin1().constData());
    keySelectFrame *picker = frame->getKeySelectFrame();
    DDataManager *data = DDataManager::getInstance();
    QCOMPARE(picker->getKeyButtonList().size(), 132);
    QCOMPARE(KeyboardViewKeys::instance()->getKeyButtonList(), picker->getKeyButtonList());
    QCOMPARE(KeyboardViewKeys::instance()->getKeySelectFrame(), picker);
    QVERIFY(picker->getKeyButtonMap().contains(0));
    QCOMPARE(picker->getLayoutInfo().hidDeviceType, deviceType); // the device page hands it to the current keyboard
    QCOMPARE(picker->getLayoutInfo().specialEnterKey, specialEnter); // handed to the current keyboard too
    QCOMPARE(picker->getSideLightButtons().size(), zones);
    QCOMPARE(frame->getSpaceSize(), picture + QSize(20, 20));
    // Fn sits where the keyboard reports its special key (row 5, column 11).
    keyboardButCustom *fn = keyByCode(picker, KeyboardLayout::FnKeyCode);
    QVERIFY(fn);
    QCOMPARE(fn->getIndexX(), 5);
    QCOMPARE(fn->getIndexY(), 11);
    keyboardButCustom *enter = keyByCode(picker, KeyboardLayout::EnterKeyCode);
    QCOMPARE(enter->isSpecialEnter(), specialEnter);
    if (specialEnter)
        QCOMPARE(QPoint(enter->getEnterNotchX(), enter->getEnterNotchY()), QPoint(10, 35));

    // The pictures beside the executable have the size of the table.
    for (const QString &suffix : {QString(), QStringLiteral("_0"), QStringLiteral("_1"), QStringLiteral("_2")}) {
        const QImage image(data->getAppDirPath() + "/images/hidImages/Keyboard_" + model + suffix + ".png");
        QCOMPARE(image.size(), picture);
    }
}

void KeyboardViewTest::pictureLegendsRead_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("suffix");
    for (const char *model : {"ZK87", "ZK75W", "ZM68HE", "ZK98S"})
        for (const char *suffix : {"", "_0", "_1", "_2"})
            QTest::newRow(qPrintable(QStringLiteral("%1%2").arg(model, suffix))) << model << suffix;
}

// On every picture, as drawn at zoom 1, each key's legend reads: its strokes reach 4.5:1
// against the key's face, and a legend with a letter, a digit or an arrow stands 7 pixels
// high or more (punctuation such as a quote is short by its shape). So it does under the
// marks the view lays over a key (each a fill at alpha 50), alone and stacked as they can
// be on one key: the current key's, the locked key's, and the assigned and hover marks in
// each theme's colour and in the heavy-press colour.
void KeyboardViewTest::pictureLegendsRead()
{
    QFETCH(QString, model);
    QFETCH(QString, suffix);
    KeyboardLayoutDocument doc;
    QString error;
    QVERIFY2(KeyboardLayout::parse(shippedLayout(model), &doc, &error), qPrintable(error));
    const QImage picture = QImage(DDataManager::getInstance()->getAppDirPath() + "/images/hidImages/Keyboard_" + model
                                  + suffix + ".png")
                               .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    const auto contrast = [](QRgb a, QRgb b) { return FocusFrame::contrast(QColor(a), QColor(b)); };
    // Every set of marks that can lie on one key at once, in the order the view draws them:
    // the assigned mark (the theme's colour or the heavy-press green), then the current key's
    // red or, while the pointer rests on it, the hover mark; on another key the hover mark
    // and the locked key's red.
    const QColor current(220, 40, 45), heavy(30, 200, 35), locked(200, 0, 0);
    QList<QVector<QColor>> marks = {{}, {current}, {heavy}, {locked}, {heavy, current}};
    for (const char *name : {"255,143,31", "0,50,255", "205,20,205"}) {
        const QColor theme = ThemeColourRecord::colour(QString::fromLatin1(name));
        marks << QVector<QColor>{theme} << QVector<QColor>{theme, current} << QVector<QColor>{theme, theme}
              << QVector<QColor>{heavy, theme} << QVector<QColor>{theme, locked};
    }
    for (QVector<QColor> &layers : marks)
        for (QColor &layer : layers)
            layer.setAlpha(50);
    QStringList weak;
    for (const QVector<QColor> &layers : qAsConst(marks)) {
        QImage shown = picture;
        {
            QPainter painter(&shown);
            for (const KeyLayoutItem &key : qAsConst(doc.keys))
                painter.fillRect(QRect(key.entry.posX + 1, key.entry.posY + 1, key.entry.width - 2, key.entry.height - 2),
                                 keyboardButCustom::stackedFill(layers));
        }
        QStringList names;
        for (const QColor &layer : layers)
            names << layer.name();
        for (const KeyLayoutItem &key : qAsConst(doc.keys)) {
            const KeyLayoutEntry &e = key.entry;
            if (e.code == 0 || e.code == 44 || e.width <= 0 || e.height <= 0)
                continue;
            // The top face, without the skirt and the lower arm of an L-shaped Enter.
            const int faceHeight = e.code == KeyboardLayout::EnterKeyCode ? qMin(e.height, 30) : e.height;
            const QRect face = QRect(e.posX + 4, e.posY + 3, e.width - 8, faceHeight - 9) & shown.rect();
            QHash<QRgb, int> counts;
            for (int y = face.top(); y <= face.bottom(); ++y)
                for (int x = face.left(); x <= face.right(); ++x)
                    ++counts[shown.pixel(x, y)];
            QRgb background = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(background))
                    background = it.key();
            QList<double> strengths;
            int top = face.bottom() + 1, bottom = face.top() - 1;
            for (int y = face.top(); y <= face.bottom(); ++y) {
                for (int x = face.left(); x <= face.right(); ++x) {
                    const double c = contrast(shown.pixel(x, y), background);
                    if (c < 2.0)
                        continue;
                    strengths << c;
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
            std::sort(strengths.begin(), strengths.end(), std::greater<double>());
            const double drawn = strengths.value(4);
            const int height = bottom - top + 1;
            bool tall = false;
            const QString shownText = key.character.startsWith(QLatin1String("Num ")) ? key.character.mid(4) : key.character;
            for (const QChar c : shownText)
                tall = tall || c.isLetterOrNumber() || (c.unicode() >= 0x2190 && c.unicode() <= 0x2193);
            tall = tall || (e.code >= 79 && e.code <= 82); // the arrows
            if (drawn < 4.5 || (tall && height < 7))
                weak << QStringLiteral("%1 (%2) under [%5]: %3:1, %4 px")
                            .arg(key.character).arg(e.code).arg(drawn, 0, 'f', 2).arg(height).arg(names.join(QLatin1Char(' ')));
        }
    }
    QVERIFY2(weak.isEmpty(), qPrintable(weak.join(QStringLiteral(" | "))));
}

// The all-keys table of the advanced-key picker: 111 keys in three rows, no code twice,
// Windows key codes that agree with the layouts'.
void KeyboardViewTest::allKeysTable()
{
    QFile file(QStringLiteral(":/images/configDir/AllKeysInfo.config"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QSet<int> codes;
    const int expectedSizes[] = {7, 46, 58};
    for (int r = 1; r <= 3; ++r) {
        const QJsonArray row = root.value(QStringLiteral("EveryKeyInfo_Row0%1").arg(r)).toArray();
        QCOMPARE(row.size(), expectedSizes[r - 1]);
        for (const QJsonValue &v : row) {
            const int dec = v.toObject().value(QStringLiteral("Dec")).toInt();
            QVERIFY(!codes.contains(dec));
            codes.insert(dec);
            const int vk = expectedVirtualKey(dec);
            if (vk != -12345)
                QCOMPARE(v.toObject().value(QStringLiteral("qtDec")).toInt(), vk);
        }
    }
    QCOMPARE(codes.size(), 111);
    QVERIFY(!codes.contains(231));
}

void KeyboardViewTest::refusedLayouts_data()
{
    QTest::addColumn<QByteArray>("text");
    QList<QByteArray> rows = simpleRows();
    QTest::newRow("not JSON") << QByteArray("{\"Keyboard\": {");
    QList<QByteArray> missing = rows;
    missing.removeAt(2);
    QTest::newRow("row 3 missing") << layout(missing);
    QList<QByteArray> shortRow = rows;
    shortRow[3] = row(4, {key(0, 120, 30, 30, 7, "\"K4\"")}, 21);
    QTest::newRow("row of 21") << layout(shortRow);
    QList<QByteArray> longRow = rows;
    longRow[5] = row(6, {key(0, 200, 30, 30, 9, "\"K6\"")}, 23);
    QTest::newRow("row of 23") << layout(longRow);
    QList<QByteArray> empty;
    for (int r = 1; r <= 6; ++r)
        empty.append(row(r, {}));
    QTest::newRow("only placeholders") << layout(empty);
    QList<QByteArray> noDec = rows;
    noDec[0] = row(1, {"{\"PosX\": 0, \"PosY\": 0, \"Width\": 30, \"Height\": 30, \"Character\": \"X\"}"});
    QTest::newRow("key without Dec") << layout(noDec);
}

// A refused layout builds nothing, emits nothing and leaves the current keyboard alone.
void KeyboardViewTest::refusedLayouts()
{
    QFETCH(QByteArray, text);
    const auto current = frameFor("ZK87");
    const QList<keyboardButCustom *> before = KeyboardViewKeys::instance()->getKeyButtonList();

    keySelectFrame picker;
    QSignalSpy loaded(&picker, &keySelectFrame::sigKeyboardAlreadyLoad);
    QVERIFY(!picker.parseKeyboardInfo(text));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(picker.getKeyButtonList().isEmpty());
    QVERIFY(picker.findChildren<keyboardButCustom *>().isEmpty());
    QCOMPARE(KeyboardViewKeys::instance()->getKeyButtonList(), before);
    QCOMPARE(KeyboardViewKeys::instance()->getKeySelectFrame(), current->getKeySelectFrame());
    QCOMPARE(current->getKeySelectFrame()->getLayoutInfo().hidDeviceType, 2);
}

// Leading zeros, the key texts of the quote keys, side lights only with the flag, Row07
// never, and the frame's entry grid.
void KeyboardViewTest::layoutTexts()
{
    QList<QByteArray> rows = simpleRows();
    rows[2] = row(3, {key(0, 80, 30, 30, 52, "\"'\""), key(40, 80, 30, 30, 49, "\"\\\\|\""),
                      "{\"PosX\": 080, \"PosY\": 080, \"Width\": 030, \"Height\": 030, \"Dec\": 005, \"qtDec\": 00, \"Character\": \"B\"}"});
    rows.append("\"EveryKeyInfo_Row00\": [{\"PosX\": 0, \"PosY\": 0, \"Width\": 60, \"Height\": 4, \"Index\": 1, "
                "\"validStatus\": 1, \"SidePosition\": 3, \"Mark\": \"0x01\"}]");
    rows.append(row(7, {key(0, 0, 30, 30, 100, "\"X\"")}));
    keySelectFrame picker;
    QSignalSpy loaded(&picker, &keySelectFrame::sigKeyboardAlreadyLoad);
    QVERIFY(picker.parseKeyboardInfo(layout(rows)));
    QCOMPARE(loaded.count(), 1);
    QCOMPARE(picker.getKeyButtonList().size(), 132);
    QCOMPARE(picker.keyAt(2, 0)->getKeyCharacter(), QStringLiteral("' \""));
    QCOMPARE(picker.keyAt(2, 1)->getKeyCharacter(), QStringLiteral("\\|"));
    keyboardButCustom *b = picker.keyAt(2, 2);
    QCOMPARE(b->getKeyDec(), 5);
    QCOMPARE(b->geometry(), QRect(90, 90, 30, 30));
    QVERIFY(picker.getSideLightButtons().isEmpty());
    QVERIFY(!picker.getKeyButtonMap().contains(100));
    keyboardButCustom *placeholderKey = picker.keyAt(0, 21);
    QCOMPARE(placeholderKey->getKeyDec(), 0);
    QCOMPARE(placeholderKey->geometry().topLeft(), QPoint(9, 9));
    QCOMPARE(placeholderKey->getKeyCharacter(), QStringLiteral("-"));
}

// Only names of the model table reach a resource or file path.
void KeyboardViewTest::unknownModelBuildsNothing()
{
    for (const char *name : {"../../etc/passwd", "ZK87/../ZK87", "NoSuchModel", ""}) {
        const auto frame = frameFor(name);
        QVERIFY(frame->getKeySelectFrame()->getKeyButtonList().isEmpty());
        QVERIFY(frame->getImageFrame()->getPicturePath().isEmpty());
        QCOMPARE(frame->getSpaceSize(), QSize(20, 20));
    }
}

void KeyboardViewTest::rounding_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("expected");
    QTest::newRow("21 at 1.5") << 21 << 1.5f << 32;
    QTest::newRow("21 at 1.2") << 21 << 1.2f << 25;
    QTest::newRow("23 at 1.3") << 23 << 1.3f << 30;
    QTest::newRow("notch 35 at 1.5") << 35 << 1.5f << 53;
    QTest::newRow("notch 35 at 2.0") << 35 << 2.0f << 70;
    QTest::newRow("notch 10 at 1.5") << 10 << 1.5f << 15;
    QTest::newRow("-6 at 1.5") << -6 << 1.5f << -9;
    QTest::newRow("-7 at 1.5") << -7 << 1.5f << -11;
    QTest::newRow("-21 at 1.2") << -21 << 1.2f << -25;
    QTest::newRow("0 at 2.0") << 0 << 2.0f << 0;
}

void KeyboardViewTest::rounding()
{
    QFETCH(int, value);
    QFETCH(float, scale);
    QFETCH(int, expected);
    QCOMPARE(KeyboardLayout::scaled(value, scale), expected);
    QCOMPARE(KeyboardLayout::roundFromFourTenths(12.39f), 12);
    QCOMPARE(KeyboardLayout::roundFromFourTenths(31.5f), 32);
    QCOMPARE(KeyboardLayout::roundFromFourTenths(-31.5f), -32);
}

void KeyboardViewTest::zoom()
{
    const auto frame = frameFor("ZK98S");
    keySelectFrame *picker = frame->getKeySelectFrame();
    const QSize picture = ModelCatalog::instance().pictureSize("ZK98S");
    keyboardButCustom *placeholderKey = picker->getKeyButtonMap().value(0);
    const QRect placeholderBefore = placeholderKey->geometry();

    frame->setScale(1.5f);
    QCOMPARE(frame->getSpaceSize(), QSize(KeyboardLayout::scaled(picture.width(), 1.5f) + 20,
                                          KeyboardLayout::scaled(picture.height(), 1.5f) + 20));
    keyboardButCustom *enter = keyByCode(picker, KeyboardLayout::EnterKeyCode);
    QCOMPARE(QPoint(enter->getEnterNotchX(), enter->getEnterNotchY()), QPoint(15, 53));
    QCOMPARE(placeholderKey->geometry(), placeholderBefore);

    frame->setScale(2.0f);
    QCOMPARE(QPoint(enter->getEnterNotchX(), enter->getEnterNotchY()), QPoint(20, 70));
    const int frameWidth = frame->getSpaceSize().width();
    const QList<KeyLayoutEntry> zones = picker->getSideLightEntries();
    const QMap<int, sideLightButtonCustom *> zoneButtons = picker->getSideLightButtonMap();
    int right = 0, left = 0;
    for (const KeyLayoutEntry &e : zones) {
        sideLightButtonCustom *zone = zoneButtons.value(e.code);
        if (e.side == 2) {
            ++right;
            QCOMPARE(zone->geometry().width(), e.width);
            QCOMPARE(zone->geometry().x(), frameWidth - 10);
        } else if (e.side == 1) {
            // A negative position scaled past the frame edge falls back to the margin.
            ++left;
            QCOMPARE(zone->geometry().x(), e.posX + 10);
            QVERIFY(zone->geometry().x() >= 0);
        }
    }
    QVERIFY(right > 0 && left > 0);

    frame->setScale(1.0f);
    QCOMPARE(frame->getSpaceSize(), picture + QSize(20, 20));
    for (const KeyLayoutEntry &e : picker->getKeyEntries()) {
        if (e.code == 0)
            continue;
        QCOMPARE(keyByCode(picker, e.code)->geometry(), QRect(e.posX + 10, e.posY + 10, e.width, e.height));
    }
    QCOMPARE(QPoint(enter->getEnterNotchX(), enter->getEnterNotchY()), QPoint(10, 35));
}

// The paint precedence of the key states, probed on rendered buttons.
void KeyboardViewTest::paintStates()
{
    const QColor current(220, 40, 45);
    const QColor highlight(0, 160, 255);
    auto makeKey = [&] {
        auto key = std::make_unique<keyboardButCustom>();
        key->setKeySize(40, 40);
        key->applyTheme(current, highlight);
        key->setLightColorVisible(true);
        return key;
    };
    const QPoint centre(20, 20);
    const QPoint edge(20, 0);

    auto key = makeKey();
    QCOMPARE(render(key.get()).pixelColor(centre).alpha(), 0);

    key->setRemappable(false);
    QImage image = render(key.get());
    QVERIFY(near(image.pixelColor(centre), QColor(200, 0, 0, 50)));
    QVERIFY(near(image.pixelColor(edge), QColor(200, 0, 0, 255), 40));

    key->setCurrentKey(true, true); // current and not remappable: only the current look
    image = render(key.get());
    QVERIFY(near(image.pixelColor(centre), QColor(220, 40, 45, 50)));
    key->setHovered(true); // a hovered current key takes the hover colours
    QVERIFY(near(render(key.get()).pixelColor(centre), QColor(0, 160, 255, 50)));

    auto plain = makeKey();
    plain->setHighlightEnabled(false);
    plain->setHovered(true);
    QCOMPARE(render(plain.get()).pixelColor(centre).alpha(), 0);

    // The pointer's mark never looks like the assigned one.
    auto assigned = makeKey();
    assigned->setAssignedMarkVisible(true);
    auto hovered = makeKey();
    hovered->setHovered(true);
    QVERIFY(render(assigned.get()) != render(hovered.get()));

    auto selection = makeKey();
    selection->setSelectionView(true);
    selection->setShowLightColor(QColor(0, 0, 0));
    selection->setHovered(true); // the key the pointer is on: its border alone
    image = render(selection.get());
    QCOMPARE(image.pixelColor(centre).alpha(), 0);
    QVERIFY(near(image.pixelColor(edge), QColor(0, 160, 255, 255), 40));
    selection->setHovered(false);
    QVERIFY(!QAccessible::queryAccessibleInterface(selection.get())->state().selected);
    selection->setSelected(true); // a picked key is tinted as well, and selected to a screen reader
    image = render(selection.get());
    QVERIFY(near(image.pixelColor(centre), QColor(0, 160, 255, 50)));
    QVERIFY(near(image.pixelColor(edge), QColor(0, 160, 255, 255), 40));
    QVERIFY(QAccessible::queryAccessibleInterface(selection.get())->state().selected);
    selection->setShowLightColor(QColor(0, 255, 0));
    selection->setSelected(false);
    image = render(selection.get());
    QVERIFY(near(image.pixelColor(centre), QColor(0, 255, 0, 255)));
    QVERIFY(near(image.pixelColor(edge), QColor(0, 255, 0, 255), 40));

    selection->setLightColorVisible(false);
    selection->setShowLightColor(QColor(255, 0, 0));
    QCOMPARE(selection->getShowLightColor().alpha(), 0);
    QCOMPARE(render(selection.get()).pixelColor(centre).alpha(), 0);

    auto calibration = makeKey();
    calibration->setShowLightColor(QColor(255, 255, 0));
    calibration->setCalibrationView(true);
    QVERIFY(near(render(calibration.get()).pixelColor(centre), QColor(255, 255, 0, 255)));
}

// The preview sets every key and zone at every tick: a colour that did not change asks
// for no paint, a new one does.
void KeyboardViewTest::unchangedLightColourPaintsNothing()
{
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    };
    QWidget window;
    window.resize(200, 80);
    auto *key = new keyboardButCustom(&window);
    key->setKeySize(40, 40);
    key->setLightColorVisible(true);
    key->setSelectionView(true);
    auto *zone = new sideLightButtonCustom(&window);
    zone->setZoneSize(60, 10);
    zone->move(100, 0);
    PaintCounter keyPaints;
    PaintCounter zonePaints;
    key->installEventFilter(&keyPaints);
    zone->installEventFilter(&zonePaints);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    key->setShowLightColor(QColor(0, 255, 0));
    zone->setLightColor(QColor(0, 255, 0));
    QTRY_VERIFY(keyPaints.paints > 0 && zonePaints.paints > 0);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const int keyBefore = keyPaints.paints;
    const int zoneBefore = zonePaints.paints;
    for (int i = 0; i < 5; ++i) {
        key->setShowLightColor(QColor(0, 255, 0));
        zone->setLightColor(QColor(0, 255, 0));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QCOMPARE(keyPaints.paints, keyBefore);
    QCOMPARE(zonePaints.paints, zoneBefore);
    key->setShowLightColor(QColor(0, 0, 255));
    zone->setLightColor(QColor(0, 0, 255));
    QTRY_VERIFY(keyPaints.paints > keyBefore && zonePaints.paints > zoneBefore);
    QCOMPARE(key->getShowLightColor(), QColor(0, 0, 255));
    QCOMPARE(zone->getLightColor(), QColor(0, 0, 255));
}

void KeyboardViewTest::enterMaskAndSideZone()
{
    keyboardButCustom enter;
    enter.setKeySize(51, 69);
    enter.setSpecialEnter(true);
    enter.setShapeKind(1);
    enter.setEnterNotch(10, 35);
    enter.applyTheme(QColor(220, 40, 45), QColor(0, 160, 255));
    enter.setCurrentKey(true, true);
    const QRegion mask = enter.mask();
    QVERIFY(mask.contains(QPoint(3, 3)));
    QVERIFY(mask.contains(QPoint(45, 60)));
    QVERIFY(!mask.contains(QPoint(3, 60)));
    const QImage image = render(&enter);
    QVERIFY(near(image.pixelColor(25, 15), QColor(220, 40, 45, 50)));
    QVERIFY(near(image.pixelColor(30, 55), QColor(220, 40, 45, 50)));
    QCOMPARE(image.pixelColor(3, 60).alpha(), 0);

    sideLightButtonCustom bar;
    bar.setZoneSize(60, 8);
    bar.setLightColor(QColor(0, 0, 255));
    QImage strip = render(&bar);
    QVERIFY(strip.pixelColor(30, 4).alpha() > 200);
    QVERIFY(strip.pixelColor(1, 4).alpha() < 30);
    sideLightButtonCustom square;
    square.setZoneSize(10, 10);
    square.setLightColor(QColor(0, 0, 255));
    QCOMPARE(render(&square).pixelColor(5, 5).alpha(), 0);
}

void KeyboardViewTest::clicksAndCalibration()
{
    const auto frame = frameFor("ZK87");
    keySelectFrame *picker = frame->getKeySelectFrame();
    DDataManager *data = DDataManager::getInstance();
    QSignalSpy clicked(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar);
    QSignalSpy calibration(data, &DDataManager::sigTheMagneticKeyboardCalibrationPoint);

    keyboardButCustom *fn = keyByCode(picker, KeyboardLayout::FnKeyCode);
    keyboardButCustom *a = keyByCode(picker, 4);
    keyboardButCustom *quote = keyByCode(picker, 52);
    fn->click();
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!picker->getCurrentKey());

    a->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).toInt(), 4);
    QCOMPARE(clicked.last().at(1).toString(), QStringLiteral("A"));
    QVERIFY(a->isCurrentKey());
    a->click(); // the current key again: nothing
    QCOMPARE(clicked.count(), 1);

    a->setRemappable(false);
    quote->setRemappable(false);
    quote->click();
    QCOMPARE(clicked.count(), 1);
    quote->setRemappable(true);
    quote->click();
    QCOMPARE(clicked.last().at(1).toString(), QStringLiteral("' \""));
    QVERIFY(!a->isCurrentKey());

    data->setKeyCalibrationRunning(true);
    fn->click();
    data->setKeyCalibrationRunning(false);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(calibration.count(), 1);
    QCOMPARE(calibration.last().at(0).toInt(), 5);
    QCOMPARE(calibration.last().at(1).toInt(), 11);
    QCOMPARE(picker->getCurrentKey(), fn);

    picker->setKeyViews(false, true);
    QVERIFY(!fn->isCurrentKey());
    QVERIFY(!picker->getCurrentKey());
}

void KeyboardViewTest::tips()
{
    const auto frame = frameFor("ZK87");
    keySelectFrame *picker = frame->getKeySelectFrame();
    const KeyFunctionStore store = KeyFunctionStore::currentLayer();
    store.write(5, QStringLiteral("B"), KeyFunctionType::Disable, 0, 0, "0");
    store.remove(4, QStringLiteral("A"));

    auto enter = [](QWidget *w) {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(w, &event);
    };
    auto leave = [](QWidget *w) {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(w, &event);
    };

    keyboardButCustom *b = keyByCode(picker, 5);
    enter(b);
    QVERIFY(picker->getTipArrow());
    QCOMPARE(picker->getTipArrow()->size(), QSize(260, 120));
    QCOMPARE(picker->getTipContent()->keyNameLabel()->text(), QStringLiteral("B"));
    QVERIFY(picker->getTipContent()->titleLabel()->text() != QStringLiteral("Default"));
    leave(b);
    QVERIFY(!picker->getTipArrow());

    keyboardButCustom *a = keyByCode(picker, 4);
    enter(a);
    QCOMPARE(picker->getTipContent()->titleLabel()->text(), QStringLiteral("Default"));
    QCOMPARE(picker->getTipContent()->detailLabel()->text(), QStringLiteral("A"));
    leave(a);

    keyboardButCustom *fn = keyByCode(picker, KeyboardLayout::FnKeyCode);
    enter(fn);
    QCOMPARE(picker->getTipContent()->detailLabel()->text(), QStringLiteral("Cannot remapped"));
    leave(fn);

    DDataManager::getInstance()->setKeyCalibrationRunning(true);
    enter(b);
    QCOMPARE(picker->getTipContent()->titleLabel()->text(), QStringLiteral("Default"));
    leave(b);
    DDataManager::getInstance()->setKeyCalibrationRunning(false);
    store.remove(5, QStringLiteral("B"));
}

void KeyboardViewTest::recordHelpers()
{
    const KeyFunctionStore store = KeyFunctionStore::currentLayer();
    KeyOperateInfo info;
    QVERIFY(!store.read(30, &info, true));
    QCOMPARE(QByteArray(info.present), QByteArray("-1"));

    store.write(30, QStringLiteral("1abc"), KeyFunctionType::Remap, 0, 0, "4");
    store.write(30, QStringLiteral("1abc"), KeyFunctionType::Text, 0, 0, "héllo");
    QVERIFY(store.read(30, &info, true));
    QCOMPARE(KeyRecord::type(info), int(KeyFunctionType::Text));
    QCOMPARE(KeyRecord::dataText(info), QStringLiteral("héllo"));
    std::vector<std::string> keys;
    CZeblinXML_ProFileKeyInfoSelectAll(m_profilePath.constData(), "1", &keys);
    QCOMPARE(std::count(keys.begin(), keys.end(), std::string("30")), std::ptrdiff_t(1));
    store.remove(30, QStringLiteral("1abc"));
    QVERIFY(!store.read(30, &info));

    m_keyboard.setProfile(m_profilePath, 3);
    QCOMPARE(KeyFunctionStore::heavyPress().profileIndex(), QByteArray("1"));
    QCOMPARE(KeyFunctionStore::currentLayer().profileIndex(), QByteArray("3"));
    m_keyboard.setProfile(m_profilePath, 1);
    QCOMPARE(KeyRecord::toNumber("12abc"), 12);
    QCOMPARE(KeyRecord::toNumber("x"), 0);
}

void KeyboardViewTest::rectangleSelection()
{
    const auto frame = frameFor("ZK87");
    keySelectFrame *picker = frame->getKeySelectFrame();
    QSignalSpy changed(frame.get(), &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
    const QPoint origin = frame->getSpaceOrigin();
    auto corner = [&](int code) {
        for (const KeyLayoutEntry &e : picker->getKeyEntries())
            if (e.code == code)
                return QPoint(e.posX, e.posY) + origin + QPoint(10, 10);
        return QPoint();
    };
    // From the top-left corner of Q to that of T: Q, W, E, R, T.
    const QPoint q = corner(20), t = corner(23);
    frame->selectKeysInRect(t.x(), t.y(), q.x(), q.y());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last(), QVariantList({0, -1, -1, -1}));
    QList<int> codes;
    for (keyboardButCustom *key : frame->getSelectedKeys()) {
        codes.append(key->getKeyDec());
        QVERIFY(key->isSelected());
    }
    QCOMPARE(codes, QList<int>({20, 26, 8, 21, 23}));

    // Covering a key except its top-left corner does not select it.
    frame->selectKeysInRect(q.x() + 1, q.y() + 1, q.x() + 60, q.y() + 20);
    QVERIFY(!frame->getSelectedKeys().contains(keyByCode(picker, 20)));
    QVERIFY(!keyByCode(picker, 23)->isSelected());

    frame->selectKeysInRect(0, 0, 0, 0);
    QVERIFY(frame->getSelectedKeys().isEmpty());

    frame->selectKeysInRect(0, 0, 2000, 2000);
    QCOMPARE(frame->getSelectedKeys().size(), 87);
    frame->setSelectionMode(true);
    QVERIFY(frame->getSelectedKeys().isEmpty());
    QVERIFY(keyByCode(picker, 4)->isSelectionView());
    frame->setSelectionMode(false);
    QVERIFY(!keyByCode(picker, 4)->isSelectionView());

    // At zoom 1.5 the corners move with the scale.
    frame->setScale(1.5f);
    frame->layout()->activate();
    const QPoint o = frame->getSpaceOrigin();
    const KeyLayoutEntry first = picker->getKeyEntries().at(22); // row 2, column 0
    const int x = int(first.posX * 1.5f + o.x() + 10), y = int(first.posY * 1.5f + o.y() + 10);
    frame->selectKeysInRect(x, y, x, y);
    QCOMPARE(frame->getSelectedKeys().size(), 1);
    QCOMPARE(frame->getSelectedKeys().first()->getKeyDec(), first.code);
}

void KeyboardViewTest::toggleAndHover()
{
    const auto frame = frameFor("ZK87");
    keySelectFrame *picker = frame->getKeySelectFrame();
    QSignalSpy oneKey(frame.get(), &hidDeviceJoinFrame::sigDragAreaMoveOneKey);
    QSignalSpy changed(frame.get(), &hidDeviceJoinFrame::sigTheDragAreaHaveChanged);
    keyboardButCustom *w = keyByCode(picker, 26);
    keyboardButCustom *s = keyByCode(picker, 22);
    auto centre = [&](keyboardButCustom *key) { return key->mapTo(frame.get(), QPoint(key->width() / 2, key->height() / 2)); };

    frame->hoverKeyAt(centre(w).x(), centre(w).y(), 1);
    QCOMPARE(oneKey.last().at(0).toBool(), true);
    QVERIFY(w->isHovered());
    frame->onDragPressOrRelease(true);
    QCOMPARE(changed.last(), QVariantList({1, 1, w->getIndexX(), w->getIndexY()}));
    QVERIFY(w->isSelected());
    // While the button is held the hover does not move.
    frame->hoverKeyAt(centre(s).x(), centre(s).y(), 1);
    QVERIFY(w->isHovered());
    frame->onDragPressOrRelease(false);
    frame->onDragPressOrRelease(true);
    QCOMPARE(changed.last(), QVariantList({1, -1, w->getIndexX(), w->getIndexY()}));
    QVERIFY(!w->isSelected());
    frame->onDragPressOrRelease(false);

    s->click();
    QCOMPARE(picker->getCurrentKey(), s);
    frame->hoverKeyAt(centre(s).x(), centre(s).y(), 4);
    QVERIFY(s->isHovered());
    QVERIFY(!w->isHovered());
    frame->hoverKeyAt(2, 2, 4);
    QCOMPARE(oneKey.last().at(0).toBool(), false);
    QVERIFY(!s->isHovered());
    QVERIFY(!frame->getHoveredKey());
    // On the trigger page leaving all keys forgets the current key.
    QVERIFY(!picker->getCurrentKey());
}

void KeyboardViewTest::overlay()
{
    QWidget parent;
    parent.resize(300, 200);
    dragShowArea area(&parent);
    area.resize(300, 200);
    parent.show();
    QSignalSpy rect(&area, &dragShowArea::sigDragArea);
    QSignalSpy move(&area, &dragShowArea::sigDragShowAreaMouseMovePoint);
    QSignalSpy press(&area, &dragShowArea::sigDragAreaMousePressOrRelease);

    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(rect.count() + move.count() + press.count(), 0); // disabled: nothing

    area.setDragEnabled(true);
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    QVERIFY(area.isDragging());
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(500, -30));
    QCOMPARE(rect.count(), 1);
    QCOMPARE(rect.last(), QVariantList({50, 40, 300, 0}));
    QVERIFY(!area.isDragging());

    QTest::mousePress(&area, Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
    QCOMPARE(rect.last(), QVariantList({0, 0, 0, 0}));

    area.setOverOneKey(true);
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
    QCOMPARE(press.last(), QVariantList({true}));
    QVERIFY(!area.isDragging());
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(31, 32));
    QCOMPARE(press.last(), QVariantList({false}));
    QCOMPARE(move.last(), QVariantList({31, 32}));
    QCOMPARE(rect.count(), 2);
}

void KeyboardViewTest::softKeys()
{
    SoftKeyboardButCustom chinese(0);
    chinese.setKeyInfo(145, QStringLiteral("x"));
    QCOMPARE(chinese.text(), QStringLiteral("Chinese"));
    chinese.setKeyInfo(36, QStringLiteral("7"));
    QCOMPARE(chinese.text(), QStringLiteral("7&&"));
    QCOMPARE(chinese.keyCharacter(), QStringLiteral("7"));

    QEvent leave(QEvent::Leave);
    chinese.setKeyStatus(3);
    QVERIFY(chinese.styleSheet().contains(QStringLiteral("#22ba20")));
    QApplication::sendEvent(&chinese, &leave);
    QVERIFY(!chinese.styleSheet().contains(QStringLiteral("#22ba20")));
    chinese.setRestoreOnLeave(false);
    chinese.setKeyStatus(3);
    QApplication::sendEvent(&chinese, &leave);
    QVERIFY(chinese.styleSheet().contains(QStringLiteral("#22ba20")));

    SoftKeyboardButCustom reporting(1);
    reporting.setKeyInfo(4, QStringLiteral("A"));
    QSignalSpy right(&reporting, &SoftKeyboardButCustom::sigButtonMouseRightKeyClicked);
    QTest::mousePress(&reporting, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.last(), QVariantList({4, QStringLiteral("A")}));
}

void KeyboardViewTest::arrowsMoveOnThePicture_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<QString>("to"); // where the focus goes; from: it stays
    const struct {
        const char *model, *from;
        int arrow;
        const char *to;
    } moves[] = {
        {"ZK98S", "Esc", Qt::Key_Down, "`"},         {"ZK98S", "Esc", Qt::Key_Right, "F1"},
        {"ZK98S", "Esc", Qt::Key_Left, "Esc"},       {"ZK98S", "Esc", Qt::Key_Up, "Esc"},
        {"ZK98S", "Q", Qt::Key_Up, "1"},             {"ZK98S", "Q", Qt::Key_Down, "A"},
        {"ZK98S", "Q", Qt::Key_Left, "Tab"},         {"ZK98S", "Up", Qt::Key_Down, "Down"},
        {"ZK98S", "Left", Qt::Key_Right, "Down"},    {"ZK98S", "Down", Qt::Key_Up, "Up"},
        {"ZK98S", "Num 8", Qt::Key_Down, "Num 5"},   {"ZK98S", "`", Qt::Key_Left, "`"},
        {"ZK98S", "PgDn", Qt::Key_Right, "PgDn"},    {"ZK87", "Esc", Qt::Key_Down, "`"},
        {"ZM68HE", "Esc", Qt::Key_Down, "Tab"},      {"ZM68HE", "Esc", Qt::Key_Right, "1"},
    };
    for (const auto &m : moves) {
        for (const bool rtl : {false, true}) {
            QTest::addRow("%s %s %s%s", m.model, m.from, qPrintable(QKeySequence(m.arrow).toString()),
                          rtl ? ", right to left" : "")
                << m.model << rtl << m.from << m.arrow << m.to;
        }
    }
}

// An arrow on a key of the picture goes to the key beside, above or below it as drawn, and
// stays at the picture's edge (Left and Right at the row's end); a right-to-left program draws the same picture, so Right
// still goes to the key on the right.
void KeyboardViewTest::arrowsMoveOnThePicture()
{
    QFETCH(QString, model);
    QFETCH(bool, rightToLeft);
    QFETCH(QString, from);
    QFETCH(int, arrow);
    QFETCH(QString, to);
    const auto frame = frameFor(model.toLatin1().constData());
    frame->setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    const auto byCaption = [&](const QString &caption) -> keyboardButCustom * {
        for (keyboardButCustom *key : frame->getKeySelectFrame()->getKeyButtonList())
            if (!key->isPlaceholder() && key->getKeyCharacter() == caption)
                return key;
        return nullptr;
    };
    keyboardButCustom *start = byCaption(from);
    QVERIFY(start && byCaption(to));
    start->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), start);
    QTest::keyClick(start, Qt::Key(arrow));
    auto *now = qobject_cast<keyboardButCustom *>(QApplication::focusWidget());
    QVERIFY(now);
    QCOMPARE(now->getKeyCharacter(), to);
}

void KeyboardViewTest::placeholdersAreNoKeys_data()
{
    QTest::addColumn<QString>("model");
    for (const char *model : {"ZK87", "ZK75W", "ZM68HE", "ZK98S"})
        QTest::newRow(model) << model;
}

// The empty places of a layout are no keys to a screen reader: the picture's accessible
// children are its keys with a size and its zones, each a named button; the minus key is
// said by name.
void KeyboardViewTest::placeholdersAreNoKeys()
{
    QFETCH(QString, model);
    const auto frame = frameFor(model.toLatin1().constData());
    keySelectFrame *picker = frame->getKeySelectFrame();
    int sized = 0;
    for (keyboardButCustom *key : picker->getKeyButtonList())
        sized += key->isPlaceholder() ? 0 : 1;
    QVERIFY(sized < 132);
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(picker);
    QVERIFY(picture);
    QCOMPARE(picture->childCount(), sized + picker->getSideLightButtons().size());
    QStringList faults;
    bool minus = false;
    for (int i = 0; i < picture->childCount(); ++i) {
        QAccessibleInterface *child = picture->child(i);
        const QString name = child->text(QAccessible::Name);
        minus = minus || name == QLatin1String("Minus");
        if (child->role() != QAccessible::Button || name.trimmed().isEmpty() || name == QLatin1String("-"))
            faults << QString("%1: role %2 name '%3'").arg(i).arg(int(child->role())).arg(name);
        if (picture->indexOfChild(child) != i || child->parent()->object() != picker)
            faults << QString("%1: not found again").arg(i);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(minus);
}

// Qt hands the id of the accessible object made last to the next one once the first is gone,
// and a screen reader keeps an id's role: a key of a new picture must not get such an id
// (the Esc key was heard as the filler dropped before it).
void KeyboardViewTest::keysTakeNoIdOfAnObjectGone()
{
    const auto frame = frameFor("ZK87");
    keySelectFrame *picker = frame->getKeySelectFrame();
    for (const char *model : {"ZK98S", "ZM68HE"}) {
        QAccessible::Id gone = 0;
        {
            QWidget filler(picker);
            gone = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&filler));
        }
        picker->loadKeyboardInfo(QString::fromLatin1(model));
        for (QObject *key : picker->children()) {
            if (!qobject_cast<QAbstractButton *>(key))
                continue;
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(key);
            QVERIFY(iface);
            QVERIFY2(QAccessible::uniqueId(iface) != gone, qPrintable(iface->text(QAccessible::Name)));
        }
    }
}

void KeyboardViewTest::pictureModes()
{
    const auto frame = frameFor("ZK75W");
    keyboardImageFrameItem *image = frame->getImageFrame();
    const QString base = DDataManager::getInstance()->getAppDirPath() + "/images/hidImages/Keyboard_ZK75W";
    QCOMPARE(image->getPicturePath(), base + ".png");
    frame->setKeyboardMode(1);
    QCOMPARE(image->getPicturePath(), base + "_1.png");
    frame->setKeyboardMode(3);
    QCOMPARE(image->getPicturePath(), base + ".png");
}

// The keyboard view of every model at zoom 1.0 and 1.5; saved as PNG with ZEBLIN_SHOT_DIR.
void KeyboardViewTest::keyboardViewShots()
{
    const QString shotDir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
    for (const char *model : {"ZK87", "ZK75W", "ZM68HE", "ZK98S"}) {
        for (float zoom : {1.0f, 1.5f}) {
            const auto frame = frameFor(model);
            frame->setScale(zoom);
            frame->resize(frame->getSpaceSize() + QSize(60, 60));
            frame->layout()->activate();
            keySelectFrame *picker = frame->getKeySelectFrame();
            keyByCode(picker, 4)->click(); // A is the current key, assigned too
            for (int code : {4, 22, 7, KeyboardLayout::EnterKeyCode})
                keyByCode(picker, code)->setAssignedMarkVisible(true);
            // The pointer rests on D and on Enter: their marks lie on the assigned ones.
            for (int code : {7, KeyboardLayout::EnterKeyCode})
                keyByCode(picker, code)->setHovered(true);
            picker->setSideLightsVisible(true);
            const QImage shot = frame->grab().toImage();
            // The picture is drawn under the keys: the centre of Space is not the frame's background.
            keyboardButCustom *space = keyByCode(picker, 44);
            const QPoint p = space->mapTo(frame.get(), QPoint(space->width() / 2, space->height() / 2));
            QVERIFY2(!near(shot.pixelColor(p), QColor(26, 27, 49), 6), model);
            if (!shotDir.isEmpty()) {
                QDir().mkpath(shotDir);
                shot.save(QStringLiteral("%1/keyboardview_%2_%3.png").arg(shotDir, model).arg(zoom, 0, 'f', 1));
            }
        }
    }
}

ZEBLIN_TEST_MAIN(KeyboardViewTest)
#include "tst_keyboardview.moc"
