#pragma once
// A toast: a short message over its owner that stays opaque for 1.3 s, fades out over 1 s
// and hides itself; a click hides it at once. To a screen reader it is a notification named
// by its text, spoken each time it shows; it never takes the focus.

#include "CbNoticeInterface.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <QWidget>

class QGraphicsOpacityEffect;
struct ThemeColourRecord;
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
    // The theme's look: opaque in its background colour (no text beneath shows through the
    // toast's own), its label colour, its font at 14 px.
    void applyTheme(const ThemeColourRecord &theme);

    QString text() const { return m_text; }
    QPoint defaultCentre() const { return m_defaultCentre; }
    // How long a toast stays fully visible before it fades (1300 ms).
    void setHoldMs(int ms) { m_holdMs = ms; }

    // The size a toast of the text takes.
    QSize sizeFor(const QString &text) const;
    // A centre, in the area's own coordinates, for a toast of the given size that covers
    // none of the area's visible controls (buttons, lists, fields, sliders): the preferred
    // centre when that is free, else the nearest free one straight above or below it
    // inside the area; the preferred centre when there is no free one. Rectangles in
    // alsoAvoid (area coordinates: texts the toast must not hide) count as controls.
    static QPoint freeCentre(const QWidget *area, const QSize &size, const QPoint &preferred,
                             const QVector<QRect> &alsoAvoid = {});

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
