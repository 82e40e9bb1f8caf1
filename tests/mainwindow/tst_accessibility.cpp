// What a screen reader and the keyboard alone meet: every control a user can reach has a
// name (in the current language) and no two buttons of a window share one, the keyboard
// picture's keys are named by their key and a picked key tells its function, the device
// list is a list whose selection follows the arrows, toasts are announced as alerts, the
// side-light strip is one Tab stop, and Tab walks through the visible controls only.
#include "ZeblinTestMain.h"

#include "DMainWidget.h"
#include "QtLinguist.h"
#include "devicePage/DDevicePage.h"
#include "macro/DMacroPage.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "settings/DSettingsDia.h"
#include "firmware/DFirwareInfoItem.h"
#include "firmware/DFirwareInfoShow.h"
#include "firmware/DUpdateFirmwareDia.h"
#include "firmware/UpdateFirmwareInfoItem.h"
#include "devicePage/deviceList/DDeviceListItem.h"
#include "devicePage/keyboardView/keyboardButCustom.h"
#include "devicePage/keyboardView/sideLightButtonCustom.h"
#include "devicePage/keyFunction/DCustomKeysPage.h"
#include "devicePage/keyFunction/KeyFunctionPage.h"
#include "devicePage/keyFunction/KeyFunctionPages.h"
#include "devicePage/keyFunction/pages/KeyCapturePage.h"
#include "ArrowWidget.h"
#include "devicePage/trigger/DTriggerSettingPage.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"
#include "CbNotice.h"
#include "app/keys/KeyTables.h"
#include "seniorKeys/DStrokeConfigView.h"
#include "DDataManager.h"
#include "FocusFrame.h"
#include "WindowSession.h"
#include "AccessibleControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QStackedWidget>
#include <QComboBox>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>
#include <limits>

namespace {

bool isControl(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ComboBox:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ProgressBar:
    case QAccessible::ListItem:
    case QAccessible::Dial:
        return true;
    default:
        return false;
    }
}

QString describe(QAccessibleInterface *iface)
{
    QObject *object = iface->object();
    const QRect r = iface->rect();
    QObject *parent = object ? object->parent() : nullptr;
    return QStringLiteral("%1 %2 (in %7) at %3,%4 %5x%6")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("?"),
             object ? object->objectName() : QString())
        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .arg(parent ? parent->objectName() : QString());
}

// What a screen reader says a control is: its name; for a combo box, whose name is its value
// on this desktop, the names of the labels it is labelled by.
QString heardName(QAccessibleInterface *iface)
{
    if (iface->role() != QAccessible::ComboBox)
        return iface->text(QAccessible::Name).trimmed();
    QStringList labels;
    for (const auto &label : iface->relations(QAccessible::Label))
        labels << label.first->text(QAccessible::Name).trimmed();
    return labels.join(QLatin1Char(' ')).trimmed();
}

// The controls without a name that a user can reach: shown, enabled, with a size, and
// whatever else takes the focus (a list, a page). A control whose tip says more than its
// name needs that as its description.
void collectUnnamed(QAccessibleInterface *iface, QStringList &unnamed, int depth = 0)
{
    if (!iface || depth > 60)
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    if ((isControl(iface->role()) || state.focusable) && !state.disabled && !iface->rect().isEmpty()) {
        if (heardName(iface).isEmpty())
            unnamed << describe(iface);
    }
    for (int i = 0; i < iface->childCount(); ++i)
        collectUnnamed(iface->child(i), unnamed, depth + 1);
}

QStringList unnamedControls(QWidget *root)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(root), unnamed);
    return unnamed;
}

// The names that two shown, enabled buttons of one window share; a check box counts as a
// button (the full-colour switch and the picture beside it once shared one), and so does a
// tool button, checkable or not (the Macro key type and the Macro page button once did), and
// a radio button (the macro editor's insert and property panels once had the same ones).
bool isButton(QAccessibleInterface *iface)
{
    return iface->role() == QAccessible::Button || iface->role() == QAccessible::RadioButton
        || (iface->role() == QAccessible::CheckBox && qobject_cast<QCheckBox *>(iface->object()))
        || qobject_cast<QToolButton *>(iface->object());
}

void collectButtonNames(QAccessibleInterface *iface, QMultiMap<QString, QString> &names, int depth = 0)
{
    if (!iface || depth > 60 || iface->state().invisible)
        return;
    if (isButton(iface) && !iface->state().disabled && !iface->rect().isEmpty())
        names.insert(iface->text(QAccessible::Name), describe(iface));
    for (int i = 0; i < iface->childCount(); ++i)
        collectButtonNames(iface->child(i), names, depth + 1);
}

QStringList sharedButtonNames(QWidget *root)
{
    QMultiMap<QString, QString> names;
    collectButtonNames(QAccessible::queryAccessibleInterface(root), names);
    QStringList shared;
    for (const QString &name : names.uniqueKeys())
        if (!name.isEmpty() && names.count(name) > 1)
            shared << QStringLiteral("\"%1\": %2").arg(name, QStringList(names.values(name)).join(QStringLiteral(", ")));
    return shared;
}


struct TextPiece
{
    QString text;
    int start;
    int end;
    bool operator==(const TextPiece &other) const
    {
        return text == other.text && start == other.start && end == other.end;
    }
};

char *toString(const TextPiece &piece)
{
    return QTest::toString(QStringLiteral("\"%1\" %2..%3").arg(piece.text).arg(piece.start).arg(piece.end));
}

enum class TextSide { Before, At, After };

