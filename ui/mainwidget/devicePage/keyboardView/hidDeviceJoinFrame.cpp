#include "hidDeviceJoinFrame.h"
#include "ui_hidDeviceJoinFrame.h"

#include "device/CurrentKeyboard.h"
#include "sdk/ZeblinModelCatalog.h"
#include "keyColorRgbFrameItem.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "keyboardImageFrameItem.h"
#include "sideLightButtonCustom.h"

#include <QStackedLayout>

#include <cstring>

using KeyboardLayout::roundFromFourTenths;
using KeyboardLayout::scaled;

namespace {

// A coordinate of the hit tests: single precision, truncated toward zero.
int hitCoordinate(int value, float scale, int origin)
{
    return static_cast<int>(static_cast<float>(value) * scale + static_cast<float>(origin));
}

int hitLength(int value, float scale)
{
    return static_cast<int>(static_cast<float>(value) * scale);
}

} // namespace

hidDeviceJoinFrame::hidDeviceJoinFrame(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::hidDeviceJoinFrame)
{
    ui->setupUi(this);
    // The keyboard picture keeps the keys' physical left-to-right order also when the
    // interface is laid out right to left.
    setLayoutDirection(Qt::LeftToRight);
}

hidDeviceJoinFrame::~hidDeviceJoinFrame()
{
    delete ui;
}

QSize hidDeviceJoinFrame::getSpaceSize() const
{
    return m_spaceSize;
}

void hidDeviceJoinFrame::fixSpaceSize(const QSize &size)
{
    m_spaceSize = size;
    ui->frame_hidSpace->setMinimumSize(0, 0);
    ui->frame_hidSpace->setFixedSize(size);
}

QPoint hidDeviceJoinFrame::getSpaceOrigin() const
{
    return ui->frame_hidSpace->mapTo(this, QPoint(0, 0));
}

void hidDeviceJoinFrame::setCurrentKeyboard(const CurrentKeyboard *keyboard)
{
    m_keyboard = keyboard;
}

void hidDeviceJoinFrame::loadKeyboard(hidStructInfoAll info)
{
    m_strModelName = QString::fromUtf8(info.modelName, int(qstrnlen(info.modelName, sizeof(info.modelName))));
    const QSize picture = ModelCatalog::instance().pictureSize(m_strModelName);
    m_nFrameWidth = picture.width() + 20;
    m_nFrameHeight = picture.height() + 20;
    fixSpaceSize(QSize(m_nFrameWidth, m_nFrameHeight));

    m_pLayerContainer = new QWidget(ui->frame_hidSpace);
    m_pKeySelectFrame = new keySelectFrame(m_pLayerContainer);
    m_pColorFrame = new keyColorRgbFrameItem(m_pLayerContainer);
    m_pImageFrame = new keyboardImageFrameItem(m_pLayerContainer);
    connect(m_pKeySelectFrame, &keySelectFrame::sigKeyboardAlreadyLoad, this, &hidDeviceJoinFrame::onKeyboardAlreadyLoad,
            Qt::DirectConnection);

    auto *stack = new QStackedLayout(m_pLayerContainer);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(m_pKeySelectFrame);
    stack->addWidget(m_pColorFrame);
    stack->addWidget(m_pImageFrame);
    ui->horizontalLayout_2->addWidget(m_pLayerContainer);
    m_pImageFrame->lower();
    m_pColorFrame->lower();
    m_pKeySelectFrame->raise();

    ConnectedHidInfo hid{};
    hid.vid = 0x1234;
    hid.pid = 0x5678;
    qstrncpy(hid.hidPath, info.hidPath, sizeof(hid.hidPath));
    qstrncpy(hid.hidManufacturer, "hidStu_hidManufacturer", sizeof(hid.hidManufacturer));
    qstrncpy(hid.hidProduct, "hidStu_hidProduct", sizeof(hid.hidProduct));
    qstrncpy(hid.modelName, info.modelName, sizeof(hid.modelName));
    qstrncpy(hid.hidFirmwareNUC, "hidStu_hidFirmwareNUC", sizeof(hid.hidFirmwareNUC));
    hid.connectedExtra = 0;
    m_pImageFrame->setKeyboardModel(hid);
    m_pKeySelectFrame->setKeyboardModel(hid);
    m_pKeySelectFrame->setKeyViews(false, true);
}

