#pragma once
// The key-assignment tab of the device page.
//
// This first version carries the tab's interface towards the device page and the
// download button with its loading state; the key-function pages come with the key
// assignment itself.

#include <QString>
#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;

class DCustomKeysPage : public QWidget
{
    Q_OBJECT
public:
    explicit DCustomKeysPage(QWidget *parent = nullptr);
    ~DCustomKeysPage() override;

    void setProfileIndex(int index) { m_nProfileIndex = index; }
    void setXmlPath(const char *path);
    int profileIndex() const { return m_nProfileIndex; }
    QString xmlPath() const;

    // Back to the start state for layer 0 (Default) or 1 (FN).
    void resetForDevice(int layer);
    void showDefaultPage();
    void updatePressLevelSelector(int layerIndex);
    // Removes the page's hook and, with on, installs it in the interactive-light mode.
    void setInteractLightsHook(bool on, int unused = 0);
    bool isInteractLightsHookOn() const { return m_bInteractLightsHook; }

    // Clears the downloading mark and the loading animation; called once at the end of
    // every download.
    void setDownloadFinished();
    bool isDownloading() const { return m_bDownloading; }
    int currentLayer() const { return m_nLayer; }
    int pressLevelSelector() const { return m_nPressLevelSelector; }

    void retranslatePage();
    void applyTheme();

signals:
    void sigDefaultLayerAndFnLayerSwitch(int layer);
    void sigSomeMessageTip_CustomKeysPage(QString strTip);
    void sigTheKeyboardIntoDownloading();
    void sigAutoIntoCustomKeysPage();
    void sigInteractLightsPointXY(int indexX, int indexY);

public slots:
    void onKeyButtonClickedReturnKeyCodeAndKeyChar(int keyCode, QString strChar);
    void onHookRuningStrtusCtrl_MacroRecord(bool isStartHook);
    void onSeniorKeysListItemHaveChanged();

private slots:
    void on_pushButton_Download_clicked();

private:
    QPushButton *m_pDownloadButton = nullptr;
    QLabel *m_pLoadingLabel = nullptr;
    QMovie *m_pLoadingMovie = nullptr;
    char m_profileXmlPath[256] = {};
    int m_nProfileIndex = 1;
    int m_nLayer = 0;
    int m_nPressLevelSelector = 999;
    bool m_bDownloading = false;
    bool m_bInteractLightsHook = false;
};
