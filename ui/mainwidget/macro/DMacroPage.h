#pragma once
// The macro editor: a frameless dialog of fixed size over the main window. On the left the
// macros of the macro file with the delay setting and the record button, in the middle the
// events of the current macro, on the right the insert and property panels. The opener sets
// the macro file path before the event loop runs again: the list is loaded 200 ms after
// construction. The dialog deletes itself when closed.

#include "DDataManager.h"
#include "HookEventTypes.h"
#include "app/hooks/GlobalHooks.h"
#include "MacroRecords.h"
#include "sdk/ZeblinSdkXml.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;
class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroListItem;
class QButtonGroup;
class QVBoxLayout;

namespace Ui {
class DMacroPage;
}

class DMacroPage : public QDialog
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // Copies the macro-file path (local 8-bit, at most 255 bytes).
    void setXmlPath(const char *path);
    const char *xmlPath() const { return m_pMacroXmlPath; }

    // What the dialog shows, for its owner and tests.
    QString currentMacroIndex() const { return m_strMacroIndex; }
    QString currentMacroName() const { return m_strMacroName; }
    QList<DMacroListItem *> macroRows() const { return m_listMacroItem; }
    // Whether the list has been read from the macro file: 200 ms after construction, or
    // earlier by a change of the list. A later reading closes what a row has open.
    bool isListLoaded() const { return m_bListLoaded; }
    QList<DCatchKeyAndMouseItem *> eventRows() const { return m_listEventItem; }
    int pressCount() const { return m_nPressCount; }
    int totalTime() const { return m_nTotalTime; }
    // The next free mark of the current macro, read from the macro file.
    int nextMark() const;
    bool isRecording() const { return m_bRecording; }
    DCatchKeyAndMouseItem *selectedEventRow() const { return m_bEventSelected ? m_pSelectedEventItem : nullptr; }
    int selectedRowIndex() const { return m_nSelectedRowIndex; }

    // The clock of recorded delays: milliseconds as an unsigned 32-bit count that wraps.
    // Null goes back to the monotonic clock. Tests set their own.
    using TickSource = std::function<quint32()>;
    static void setTickSource(TickSource source);

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigMacroPageClose();

public slots:
    // Hook streams while recording or while a key field has the focus (the keys as the
    // hooks translated them).
    void onMacroKey(const HookKey &key);
    void onMouseRecviveStream(int nCode, MouseHookWParam wParam, MouseHookEvent lParam);
    void onScrollAreaValueChanged(int value);
    void onLoadMacroList();
    void onMacroItemMouseClicked(QString strMacroIndex, QString strMacroName);
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onDeleteKeyAndMouseEvent();
    void onScrollSheetSet();
    // Releases the hook, reports the close, closes (and deletes) the dialog.
    void on_pushButton_Close_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void armKeyField(QLineEdit *field);
    void disarmKeyField();
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Shift+Tab stops on the event rows' delete buttons as Tab does.
    bool focusNextPrevChild(bool next) override;
    // Escape: the close button's slot.
    void reject() override;

