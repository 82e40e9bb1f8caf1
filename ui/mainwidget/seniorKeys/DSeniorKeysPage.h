#pragma once
// The advanced-key editor: a frameless tool dialog of 930 x 590 in which the user creates,
// selects, edits and deletes advanced keys (DKS, MT, TGL). The left column holds the kind
// selector with "Create", the editor of the selected record and the list of records; the
// right column the all-keys picker. Every edit is written to the store at once; there is no
// save step and no undo. The dialog deletes itself when it closes; Esc closes it like the
// close button.

#include "sdk/ZeblinSdkXml.h"
#include "app/DDataManager.h"

#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>

class ArrowWidget;
class CbNotice;
class DAllKeysShowPage;
class DDksShowWidget;
class DSeniorKeyEventListItem;
class QToolButton;
class QVBoxLayout;

namespace Ui {
class DSeniorKeysPage;
}

class DSeniorKeysPage : public QDialog
{
    Q_OBJECT
public:
    explicit DSeniorKeysPage(QWidget *parent = nullptr);
    ~DSeniorKeysPage() override;

    // The help pop-up shown last (null before the first hover), for the look checks.
    ArrowWidget *explainPopup() const;

signals:
    void sigSeniorKeysPageClose();

private slots:
    void onScrollSheetSet();
    void onLoadDksPage();
    void onDksPageMouseMovePointXY(int posX, int posY);
    void onTheSeniorKeyInfoStuNeedUpdate_DKS();
    void onOperateTypeChanged(int index);
    void onSksSelKeyChanged(int index);
    void onMtSelKeyChanged(int index);
    void onAllKeysInfoAlreadyLoaded();
    void onKeyListClicked(int keyDec, QString keyCharacter);
    void onDeleteSeniorKeyEventItem(int keyType, int bindingIndex);
    void onSeniorKeyEventItemClick(int bindingIndex);
    void onSliderHoldDurationValue(int HoldDurationValue);
    void onSliderHoldDurationReleased();
    void onLickActivited_Stroke01(QString str);
    void onLickActivited_Stroke04(QString str);
    void onTheStrokeConfigViewClose();
    void onTheDKSStrokeStuChanged();
    void on_pushButton_Close_clicked();
    void on_pushButton_NewCreate_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    void applySeniorKeysStyle();
    void reloadSeniorKeyList();
    void clearSeniorKeyList();
    void selectSeniorKey(int id);
    void showSeniorKeyInfo(const SeniorKeyInfo &info);
    QString keyTextToDisplayName(const QString &keyText) const;
    void showPickModeHelp();
    void showKindHelp();
    void showHelp(int type, QToolButton *button, int arrowX, int offsetX);
    void recordCombinationKey(int keyDec);
    void appendRecordedName(const QString &name);
    void saveCombinationKey();
    void openStrokeConfigView();

    // The key text into the selected slot of the record by its kind (TGL: slot 1 and
    // tglKeySet); then the row, the loaded copy and the store get the record.
    void fillSelectedSlot(const QByteArray &keyText, const char *what);
    // The row and the loaded copy get m_current; the store is written; the log says how.
    void saveCurrent(const char *what, bool updateRow = true);
    // What a slot button shows: the name, cut to the button's width.
    void setSlotText(QToolButton *button, const QString &name);
    void showStrokeLabels(const SeniorKeyInfo &info);
    // The stage buttons' names and the grid's stages, after the stages' travels ("1.5mm").
    void nameStages(const QStringList &travels);
    // The keys of the four DKS slots, as their buttons show them.
    QStringList dksRowKeys() const;
    void setStrokeLink(class QLabel *label);
    void showNotice(const QString &text);
    // The key slots: the four of a DKS record, hold and click of an MT record, the TGL key.
    QList<QToolButton *> slotButtons() const;
    // Empties a slot (1 to 7, as slotButtons numbers them from 0) of the selected record.
    void clearSlot(int slot, const char *what);

    Ui::DSeniorKeysPage *m_ui;
    CbNotice *m_notice = nullptr;
    QString m_scrollBarStyle;
    QString m_linkColour;
    QString m_linkFontFamily;
    bool m_listChanged = false;
    char m_xmlPath[DDataManager::PathBufferSize] = {};
    DDksShowWidget *m_dksWidget = nullptr;
    DAllKeysShowPage *m_allKeysPage = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QToolButton *m_currentSlotButton = nullptr;
    SeniorKeyInfo m_current;
    int m_hoveredSlot = -1;
    int m_selectedSlot = 1;
    int m_operateType = 1;
    QMap<int, SeniorKeyInfo> m_seniorKeys;
    QMap<int, DSeniorKeyEventListItem *> m_eventItems;
    QMap<int, QString> m_keyNameMap;
    DSeniorKeyEventListItem *m_currentItem = nullptr;
    bool m_recording = false;
    QStringList m_recordedNames;
    int m_recordedNameCount = 0;
    int m_recordedMask = 0;
    int m_recordedKey = 0;
    QPointer<ArrowWidget> m_explainPopup;
    QWidget *m_overlay = nullptr;
    QStringList m_stageTravels;
};
