// The macro editor's editing slots: creating, deleting and clearing macros, acknowledging a
// rename, selecting, inserting, changing, moving and deleting events, and the insert and
// property panels' page switches. Selecting a macro and closing the dialog are in
// DMacroPage.cpp, recording in DMacroPageRecording.cpp.
#include "DMacroPage.h"
#include "ui_DMacroPage.h"

#include "DCatchKeyAndMouseItem.h"
#include "DMacroListItem.h"
#include "app/keyfunction/KeyRecord.h"
#include "platform/ZeblinLog.h"

#include <QSet>
#include <QVBoxLayout>

namespace {

// Whether a stored key code is the down or the up of the button of that down message.
bool isButton(const QString &keyCode, int downMessage)
{
    return keyCode == QString::number(downMessage) || keyCode == QString::number(downMessage + 1);
}

} // namespace

void DMacroPage::onScrollAreaValueChanged(int value)
{
    Q_UNUSED(value)
}

// ---- macros

void DMacroPage::on_pushButton_Add_clicked()
{
    std::vector<IndexNamePair> macros;
    CZeblinXML_SelectMacroAllNodes(m_pMacroXmlPath, &macros);
    QSet<int> used;
    for (const IndexNamePair &pair : macros)
        used.insert(KeyRecord::toNumber(QByteArray::fromStdString(pair.index)));
    int index = 1;
    while (used.contains(index))
        ++index;
    const QByteArray indexText = QByteArray::number(index);
    const QByteArray name = QStringLiteral("Macro%1").arg(index).toUtf8();
    const bool stored = CZeblinXML_CreateMacroXmlParentNode(m_pMacroXmlPath, indexText.constData(), name.constData());
    loadMacroList();
    if (stored)
        showNotice(tr("Add macro successful"));
}

void DMacroPage::onModifyMacroItemNameIsEmpty()
{
    showNotice(tr("Macro name can't be empty"));
}

void DMacroPage::onModifyMacroItemNameSuccess()
{
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (row && row == m_pCurrentMacroItem)
        m_strMacroName = row->getMacroName();
    showNotice(tr("Modify macro name successful"));
}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroName)
    auto *row = qobject_cast<DMacroListItem *>(sender());
    if (m_bRecording || !row || !m_listMacroItem.contains(row))
        return;
    const QByteArray index = strMacroIndex.toLatin1();
    if (!CZeblinXML_DeleteMacroNode(m_pMacroXmlPath, index.constData())) {
        qCDebug(zeblinLog) << "macro file: macro" << strMacroIndex << "not deleted";
        loadMacroList();
        return;
    }
    const int at = m_listMacroItem.indexOf(row);
    QWidget *focus = focusWidget();
    m_listMacroItem.removeOne(row);
    m_pMacroListLayout->removeWidget(row);
    if (focus && row->isAncestorOf(focus))
        focusAfterDeletedRow(at);
    row->hide();
    row->deleteLater();
    showNotice(tr("Delete macro successful"));
    if (strMacroIndex != m_strMacroIndex)
        return;

    m_pCurrentMacroItem = nullptr;
    std::vector<IndexNamePair> macros;
    CZeblinXML_SelectMacroAllNodes(m_pMacroXmlPath, &macros);
    if (!macros.empty()) {
        m_bSelectFirstMacro = true;
        onMacroItemMouseClicked(QString::fromStdString(macros.front().index),
                                QString::fromStdString(macros.front().name));
        return;
    }
    m_strMacroIndex.clear();
    m_strMacroName.clear();
    clearEventRows();
    m_listEventItem.clear();
    m_listRecordedEvent.clear();
    m_bEventSelected = false;
    m_pSelectedEventItem = nullptr;
    m_nTotalTime = 0;
    m_nPressCount = 0;
    showTotalTime();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    emitMacroChanged();
}

