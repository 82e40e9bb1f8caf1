#pragma once
// The letters of a menu built of MenuItemLabel entries, in one language: each entry that has a
// letter has its own, a letter of its text, and typing it (from the first entry) chooses that
// entry and leaves the focus on it; in the languages written with letters every entry has one.

#include "QtLinguist.h"
#include "app/widgets/MenuItemLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>
#include <QtTest>

#include <functional>

namespace ZeblinTest {

// focusFirst puts the focus on the menu's first entry; chosen says whether the last key typed
// chose an entry (and forgets it). A failed check returns early: callers look at
// QTest::currentTestFailed().
inline void checkMenuLetters(QWidget &menu, int language, const std::function<void()> &focusFirst,
                             const std::function<bool()> &chosen)
{
    const bool lettered = language != QtLinguist::Zh_SM && language != QtLinguist::Zh_TR
                          && language != QtLinguist::Japanese && language != QtLinguist::Korean;
    QSet<QChar> seen;
    for (MenuItemLabel *item : menu.findChildren<MenuItemLabel *>()) {
        const QChar letter = item->mnemonic();
        if (letter.isNull()) {
            QVERIFY2(!lettered, qPrintable(item->text()));
            continue;
        }
        QVERIFY(item->text().contains(letter));
        QVERIFY2(!seen.contains(letter.toLower()), qPrintable(item->text()));
        seen.insert(letter.toLower());
        chosen();
        focusFirst();
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter.toLower()));
        QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
        QVERIFY2(chosen(), qPrintable(item->text()));
        QCOMPARE(QApplication::focusWidget(), item);
    }
}

// The menu's entries are exactly these, each a focusable menu item a screen reader can press,
// named by its text (texts in the order of letters, each with its letter).
inline void checkMenuItems(QWidget &menu, const QStringList &texts, const QStringList &letters)
{
    const QList<MenuItemLabel *> items = menu.findChildren<MenuItemLabel *>();
    QCOMPARE(items.size(), texts.size());
    for (MenuItemLabel *item : items) {
        QAccessibleInterface *entry = QAccessible::queryAccessibleInterface(item);
        QCOMPARE(entry->role(), QAccessible::MenuItem);
        const int at = texts.indexOf(entry->text(QAccessible::Name));
        QVERIFY2(at >= 0, qPrintable(entry->text(QAccessible::Name)));
        QCOMPARE(entry->text(QAccessible::Accelerator), letters.at(at));
        QVERIFY(entry->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        QVERIFY(entry->state().focusable);
    }
}

} // namespace ZeblinTest
