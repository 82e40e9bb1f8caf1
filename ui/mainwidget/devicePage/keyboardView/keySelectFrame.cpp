#include "keySelectFrame.h"
#include "ui_keySelectFrame.h"

#include "ArrowWidget.h"
#include "DCustomEventTipExplain.h"
#include "DDataManager.h"
#include "sdk/ZeblinModelCatalog.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"
#include "platform/ZeblinLog.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QAccessibleWidget>
#include <QDebug>
#include <QFile>
#include <QTimer>

#include <cstring>

namespace {

// The picture to a screen reader: its keys and zones without the layout's empty places.
class PictureInterface : public QAccessibleWidget
{
public:
    explicit PictureInterface(QWidget *picture)
        : QAccessibleWidget(picture)
    {
    }
    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QVector<QAccessibleInterface *> shown = shownChildren();
        return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QVector<QAccessibleInterface *> shownChildren() const
    {
        QVector<QAccessibleInterface *> shown;
        for (int i = 0, n = QAccessibleWidget::childCount(); i < n; ++i) {
            QAccessibleInterface *iface = QAccessibleWidget::child(i);
            auto *key = iface ? qobject_cast<keyboardButCustom *>(iface->object()) : nullptr;
            if (iface && !(key && key->isPlaceholder()))
                shown << iface;
        }
        return shown;
    }
};

// An accessible object of no widget, reachable from nowhere: it only holds its id.
class HeldId : public QAccessibleInterface
{
public:
    bool isValid() const override { return true; }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text) const override { return QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = true;
        return s;
    }
};

// Qt gives a new accessible object the id of the one made last once that one is gone, and a
// screen reader keeps what it learnt of an id: the first key of a new picture was heard with
// the role of the object dropped last (the picture before, a filler). The id free at that
// place is held, so the keys get ids never used before; the id held before is let go (it is
// not the one Qt hands out next).
unsigned holdRecycledAccessibleId(unsigned held)
{
    if (held)
        QAccessible::deleteAccessibleInterface(held);
    return QAccessible::registerAccessibleInterface(new HeldId);
}

QAccessibleInterface *pictureFactory(const QString &className, QObject *object)
{
    return className == QLatin1String("keySelectFrame") && object->isWidgetType()
               ? new PictureInterface(static_cast<QWidget *>(object))
               : nullptr;
}

} // namespace

keySelectFrame::keySelectFrame(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::keySelectFrame)
{
    static const bool accessible = (QAccessible::installFactory(pictureFactory), true);
    Q_UNUSED(accessible)
    ui->setupUi(this);
    connect(DDataManager::getInstance(), &DDataManager::sigQueryDynamicDisplaySensitivityNum_MouseEnter_BackInfo,
            this, &keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo);
}

keySelectFrame::~keySelectFrame()
{
    if (m_heldAccessibleId)
        QAccessible::deleteAccessibleInterface(m_heldAccessibleId);
    closeTip();
    if (KeyboardViewKeys::instance()->getKeySelectFrame() == this) {
        // The buttons go with this picker: the data manager must not keep them.
        KeyboardViewKeys::instance()->setKeySelectFrame(nullptr);
        KeyboardViewKeys::instance()->setKeyButtonMap({});
        KeyboardViewKeys::instance()->setKeyButtonList({});
    }
    delete ui;
}

void keySelectFrame::setKeyboardModel(ConnectedHidInfo info)
{
    m_strModelName = QString::fromUtf8(info.modelName, int(qstrnlen(info.modelName, sizeof(info.modelName))));
    loadKeyboardInfo(m_strModelName);
}

