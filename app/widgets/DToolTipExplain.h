#pragma once
// A one-line hover tip, shown inside an ArrowWidget.

#include <QWidget>

class QLabel;

class DToolTipExplain : public QWidget
{
    Q_OBJECT
public:
    explicit DToolTipExplain(QWidget *parent = nullptr);

    void setText(QString text);
    QString text() const;

private:
    QLabel *m_label = nullptr;
};
