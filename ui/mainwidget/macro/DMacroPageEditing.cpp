// The macro editor's recording and editing slots: recording key and mouse events through
// the hooks, creating, deleting and clearing macros, acknowledging a rename, selecting,
// inserting, changing, moving and deleting events, and the insert and property panels'
// page switches. Selecting a macro and closing the dialog are in DMacroPage.cpp.
//
// Not built yet: every slot below does nothing so far.
#include "DMacroPage.h"

void DMacroPage::toggleRecording() {}

void DMacroPage::onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag)
{
    Q_UNUSED(keyCode) Q_UNUSED(scCode) Q_UNUSED(flag) Q_UNUSED(hookFlag)
}

void DMacroPage::onMouseRecviveStream(int nCode, MouseHookWParam wParam, MouseHookEvent lParam)
{
    Q_UNUSED(nCode) Q_UNUSED(wParam) Q_UNUSED(lParam)
}

void DMacroPage::onScrollAreaValueChanged(int value)
{
    Q_UNUSED(value)
}

void DMacroPage::onModifyMacroItemNameIsEmpty() {}

void DMacroPage::onModifyMacroItemNameSuccess() {}

void DMacroPage::onDeleteMacro(QString strMacroIndex, QString strMacroName)
{
    Q_UNUSED(strMacroIndex) Q_UNUSED(strMacroName)
}

void DMacroPage::onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                        QString operateExplain)
{
    Q_UNUSED(delay) Q_UNUSED(type) Q_UNUSED(keyCode) Q_UNUSED(codeName) Q_UNUSED(operateExplain)
}

void DMacroPage::onMouseEnter(QString selectMark, QString selectOperateExplain)
{
    Q_UNUSED(selectMark) Q_UNUSED(selectOperateExplain)
}

void DMacroPage::onMouseLeave(QString selectMark, QString selectOperateExplain)
{
    Q_UNUSED(selectMark) Q_UNUSED(selectOperateExplain)
}

void DMacroPage::onDeleteKeyAndMouseEvent() {}

void DMacroPage::on_radioButton_Key_clicked() {}

void DMacroPage::on_radioButton_Mouse_clicked() {}

void DMacroPage::on_pushButton_InsertMacro_clicked() {}

void DMacroPage::on_radioButton_KeyboardEvent_clicked() {}

void DMacroPage::on_radioButton_MouseEvent_clicked() {}

void DMacroPage::on_pushButton_ModifyMacro_clicked() {}

void DMacroPage::on_pushButton_Add_clicked() {}

void DMacroPage::on_pushButton_ClearMacroLst_clicked() {}

void DMacroPage::on_pushButton_MoveUp_clicked() {}

void DMacroPage::on_pushButton_MoveDown_clicked() {}
