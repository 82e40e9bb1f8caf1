// Recording: the hook streams become event rows and records of the pending list, which is
// appended to the current macro when the recording stops. Without a recording the key
// stream names the key for the focused key field.
#include "DMacroPage.h"
#include "ui_DMacroPage.h"

#include "DCatchKeyAndMouseItem.h"
#include "DDataManager.h"
#include "app/hooks/GlobalHooks.h"
#include "app/widgets/QuietAccessibility.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

DMacroPage::TickSource &tickSource()
{
    static DMacroPage::TickSource source;
    return source;
}

quint32 now()
{
    if (const DMacroPage::TickSource &source = tickSource())
        return source();
    // Milliseconds of the monotonic clock, cut to 32 bits as a tick count is.
    QElapsedTimer clock;
    clock.start();
    return quint32(clock.msecsSinceReference());
}

} // namespace

void DMacroPage::setTickSource(TickSource source)
{
    tickSource() = std::move(source);
}

void DMacroPage::setRecordLook(bool recording)
{
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    const QString checked = ThemeColourRecord::styleColour(c.TextCheckedColor);
    const QString border = recording ? checked : ThemeColourRecord::styleColour(c.MacroBorderColor);
    ui->label->setText(recording ? tr("Stop record") : tr("Start record"));
    QWidget *button = ui->frame_Record;
    if (!button->hasFocus() || !QAccessible::isActive()) {
        button->setAccessibleName(ui->label->text());
    } else {
        // A screen reader keeps the name it read, until told of a rename; but the rename of
        // the control it stands on reaches a desktop reader as the control itself, which it
        // fails to speak. So the renamed button is a new object to it, one it has read
        // nothing of, that takes the focus: the reader says it with its new name.
        {
            QuietAccessibility quiet;
            button->setAccessibleName(ui->label->text());
        }
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(button)));
        QAccessibleEvent focus(button, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
    ui->label->setStyleSheet(QStringLiteral("color: %1;").arg(ThemeColourRecord::styleColour(
        recording ? c.TextCheckedLabelColor : c.TextDefaultColor)));
    ui->frame_Record->setStyleSheet(QStringLiteral("#frame_Record{border-radius: 8px; border: 2px solid %1;}"
                                                   "#frame_Record:hover{border: 2px solid %2;}")
                                        .arg(border, checked));
    ui->frame_RecordIco->setStyleSheet(QStringLiteral("#frame_RecordIco{border-image: url(:/images/macro/record%1.png);}")
                                           .arg(recording ? QStringLiteral("Sel") : QStringLiteral("Def")));
}

void DMacroPage::setPanelsEnabled(bool enabled)
{
    // Each control greyed on its own would be an event of its own for a screen reader, some
    // eighty of them, among which the recording's notice gets lost: each panel is told once.
    const std::initializer_list<QWidget *> panels{ui->frame_Right, ui->frame_Center, ui->frame_29, ui->frame_34};
    {
        QuietAccessibility quiet;
        for (QWidget *panel : panels)
            panel->setEnabled(enabled);
    }
    for (QWidget *panel : panels)
        QuietAccessibility::enabledChanged(panel);
}

void DMacroPage::toggleRecording()
{
    GlobalHooks *hooks = GlobalHooks::instance();
    m_nStopVirtualKey = 0;
    m_bStopKeyDown = false;
    if (!m_bRecording) {
        disarmKeyField();
        if (!m_pCurrentMacroItem) {
            showNotice(tr("Please select a macro first"));
            return;
        }
        if (!hooks->setMacroRecording(true)) {
            // The button stays "Start record": nothing records.
            showNotice(tr("Cannot record: %1. The virtual keyboard still works.")
                           .arg(hooks->refusalReason()));
            return;
        }
        ui->stackedWidget_2->setCurrentWidget(ui->page_catchList);
        m_bRecording = true;
        m_nMarkCounter = nextMark();
        // A key held when the last recording stopped has no down in this one.
        m_mapOpenPress.clear();
        m_listRefusedMark.clear();
        setRecordLook(true);
        m_nLastEventTick = 0;
        m_bEventTickSet = false;
        m_nEventDelay = 0;
        showTotalTime();
        setPanelsEnabled(false);
        // Last, so that a screen reader has nothing else to tell after it.
        showNotice(tr("Start record macro"));
        return;
    }
    if (!hooks->setMacroRecording(false))
        return;
    m_bRecording = false;
    setRecordLook(false);
    const bool saved = saveRecording();
    m_listRecordedEvent.clear();
    setPanelsEnabled(true);
    showNotice(tr("Stop record macro"));
    // A file the store cannot write: the rows show it as it is and the bound copy stays.
    if (saved)
        emitMacroChanged();
}

bool DMacroPage::saveRecording()
{
    const QByteArray index = m_strMacroIndex.toLatin1();
    const bool saved = CZeblinXML_AddKeyOrMouseEventItem(m_pMacroXmlPath, m_listRecordedEvent, index.constData());
    onMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
    return saved;
}