void DMacroPage::focusAfterDeletedRow(int at)
{
    DMacroListItem *neighbour = m_listMacroItem.value(at, m_listMacroItem.value(at - 1));
    QWidget *target = neighbour ? neighbour->menuButton() : ui->pushButton_Add;
    // Into the dialog's window as well: the row's menu, a window of its own, may have held
    // the system's focus last.
    activateWindow();
    target->setFocus(Qt::OtherFocusReason);
}

void DMacroPage::on_pushButton_ClearMacroLst_clicked()
{
    if (m_strMacroName.isEmpty()) {
        showNotice(tr("Please select a macro first"));
        return;
    }
    clearEventRows();
    m_listEventItem.clear();
    const QByteArray index = m_strMacroIndex.toLatin1();
    const QByteArray name = m_strMacroName.toUtf8();
    if (!CZeblinXML_DeleteMacroNode(m_pMacroXmlPath, index.constData())
        || !CZeblinXML_CreateMacroXmlParentNode(m_pMacroXmlPath, index.constData(), name.constData())) {
        reloadAfterFailedWrite();
        return;
    }
    m_listRecordedEvent.clear();
    m_bEventSelected = false;
    m_pSelectedEventItem = nullptr;
    m_nTotalTime = 0;
    showTotalTime();
    ui->stackedWidget_2->setCurrentWidget(ui->page_isEmpty);
    showNotice(tr("Clear record macro successful"));
    emitMacroChanged();
    m_nPressCount = 0;
}

// ---- selecting events

DCatchKeyAndMouseItem *DMacroPage::eventRowOf(QObject *object) const
{
    auto *row = qobject_cast<DCatchKeyAndMouseItem *>(object);
    return m_listEventItem.contains(row) ? row : nullptr;
}

DCatchKeyAndMouseItem *DMacroPage::partnerOf(const DCatchKeyAndMouseItem *row) const
{
    for (DCatchKeyAndMouseItem *other : m_listEventItem) {
        if (other != row && other->getMark() == row->getMark()
            && other->getOperateExplain() != row->getOperateExplain())
            return other;
    }
    return nullptr;
}

void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    DCatchKeyAndMouseItem *row = eventRowOf(sender());
    if (!row)
        return;
    ui->lineEdit_PressKey->clear();
    m_pSelectedEventItem = row;
    const bool down = operateExplain.contains(QLatin1String("down"));
    m_strSelectedOperate = down ? QStringLiteral("down") : QStringLiteral("up");
    m_nSelectedHalf = down ? 0 : 1;
    m_strSelectedMark = row->getMark();
    m_nSelectedRowIndex = m_listEventItem.indexOf(row);
    ui->lineEdit_DelayNum->setText(delay);
    const bool mouse = type.contains(QLatin1String("mouse"));
    if (type == QLatin1String("key")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
        ui->radioButton_KeyboardEvent->setChecked(true);
    } else if (type == QLatin1String("mouse")) {
        ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
        ui->radioButton_MouseEvent->setChecked(true);
    }
    if (!mouse) {
        ui->lineEdit_PressKey->setMaxLength(codeName.size());
        ui->lineEdit_PressKey->setText(codeName);
    } else if (isButton(keyCode, MacroRecords::LeftDown)) {
        ui->radioButton_1left->setChecked(true);
    } else if (isButton(keyCode, MacroRecords::CenterDown)) {
        ui->radioButton_2center->setChecked(true);
    } else if (isButton(keyCode, MacroRecords::RightDown)) {
        ui->radioButton_3right->setChecked(true);
    }
    m_bEventSelected = true;

    for (DCatchKeyAndMouseItem *other : qAsConst(m_listEventItem)) {
        const bool sameMark = other->getMark() == m_strSelectedMark;
        other->setHighlighted(sameMark && other->getOperateExplain() != operateExplain);
    }
    for (DCatchKeyAndMouseItem *other : qAsConst(m_listEventItem)) {
        if (other == row || (other->getMark() == m_strSelectedMark && other->getOperateExplain() == operateExplain)) {
            other->setSelected(true);
        }
    }
}

