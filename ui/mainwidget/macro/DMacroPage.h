#pragma once
// The macro editor window (stand-in): a frameless tool window of 1050 x 690 that deletes
// itself when closed. It carries the interface the main window and the device page use;
// the editor itself replaces this file.

#include <QWidget>

class DMacroPage : public QWidget
{
    Q_OBJECT
public:
    explicit DMacroPage(QWidget *parent = nullptr);
    ~DMacroPage() override;

    // Copies the macro-file path (local 8-bit, at most 255 bytes) into the editor's buffer.
    void setXmlPath(const char *path);
    const char *xmlPath() const { return m_szXmlPath; }

signals:
    void sigMacroListHaveChanged(QString strMacroIndex, QString strMacroName);
    void sigMacroPageClose();

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    // The close button: stops recording, reports the close, closes (and deletes) the editor.
    void onCloseClicked();

private:
    char m_szXmlPath[256] = {};
};