TextPiece askText(QAccessibleTextInterface *text, TextSide side, int offset, QAccessible::TextBoundaryType boundary)
{
    TextPiece piece{QString(), -9, -9};
    if (side == TextSide::Before)
        piece.text = text->textBeforeOffset(offset, boundary, &piece.start, &piece.end);
    else if (side == TextSide::At)
        piece.text = text->textAtOffset(offset, boundary, &piece.start, &piece.end);
    else
        piece.text = text->textAfterOffset(offset, boundary, &piece.start, &piece.end);
    return piece;
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    // The main window on each page of the device page (each key-type page of Key Custom
    // too), the settings, the macro and advanced-key editors and the update window, in
    // English and in German.
    void everyReachableControlHasAName_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("language");
        for (const char *model : {"ZK87", "ZM68HE", "ZK98S", "ZK75W"}) {
            QTest::addRow("%s, English", model) << model << int(QtLinguist::English);
            QTest::addRow("%s, German", model) << model << int(QtLinguist::German);
        }
    }
    void everyReachableControlHasAName()
    {
        QFETCH(QString, model);
        QFETCH(int, language);
        ZeblinTest::WindowSession session(model, ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        // The picture buttons are named in the language shown, also after it changed.
        QCOMPARE(session.page->findChild<QAbstractButton *>("toolButton_MacroDialog")->accessibleName(),
                 QObject::tr("Macro"));
        QCOMPARE(session.page->findChild<QAbstractButton *>("pushButton_MoreBig")->accessibleName(),
                 QObject::tr("Zoom in"));
        QStringList found;
        const auto check = [&found](const QString &where, QWidget *root) {
            for (const QString &control : unnamedControls(root))
                found << where + ": " + control;
            for (const QString &shared : sharedButtonNames(root))
                found << where + ": one name for several buttons " + shared;
        };
        for (const char *tab : {"toolButton_CustomKey", "toolButton_LightConfig", "toolButton_Performance",
                                "toolButton_TriggerSetting"}) {
            auto *button = session.page->findChild<QAbstractButton *>(tab);
            QVERIFY(button);
            if (!button->isVisible())
                continue;
            button->click();
            QCoreApplication::processEvents();
            check(QLatin1String(tab).mid(11), w);
        }
        // The key-type pages of Key Custom, for a picked key.
        QVERIFY(session.pickKey("A"));
        QWidget *keyPage = session.page->findChild<QWidget *>("DCustomKeysPage");
        QVERIFY(keyPage);
        for (QAbstractButton *type : keyPage->findChildren<QAbstractButton *>()) {
            if (!type->objectName().startsWith("toolButton_") || !type->isVisible() || !type->isCheckable())
                continue;
            type->click();
            QCoreApplication::processEvents();
            check("Key Custom " + type->objectName().mid(11), w);
        }
        for (const QString &control : qAsConst(found))
            qWarning().noquote() << "unnamed:" << control; // the failure message is cut short
        // The light modes: each shows its own controls.
        session.page->findChild<QAbstractButton *>("toolButton_LightConfig")->click();
        QWidget *lightPage = session.page->findChild<QWidget *>("DLightsConfigPage");
        QVERIFY(lightPage);
        for (QAbstractButton *mode : lightPage->findChildren<QAbstractButton *>()) {
            if (!mode->objectName().startsWith("toolButton_") || !mode->isVisible() || !mode->isCheckable()
                || mode->objectName() == "toolButton_MusicalRhythm")
                continue;
            mode->click();
            QCoreApplication::processEvents();
            check("Light Setting " + mode->objectName().mid(11), w);
        }
        for (const QString &control : qAsConst(found))
            qWarning().noquote() << "unnamed:" << control; // the failure message is cut short
        QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));

        // The dialogs.
        const auto dialogCheck = [&](const QString &where, QWidget *dialog, const QStringList &then = {}) {
            QVERIFY2(dialog, qPrintable(where));
            QTRY_VERIFY(dialog->isVisible());
            check(where, dialog);
            if (!then.isEmpty()) { // and again after those buttons
                for (const QString &button : then)
                    dialog->findChild<QAbstractButton *>(button)->click();
                QCoreApplication::processEvents();
                check(where + " after " + then.join(", "), dialog);
            }
            QPointer<QWidget> guard(dialog);
            dialog->findChild<QPushButton *>("pushButton_Close")->click();
            QTRY_VERIFY(guard.isNull() || !guard->isVisible());
        };
        w->findChild<QPushButton *>("pushButton_Setting")->click();
        dialogCheck("settings", w->findChild<DSettingsDia *>());
        emit session.page->sigShowMacroPage();
        // With the mouse choices of both panels shown too.
        dialogCheck("macro editor", w->findChild<DMacroPage *>(), {"radioButton_Mouse", "radioButton_MouseEvent"});
        emit session.page->sigShowSeniorKeysPage();
        dialogCheck("advanced-key editor", w->findChild<DSeniorKeysPage *>(), {"pushButton_NewCreate"});
        // The update window after a manual check (the store holds a newer image for the
        // ZK87), the window named too, and the firmware information.
        w->findChild<QPushButton *>("pushButton_Setting")->click();
        auto *settings = w->findChild<DSettingsDia *>();
        QVERIFY(settings);
        settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
        if (model == "ZK87") {
            QVERIFY(w->updateFirmwareDia());
            QCOMPARE(QAccessible::queryAccessibleInterface(w->updateFirmwareDia())->text(QAccessible::Name),
                     QObject::tr("Update Firmware"));
            QVERIFY(w->updateFirmwareDia()->findChild<UpdateFirmwareInfoItem *>());
            dialogCheck("update window", w->updateFirmwareDia());
        }
        settings->findChild<QPushButton *>("pushButton_Close")->click();
        {
            DFirwareInfoShow info(w);
            info.show();
            QTRY_VERIFY(info.findChild<DFirwareInfoItem *>());
            QVERIFY(!QAccessible::queryAccessibleInterface(&info)->text(QAccessible::Name).isEmpty());
            check("firmware information", &info);
        }
        for (const QString &control : qAsConst(found))
            qWarning().noquote() << "unnamed:" << control; // the failure message is cut short
        QVERIFY2(found.isEmpty(), qPrintable(found.join("\n")));

        // The tray menu's entries are named by their texts.
        QAccessibleInterface *tray = QAccessible::queryAccessibleInterface(w->trayMenu());
        QVERIFY(tray);
        QVERIFY(tray->childCount() >= 4);
        QVERIFY(!tray->text(QAccessible::Name).isEmpty());
        for (int i = 0; i < tray->childCount(); ++i) {
            QAccessibleInterface *item = tray->child(i);
            if (item->role() != QAccessible::Separator)
                QVERIFY2(!item->text(QAccessible::Name).isEmpty(), qPrintable(QString::number(i)));
        }
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    // Tab from the first control goes round every visible control once and through nothing
    // hidden or without a size; the title bar's buttons are on the way, in reading order
    // (right to left in Arabic).
    void tabVisitsTheVisibleControls_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("Arabic") << int(QtLinguist::Arabic);
    }
    void tabVisitsTheVisibleControls()
    {
        QFETCH(int, language);
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        QtLinguist linguist;
        QVERIFY(linguist.loadLanguage(language));
        w->omUpdataAllUI();
        QVERIFY(session.showActive());
        auto *settings = w->findChild<QPushButton *>("pushButton_Setting");
        settings->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), settings);
        QList<QWidget *> visited;
        QStringList hidden;
        for (int i = 0; i < 400; ++i) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            if (!visited.isEmpty() && focus == visited.first())
                break;
            if (!focus->isVisible() || focus->width() == 0 || focus->height() == 0)
                hidden << QString("%1 %2 (in %3) %4x%5 %6")
                              .arg(focus->metaObject()->className(), focus->objectName(),
                                   focus->parentWidget() ? focus->parentWidget()->objectName() : QString())
                              .arg(focus->width()).arg(focus->height())
                              .arg(focus->isVisible() ? "shown" : "hidden");
            visited << focus;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(" | ")));
        QCOMPARE(QApplication::focusWidget(), visited.first());
        // The title bar's buttons one after the other, as they are read.
        QList<QWidget *> title;
        for (const char *name : {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close"})
            title << w->findChild<QPushButton *>(name);
        int at = 0;
        for (QWidget *button : title) {
            QVERIFY2(visited.contains(button), qPrintable(button->objectName()));
            QCOMPARE(visited.indexOf(button), at++);
        }
        for (int i = 1; i < title.size(); ++i) {
            const int before = title[i - 1]->mapTo(w, QPoint()).x(), after = title[i]->mapTo(w, QPoint()).x();
            QVERIFY2(w->isRightToLeft() ? after < before : after > before, qPrintable(title[i]->objectName()));
        }
        // Every control a click reaches is on the way: the visible buttons, boxes and fields.
        QStringList missed;
        for (QWidget *control : w->findChildren<QWidget *>()) {
            const bool clickable = qobject_cast<QAbstractButton *>(control) || control->inherits("QComboBox")
                                   || control->inherits("QLineEdit") || control->inherits("QAbstractSlider");
            // Of a group of which one is chosen Tab reaches the chosen one, the arrows the others.
            const auto *button = qobject_cast<QAbstractButton *>(control);
            const bool groupReached = button && button->group() && button->group()->exclusive()
                                      && std::any_of(visited.cbegin(), visited.cend(), [button](QWidget *v) {
                                             return button->group()->buttons().contains(qobject_cast<QAbstractButton *>(v));
                                         });
            if (clickable && control->isVisible() && control->isEnabled() && !control->rect().isEmpty()
                && !visited.contains(control) && !groupReached)
                missed << QString("%1 %2").arg(control->metaObject()->className(), control->objectName());
        }
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(" | ")));
        QVERIFY(linguist.loadLanguage(QtLinguist::English));
    }

    // A picture button reached with Tab paints a frame it does not paint unfocused, nor when
    // the focus came by the mouse; a mouse press takes the frame away again. Every kind in the
    // first theme, two of them in each other theme.
    void tabShowsTheFocusFrame_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("theme");
        for (const char *name : {"pushButton_Setting", "pushButton_Close", "pushButton_ListCtrl", "toolButton_LightConfig",
                                 "pushButton_MoreBig", "pushButton_ProfileOperate", "key-type button", "keyboard key"})
            QTest::addRow("%s, Black", name) << name << 0;
        int index = 1;
        for (const char *theme : {"Light", "Blue", "Pink", "Other"}) {
            for (const char *name : {"toolButton_LightConfig", "keyboard key"})
                QTest::addRow("%s, %s", name, theme) << name << index;
            ++index;
        }
    }
    void tabShowsTheFocusFrame()
    {
        QFETCH(QString, target);
        QFETCH(int, theme);
        DDataManager *data = DDataManager::getInstance();
        data->loadTheme(theme);
        const auto restore = qScopeGuard([data] { data->loadTheme(0); });
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->onChangAppTheme(theme);
        QVERIFY(session.showActive());
        QWidget *control = nullptr;
        if (target == "keyboard key") {
            QTRY_VERIFY(!session.page->findChildren<keyboardButCustom *>().isEmpty());
            for (keyboardButCustom *key : session.page->findChildren<keyboardButCustom *>())
                if (key->isVisible() && key->focusPolicy() != Qt::NoFocus && !control)
                    control = key;
        } else if (target == "key-type button") {
            QWidget *keyPage = session.page->findChild<QWidget *>("DCustomKeysPage");
            QVERIFY(keyPage);
            for (QAbstractButton *type : keyPage->findChildren<QAbstractButton *>())
                if (type->objectName().startsWith("toolButton_") && type->isVisible() && type->isChecked() && !control)
                    control = type;
        } else {
            control = w->findChild<QWidget *>(target);
            // Tab enters a group on its chosen button: the page button chosen first.
            auto *grouped = qobject_cast<QAbstractButton *>(control);
            if (grouped && grouped->group() && grouped->group()->exclusive() && !grouped->isChecked())
                grouped->click();
        }
        QVERIFY(control && control->isVisible());
        const QImage plain = control->grab().toImage();
        control->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        QCOMPARE(FocusFrame::framedWidget(), nullptr);
        QCOMPARE(control->grab().toImage(), plain);
        // Tab round from the window's first control until it reaches this one.
        w->findChild<QPushButton *>("pushButton_Setting")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 400 && (i == 0 || QApplication::focusWidget() != control); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control);
        QCOMPARE(FocusFrame::framedWidget(), control);
        const QImage framed = control->grab().toImage();
        QVERIFY(framed != plain);
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!dir.isEmpty())
            w->grab().save(QStringLiteral("%1/focus_%2.png").arg(dir, QString::fromLatin1(QTest::currentDataTag())));
        QTest::mousePress(w->findChild<QWidget *>("label_AppName"), Qt::LeftButton);
        QTest::mouseRelease(w->findChild<QWidget *>("label_AppName"), Qt::LeftButton);
        QCOMPARE(FocusFrame::framedWidget(), nullptr);
        QVERIFY(control->grab().toImage() != framed);
    }

    // What taskbars and window lists show is each window's title as the window shows it, in
    // the user's language.
    void windowTitlesAreTheirShownTitles_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(QtLinguist::English);
        QTest::newRow("German") << int(QtLinguist::German);
    }
    void windowTitlesAreTheirShownTitles()
    {
        QFETCH(int, language);
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        QtLinguist linguist;
        QVERIFY(session.showInLanguage(linguist, language));
        const auto restore = qScopeGuard([&linguist] { linguist.loadLanguage(QtLinguist::English); });
        struct Row
        {
            const char *what;
            const char *source;
            QString expected;
            std::function<QWidget *()> open;
        };
        DFirwareInfoShow info(w);
        DStrokeConfigView stroke;
        const QList<Row> rows = {
            {"settings", "Settings", QCoreApplication::translate("DSettingsDia", "Settings"),
             [&]() -> QWidget * {
                 w->findChild<QPushButton *>("pushButton_Setting")->click();
                 return w->findChild<DSettingsDia *>();
             }},
            {"update window", "Update Firmware", QObject::tr("Update Firmware"),
             [&]() -> QWidget * {
                 w->findChild<DSettingsDia *>()->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
                 return w->updateFirmwareDia();
             }},
            {"macro editor", "Macro Record", QCoreApplication::translate("DMacroPage", "Macro Record"),
             [&]() -> QWidget * {
                 emit session.page->sigShowMacroPage();
                 return w->findChild<DMacroPage *>();
             }},
            {"advanced-key editor", "Senior Keys", QCoreApplication::translate("DSeniorKeysPage", "Senior Keys"),
             [&]() -> QWidget * {
                 emit session.page->sigShowSeniorKeysPage();
                 return w->findChild<DSeniorKeysPage *>();
             }},
            {"firmware information", "Firmware Info", QObject::tr("Firmware Info"), [&]() -> QWidget * { return &info; }},
            {"trigger points", "Trigger points for DKS actions", QCoreApplication::translate("DStrokeConfigView", "Trigger points for DKS actions"),
             [&]() -> QWidget * { return &stroke; }},
            {"on-screen keyboard", "Virtual Keyboard", QObject::tr("Virtual Keyboard"),
             [&]() -> QWidget * {
                 if (!session.pickKey("A"))
                     return nullptr;
                 DCustomKeysPage *keysPage = session.page->customKeysPage();
                 keysPage->findChild<QAbstractButton *>("toolButton_RemapKey")->click();
                 auto *remap = qobject_cast<KeyCapturePage *>(keysPage->page(KeyPageCode::Remap));
                 if (!remap)
                     return nullptr;
                 QTest::mouseClick(remap->field(), Qt::LeftButton);
                 return remap->popup();
             }},
        };
        for (const Row &row : rows) {
            QWidget *window = row.open();
            QVERIFY2(window && window->isWindow(), row.what);
            QVERIFY2(!row.expected.isEmpty(), row.what);
            if (language != QtLinguist::English) // in the language shown, not in English
                QVERIFY2(row.expected != QString::fromLatin1(row.source), row.what);
            QCOMPARE(window->windowTitle(), row.expected);
            if (auto *title = window->findChild<QLabel *>("label_Title"))
                QCOMPARE(window->windowTitle(), title->text());
            QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), row.expected);
        }
        // The main window is an application's frame, named by its title.
        QCOMPARE(w->windowTitle().isEmpty(), false);
        QCOMPARE(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Window);
        QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name), w->windowTitle());
    }

    // The rows of the lists in the windows (a macro, an advanced-key record, a keyboard to
    // update) are reached from their window as a screen reader walks it: none of those lists
    // is taken for the device list, which only shows device entries.
    void dialogListsShowTheirRows()
    {
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        std::function<bool(QAccessibleInterface *, QObject *, int)> reaches;
        reaches = [&reaches](QAccessibleInterface *from, QObject *target, int depth) {
            if (!from || depth > 40)
                return false;
            if (from->object() == target)
                return true;
            for (int i = 0; i < from->childCount(); ++i)
                if (reaches(from->child(i), target, depth + 1))
                    return true;
            return false;
        };
        struct Row
        {
            const char *what;
            std::function<QWidget *()> open;
            const char *create; // the button that adds a row
            const char *rowButton;
        };
        const QList<Row> rows = {
            {"macro editor", [&]() -> QWidget * {
                 emit session.page->sigShowMacroPage();
                 return w->findChild<DMacroPage *>();
             }, "pushButton_Add", "pushButton_MacroOperate"},
            {"advanced-key editor", [&]() -> QWidget * {
                 emit session.page->sigShowSeniorKeysPage();
                 return w->findChild<DSeniorKeysPage *>();
             }, "pushButton_NewCreate", "pushButton_DeleteEvent"},
            {"update window", [&]() -> QWidget * {
                 w->findChild<QPushButton *>("pushButton_Setting")->click();
                 w->findChild<DSettingsDia *>()->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
                 return w->updateFirmwareDia();
             }, nullptr, "pushButton_Update"},
        };
        for (const Row &row : rows) {
            QWidget *window = row.open();
            QVERIFY2(window, row.what);
            QTRY_VERIFY(window->isVisible());
            if (row.create) {
                auto *create = window->findChild<QPushButton *>(row.create);
                QVERIFY2(create, row.what);
                create->click();
            }
            QWidget *button = nullptr;
            QTRY_VERIFY2((button = window->findChild<QWidget *>(row.rowButton)) && button->isVisible(), row.what);
            QVERIFY2(reaches(QAccessible::queryAccessibleInterface(window), button, 0), row.what);
        }
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(session.page->findChild<QWidget *>("scrollArea_2"));
        QCOMPARE(list->role(), QAccessible::List);
        QCOMPARE(list->childCount(), 1);
    }

    // A window opened from another gives the activation back to that one when Escape closes
    // it (the update window to the settings it was opened from, not to the main window it
    // belongs to), the focus on the button that opened it; and a key of the advanced-key
    // editor's picker that Tab reaches is scrolled into view, also after the picker was
    // scrolled away from it.
    void keyboardComesBackAndSeesWhereItGoes()
    {
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        QVERIFY(session.showActive());
        w->findChild<QPushButton *>("pushButton_Setting")->click();
        auto *settings = w->findChild<DSettingsDia *>();
        QVERIFY(settings);
        QVERIFY(QTest::qWaitForWindowActive(settings));
        auto *check = settings->findChild<QPushButton *>("pushButton_UpgradeCheck");
        check->setFocus(Qt::TabFocusReason);
        QTest::keyClick(check, Qt::Key_Space);
        QTRY_VERIFY(w->updateFirmwareDia() && w->updateFirmwareDia()->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!w->updateFirmwareDia());
        QTRY_COMPARE(QApplication::activeWindow(), settings);
        QCOMPARE(QApplication::focusWidget(), check);
        QCOMPARE(FocusFrame::framedWidget(), check);
        QTest::keyClick(check, Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), w);

        emit session.page->sigShowSeniorKeysPage();
        auto *editor = w->findChild<DSeniorKeysPage *>();
        QVERIFY(editor);
        QVERIFY(QTest::qWaitForWindowActive(editor));
        auto *picker = editor->findChild<QScrollArea *>("scrollArea_3");
        QVERIFY(picker);
        QCOMPARE(picker->focusPolicy(), Qt::NoFocus);
        QTRY_VERIFY(picker->verticalScrollBar()->maximum() > 0);
        QWidget *first = nullptr;
        for (int i = 0; i < 400 && !first; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (picker->widget()->isAncestorOf(QApplication::focusWidget()))
                first = QApplication::focusWidget();
        }
        QVERIFY(first);
        picker->verticalScrollBar()->setValue(picker->verticalScrollBar()->maximum());
        // Round again to the first key of the picker: shown whole in its view.
        for (int i = 0; i < 400 && (i == 0 || QApplication::focusWidget() != first); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), first);
        const QRect shown(first->mapTo(picker->viewport(), QPoint()), first->size());
        QVERIFY2(picker->viewport()->rect().contains(shown), qPrintable(QStringLiteral("%1,%2").arg(shown.y()).arg(shown.height())));
    }

    // Tab into a group of which one button is chosen lands on the chosen one, also after
    // another button of it had the focus and the choice changed without the keyboard; an
    // arrow goes on to the next button with the frame.
    void tabEntersAGroupOnItsChosenButton()
    {
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest("ZK87"));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        QVERIFY(session.showActive());
        QButtonGroup *pages = session.page->findChild<QAbstractButton *>("toolButton_CustomKey")->group();
        auto *lights = session.page->findChild<QAbstractButton *>("toolButton_LightConfig");
        auto *keys = session.page->findChild<QAbstractButton *>("toolButton_CustomKey");
        lights->setFocus(Qt::TabFocusReason);
        QTest::keyClick(lights, Qt::Key_Space);
        QVERIFY(lights->isChecked());
        keys->click(); // as a click on a key of the picture does
        QVERIFY(keys->isChecked());
        // From the control before the group, Tab.
        QWidget *before = keys->previousInFocusChain();
        while (!(before->focusPolicy() & Qt::TabFocus) || !before->isVisible() || pages->buttons().contains(qobject_cast<QAbstractButton *>(before)))
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), keys);
        QCOMPARE(FocusFrame::framedWidget(), keys);
        QTest::keyClick(keys, w->isRightToLeft() ? Qt::Key_Left : Qt::Key_Right);
        QVERIFY(QApplication::focusWidget() != keys);
        QVERIFY(pages->buttons().contains(qobject_cast<QAbstractButton *>(QApplication::focusWidget())));
        QCOMPARE(FocusFrame::framedWidget(), QApplication::focusWidget());
    }

    // A key-type page built when first shown is reached with Tab right after the key-type
    // buttons, where it is on screen, not after every other control of the window; the
    // layer and Download buttons beside it on the right follow its controls.
    void aPageBuiltWhenShownTakesItsPlaceInTheTabOrder_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("pageName");
        QTest::newRow("Shortcuts") << "toolButton_Shortcuts" << "page_Shortcuts";
        QTest::newRow("Default, shown at start") << "toolButton_Default" << "page_Default";
        QTest::newRow("Mouse") << "toolButton_Mouse" << "page_Mouse";
        QTest::newRow("Remap Key") << "toolButton_RemapKey" << "page_RemapKey";
        QTest::newRow("Key Combination") << "toolButton_CombinationKey" << "page_CombinationKey";
    }
    void aPageBuiltWhenShownTakesItsPlaceInTheTabOrder()
    {
        QFETCH(QString, type);
        QFETCH(QString, pageName);
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest("ZK87"));
        QVERIFY(session.waitLinked());
        QVERIFY(session.showActive());
        QTRY_VERIFY(!session.page->findChildren<keyboardButCustom *>().isEmpty());
        for (keyboardButCustom *key : session.page->findChildren<keyboardButCustom *>()) {
            if (key->isVisible() && key->width() > 0 && key->isRemappable() && key->getKeyCharacter().size() == 1) {
                key->click();
                break;
            }
        }
        QWidget *keyPage = session.page->findChild<QWidget *>("DCustomKeysPage");
        auto *typeButton = keyPage->findChild<QAbstractButton *>(type);
        QVERIFY(typeButton && typeButton->isVisible());
        typeButton->click();
        QWidget *functionPage = keyPage->findChild<QWidget *>(pageName);
        QVERIFY(functionPage);
        QTRY_VERIFY(functionPage->isVisible());
        typeButton->setFocus(Qt::TabFocusReason);
        QStringList passed;
        for (int i = 0; i < 40 && !functionPage->isAncestorOf(QApplication::focusWidget()); ++i) {
            passed << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QVERIFY2(functionPage->isAncestorOf(QApplication::focusWidget()), qPrintable(passed.join(" ")));
        for (QWidget *control : session.page->findChildren<keyboardButCustom *>())
            QVERIFY2(!passed.contains(control->objectName()) || control->objectName().isEmpty(), qPrintable(passed.join(" ")));
        QVERIFY2(passed.size() <= 12, qPrintable(passed.join(" ")));
        // The page sits between the key-type buttons and the layer and Download buttons:
        // the layer buttons (one stop, the chosen one) and Download come after its controls.
        auto *defaultLayer = keyPage->findChild<QWidget *>("pushButton_DefaultLayer");
        auto *fnLayer = keyPage->findChild<QWidget *>("pushButton_FnLayer");
        auto *download = keyPage->findChild<QWidget *>("pushButton_Download");
        QVERIFY(defaultLayer && fnLayer && download && download->isVisible());
        for (QWidget *below : {defaultLayer, fnLayer, download})
            QVERIFY2(!passed.contains(below->objectName()), qPrintable(passed.join(" ")));
        for (int i = 0; i < 80 && functionPage->isAncestorOf(QApplication::focusWidget()); ++i) {
            passed << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        if (defaultLayer->isVisible() || fnLayer->isVisible()) {
            QWidget *layer = QApplication::focusWidget();
            QVERIFY2(layer == defaultLayer || layer == fnLayer, qPrintable(passed.join(" ") + " | " + layer->objectName()));
            QTest::keyClick(layer, Qt::Key_Tab);
        }
        QVERIFY2(QApplication::focusWidget() == download,
                 qPrintable(passed.join(" ") + " | " + QApplication::focusWidget()->objectName()));
    }

    // The keys of the picture come in the Tab order where the picture is shown: right after
    // the device list, and the controls under the picture after the last key, also for the
    // keys of a keyboard chosen later (the picture is built anew).
    void pictureKeysTakeTheirPlaceInTheTabOrder()
    {
        ZeblinEmu::DevicePtr second = ZeblinEmu::EmulatorHub::instance().plug("ZK98S", ZeblinTest::serialOfTest("ZK98S"));
        const auto unplug = qScopeGuard([&second] { ZeblinEmu::EmulatorHub::instance().unplug(second); });
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest("ZK87"));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->resize(1450, 900);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto *list = session.page->findChild<QWidget *>("scrollArea_2");
        const auto isKey = [](QWidget *f) { return qobject_cast<keyboardButCustom *>(f) != nullptr; };
        // A key, or the side-light strip (one stop) of a keyboard that has one.
        const auto inPicture = [&](QWidget *f) { return isKey(f) || qobject_cast<sideLightButtonCustom *>(f); };
        const auto current = [&] { return session.currentModel(); };
        const auto listed = [&] { return session.listedKeyboards(); };
        QTRY_COMPARE_WITH_TIMEOUT(listed(), 2, 15000);
        QStringList models;
        for (int round = 0; round < 2; ++round) {
            if (round == 1) {
                list->setFocus(Qt::TabFocusReason);
                QTest::keyClick(list, Qt::Key_Down);
                QTRY_VERIFY(current() != models.first());
            }
            QTRY_VERIFY(!current().isEmpty());
            models << current();
            // The picture of the keyboard chosen is shown.
            QTRY_VERIFY([] {
                const QList<keyboardButCustom *> keys = KeyboardViewKeys::instance()->getKeyButtonList();
                return std::any_of(keys.cbegin(), keys.cend(), [](keyboardButCustom *key) { return key->isVisible(); });
            }());
            list->setFocus(Qt::TabFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), list);
            QTest::keyClick(list, Qt::Key_Tab);
            QWidget *first = QApplication::focusWidget();
            QVERIFY2(inPicture(first), qPrintable(first->objectName() + " " + first->metaObject()->className()));
            QTest::keyClick(first, Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget(), list);
            // Across the picture: every visible key once, then the controls under it.
            QTest::keyClick(list, Qt::Key_Tab);
            QSet<QWidget *> passed;
            for (int i = 0; i < 300 && inPicture(QApplication::focusWidget()); ++i) {
                if (isKey(QApplication::focusWidget()))
                    passed << QApplication::focusWidget();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            int shown = 0;
            for (keyboardButCustom *key : session.page->findChildren<keyboardButCustom *>())
                shown += key->isVisible() && key->width() > 0 ? 1 : 0;
            QCOMPARE(passed.size(), shown);
            QWidget *after = QApplication::focusWidget();
            QVERIFY(after && !inPicture(after));
            QVERIFY2(session.page->isAncestorOf(after) && !list->isAncestorOf(after), qPrintable(after->objectName()));
        }
        QCOMPARE(QSet<QString>(models.cbegin(), models.cend()), QSet<QString>({"ZK87", "ZK98S"}));
    }

    // Up and Down in the device list choose the keyboard above or below.
    void arrowKeysChooseInTheDeviceList()
    {
        ZeblinEmu::DevicePtr second = ZeblinEmu::EmulatorHub::instance().plug("ZK98S", ZeblinTest::serialOfTest("ZK98S"));
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest("ZK87"));
        QVERIFY(session.waitLinked());
        QVERIFY(session.showActive());
        const auto current = [&] { return session.currentModel(); };
        const auto listed = [&] { return session.listedKeyboards(); };
        QTRY_COMPARE_WITH_TIMEOUT(listed(), 2, 15000);
        auto *list = session.page->findChild<QWidget *>("scrollArea_2");
        list->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), list);
        const QString first = current();
        QVERIFY(!first.isEmpty());
        // To a screen reader: a list of two items, named by keyboard and connection, the
        // current one selected (and focused while the list has the focus).
        QAccessibleInterface *listIface = QAccessible::queryAccessibleInterface(list);
        QCOMPARE(listIface->role(), QAccessible::List);
        QCOMPARE(listIface->text(QAccessible::Name), QObject::tr("Device List"));
        QCOMPARE(listIface->childCount(), 2);
        const auto selectedItem = [&]() -> QString {
            QStringList selected;
            for (int i = 0; i < listIface->childCount(); ++i) {
                QAccessibleInterface *item = listIface->child(i);
                if (item && item->state().selected)
                    selected << item->text(QAccessible::Name);
            }
            return selected.size() == 1 ? selected.first() : QString();
        };
        for (int i = 0; i < listIface->childCount(); ++i) {
            QAccessibleInterface *item = listIface->child(i);
            QVERIFY(item);
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->parent(), listIface);
            QCOMPARE(listIface->indexOfChild(item), i);
            QCOMPARE(item->childCount(), 0);
            QVERIFY(item->state().selectable);
            const auto *entry = qobject_cast<DDeviceListItem *>(item->object());
            QVERIFY(entry);
            QVERIFY2(item->text(QAccessible::Name).contains(QLatin1String(entry->getHidInfo().modelName))
                         && item->text(QAccessible::Name).endsWith(QLatin1String("(USB)")),
                     qPrintable(item->text(QAccessible::Name)));
            QCOMPARE(item->state().selected, entry->isSelected());
            QCOMPARE(item->state().focused, entry->isSelected());
            QCOMPARE(listIface->childAt(item->rect().center().x(), item->rect().center().y()), item);
        }
        QVERIFY2(selectedItem().contains(first), qPrintable(selectedItem()));
        const Qt::Key away = session.page->findChildren<DDeviceListItem *>().first()->getHidInfo().modelName == first
                                 ? Qt::Key_Down : Qt::Key_Up;
        QTest::keyClick(list, away);
        QTRY_VERIFY_WITH_TIMEOUT(current() != first && !current().isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(session.page->getCurrentHidLink(), 15000);
        // The selection moved with it (that it is told is seen over the accessibility bus,
        // tests/accessibility).
        QVERIFY2(selectedItem().contains(current()), qPrintable(selectedItem()));
        // The item's press action chooses it as a click does.
        for (int i = 0; i < listIface->childCount(); ++i) {
            QAccessibleInterface *item = listIface->child(i);
            if (!item->state().selected) {
                QVERIFY(item->actionInterface());
                QVERIFY(item->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
                item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                break;
            }
        }
        QTRY_COMPARE_WITH_TIMEOUT(current(), first, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(session.page->getCurrentHidLink(), 15000);
        QTest::keyClick(list, away);
        QTRY_VERIFY_WITH_TIMEOUT(current() != first && !current().isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(session.page->getCurrentHidLink(), 15000);
        QTest::keyClick(list, away == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
        QTRY_COMPARE_WITH_TIMEOUT(current(), first, 15000);
        ZeblinEmu::EmulatorHub::instance().unplug(second);
    }

    // A picked key is selected and its description names its function and follows a new one;
    // the toast that tells the function was stored is a notification with its text.
    void pickedKeyTellsItsFunction()
    {
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest("picked"));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->resize(1450, 900);
        w->show();
        QTRY_VERIFY(!session.page->getProfileXmlPath().isEmpty());
        const QMap<int, keyboardButCustom *> keys = KeyboardViewKeys::instance()->getKeyButtonMap();
        keyboardButCustom *f1 = nullptr, *f2 = nullptr;
        for (keyboardButCustom *key : keys) {
            if (key->getKeyCharacter() == "F1")
                f1 = key;
            if (key->getKeyCharacter() == "F2")
                f2 = key;
        }
        QVERIFY(f1 && f2);
        QTest::mouseClick(f1, Qt::LeftButton, Qt::NoModifier, f1->rect().center());
        QCOMPARE(DDataManager::getInstance()->getClickedKeyCode(), f1->getKeyDec());
        QAccessibleInterface *key = QAccessible::queryAccessibleInterface(f1);
        QCOMPARE(key->text(QAccessible::Name), QStringLiteral("F1"));
        QVERIFY(key->state().selectable && key->state().selected);
        QVERIFY(!QAccessible::queryAccessibleInterface(f2)->state().selected);
        QVERIFY2(key->text(QAccessible::Description).endsWith(QStringLiteral("F1")),
                 qPrintable(key->text(QAccessible::Description)));
        QVERIFY(!key->text(QAccessible::Description).contains(QObject::tr("Copy")));

        DCustomKeysPage *keysPage = session.page->customKeysPage();
        keysPage->findChild<QAbstractButton *>("toolButton_Shortcuts")->click();
        KeyFunctionPage *shortcuts = keysPage->page(KeyPageCode::Shortcuts);
        QVERIFY(shortcuts);
        auto *copy = shortcuts->findChild<QRadioButton *>("radioButton_Copy");
        QVERIFY(copy && copy->isVisible());
        QTest::mouseClick(copy, Qt::LeftButton, Qt::NoModifier, QPoint(8, copy->height() / 2));
        QTRY_VERIFY2(key->text(QAccessible::Description).contains(QObject::tr("Copy")),
                     qPrintable(key->text(QAccessible::Description)));
        // The toast that tells it was stored is a notification with its text.
        const auto toastShown = [w] {
            const QList<CbNotice *> notices = w->findChildren<CbNotice *>();
            return std::any_of(notices.cbegin(), notices.cend(), [](CbNotice *notice) {
                QAccessibleInterface *toast = QAccessible::queryAccessibleInterface(notice);
                return notice->isVisible() && toast->role() == QAccessible::Notification
                       && toast->text(QAccessible::Name) == QObject::tr("Operate successful");
            });
        };
        QTRY_VERIFY(toastShown());
        // Another key picked: it tells its own function, the first one no longer speaks.
        QTest::mouseClick(f2, Qt::LeftButton, Qt::NoModifier, f2->rect().center());
        QVERIFY(QAccessible::queryAccessibleInterface(f2)->text(QAccessible::Description).endsWith(QStringLiteral("F2")));
        QVERIFY(QAccessible::queryAccessibleInterface(f2)->state().selected);
        QVERIFY(!key->state().selected);
        QVERIFY(key->text(QAccessible::Description).isEmpty());
        QTest::mouseClick(f1, Qt::LeftButton, Qt::NoModifier, f1->rect().center());
        QVERIFY(key->text(QAccessible::Description).contains(QObject::tr("Copy")));
    }

    // Every toast is a notification named by its text (a screen reader speaks one as it shows,
    // heard over the accessibility bus, tests/accessibility).
    void toastIsANotification()
    {
        QWidget owner;
        owner.resize(400, 300);
        CbNotice notice(&owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        for (const QString &text : {QStringLiteral("Operate successful"), QStringLiteral("The device is offline")}) {
            notice.showNoticeText(text);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&notice);
            QCOMPARE(iface->role(), QAccessible::Notification);
            QCOMPARE(iface->text(QAccessible::Name), text);
            QVERIFY(!iface->state().invisible);
        }
    }

    // What a screen reader hears of what it cannot see: a key picked on the remap page is told
    // at once, by a notification of the window named by the key that shows nowhere (what the
    // reader speaks of it is heard in tests/accessibility); a stack of pages is a plain
    // container; a combo box's text is its current text, in one run, where a reader finds the
    // value it says.
    void readerHearsValuesNotContainers()
    {
        ZeblinTest::WindowSession session("ZK87", ZeblinTest::serialOfTest("heard"));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->resize(1450, 900);
        w->show();
        QTRY_VERIFY(!session.page->getProfileXmlPath().isEmpty());
        const QList<QStackedWidget *> stacks = w->findChildren<QStackedWidget *>();
        QVERIFY(stacks.size() >= 3);
        for (QStackedWidget *stack : stacks)
            QCOMPARE(QAccessible::queryAccessibleInterface(stack)->role(), QAccessible::Client);

        auto *box = w->findChild<QComboBox *>("comboBox_profileList");
        QVERIFY(box && !box->currentText().isEmpty());
        QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(box)->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), box->currentText());
        int start = -1, end = -1;
        text->attributes(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, int(box->currentText().size())));
        QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), box->currentText());

        keyboardButCustom *f1 = nullptr;
        for (keyboardButCustom *key : KeyboardViewKeys::instance()->getKeyButtonMap())
            if (key->getKeyCharacter() == "F1")
                f1 = key;
        QVERIFY(f1);
        QTest::mouseClick(f1, Qt::LeftButton, Qt::NoModifier, f1->rect().center());
        DCustomKeysPage *keysPage = session.page->customKeysPage();
        keysPage->findChild<QAbstractButton *>("toolButton_RemapKey")->click();
        auto *remap = qobject_cast<KeyCapturePage *>(keysPage->page(KeyPageCode::Remap));
        QVERIFY(remap);
        const auto announced = [w] {
            auto *announcer = w->findChild<QWidget *>(QStringLiteral("zeblinAnnouncer"));
            QAccessibleInterface *iface = announcer ? QAccessible::queryAccessibleInterface(announcer) : nullptr;
            return iface && iface->role() == QAccessible::Notification && !announcer->isVisible()
                ? iface->text(QAccessible::Name) : QString();
        };
        const QMap<int, QString> names = KeyTables::current().names();
        for (const QString &name : {QStringLiteral("B"), QStringLiteral("C")}) {
            QVERIFY(names.key(name, -1) != -1);
            remap->onSoftKeyboardClicked_VirtualKB(names.key(name));
            QCOMPARE(remap->field()->text(), name);
            QCOMPARE(announced(), name);
        }
    }

    // The side-light strip is one Tab stop: its zones are named by their place and the
    // arrows move between them, the Tab stop moving along.
    void sideLightStripIsOneTabStop()
    {
        ZeblinTest::WindowSession session("ZK98S", ZeblinTest::serialOfTest("sidelight"));
        QVERIFY(session.waitLinked());
        QVERIFY(session.showActive());
        session.page->findChild<QAbstractButton *>("toolButton_LightConfig")->click();
        const auto shown = [&] {
            QList<sideLightButtonCustom *> zones;
            for (sideLightButtonCustom *zone : session.page->findChildren<sideLightButtonCustom *>())
                if (zone->isVisible())
                    zones << zone;
            std::sort(zones.begin(), zones.end(), [](auto *a, auto *b) { return a->getZoneIndex() < b->getZoneIndex(); });
            return zones;
        };
        QTRY_VERIFY(shown().size() > 2);
        const QList<sideLightButtonCustom *> zones = shown();
        const auto stops = [&] {
            QList<sideLightButtonCustom *> tabStops;
            for (sideLightButtonCustom *zone : zones)
                if (zone->focusPolicy() & Qt::TabFocus)
                    tabStops << zone;
            return tabStops;
        };
        QCOMPARE(stops(), QList<sideLightButtonCustom *>{zones.first()});
        QSet<QString> names;
        for (int i = 0; i < zones.size(); ++i) {
            QCOMPARE(zones.at(i)->accessibleName(), QObject::tr("Side light %1").arg(i + 1));
            names << zones.at(i)->accessibleName();
        }
        QCOMPARE(names.size(), zones.size());
        zones.first()->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), zones.first());
        QTest::keyClick(zones.first(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), zones.at(1));
        QCOMPARE(stops(), QList<sideLightButtonCustom *>{zones.at(1)});
        QTest::keyClick(zones.at(1), Qt::Key_End);
        QCOMPARE(QApplication::focusWidget(), zones.last());
        QTest::keyClick(zones.last(), Qt::Key_Right); // the end stays the end
        QCOMPARE(QApplication::focusWidget(), zones.last());
        QTest::keyClick(zones.last(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), zones.at(zones.size() - 2));
        QTest::keyClick(zones.at(zones.size() - 2), Qt::Key_Home);
        QCOMPARE(QApplication::focusWidget(), zones.first());
        QCOMPARE(stops(), QList<sideLightButtonCustom *>{zones.first()});
        // Tab leaves the strip at once.
        QTest::keyClick(zones.first(), Qt::Key_Tab);
        QVERIFY(!qobject_cast<sideLightButtonCustom *>(QApplication::focusWidget()));
    }

    // A screen reader asks a text field for the character, word, sentence or line before, at
    // and after an offset: it is answered at every offset, the end of the text and past it too.
    // The pieces tile the text: a word runs up to the next word, its spaces with it; at the
    // end of the text stands the last piece (a character: an empty one there).
    void textFieldAnswersEveryOffset_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("atEnd");
        using A = QAccessible;
        const QList<QPair<const char *, A::TextBoundaryType>> wholes{
            {"sentence", A::SentenceBoundary}, {"line", A::LineBoundary}, {"paragraph", A::ParagraphBoundary}};
        QTest::addRow("empty, character") << QString() << int(A::CharBoundary) << QStringList() << QString();
        QTest::addRow("empty, word") << QString() << int(A::WordBoundary) << QStringList() << QString();
        for (const auto &whole : wholes)
            QTest::addRow("empty, %s", whole.first) << QString() << int(whole.second) << QStringList() << QString();
        for (const char *text : {"a", "100", "Esc"}) {
            QStringList characters;
            for (const QChar c : QString::fromLatin1(text))
                characters << QString(c);
            QTest::addRow("%s, character", text) << text << int(A::CharBoundary) << characters << QString();
            QTest::addRow("%s, word", text) << text << int(A::WordBoundary) << QStringList{text} << text;
            for (const auto &whole : wholes)
                QTest::addRow("%s, %s", text, whole.first) << text << int(whole.second) << QStringList{text} << text;
        }
        QTest::addRow("two words, character") << "two words" << int(A::CharBoundary)
                                              << QString("two words").split(QString(), Qt::SkipEmptyParts) << QString();
        QTest::addRow("two words, word") << "two words" << int(A::WordBoundary) << QStringList{"two ", "words"} << "words";
        for (const auto &whole : wholes)
            QTest::addRow("two words, %s", whole.first) << "two words" << int(whole.second) << QStringList{"two words"}
                                                        << "two words";
        QTest::addRow("a. b., character") << "a. b." << int(A::CharBoundary) << QStringList{"a", ".", " ", "b", "."}
                                          << QString();
        QTest::addRow("a. b., word") << "a. b." << int(A::WordBoundary) << QStringList{"a. ", "b."} << "b.";
        // (A full stop before a small letter ends no sentence.)
        QTest::addRow("a. b., sentence") << "a. b." << int(A::SentenceBoundary) << QStringList{"a. b."} << "a. b.";
        QTest::addRow("Yes. No., word") << "Yes. No." << int(A::WordBoundary) << QStringList{"Yes. ", "No."} << "No.";
        QTest::addRow("Yes. No., sentence") << "Yes. No." << int(A::SentenceBoundary) << QStringList{"Yes. ", "No."}
                                            << "No.";
        QTest::addRow("a. b., line") << "a. b." << int(A::LineBoundary) << QStringList{"a. b."} << "a. b.";
    }
    void textFieldAnswersEveryOffset()
    {
        QFETCH(QString, text);
        QFETCH(int, boundary);
        QFETCH(QStringList, pieces);
        QFETCH(QString, atEnd);
        const auto type = QAccessible::TextBoundaryType(boundary);
        AccessibleControls::install();
        QLineEdit edit(text);
        edit.setCursorPosition(qMin(1, text.size()));
        QAccessibleTextInterface *field = QAccessible::queryAccessibleInterface(&edit)->textInterface();
        QVERIFY(field);
        const int length = text.size();
        QCOMPARE(pieces.join(QString()), text);

        // The pieces, where each starts, and the one at each offset.
        QVector<TextPiece> tiles;
        QVector<int> tileAt(length + 1, -1);
        for (const QString &piece : pieces) {
            const int start = tiles.isEmpty() ? 0 : tiles.last().end;
            for (int offset = start; offset < start + piece.size(); ++offset)
                tileAt[offset] = tiles.size();
            tiles.append({piece, start, start + int(piece.size())});
        }
        const TextPiece endPiece = atEnd.isEmpty() ? TextPiece{QString(), length, length}
                                                   : TextPiece{atEnd, length - int(atEnd.size()), length};
        const TextPiece none{QString(), -1, -1};
        for (int offset = 0; offset <= length; ++offset) {
            const TextPiece at = offset < length ? tiles.at(tileAt.at(offset)) : endPiece;
            const int index = tiles.indexOf(at);
            const TextPiece before = at.start > 0 ? tiles.at(tileAt.at(at.start - 1)) : TextPiece{QString(), 0, 0};
            const TextPiece after = at.end < length ? tiles.at(index + 1) : TextPiece{QString(), length, length};
            const QByteArray where = "offset " + QByteArray::number(offset);
            QVERIFY2(askText(field, TextSide::At, offset, type) == at, where);
            QVERIFY2(askText(field, TextSide::Before, offset, type) == before, where);
            QVERIFY2(askText(field, TextSide::After, offset, type) == after, where);
        }
        // -1 is the end of the text, -2 the caret; past the end and before the start is nothing.
        for (TextSide side : {TextSide::Before, TextSide::At, TextSide::After}) {
            QCOMPARE(askText(field, side, -1, type), askText(field, side, length, type));
            QCOMPARE(askText(field, side, -2, type), askText(field, side, edit.cursorPosition(), type));
            QCOMPARE(askText(field, side, length + 1, type), none);
            QCOMPARE(askText(field, side, -3, type), none);
        }
    }

    // Every kind of text field the program has or may have answers at its end, and reads
    // its whole text as its line; a line edit's text attributes run over its whole text; it
    // keeps all the toolkit gives it besides: its role and state, its value, the caret, the
    // selection and the editing.
    void everyTextFieldAnswersAtItsEnd()
    {
        AccessibleControls::install();
        QWidget window;
        auto *edit = new QLineEdit(QStringLiteral("Esc"), &window);
        auto *combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->setEditText(QStringLiteral("two words"));
        auto *spin = new QSpinBox(&window);
        spin->setRange(0, 1000);
        spin->setValue(100);
        auto *rich = new QTextEdit(&window);
        rich->setPlainText(QStringLiteral("a. b."));
        auto *plain = new QPlainTextEdit(QStringLiteral("one\ntwo"), &window);
        const QList<QPair<QWidget *, QString>> fields{
            {edit, "Esc"}, {combo->lineEdit(), "two words"}, {spin, "100"}, {rich, "a. b."}, {plain, "one\ntwo"}};
        for (const auto &field : fields) {
            QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(field.first)->textInterface();
            QVERIFY2(text, field.first->metaObject()->className());
            const int length = field.second.size();
            QCOMPARE(text->characterCount(), length);
            QCOMPARE(askText(text, TextSide::At, 0, QAccessible::LineBoundary).text,
                     field.second.section(QLatin1Char('\n'), 0, 0));
            for (QAccessible::TextBoundaryType type :
                 {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
                  QAccessible::LineBoundary, QAccessible::ParagraphBoundary, QAccessible::NoBoundary}) {
                for (TextSide side : {TextSide::Before, TextSide::At, TextSide::After})
                    for (int offset : {length, length - 1, length + 1, -1, -2})
                        askText(text, side, offset, type);
            }
            const TextPiece word = askText(text, TextSide::At, length, QAccessible::WordBoundary);
            QVERIFY2(!word.text.isEmpty(), qPrintable(toString(word) + QString(field.first->metaObject()->className())));
        }

        // The lines of a field of several lines are as laid out; none comes before the first
        // nor after the last.
        QAccessibleTextInterface *lines = QAccessible::queryAccessibleInterface(plain)->textInterface();
        const auto line = QAccessible::LineBoundary;
        QCOMPARE(askText(lines, TextSide::At, 7, line), (TextPiece{QStringLiteral("two"), 4, 7}));
        QCOMPARE(askText(lines, TextSide::Before, 5, line), (TextPiece{QStringLiteral("one"), 0, 3}));
        QCOMPARE(askText(lines, TextSide::Before, 2, line), (TextPiece{QString(), 0, 0}));
        QCOMPARE(askText(lines, TextSide::After, 1, line), (TextPiece{QStringLiteral("two"), 4, 7}));
        QCOMPARE(askText(lines, TextSide::After, 5, line), (TextPiece{QString(), 7, 7}));
        QCOMPARE(askText(lines, TextSide::At, -1, QAccessible::WordBoundary), (TextPiece{QStringLiteral("two"), 4, 7}));

        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(edit);
        edit->setAccessibleName(QStringLiteral("Key name"));
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Key name"));
        QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("Esc"));
        QVERIFY(iface->state().editable);
        QAccessibleTextInterface *text = iface->textInterface();
        text->setCursorPosition(1);
        QCOMPARE(edit->cursorPosition(), 1);
        QCOMPARE(text->cursorPosition(), 1);
        text->setSelection(0, 0, 2);
        QCOMPARE(edit->selectedText(), QStringLiteral("Es"));
        QCOMPARE(text->selectionCount(), 1);
        // Its text attributes hold for the whole text, wherever asked.
        for (int offset = 0; offset < 3; ++offset) {
            int start = -9;
            int end = -9;
            text->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, 3);
        }
        QVERIFY(iface->editableTextInterface());
        iface->editableTextInterface()->insertText(3, QStringLiteral("ape"));
        QCOMPARE(edit->text(), QStringLiteral("Escape"));
        QCOMPARE(askText(text, TextSide::At, 6, QAccessible::WordBoundary), (TextPiece{QStringLiteral("Escape"), 0, 6}));
        // A password is not read out.
        edit->setEchoMode(QLineEdit::Password);
        QCOMPARE(askText(text, TextSide::At, 0, QAccessible::WordBoundary), (TextPiece{QString(), -1, -1}));
        // The interface goes with its widget.
        const QAccessible::Id id = QAccessible::uniqueId(iface);
        delete edit;
        QVERIFY(!QAccessible::accessibleInterface(id));
    }

    // What a client of the accessibility bus gives a text field, far outside its text, is cut
    // to the text: the toolkit took a selection's end past it for a selection ending before its
    // start, inserted at the start what was to go past the end, or wrote far past the text.
    void aTextFieldCutsOffsetsToItsText_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addRow("line edit") << 0;
        QTest::addRow("text edit") << 1;
        QTest::addRow("plain text edit") << 2;
    }
    void aTextFieldCutsOffsetsToItsText()
    {
        QFETCH(int, kind);
        AccessibleControls::install();
        QWidget window;
        QWidget *widget = kind == 0 ? static_cast<QWidget *>(new QLineEdit(QStringLiteral("abc"), &window))
            : kind == 1            ? static_cast<QWidget *>(new QTextEdit(QStringLiteral("abc"), &window))
                                   : new QPlainTextEdit(QStringLiteral("abc"), &window);
        window.show();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        QAccessibleTextInterface *text = iface->textInterface();
        QAccessibleEditableTextInterface *editing = iface->editableTextInterface();
        QVERIFY(text && editing);
        const int far = std::numeric_limits<int>::max();
        const int before = std::numeric_limits<int>::min();

        QCOMPARE(text->text(before, far), QStringLiteral("abc"));
        QCOMPARE(text->text(2, 1), QString());
        QVERIFY(text->characterRect(far).isEmpty());
        QVERIFY(text->characterRect(-5).isEmpty());
        text->setSelection(0, 1, far);
        int start = -9;
        int end = -9;
        text->selection(0, &start, &end);
        QCOMPARE(start, 1);
        QCOMPARE(end, 3);
        text->setCursorPosition(far);
        QCOMPARE(text->cursorPosition(), 3);

        const auto shown = [text] { return text->text(0, text->characterCount()); };
        editing->insertText(far, QStringLiteral("d"));
        QCOMPARE(shown(), QStringLiteral("abcd"));
        editing->insertText(before, QStringLiteral("_"));
        QCOMPARE(shown(), QStringLiteral("_abcd"));
        editing->deleteText(4, far);
        QCOMPARE(shown(), QStringLiteral("_abc"));
        editing->replaceText(before, 1, QString());
        QCOMPARE(shown(), QStringLiteral("abc"));
    }
};

ZEBLIN_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
