#pragma once
// The "Launch Application" key-function page: the key starts a program chosen in a file
// dialog; the choice is saved at once.

#include "ui/mainwidget/devicePage/keyFunction/KeyFunctionPage.h"

#include <QFileInfo>

namespace Ui {
class DKeyWithAppPage;
}

class DKeyWithAppPage : public KeyFunctionPage
{
    Q_OBJECT
public:
    explicit DKeyWithAppPage(QWidget *parent = nullptr);
    ~DKeyWithAppPage() override;

    void loadKeyFunction() override;
    void retranslatePage() override;
    void applyTheme() override;

    // The dialog's start folder: the desktop folder, the home folder when there is none.
    static QString startFolder();
    QString shownPath() const;

private slots:
    void on_pushButton_selectAppPath_clicked();

private:
    void saveChosenApp();

    Ui::DKeyWithAppPage *ui;
    QString m_strAppPath;
    QFileInfo m_appFileInfo;
};