// The other half of a hovered press is highlighted while the pointer is over it; the marks
// of the selected event's press stay as the selection set them.
void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    for (DCatchKeyAndMouseItem *row : qAsConst(m_listEventItem)) {
        if (row->getMark() == selectMark && row->getOperateExplain() != selectOperateExplain) {
            if (row->markLook() == 0)
                row->setHighlighted(true);
            return;
        }
    }
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    const bool selectedPress = m_bEventSelected && selectMark == m_strSelectedMark;
    for (DCatchKeyAndMouseItem *row : qAsConst(m_listEventItem)) {
        if (row->getMark() == selectMark && row->getOperateExplain() != selectOperateExplain) {
            if (!selectedPress && row->markLook() == 1)
                row->setHighlighted(false);
            return;
        }
    }
}

// ---- inserting

void DMacroPage::reloadAfterFailedWrite()
{
    qCDebug(zeblinLog) << "macro file: the store refused a change of macro" << m_strMacroIndex;
    onMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
}

bool DMacroPage::rewriteMacroFromRows()
{
    const QByteArray index = m_strMacroIndex.toLatin1();
    const QByteArray name = m_strMacroName.toUtf8();
    if (!CZeblinXML_DeleteMacroNode(m_pMacroXmlPath, index.constData())
        || !CZeblinXML_CreateMacroXmlParentNode(m_pMacroXmlPath, index.constData(), name.constData()))
        return false;
    m_listRecordedEvent.clear();
    for (const DCatchKeyAndMouseItem *row : qAsConst(m_listEventItem))
        m_listRecordedEvent.push_back(MacroRecords::makeEvent(row->getMark(), row->getDelay(), row->getType(),
                                                              row->getKeyCode(), row->getCodeName(),
                                                              row->getOperateExplain()));
    return CZeblinXML_AddKeyOrMouseEventItem(m_pMacroXmlPath, m_listRecordedEvent, index.constData());
}

void DMacroPage::on_pushButton_InsertMacro_clicked()
{
    if (!m_bEventSelected || !m_pSelectedEventItem) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const bool key = ui->radioButton_Key->isChecked();
    if (key && m_strCapturedKeyName.isEmpty()) {
        showNotice(tr("Please enter a key"));
        return;
    }
    // A press is two rows: both must fit.
    if (m_listEventItem.size() + 2 > MacroRecords::maxEvents) {
        showNotice(tr("The record of events has reached the limit"));
        return;
    }
    const QString mark = QString::number(nextMark());
    QString type = QStringLiteral("key");
    QString name = m_strCapturedKeyName;
    int downCode = m_nCapturedKeyCode;
    int upCode = m_nCapturedKeyCode;
    if (!key) {
        type = QStringLiteral("mouse");
        name = ui->radioButton_MouseCenter->isChecked() ? QStringLiteral("Center Click")
             : ui->radioButton_MouseRight->isChecked() ? QStringLiteral("Right Click")
                                                       : QStringLiteral("Left Click");
        downCode = MacroRecords::mouseCodeOf(name, 0);
        upCode = MacroRecords::mouseCodeOf(name, 1);
    }
    const bool after = ui->radioButton_InsertAfter->isChecked();
    const int at = after ? m_nSelectedRowIndex + 1 : m_nSelectedRowIndex;
    insertEventRow(mark, 0, type, downCode, name, QStringLiteral("down"), at);
    insertEventRow(mark, 0, type, upCode, name, QStringLiteral("up"), at + 1);
    if (!rewriteMacroFromRows()) {
        reloadAfterFailedWrite();
        return;
    }
    showNotice(tr("Insert successful"));
    emitMacroChanged();
    ++m_nPressCount;
    if (!after)
        m_nSelectedRowIndex += 2;
}

// ---- changing