void DMacroPage::onMacroKey(const HookKey &key)
{
    if (m_bRecording && m_nStopVirtualKey && key.virtualKey == m_nStopVirtualKey) {
        // The key that started the recording on the record button: its press is not recorded
        // and its release stops the recording (the release of the starting press has no
        // down and is not recorded either).
        if (key.down) {
            m_bStopKeyDown = true;
            return;
        }
        if (m_bStopKeyDown) {
            toggleRecording();
            return;
        }
    }
    if (m_nPressCount >= MacroRecords::maxPresses && key.down) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    const int code = key.keyCode;
    const QString &name = key.name;
    if (m_bRecording) {
        if (key.down) {
            ++m_nPressCount;
            appendKeyDown(name, code);
        } else {
            m_nUpKeyCode = code;
            m_strUpCodeName = name;
            const int mark = m_mapOpenPress.up(code);
            if (mark != -1) {
                m_nUpMark = mark;
                appendKeyUp();
            }
        }
        return;
    }
    QLineEdit *field = ui->lineEdit_EnterKey->hasFocus() ? ui->lineEdit_EnterKey : ui->lineEdit_PressKey;
    if (m_pArmedKeyField) {
        // An armed field names the first key pressed; the rest goes unseen until every key is up.
        field = m_pArmedKeyField;
        if (!key.down) {
            if (m_bArmedKeyTaken && GlobalHooks::heldKeyCount() == 0)
                disarmKeyField();
            return;
        }
        if (m_bArmedKeyTaken)
            return;
        m_bArmedKeyTaken = true;
    }
    m_strCapturedKeyName = name;
    m_nCapturedKeyCode = code;
    field->setMaxLength(name.size());
    field->setText(name);
}

void DMacroPage::onMouseRecviveStream(int nCode, MouseHookWParam wParam, MouseHookEvent lParam)
{
    Q_UNUSED(nCode) Q_UNUSED(lParam)
    // The mouse hook also runs while a key field has the focus: clicks count only while recording.
    if (m_bMouseBlocked || !m_bRecording)
        return;
    QString name;
    bool down = false;
    if (!MacroRecords::mouseButtonOf(int(wParam), &name, &down))
        return;
    if (down)
        appendMouseDown(name, int(wParam));
    else
        appendMouseUp(name, int(wParam));
}

int DMacroPage::takeEventDelay()
{
    const quint32 tick = now();
    if (m_bEventTickSet)
        m_nEventDelay = MacroRecords::clampDelay(qint64(quint32(tick - m_nLastEventTick)));
    m_nLastEventTick = tick;
    m_bEventTickSet = true;
    return m_nEventDelay;
}

void DMacroPage::appendKeyDown(const QString &codeName, int keyCode)
{
    m_mapOpenPress.down(keyCode, ++m_nMarkCounter);
    appendEventRow(QString::number(m_nMarkCounter), takeEventDelay(), QStringLiteral("key"), keyCode, codeName,
                   QStringLiteral("down"));
}

void DMacroPage::appendKeyUp()
{
    appendEventRow(QString::number(m_nUpMark), takeEventDelay(), QStringLiteral("key"), m_nUpKeyCode,
                   m_strUpCodeName, QStringLiteral("up"));
}

void DMacroPage::appendMouseDown(const QString &codeName, int message)
{
    m_mapOpenPress.down(message, ++m_nMarkCounter);
    appendEventRow(QString::number(m_nMarkCounter), takeEventDelay(), QStringLiteral("mouse"), message, codeName,
                   QStringLiteral("down"));
}

void DMacroPage::appendMouseUp(const QString &codeName, int message)
{
    const int mark = m_mapOpenPress.up(message - 1);
    if (mark == -1)
        return;
    m_nUpMark = mark;
    appendEventRow(QString::number(m_nUpMark), takeEventDelay(), QStringLiteral("mouse"), message, codeName,
                   QStringLiteral("up"));
}

bool DMacroPage::hasRoomFor(bool down, int mark)
{
    const int rows = m_pEventListLayout->count() - 1;
    bool room;
    if (down) {
        // Rows the open presses of this recording hold for their ups.
        int held = 0;
        for (int open : m_mapOpenPress.marks())
            held += (open != mark && !m_listRefusedMark.contains(open)) ? 1 : 0;
        room = rows + held + 2 <= MacroRecords::maxEvents;
        if (!room)
            m_listRefusedMark.append(mark);
    } else {
        room = !m_listRefusedMark.removeOne(mark) && rows < MacroRecords::maxEvents;
    }
    if (!room)
        showNotice(tr("The record of events has reached the limit"));
    return room;
}

void DMacroPage::appendEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                const QString &codeName, const QString &operateExplain)
{
    if (!hasRoomFor(operateExplain == QLatin1String("down"), mark.toInt()))
        return;
    switch (m_pDelayGroup->checkedId()) {
    case 1:
        delay = 0;
        break;
    case 2:
        delay = MacroRecords::clampDelay(ui->lineEdit_DefaultDelayNum->text().toLongLong());
        break;
    default:
        delay = MacroRecords::clampDelay(delay);
        break;
    }
    m_listRecordedEvent.push_back(MacroRecords::makeEvent(mark, QString::number(delay), type,
                                                          QString::number(keyCode), codeName, operateExplain));
    m_nTotalTime += delay;
    showTotalTime();
    DCatchKeyAndMouseItem *row = makeEventRow(mark, delay, type, keyCode, codeName, operateExplain);
    m_pEventListLayout->insertWidget(m_pEventListLayout->count() - 1, row);
    chainEventRow(row, m_listEventItem.isEmpty() ? nullptr : m_listEventItem.last());
    m_listEventItem.append(row);
    QScrollBar *bar = ui->scrollArea_3->verticalScrollBar();
    bar->setValue(bar->maximum() + 40);
}

void DMacroPage::showTotalTime()
{
    ui->label_TotalTime->setText(QStringLiteral("%1 MS").arg(m_nTotalTime));
}
