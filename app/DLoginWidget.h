#pragma once
// The invisible start-up form the application passes through on its way to the main
// window. It is never shown.

#include <QWidget>

namespace Ui {
class DLoginWidget;
}

class DLoginWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DLoginWidget(QWidget *parent = nullptr);
    ~DLoginWidget() override;

signals:
    void sigLoginFinished(bool bok);

public slots:
    void on_pushButton_Login_clicked();

private:
    Ui::DLoginWidget *ui;
};