void DMacroPage::on_pushButton_ModifyMacro_clicked()
{
    DCatchKeyAndMouseItem *row = m_bEventSelected ? m_pSelectedEventItem : nullptr;
    if (!row) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const bool key = ui->radioButton_KeyboardEvent->isChecked();
    const QString typed = ui->lineEdit_PressKey->text();
    if (typed.isEmpty() && key) {
        showNotice(tr("Please enter a key"));
        return;
    }
    int code = row->getKeyCode().toInt();
    QString name = row->getCodeName();
    int mouseDown = -1;
    if (key) {
        // Another name counts only as the key caught last; typed or pasted text names none.
        if (typed != name) {
            if (typed != m_strCapturedKeyName || m_nCapturedKeyCode == -1) {
                showNotice(tr("Please enter a key"));
                return;
            }
            code = m_nCapturedKeyCode;
            name = typed;
        }
    } else {
        const QString button = ui->radioButton_1left->isChecked()    ? QStringLiteral("Left Click")
                             : ui->radioButton_2center->isChecked() ? QStringLiteral("Center Click")
                             : ui->radioButton_3right->isChecked()  ? QStringLiteral("Right Click")
                                                                    : QString();
        if (!button.isEmpty()) {
            name = button;
            mouseDown = MacroRecords::mouseCodeOf(button, 0);
            code = mouseDown + m_nSelectedHalf;
        }
    }
    const QString type = key ? QStringLiteral("key") : QStringLiteral("mouse");
    // An empty field is a delay of 0, never an empty delay.
    const int delay = MacroRecords::clampDelay(ui->lineEdit_DelayNum->text().toLongLong());

    m_nTotalTime += delay - row->getDelay().toInt();
    showTotalTime();
    row->setDelayTime(delay);
    const QByteArray index = m_strMacroIndex.toLatin1();
    const QByteArray mark = m_strSelectedMark.toLatin1();
    bool stored = CZeblinXML_UpdateEventItem(
        m_pMacroXmlPath, index.constData(), mark.constData(), m_nSelectedHalf,
        MacroRecords::makeEvent(row->getMark(), QString::number(delay), type, QString::number(code), name,
                                row->getOperateExplain()));
    row->setEventInfo(delay, type, code, name, row->getOperateExplain());

    if (DCatchKeyAndMouseItem *partner = partnerOf(row)) {
        const int half = 1 - m_nSelectedHalf;
        const int partnerCode = mouseDown != -1 ? mouseDown + half : key ? code : partner->getKeyCode().toInt();
        stored = stored
                 && CZeblinXML_UpdateEventItem(m_pMacroXmlPath, index.constData(), mark.constData(), half,
                                               MacroRecords::makeEvent(partner->getMark(), partner->getDelay(), type,
                                                                       QString::number(partnerCode), name,
                                                                       partner->getOperateExplain()));
        partner->setEventInfo(partner->getDelay().toInt(), type, partnerCode, name, partner->getOperateExplain());
    }
    if (!stored) {
        reloadAfterFailedWrite();
        return;
    }
    showNotice(tr("Modify successful"));
    emitMacroChanged();
}

// ---- deleting

void DMacroPage::removeEventRow(DCatchKeyAndMouseItem *row)
{
    m_listEventItem.removeOne(row);
    m_pEventListLayout->removeWidget(row);
    row->deleteLater();
    m_nTotalTime -= row->getDelay().toInt();
    if (row == m_pSelectedEventItem)
        m_pSelectedEventItem = nullptr;
}

