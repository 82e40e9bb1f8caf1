#pragma once
// A toast: a short message over its owner that stays opaque for 1.3 s, fades out over 1 s
// and hides itself; a click hides it at once.

#include "CbNoticeInterface.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>

class QGraphicsOpacityEffect;
class QPropertyAnimation;

class CbNotice : public QWidget, public CbNoticeInterface
{
    Q_OBJECT
    Q_INTERFACES(CbNoticeInterface)

public:
    explicit CbNotice(QWidget *parent = nullptr);
    ~CbNotice() override;

    void setFontPixelSize(int px);
    void setBackgroundColor(QColor colour);
    void setTextColor(QColor colour);
    void setTextFont(QFont font);

    QString text() const { return m_text; }
    QPoint defaultCentre() const { return m_defaultCentre; }

public slots:
    void showNoticeAgain() override;
    void showNoticeText(QString text) override;
    void showNotice(QString text, QPoint centre) override;

    // Starts the fade as last configured.
    void onActiveHideAnimation();
    // Emits sigFinished, then hides.
    void onHideAnimotionFinish();

signals:
    // A fade has run to its end.
    void sigFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int textWidth() const;
    void startFade();

    int m_height = 40;
    int m_holdMs = 1300;
    int m_fadeMs = 1000;
    QColor m_textColour{255, 143, 31, 255};
    QColor m_backgroundColour{52, 52, 85, 200};
    QPoint m_defaultCentre;
    QString m_text;
    QPropertyAnimation *m_animation = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
};
