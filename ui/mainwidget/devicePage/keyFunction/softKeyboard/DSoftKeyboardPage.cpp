#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"

#include "app/DDataManager.h"
#include "app/keys/KeyTables.h"
#include "app/widgets/FocusFrame.h"
#include "ui/mainwidget/devicePage/keyboardView/SoftKeyboardButCustom.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>

#include <cmath>
#include <limits>

namespace {

bool isModifier(int keyDec)
{
    return keyDec >= 224 && keyDec <= 231;
}

} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DSoftKeyboardPage"));
    // The keys sit in their physical order also in a right-to-left language.
    setLayoutDirection(Qt::LeftToRight);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pFrameBg = new QFrame(this);
    m_pFrameBg->setObjectName(QStringLiteral("frame_bg"));
    auto *inner = new QHBoxLayout(m_pFrameBg);
    inner->setSpacing(2);
    inner->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_pFrameBg);
    setFixedSize(1000, 245);
    applyTheme();
}

DSoftKeyboardPage::~DSoftKeyboardPage() = default;

void DSoftKeyboardPage::loadKeyboard(const QString &modelName)
{
    for (SoftKeyboardButCustom *button : qAsConst(m_buttons))
        button->deleteLater();
    m_buttons.clear();
    m_listMarkedKeys.clear();
    m_nMarkedModifiers = 0;
    m_nLayoutId = DDataManager::getInstance()->getSoftKeyboardLayoutId(modelName);
    const KeyTables tables = KeyTables::ofLayout(m_nLayoutId);
    if (tables.layoutId() < 0)
        return;
    buildKeys(tables);
    makeKeysNavigable();
}

void DSoftKeyboardPage::makeKeysNavigable()
{
    for (SoftKeyboardButCustom *button : qAsConst(m_buttons)) {
        button->setFocusPolicy(Qt::ClickFocus);
        button->installEventFilter(this);
    }
}

void DSoftKeyboardPage::focusKey(Qt::FocusReason reason)
{
    if (!m_pCurrentKey) {
        // The first key in reading order: the top row's leftmost.
        for (SoftKeyboardButCustom *button : qAsConst(m_buttons)) {
            if (!m_pCurrentKey || button->y() < m_pCurrentKey->y()
                || (button->y() == m_pCurrentKey->y() && button->x() < m_pCurrentKey->x()))
                m_pCurrentKey = button;
        }
    }
    if (m_pCurrentKey)
        m_pCurrentKey->setFocus(reason);
}

SoftKeyboardButCustom *DSoftKeyboardPage::currentKey() const
{
    return m_pCurrentKey;
}

SoftKeyboardButCustom *DSoftKeyboardPage::neighbour(const SoftKeyboardButCustom *from, int arrowKey) const
{
    if (!from)
        return nullptr;
    const QPointF c = QRectF(from->geometry()).center();
    SoftKeyboardButCustom *best = nullptr;
    double bestScore = std::numeric_limits<double>::max();
    for (SoftKeyboardButCustom *button : qAsConst(m_buttons)) {
        if (button == from)
            continue;
        const QPointF d = QRectF(button->geometry()).center() - c;
        double along = 0;
        double across = 0;
        switch (arrowKey) {
        case Qt::Key_Left: along = -d.x(); across = d.y(); break;
        case Qt::Key_Right: along = d.x(); across = d.y(); break;
        case Qt::Key_Up: along = -d.y(); across = d.x(); break;
        case Qt::Key_Down: along = d.y(); across = d.x(); break;
        default: return nullptr;
        }
        if (along < 1)
            continue;
        // Keys in line come first: the distance across counts three times.
        const double score = along + 3 * std::abs(across);
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    return best;
}

bool DSoftKeyboardPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(watched);
    if (!button || !m_buttons.contains(button->keyDec()))
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        m_pCurrentKey = button;
    } else if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (SoftKeyboardButCustom *next = neighbour(button, key->key())) {
                m_pCurrentKey = next;
                next->setFocus(Qt::TabFocusReason);
            }
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // Only a key that shows where the keyboard is (moved to by an arrow) is pressed:
            // one clicked or given the focus by a click shows nothing, and a key typed would
            // press it unseen.
            if (!key->isAutoRepeat() && FocusFrame::framedWidget() == button)
                button->click();
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        // Its press was taken above.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void DSoftKeyboardPage::buildKeys(const KeyTables &tables)
{
    for (const SoftKeyEntry &key : tables.keys()) {
        auto *button = new SoftKeyboardButCustom(0, this);
        button->setKeySize(key.width, key.height);
        button->setGeometry(key.x, key.y, key.width, key.height);
        button->setKeyInfo(key.keyDec, key.caption);
        m_buttons.insert(key.keyDec, button);
        connect(button, &SoftKeyboardButCustom::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        button->show();
    }
    for (SoftKeyboardButCustom *button : qAsConst(m_buttons))
        button->applyTheme(m_strTextColour, m_strSelectedColour, m_strBackgroundColour);
    emit sigSoftKeyboardAlreadyLoad();
}

void DSoftKeyboardPage::onKeyButtonClicked()
{
    auto *button = qobject_cast<SoftKeyboardButCustom *>(sender());
    if (!button)
        return;
    if (m_nKeyboardMode == CombinationMode && m_bCombinationActive) {
        bool mark = true;
        if (isModifier(button->keyDec())) {
            if (++m_nMarkedModifiers == 3) {
                m_nMarkedModifiers = 2;
                mark = false;
            }
        }
        if (mark) {
            button->setRestoreOnLeave(false);
            button->setKeyStatus(1);
            m_listMarkedKeys.append(button);
        }
    }
    emit sigSoftKeyboardClicked(button->keyDec(), button->keyCharacter());
}

void DSoftKeyboardPage::clearSelection()
{
    for (SoftKeyboardButCustom *button : qAsConst(m_listMarkedKeys)) {
        button->setRestoreOnLeave(true);
        button->setKeyStatus(0);
    }
    m_listMarkedKeys.clear();
    m_nMarkedModifiers = 0;
}

void DSoftKeyboardPage::unmarkKey(int keyDec)
{
    if (m_nKeyboardMode != CombinationMode || !m_bCombinationActive)
        return;
    SoftKeyboardButCustom *button = m_buttons.value(keyDec);
    if (!button || m_listMarkedKeys.contains(button))
        return;
    button->setRestoreOnLeave(true);
    button->setKeyStatus(0);
    m_listMarkedKeys.append(button);
}

void DSoftKeyboardPage::applyTheme()
{
    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    m_strTextColour = colours.DeviceSoftkeyboardButDefaultTextColor;
    m_strSelectedColour = colours.TextCheckedLabelColor;
    m_strBackgroundColour = colours.DeviceSoftkeyboardButColor;
    for (SoftKeyboardButCustom *button : qAsConst(m_buttons))
        button->applyTheme(m_strTextColour, m_strSelectedColour, m_strBackgroundColour);
}