void hidDeviceJoinFrame::onKeyboardAlreadyLoad()
{
    const QList<KeyLayoutEntry> entries = m_pKeySelectFrame->getKeyEntries();
    std::memset(m_entryGrid, 0, sizeof(m_entryGrid));
    m_rowList.clear();
    if (entries.isEmpty())
        return;
    m_rowList.append(entries.first());
    int r = 0;
    int c = 0;
    for (const KeyLayoutEntry &entry : entries) {
        if (c > 0 && c % ZeblinLightColumns == 0) {
            ++r;
            c = 0;
            m_rowList.append(entry);
        }
        if (r >= ZeblinLightRows)
            break;
        m_entryGrid[r][c] = entry;
        ++c;
    }
}

void hidDeviceJoinFrame::setScale(float s)
{
    const int width = roundFromFourTenths(static_cast<float>(m_nFrameWidth - 20) * s) + 20;
    const int height = roundFromFourTenths(static_cast<float>(m_nFrameHeight - 20) * s) + 20;
    fixSpaceSize(QSize(width, height));
    m_fScale = s;
    if (!m_pKeySelectFrame)
        return;

    const QMap<int, keyboardButCustom *> buttons = m_pKeySelectFrame->getKeyButtonMap();
    const QList<KeyLayoutEntry> entries = m_pKeySelectFrame->getKeyEntries();
    for (const KeyLayoutEntry &e : entries) {
        if (e.code == 0)
            continue;
        keyboardButCustom *button = buttons.value(e.code);
        if (!button)
            continue;
        const int x = scaled(e.posX, s) + 10;
        const int y = scaled(e.posY, s) + 10;
        const int w = scaled(e.width, s);
        const int h = scaled(e.height, s);
        button->setGeometry(x, y, qMax(0, w), qMax(0, h));
        button->setKeyPosition(x, y);
        button->setKeySize(w, h);
        button->update();
    }

    // The current keyboard tells the Enter key's shape; a picture on its own (a tool, a
    // test) takes it from its layout.
    const bool specialEnter =
        m_keyboard ? m_keyboard->hasSpecialEnterKey() : m_pKeySelectFrame->getLayoutInfo().specialEnterKey;
    if (specialEnter) {
        if (keyboardButCustom *enter = buttons.value(KeyboardLayout::EnterKeyCode)) {
            const ModelCatalog &catalog = ModelCatalog::instance();
            enter->setEnterNotch(scaled(catalog.enterNotchX(m_strModelName), s),
                                 scaled(catalog.enterNotchY(m_strModelName), s));
        }
    }

    if (!m_pKeySelectFrame->hasSideLights())
        return;
    const QMap<int, sideLightButtonCustom *> zones = m_pKeySelectFrame->getSideLightButtonMap();
    const QList<KeyLayoutEntry> zoneEntries = m_pKeySelectFrame->getSideLightEntries();
    for (const KeyLayoutEntry &e : zoneEntries) {
        if (e.code == 0)
            continue;
        int x = 0, y = 0, w = 0, h = 0;
        switch (e.side) {
        case 1: // left edge: thickness unscaled
            x = e.posX != 0 ? scaled(e.posX, s) + 10 : 0;
            y = scaled(e.posY, s) + 10;
            w = e.posX != 0 ? scaled(e.width, s) : e.width;
            h = scaled(e.height, s);
            break;
        case 2: // right edge
            x = width - 10;
            y = scaled(e.posY, s) + 10;
            w = e.width;
            h = scaled(e.height, s);
            break;
        case 3: // top edge
            x = scaled(e.posX, s) + 10;
            y = e.posY != 0 ? scaled(e.posY, s) + 10 : 0;
            w = scaled(e.width, s);
            h = e.posY != 0 ? scaled(e.height, s) : e.height;
            break;
        case 4: // bottom edge
            x = scaled(e.posX, s) + 10;
            y = height - 10;
            w = scaled(e.width, s);
            h = e.height;
            break;
        default:
            break;
        }
        if (x < 0)
            x = e.posX + 10;
        if (y < 0)
            y = e.posY + 10;
        if (sideLightButtonCustom *zone = zones.value(e.code)) {
            zone->setGeometry(x, y, qMax(0, w), qMax(0, h));
            zone->setZonePosition(x, y);
            zone->setZoneSize(w, h);
        }
    }
}

void hidDeviceJoinFrame::setKeyboardMode(int mode)
{
    if (m_pImageFrame)
        m_pImageFrame->setPictureMode(mode);
}

void hidDeviceJoinFrame::clearSelectionView()
{
    if (m_pKeySelectFrame)
        m_pKeySelectFrame->setSelectionView(false);
}

