#include "ExplainButton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace ExplainButton {

namespace {

class Keys : public QObject
{
public:
    Keys(QWidget *button, std::function<QWidget *()> show)
        : QObject(button)
        , m_show(std::move(show))
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            if (mods != Qt::NoModifier)
                break;
            switch (key->key()) {
            case Qt::Key_Space:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Taken here: Return would press a dialog's default button.
                if (!key->isAutoRepeat()) {
                    if (shown())
                        close();
                    else
                        m_tip = m_show();
                }
                return true;
            case Qt::Key_Escape:
                // Only an open tip takes Escape; else it closes the dialog as ever.
                if (shown()) {
                    close();
                    return true;
                }
                break;
            default:
                break;
            }
            break;
        }
        case QEvent::KeyRelease: {
            // The button's own Space release (it never saw the press) does nothing.
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Space && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                return true;
            break;
        }
        case QEvent::FocusOut:
        case QEvent::Hide:
            close();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool shown() const { return m_tip && m_tip->isVisible(); }
    void close()
    {
        if (m_tip)
            m_tip->hide();
        m_tip = nullptr;
    }

    std::function<QWidget *()> m_show;
    QPointer<QWidget> m_tip;
};

} // namespace

void attach(QWidget *button, std::function<QWidget *()> show)
{
    if (button)
        new Keys(button, std::move(show));
}

} // namespace ExplainButton
