#include "FocusChain.h"

#include <QWidget>

namespace FocusChain {

namespace {

bool focusable(const QWidget *w)
{
    return w->focusPolicy() != Qt::NoFocus && !w->isWindow();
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
    if (!anchor)
        return;
    // The widget's controls in their chain order.
    QList<QWidget *> own;
    QWidget *w = window;
    do {
        if ((w == widget || widget->isAncestorOf(w)) && focusable(w))
            own << w;
        w = w->nextInFocusChain();
    } while (w && w != window);
    // Last first, each right after the anchor: a control that holds others is moved after
    // them, so it is never moved together with what it holds.
    for (int i = own.size() - 1; i >= 0; --i)
        QWidget::setTabOrder(anchor, own.at(i));
}

} // namespace FocusChain