void DMacroPage::onDeleteKeyAndMouseEvent()
{
    DCatchKeyAndMouseItem *row = eventRowOf(sender());
    if (!row)
        return;
    DCatchKeyAndMouseItem *partner = nullptr;
    for (DCatchKeyAndMouseItem *other : qAsConst(m_listEventItem)) {
        if (other != row && other->getMark() == row->getMark()) {
            partner = other;
            break;
        }
    }
    const bool hadDown = row->getOperateExplain() == QLatin1String("down")
                         || (partner && partner->getOperateExplain() == QLatin1String("down"));
    const QByteArray index = m_strMacroIndex.toLatin1();
    const QByteArray mark = row->getMark().toLatin1();
    if (!CZeblinXML_DeleteEventItem(m_pMacroXmlPath, index.constData(), mark.constData())) {
        reloadAfterFailedWrite();
        return;
    }
    QWidget *focus = focusWidget();
    const auto holdsFocus = [focus](const DCatchKeyAndMouseItem *r) {
        return r && focus && (focus == r || r->isAncestorOf(focus));
    };
    const bool focusInside = holdsFocus(row) || holdsFocus(partner);
    int at = m_listEventItem.indexOf(row);
    if (partner && m_listEventItem.indexOf(partner) < at)
        --at;
    removeEventRow(row);
    if (partner)
        removeEventRow(partner);
    if (focusInside)
        focusAfterDeletedEvent(at, focus == row->deleteButton() || (partner && focus == partner->deleteButton()));
    showTotalTime();
    emitMacroChanged();
    m_bEventSelected = false;
    m_pSelectedEventItem = nullptr;
    if (hadDown)
        --m_nPressCount;
}

void DMacroPage::focusAfterDeletedEvent(int at, bool onDeleteButton)
{
    DCatchKeyAndMouseItem *neighbour = m_listEventItem.value(at, m_listEventItem.value(at - 1));
    if (!neighbour) {
        // What comes next for an empty macro is recording it.
        ui->frame_Record->setFocus(Qt::OtherFocusReason);
    } else if (onDeleteButton) {
        neighbour->focusDeleteButton(Qt::OtherFocusReason);
    } else {
        neighbour->setFocus(Qt::OtherFocusReason);
    }
}

// ---- moving

void DMacroPage::moveSelectedEvent(bool up)
{
    DCatchKeyAndMouseItem *row = m_bEventSelected ? m_pSelectedEventItem : nullptr;
    if (!row) {
        showNotice(tr("Please select a specific location first"));
        return;
    }
    const int at = m_listEventItem.indexOf(row);
    const int to = up ? at - 1 : at + 1;
    if (at < 0 || to < 0 || to >= m_listEventItem.size())
        return;
    const DCatchKeyAndMouseItem *neighbour = m_listEventItem.at(to);
    // The two halves of one press never change their order.
    if (neighbour->getMark() == row->getMark() && neighbour->getOperateExplain() != row->getOperateExplain())
        return;
    m_listEventItem.swapItemsAt(at, to);
    m_pEventListLayout->removeWidget(row);
    m_pEventListLayout->insertWidget(to, row);
    m_nSelectedRowIndex = to;
    const QByteArray index = m_strMacroIndex.toLatin1();
    const QByteArray mark = row->getMark().toLatin1();
    if (!CZeblinXML_MacroEventItemUpOrDownOperate(m_pMacroXmlPath, index.constData(), mark.constData(), up ? 1 : 0,
                                                  row->getOperateExplain() == QLatin1String("down") ? 0 : 1)) {
        reloadAfterFailedWrite();
        return;
    }
    emitMacroChanged();
}

void DMacroPage::on_pushButton_MoveUp_clicked()
{
    moveSelectedEvent(true);
}

void DMacroPage::on_pushButton_MoveDown_clicked()
{
    moveSelectedEvent(false);
}

// ---- editor pages

void DMacroPage::on_radioButton_Key_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Key);
}

void DMacroPage::on_radioButton_Mouse_clicked()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Mouse);
}

void DMacroPage::on_radioButton_KeyboardEvent_clicked()
{
    ui->lineEdit_PressKey->clear();
    ui->stackedWidget_Property->setCurrentWidget(ui->page_1);
}

void DMacroPage::on_radioButton_MouseEvent_clicked()
{
    ui->radioButton_1left->setChecked(true);
    ui->stackedWidget_Property->setCurrentWidget(ui->page_2);
}
