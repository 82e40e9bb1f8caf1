#include "FocusChain.h"

#include <QAbstractButton>
#include <QPair>
#include <QWidget>

namespace FocusChain {

namespace {

// A control Tab or the arrows reach: one that takes the focus, or a checkable button of a
// group. Of a group, the toolkit lets only the button that had the focus last take Tab and
// takes the focus from the others (QToolButton's only one): the arrows still reach them,
// and where they sit in the order counts all the same.
bool focusable(const QWidget *w)
{
    if (w->isWindow())
        return false;
    if (w->focusPolicy() != Qt::NoFocus)
        return true;
    const auto *button = qobject_cast<const QAbstractButton *>(w);
    return button && button->isCheckable() && (button->group() || button->autoExclusive());
}

// Places second right after first; the toolkit moves only controls that take the focus, so a
// group's button without it takes Tab for that moment.
void placeAfter(QWidget *first, QWidget *second)
{
    const Qt::FocusPolicy firstPolicy = first->focusPolicy();
    const Qt::FocusPolicy secondPolicy = second->focusPolicy();
    if (firstPolicy == Qt::NoFocus)
        first->setFocusPolicy(Qt::TabFocus);
    if (secondPolicy == Qt::NoFocus)
        second->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(first, second);
    first->setFocusPolicy(firstPolicy);
    second->setFocusPolicy(secondPolicy);
}

// The widgets of a window in tree order (a widget before its children, children in the
// order they were made), without other windows inside it.
void treeOrder(QWidget *from, QList<QWidget *> &out)
{
    out << from;
    for (QObject *child : from->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow())
            treeOrder(w, out);
    }
}

} // namespace

void placeWhereShown(QWidget *widget)
{
    if (!widget || widget->isWindow())
        return;
    QWidget *window = widget->window();
    QList<QWidget *> tree;
    treeOrder(window, tree);
    const int at = tree.indexOf(widget);
    QWidget *anchor = nullptr;
    for (int i = at - 1; i >= 0 && !anchor; --i)
        if (focusable(tree.at(i)) && !tree.at(i)->isAncestorOf(widget))
            anchor = tree.at(i);
    if (anchor)
        placeAfterControl(anchor, widget);
}

QWidget *placeAfterControl(QWidget *anchor, QWidget *widget)
{
    if (!anchor || !widget || widget->isWindow() || widget->window() != anchor->window())
        return anchor;
    QWidget *window = widget->window();
    // The widget's controls in their chain order.
    QList<QWidget *> own;
    QWidget *w = window;
    do {
        if ((w == widget || widget->isAncestorOf(w)) && focusable(w))
            own << w;
        w = w->nextInFocusChain();
    } while (w && w != window);
    // One that passes its focus on to a control inside it (a focus proxy) would be moved by
    // the toolkit together with the controls that follow it, wherever they are by then: it
    // is moved as a control of its own, and passes its focus on again afterwards.
    QList<QPair<QWidget *, QWidget *>> proxies;
    for (QWidget *control : qAsConst(own)) {
        QWidget *proxy = control->focusProxy();
        if (proxy && control->isAncestorOf(proxy)) {
            proxies.append(qMakePair(control, proxy));
            control->setFocusProxy(nullptr);
        }
    }
    // Last first, each right after the anchor: a control that holds others is moved after
    // them, so it is never moved together with what it holds.
    for (int i = own.size() - 1; i >= 0; --i)
        placeAfter(anchor, own.at(i));
    for (const auto &passed : qAsConst(proxies))
        passed.first->setFocusProxy(passed.second);
    return own.isEmpty() ? anchor : own.last();
}

} // namespace FocusChain