private:
    void loadMacroList();
    DMacroListItem *makeMacroRow(); // a new row, connected, at the end of the list
    // The focus a deleted macro row held goes to the menu button of the row that took its
    // place, else of the row above, else to the button that creates a macro.
    void focusAfterDeletedRow(int at);
    void clearMacroRows();
    void clearEventRows();
    DCatchKeyAndMouseItem *insertEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                          const QString &codeName, const QString &operateExplain, int position);
    DCatchKeyAndMouseItem *makeEventRow(const QString &mark, int delay, const QString &type, int keyCode,
                                        const QString &codeName, const QString &operateExplain);
    // Places a new row in the Tab order right after the row above it (null: the first row).
    void chainEventRow(DCatchKeyAndMouseItem *row, DCatchKeyAndMouseItem *above);
    // Gives the row (when there is one) the focus, scrolled into view.
    void focusEventRow(DCatchKeyAndMouseItem *row);
    void emitMacroChanged();
    void applyTheme();
    void showNotice(const QString &text);
    // An unreadable macro file is kept aside and made anew; the toast that says so, or
    // empty when the file was readable.
    QString renewUnreadableFile();
    // Starts or stops a recording (a release on the record button, or Space, Return or Enter
    // on it).
    void toggleRecording();
    void setRecordLook(bool recording);
    void setPanelsEnabled(bool enabled);
    void appendKeyDown(const QString &codeName, int keyCode);
    void appendKeyUp();
    void appendMouseDown(const QString &codeName, int message);
    void appendMouseUp(const QString &codeName, int message);
    // The delay of a recorded event since the one before (0 for the first).
    int takeEventDelay();
    // False (with the limit's toast) when the event list has no room for the event: a down
    // needs a row for itself and one for its up besides the rows the open presses hold.
    bool hasRoomFor(bool down, int mark);
    void appendEventRow(const QString &mark, int delay, const QString &type, int keyCode, const QString &codeName,
                        const QString &operateExplain);
    bool saveRecording();
    void showTotalTime();
    // Removes one event row from the list and the layout (deleted later).
    void removeEventRow(DCatchKeyAndMouseItem *row);
    // The focus a deleted event row held goes to the row that took its place, else to the
    // row above (to its delete button when the deleted row's had it), else to the record button.
    void focusAfterDeletedEvent(int at, bool onDeleteButton);
    // The first row other than row with its mark and the other direction.
    DCatchKeyAndMouseItem *partnerOf(const DCatchKeyAndMouseItem *row) const;
    DCatchKeyAndMouseItem *eventRowOf(QObject *sender) const;
    // Rewrites the current macro from the event rows, top to bottom; false when the store
    // refused a step.
    bool rewriteMacroFromRows();
    // A write the store refused (the file changed or became unreadable behind the dialog):
    // no success is shown, the rows show the file again.
    void reloadAfterFailedWrite();
    void moveSelectedEvent(bool up);

    Ui::DMacroPage *ui;
    char m_pMacroXmlPath[DDataManager::PathBufferSize] = {};
    QString m_strExportDir;
    QVBoxLayout *m_pMacroListLayout = nullptr;
    QVBoxLayout *m_pEventListLayout = nullptr;
    CbNotice *m_pNotice = nullptr;
    QButtonGroup *m_pDelayGroup = nullptr;
    DMacroListItem *m_pCurrentMacroItem = nullptr;
    QList<DMacroListItem *> m_listMacroItem;
    bool m_bListLoaded = false;

    // Recording.
    bool m_bRecording = false;
    int m_nEventDelay = 0;
    quint32 m_nLastEventTick = 0;
    bool m_bMouseBlocked = false;
    // The key (as the hooks name it) that started the recording on the focused record button;
    // its next press is not recorded and its release stops the recording. 0: started by a
    // click, every key is recorded.
    int m_nStopVirtualKey = 0;
    bool m_bStopKeyDown = false;
    // The key field armed for the next key typed (by a click, Space or Return), and whether
    // that key came; the field disarms once every key typed is up.
    QLineEdit *m_pArmedKeyField = nullptr;
    bool m_bArmedKeyTaken = false;
    int m_nPressCount = 0;
    QList<DCatchKeyAndMouseItem *> m_listEventItem;
    int m_nTotalTime = 0;
    QString m_strUpCodeName;
    int m_nUpKeyCode = -1;
    int m_nUpMark = -1;
    int m_nMarkCounter = 0;
    MacroRecords::OpenPresses m_mapOpenPress;
    // Marks of downs the row limit refused in this recording: their ups are refused too.
    QList<int> m_listRefusedMark;
    bool m_bEventTickSet = false;
    std::vector<MacroEventItem> m_listRecordedEvent;

    // Editing.
    bool m_bSelectFirstMacro = false;
    bool m_bEventSelected = false;
    DCatchKeyAndMouseItem *m_pSelectedEventItem = nullptr;
    QString m_strSelectedMark;
    QString m_strSelectedOperate;
    int m_nSelectedHalf = -1;
    int m_nSelectedRowIndex = 0;
    QString m_strCapturedKeyName;
    int m_nCapturedKeyCode = -1;

    QString m_strMacroIndex;
    QString m_strMacroName;
    QString m_strScrollBarStyle;
};
