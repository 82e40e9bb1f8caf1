#pragma once
// Whether a widget is on screen: shown, its window neither hidden (in the tray) nor
// minimised, and the window exposed by the window system. It follows the widget's show and
// hide, its window's state changes and expose events, and tells each change. Without a
// widget it counts as shown.

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

class PreviewVisibility : public QObject
{
    Q_OBJECT
public:
    explicit PreviewVisibility(QObject *parent = nullptr);

    void setWidget(QWidget *widget);
    QWidget *widget() const { return m_widget; }
    bool isShown() const { return m_bShown; }

signals:
    void shownChanged(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchWindow();
    template <typename T> void rewatch(QPointer<T> &watched, T *object);
    void update();

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    bool m_bShown = true;
};
