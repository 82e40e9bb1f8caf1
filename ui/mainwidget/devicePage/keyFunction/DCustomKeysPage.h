#pragma once
// The key-assignment tab of the device page: a row of function buttons, a stack of the
// key-function pages, the caption of the chosen key, the Default/FN layer buttons and the
// Download button.
//
// The pages are registered in KeyFunctionPages.cpp (KeyFunctionPages::create); this page
// builds one per row of KeyFunctionPages::rows() into its stack container when the page is
// first shown or asked for (page()), connects its signals and calls its load, retranslate
// and theme operations.
//
// It asks the program's hooks (GlobalHooks) for key capture on the remap and combination
// pages and hears the captured keys from them, translated with the current keyboard's key
// tables (KeyTables::current).

#include "app/hooks/GlobalHooks.h"

#include <QPointer>
#include <QString>
#include "ui/mainwidget/devicePage/DeviceTab.h"

class ArrowWidget;
class KeyFunctionPage;
class QButtonGroup;
class QMovie;

namespace Ui {
class DCustomKeysPage;
}

class DCustomKeysPage : public DeviceTab
{
    Q_OBJECT
public:
    explicit DCustomKeysPage(QWidget *parent = nullptr);
    ~DCustomKeysPage() override;


    // Back to the start state for layer 0 (Default) or 1 (FN): the Default page, no key.
    // The tab does so whenever it is shown and whenever the profile changes while it is.
    void resetForDevice(int layer);
    // The layer the device page shows, for those resets.
    void setLayer(int layer) { m_nLayer = layer; }
    // The layer buttons show that layer chosen (a switch the device page refused).
    void showLayer(int layer);
    // The Default page of a newly selected keyboard, with the advanced-key button on
    // heavy-press boards only.
    void showDefaultPage();
    // The light/heavy-press selector of the Default, remap and combination pages shows on
    // layer 0 only (999: a board without press levels).
    void updatePressLevelSelector(int layerIndex);

    // Clears the downloading mark and the loading animation; called once at the end of
    // every download.
    void setDownloadFinished();
    bool isDownloading() const { return m_bDownloading; }
    int currentLayer() const { return m_nLayer; }
    int pressLevelSelector() const { return m_nPressLevelSelector; }

    // The code of the page shown (-1 before the first switch) and the page of a code. A
    // page is built when it is first asked for (the Default page at once).
    int pageCode() const { return m_nPageCode; }
    KeyFunctionPage *page(int pageCode);

    void retranslatePage();
    void applyTheme();

signals:
    void sigDefaultLayerAndFnLayerSwitch(int layer);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();

public slots:
    void onCurIndexChanged_Key(int pageCode);
    void onCurIndexChanged_Mode(int selIndex);
    void onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void onKeyboardAlreadyLoad(int keyDec);
    void onShoudUpdateKeyboard(int keyDec);
    // Says the key's new function once a page stored it ("Macro: Macro1").
    void announceFunction(int keyDec);
    void onCustomKeyInfoSaveSuccessful();
    void onClickedCancel();
    void onCustomKeyInfoSaveFailed(int operateType, int errorIndex);
    void onSeniorKeysListItemHaveChanged();
    void onMesgStartOrStopHook(bool isStartHook);
    // A key the capture heard (GlobalHooks::captureKey): a press goes to the armed field.
    void onKeyboardRecviveStream(const HookKey &key);

private slots:
    void on_pushButton_Download_clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The side-light functions are offered for a keyboard that reported side lights.
    void keyboardChanged() override;
    // A key picked in the old profile is forgotten.
    void keyboardProfileChanged() override { resetForDevice(m_nLayer); }
    void tabEntered() override { resetForDevice(m_nLayer); }
    bool hasHeavyPress() const { return currentKeyboard() && currentKeyboard()->isHeavyPressSupported(); }

private:
    // Builds the page of row i into its stack container, themed as the others.
    KeyFunctionPage *buildPage(int i);
    void setCodeTexts();
    // The page hears the key-type buttons' hover (their tips).
    void watchKeyButtons();
    void showButtonTip(int pageCode);
    void showPageOf(int pageCode);
    bool keyHasHeavyPressFunction(int keyDec) const;
    bool keyHasRecordInProfile(int keyDec) const;
    // Paints the key's mark in the heavy-press green or the theme's checked colour.
    void paintMark(int keyDec, bool heavy, bool visible);

    Ui::DCustomKeysPage *ui;
    QButtonGroup *m_pKeyButtons = nullptr;
    QButtonGroup *m_pLayerButtons = nullptr;
    KeyFunctionPage *m_pages[15] = {};
    QPointer<ArrowWidget> m_pTipPopup;
    QMovie *m_pLoadingMovie = nullptr;
    int m_nPageCode = -1;
    int m_nLayer = 0;
    int m_nPressLevelSelector = 999;
    bool m_bPressLevelSelectorSet = false; // updatePressLevelSelector was called
    bool m_bThemed = false;                // applyTheme was called
    bool m_bForceShowPage = false;
    bool m_bDownloading = false;
};
