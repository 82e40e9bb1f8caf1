#pragma once
// The advanced-key editor window (stand-in): a frameless tool window of 930 x 590 that
// deletes itself when closed. The editor itself replaces this file.

#include <QWidget>

class DSeniorKeysPage : public QWidget
{
    Q_OBJECT
public:
    explicit DSeniorKeysPage(QWidget *parent = nullptr);
    ~DSeniorKeysPage() override;

signals:
    void sigSeniorKeysPageClose();

public slots:
    // The close button: reports the close, closes (and deletes) the editor.
    void onCloseClicked();
};