void keySelectFrame::loadKeyboardInfo(const QString &modelName)
{
    QByteArray text;
    bool opened = false;
    // Only names of the model table become part of a resource path.
    if (ModelCatalog::instance().contains(modelName)) {
        QFile file(KeyboardLayout::resourcePath(modelName));
        if (file.open(QIODevice::ReadOnly)) {
            text = file.readAll();
            opened = true;
        }
    }
    if (!opened) {
        qCDebug(zeblinLog) << "------------------------ NormalKeyboard loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    parseKeyboardInfo(text);
}

void keySelectFrame::clearLayout()
{
    closeTip();
    m_pCurrentKey = nullptr;
    qDeleteAll(m_keyButtonList);
    qDeleteAll(m_sideLightButtons);
    std::memset(m_keyGrid, 0, sizeof(m_keyGrid));
    m_layoutInfo = KeyboardLayoutInfo();
    m_keyButtonList.clear();
    m_keyButtonMap.clear();
    m_keyEntries.clear();
    m_sideLightButtons.clear();
    m_sideLightButtonMap.clear();
    m_sideLightEntries.clear();
}

bool keySelectFrame::parseKeyboardInfo(const QByteArray &text)
{
    KeyboardLayoutDocument doc;
    QString error;
    if (!KeyboardLayout::parse(text, &doc, &error)) {
        qCDebug(zeblinLog).noquote() << "------------------------ NormalKeyboard parseKeyboardInfo => layout refused:" << error
                           << "-------------------------";
        return false;
    }
    clearLayout();
    m_heldAccessibleId = holdRecycledAccessibleId(m_heldAccessibleId);
    DDataManager *data = DDataManager::getInstance();
    const QColor theme = ThemeColourRecord::colour(data->getThemeColors().TextCheckedColor);

    m_layoutInfo = doc.info;

    for (const SideLightLayoutItem &zone : qAsConst(doc.zones)) {
        const KeyLayoutEntry &e = zone.entry;
        auto *button = new sideLightButtonCustom(this);
        button->setZoneSize(e.width, e.height);
        const int x = e.posX + m_layoutInfo.sideOffsetX;
        const int y = e.posY + m_layoutInfo.sideOffsetY;
        button->setGeometry(x, y, qMax(0, e.width), qMax(0, e.height));
        button->setZonePosition(x, y);
        button->setZoneInfo(e.code, zone.validStatus);
        button->setRounded(false);
        button->hide();
        button->setLightColor(QColor(255, 0, 0));
        m_sideLightButtons.append(button);
        m_sideLightButtonMap.insert(e.code, button);
        m_sideLightEntries.append(e);
    }
    sideLightButtonCustom::arrangeStrip(m_sideLightButtons);

    const ModelCatalog &catalog = ModelCatalog::instance();
    for (const KeyLayoutItem &item : qAsConst(doc.keys)) {
        const KeyLayoutEntry &e = item.entry;
        auto *button = new keyboardButCustom(this);
        button->setKeySize(e.width, e.height);
        connect(button, &QToolButton::clicked, this, &keySelectFrame::onKeyButtonClicked);
        connect(button, &keyboardButCustom::sigCustomButMouseEnter, this, &keySelectFrame::onCustomButMouseEnter);
        connect(button, &keyboardButCustom::sigCustomButMouseLeave, this, &keySelectFrame::onCustomButMouseLeave);
        if (e.code == KeyboardLayout::EnterKeyCode && m_layoutInfo.specialEnterKey) {
            button->setSpecialEnter(true);
            button->setShapeKind(1);
            button->setEnterNotch(catalog.enterNotchX(m_strModelName), catalog.enterNotchY(m_strModelName));
        }
        button->setGeometry(e.posX + 10, e.posY + 10, qMax(0, e.width), qMax(0, e.height));
        // A layout's empty places hold keys without a size: nothing to reach with Tab.
        if (e.width <= 0 || e.height <= 0)
            button->setFocusPolicy(Qt::NoFocus);
        button->setKeyPosition(e.posX + 10, e.posY + 10);
        button->setCurrentKey(false, false);
        button->setKeyInfo(e.code, item.keyText);
        button->setGridIndex(item.row, item.column);
        button->show();
        m_keyButtonMap.insert(e.code, button);
        m_keyGrid[item.row][item.column] = button;
        m_keyButtonList.append(button);
        m_keyEntries.append(e);
    }

    KeyboardViewKeys::instance()->setKeyButtonMap(m_keyButtonMap);
    KeyboardViewKeys::instance()->setKeyButtonList(m_keyButtonList);
    KeyboardViewKeys::instance()->setKeySelectFrame(this);

    emit sigKeyboardAlreadyLoad();

    for (auto &row : m_keyGrid) {
        for (keyboardButCustom *button : row) {
            if (!button)
                continue;
            button->applyTheme(QColor(220, 40, 45), theme);
            button->setLightColorVisible(true);
        }
    }
    return true;
}

keyboardButCustom *keySelectFrame::keyAt(int row, int column) const
{
    if (row < 0 || row >= ZeblinLightRows || column < 0 || column >= ZeblinLightColumns)
        return nullptr;
    return m_keyGrid[row][column];
}

QString keySelectFrame::displayText(const keyboardButCustom *key)
{
    if (key->getKeyDec() == 52)
        return QStringLiteral("' \"");
    QString text = key->getKeyCharacter();
    text.remove(QLatin1Char('"'));
    return text;
}

void keySelectFrame::setKeyViews(bool selectionView, bool highlightEnabled)
{
    for (keyboardButCustom *button : qAsConst(m_keyButtonMap)) {
        button->setHighlightEnabled(highlightEnabled);
        button->setSelectionView(selectionView);
    }
    if (m_pCurrentKey) {
        m_pCurrentKey->setCurrentKey(false, true);
        m_pCurrentKey = nullptr;
    }
}

void keySelectFrame::setKeysHighlightEnabled(bool on)
{
    for (keyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->setHighlightEnabled(on);
}

void keySelectFrame::setSelectionView(bool on)
{
    for (keyboardButCustom *button : qAsConst(m_keyButtonMap)) {
        button->setSelectionView(on);
        button->setSelected(false);
    }
    if (m_pCurrentKey) {
        m_pCurrentKey->setCurrentKey(false, true);
        m_pCurrentKey = nullptr;
    }
}

void keySelectFrame::setCalibrationView(bool on)
{
    for (keyboardButCustom *button : qAsConst(m_keyButtonMap))
        button->setCalibrationView(on);
}

void keySelectFrame::setSideLightsVisible(bool on)
{
    if (!m_layoutInfo.sideLightHave)
        return;
    for (sideLightButtonCustom *zone : qAsConst(m_sideLightButtons))
        zone->setVisible(on && zone->getValidStatus() == 1);
}

void keySelectFrame::onDragHoverKey(int, int, int, keyboardButCustom *)
{
}

void keySelectFrame::dropCurrentKeyAndCloseTip()
{
    m_pCurrentKey = nullptr;
    closeTip();
}

void keySelectFrame::onKeyButtonClicked()
{
    auto *button = qobject_cast<keyboardButCustom *>(sender());
    if (!button)
        return;
    const QString text = displayText(button);
    const int code = button->getKeyDec();
    if (button == m_pCurrentKey)
        return;
    DDataManager *data = DDataManager::getInstance();
    const bool calibrating = data->isKeyCalibrationRunning();
    if (!calibrating) {
        if (text == QLatin1String("fn") || text == QLatin1String("Fn") || text == QLatin1String("FN"))
            return;
        if (!button->isRemappable())
            return;
    }
    if (m_pCurrentKey) {
        m_pCurrentKey->setCurrentKey(false, true);
        m_pCurrentKey->setAccessibleDescription(QString());
    }
    button->setCurrentKey(true, true);
    m_pCurrentKey = button;
    if (!calibrating)
        describeKey(button);
    if (calibrating)
        data->emitCalibrationPoint(button->getIndexX(), button->getIndexY());
    else
        data->setClickedKey(code, text);
}

keySelectFrame::KeyFunctionReading keySelectFrame::readFunction(const keyboardButCustom *key)
{
    const QString text = displayText(key);
    const int code = key->getKeyDec();
    DDataManager *data = DDataManager::getInstance();
    KeyOperateInfo info{};
    std::strcpy(info.present, "-1");
    std::strcpy(info.type, "-1");
    if (!data->isKeyCalibrationRunning())
        KeyFunctionStore::currentLayer().read(code, &info);
    KeyFunctionReading reading;
    reading.title = data->getKeyFunctionTypeName(info);
    if (KeyRecord::isPresent(info))
        reading.value = data->getKeyFunctionValueName();
    else if (code != KeyboardLayout::FnKeyCode && key->isRemappable())
        reading.value = text;
    else {
        reading.value = tr("Cannot remapped");
        reading.remappable = false;
    }
    return reading;
}

QString keySelectFrame::functionText(const keyboardButCustom *key)
{
    const KeyFunctionReading reading = readFunction(key);
    return QStringLiteral("%1: %2").arg(reading.title, reading.value);
}

void keySelectFrame::describeKey(keyboardButCustom *key)
{
    if (key)
        key->setAccessibleDescription(functionText(key));
}

void keySelectFrame::onCustomButMouseEnter()
{
    if (auto *button = qobject_cast<keyboardButCustom *>(sender()))
        openTip(button);
}

void keySelectFrame::openTip(keyboardButCustom *key)
{
    closeTip();
    const QString text = displayText(key);
    m_pTipContent = new DCustomEventTipExplain(nullptr);
    const ThemeColourRecord &theme = DDataManager::getInstance()->getThemeColors();
    m_pTipContent->setColours(ThemeColourRecord::colour(theme.TextDefaultColor),
                              ThemeColourRecord::colour(theme.TextCheckedLabelColor));
    const KeyFunctionReading reading = readFunction(key);
    m_pTipContent->setExplainInfo(text, reading.title, reading.value, reading.remappable);

    // Above the key, pointing down at it; below it, pointing up, where above it would cover
    // the window's title bar (the top row of a keyboard drawn close under it).
    const int height = 120, heightBelow = 130, arrowTip = 15;
    const QPoint topCentre = key->mapToGlobal(QPoint(key->width() / 2, 0));
    QWidget *title = key->window()->findChild<QWidget *>(QStringLiteral("frame_Title"));
    const int ceiling = (title && title->isVisible() ? title->mapToGlobal(QPoint(0, title->height()))
                                                     : key->window()->mapToGlobal(QPoint(0, 0))).y();
    const bool below = topCentre.y() - height < ceiling;
    m_pTipArrow = new ArrowWidget(below ? 0 : 1, nullptr);
    m_pTipArrow->setWindowTitle(text);
    m_pTipArrow->setWidgetSize(260, below ? heightBelow : height);
    m_pTipArrow->setArrowStartX(123);
    m_pTipArrow->setCenterWidget(m_pTipContent);
    m_pTipArrow->move(below ? topCentre + QPoint(-130, key->height() - arrowTip) : topCentre - QPoint(130, height));
    m_pTipArrow->show();
}

void keySelectFrame::onCustomButMouseLeave()
{
    closeTip();
}

void keySelectFrame::closeTip()
{
    if (!m_pTipArrow)
        return;
    delete m_pTipContent;
    m_pTipContent = nullptr;
    m_pTipArrow->hide();
    delete m_pTipArrow;
    m_pTipArrow = nullptr;
}

void keySelectFrame::onQueryDynamicDisplaySensitivityNum_BackInfo(int type, int pressNum, int releaseNum)
{
    qCDebug(zeblinLog).nospace().noquote() << "----------------------------------- BackInfo type:" << type
                                 << "  pressNum:" << pressNum << " releaseNum:" << releaseNum;
}

void keySelectFrame::onArrowWidgetMouseEnter()
{
    QTimer::singleShot(100, this, &keySelectFrame::ontheArrowWillHide);
}

void keySelectFrame::ontheArrowWillHide()
{
    dropCurrentKeyAndCloseTip();
}
