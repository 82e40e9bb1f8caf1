#pragma once
// One event of the shown macro in the macro editor: delay, kind and direction icons and the
// key or button name, with a delete button while the pointer is over the row or the keyboard
// focus is in it. The row is a Tab stop named by its event and described by its delay (Space
// or Return chooses it as a click does, Delete deletes it, Up and Down ask for the row above
// or below), followed by its delete button; a screen reader sees a button, selected while the
// row is. The row holds the event's texts and writes nothing itself.

#include <QString>
#include <QWidget>

namespace Ui {
class DCatchKeyAndMouseItem;
}

class DCatchKeyAndMouseItem : public QWidget
{
    Q_OBJECT
public:
    explicit DCatchKeyAndMouseItem(const QString &mark, QWidget *parent = nullptr);
    ~DCatchKeyAndMouseItem() override;

    void setEventInfo(int delayMs, const QString &type, int keyCode, const QString &codeName,
                      const QString &operateExplain);
    void setDelayTime(int ms);
    // Highlight: background only. Selection: background and the checked text colour.
    void setHighlighted(bool on);
    void setSelected(bool on);
    // What the row shows: 0 plain, 1 highlighted, 2 selected.
    int markLook() const { return m_nMarkLook; }
    // Whether the row shows that event.
    bool shows(const QString &mark, int delayMs, const QString &type, int keyCode, const QString &codeName,
               const QString &operateExplain) const;

    QString getMark() const { return m_strMark; }
    QString getDelay() const { return m_strDelay; }
    QString getType() const { return m_strType; }
    QString getKeyCode() const { return m_strKeyCode; }
    QString getCodeName() const { return m_strCodeName; }
    QString getOperateExplain() const { return m_strOperateExplain; }

    QWidget *deleteButton() const;
    // Shows the delete button and gives it the focus.
    void focusDeleteButton(Qt::FocusReason reason);

signals:
    void sigDeleteKeyAndMouseEvent();
    void sigKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                 QString operateExplain);
    // The pointer entered or left the row: its mark and direction, so that the other half of
    // the press can be marked.
    void sigMouseEnter(QString mark, QString operateExplain);
    void sigMouseLeave(QString mark, QString operateExplain);
    // Up (-1) or Down (+1) on the row: the focus goes to the row above or below.
    void sigStep(int step);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButton_Delete_clicked();

private:
    void setLook(int look);
    void setFrameBackground(bool on);
    void setLabelColour(const QString &colour);
    // The delete button is shown while the pointer is over the row or the focus is in it.
    void showDeleteButtonIfWanted();
    void nameControls();

    Ui::DCatchKeyAndMouseItem *ui;
    QString m_strMark;
    QString m_strDelay;
    QString m_strType;
    QString m_strKeyCode;
    QString m_strCodeName;
    QString m_strOperateExplain;
    QString m_strBorderColor;
    QString m_strHighlightColor;
    QString m_strNormalColor;
    QString m_strTextColor;
    QString m_strCheckedTextColor;
    QString m_strFont;
    int m_nMarkLook = 0;
    bool m_bPointerOver = false;
};
