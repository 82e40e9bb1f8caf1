#pragma once
// A one-line hover tip, shown inside an ArrowWidget.

#include <QWidget>

class ArrowWidget;
class QLabel;

class DToolTipExplain : public QWidget
{
    Q_OBJECT
public:
    explicit DToolTipExplain(QWidget *parent = nullptr);

    void setText(QString text);
    QString text() const;

    // A new 250 x 70 pop-up with this tip, its arrow on the bottom edge over the middle of
    // button, placed just above the button and shown. The caller owns it.
    static ArrowWidget *showAbove(QWidget *button, const QString &text);

private:
    QLabel *m_label = nullptr;
};