void hidDeviceJoinFrame::selectKeysInRect(int x1, int y1, int x2, int y2)
{
    for (keyboardButCustom *key : qAsConst(m_selectedKeys))
        key->setSelected(false);
    m_selectedKeys.clear();
    if (m_pKeySelectFrame) {
        const QPoint origin = getSpaceOrigin();
        const QMap<int, keyboardButCustom *> buttons = m_pKeySelectFrame->getKeyButtonMap();
        const QList<KeyLayoutEntry> entries = m_pKeySelectFrame->getKeyEntries();
        const int left = qMin(x1, x2), right = qMax(x1, x2);
        const int top = qMin(y1, y2), bottom = qMax(y1, y2);
        for (const KeyLayoutEntry &e : entries) {
            if (e.code == 0)
                continue;
            const int x = hitCoordinate(e.posX, m_fScale, origin.x() + 10);
            const int y = hitCoordinate(e.posY, m_fScale, origin.y() + 10);
            if (x < left || x > right || y < top || y > bottom)
                continue;
            keyboardButCustom *key = buttons.value(e.code);
            if (!key || m_selectedKeys.contains(key))
                continue;
            key->setSelected(true);
            m_selectedKeys.append(key);
        }
    }
    emit sigTheDragAreaHaveChanged(0, -1, -1, -1);
}

void hidDeviceJoinFrame::hoverKeyAt(int x, int y, int pageIndex)
{
    if (m_bMousePressed || !m_pKeySelectFrame)
        return;
    const QPoint origin = getSpaceOrigin();
    const int x0 = origin.x();
    const int y0 = origin.y();
    const int right = x0 + m_spaceSize.width();
    keyboardButCustom *hit = nullptr;
    int hitRow = -1, hitColumn = -1;
    for (int r = 0; r < m_rowList.size() && r < ZeblinLightRows; ++r) {
        const KeyLayoutEntry &first = m_rowList.at(r);
        const int bandTop = hitCoordinate(first.posY, m_fScale, y0 + 10);
        const int bandBottom = bandTop + hitLength(first.height, m_fScale);
        if (!(x0 < x && x < right && bandTop < y && y < bandBottom))
            continue;
        const QMap<int, keyboardButCustom *> buttons = m_pKeySelectFrame->getKeyButtonMap();
        for (int c = 0; c < ZeblinLightColumns; ++c) {
            const KeyLayoutEntry &e = m_entryGrid[r][c];
            if (e.code == 0)
                continue;
            const int kl = hitCoordinate(e.posX, m_fScale, x0 + 10);
            const int kt = hitCoordinate(e.posY, m_fScale, y0 + 10);
            const int kr = kl + hitLength(e.width, m_fScale);
            const int kb = kt + hitLength(e.height, m_fScale);
            if (kl < x && x < kr && kt < y && y < kb) {
                hit = buttons.value(e.code);
                hitRow = r;
                hitColumn = c;
                break;
            }
        }
        break;
    }

    if (hit) {
        if (hit != m_pHoveredKey) {
            if (m_pHoveredKey)
                m_pHoveredKey->setHovered(false);
            hit->setHovered(true);
            m_pHoveredKey = hit;
            if (pageIndex == 4)
                m_pKeySelectFrame->onDragHoverKey(hitRow, hitColumn, hit->getKeyDec(), hit);
        }
    } else if (m_pHoveredKey) {
        m_pHoveredKey->setHovered(false);
        m_pHoveredKey = nullptr;
        if (pageIndex == 4)
            m_pKeySelectFrame->dropCurrentKeyAndCloseTip();
    }
    emit sigDragAreaMoveOneKey(hit != nullptr);
}

void hidDeviceJoinFrame::onDragPressOrRelease(bool isMousePress)
{
    m_bMousePressed = isMousePress;
    if (!isMousePress || !m_pHoveredKey)
        return;
    int status = 1;
    if (m_selectedKeys.contains(m_pHoveredKey)) {
        m_pHoveredKey->setSelected(false);
        m_selectedKeys.removeAll(m_pHoveredKey);
        status = -1;
    } else {
        m_pHoveredKey->setSelected(true);
        m_selectedKeys.append(m_pHoveredKey);
    }
    emit sigTheDragAreaHaveChanged(1, status, m_pHoveredKey->getIndexX(), m_pHoveredKey->getIndexY());
}

void hidDeviceJoinFrame::setSelectionMode(bool on)
{
    if (on) {
        for (keyboardButCustom *key : qAsConst(m_selectedKeys))
            key->setSelected(false);
        m_selectedKeys.clear();
    }
    if (m_pKeySelectFrame)
        m_pKeySelectFrame->setSelectionView(on);
}
