#pragma once
// A marquee: a label that moves step by step on a timer, back and forth or round. The
// timer runs while the strip is shown.

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

class TextMoveWidget : public QWidget
{
    Q_OBJECT
public:
    // Any other value (the type holds every int) leaves the label where it is.
    enum MoveStyle : int {
        MoveBackAndForth = 0,
        MoveLeftToRight = 1,
        MoveRightToLeft = 2
    };
    Q_ENUM(MoveStyle)

    explicit TextMoveWidget(QWidget *parent = nullptr);
    ~TextMoveWidget() override;

    QString text() const { return m_text; }
    int step() const { return m_step; }
    int interval() const { return m_interval; }
    MoveStyle moveStyle() const { return m_moveStyle; }
    QPoint labelPos() const;

private slots:
    void updatePos();

public slots:
    void setText(QString text);
    void setTextFont(QString textFont, int textFontSize);
    void setStep(int step);
    void setInterval(int interval);
    void setMouseHoverStop(bool mouseHoverStop);
    void setForeground(QColor foreground);
    void setBackground(QColor background);
    void setMoveStyle(MoveStyle moveStyle);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The text's style sheet: its font and its colour (a palette alone does not count under a
    // window's style sheet).
    void applyTextSheet();
    int textWidth() const;

    QString m_text = QStringLiteral("0123456789");
    int m_step = 2;
    int m_interval = 20;
    bool m_mouseHoverStop = false;
    QColor m_foreground{200, 80, 0, 255};
    QString m_fontSheet; // the font part of the text's style sheet
    QColor m_background{30, 30, 30, 0};
    MoveStyle m_moveStyle = MoveBackAndForth;
    bool m_pointerInside = false;
    bool m_movingRight = true;
    int m_textWidth = 0;
    int m_x = 0;
    int m_y = 0;
    QLabel *m_label = nullptr;
    QTimer *m_timer = nullptr;
};
