// Every text the window draws reads at 4.5:1 in every theme, and the buttons' pictures and the
// sliders' tracks stand out at 3:1: the window is started with a keyboard, the theme is chosen
// in the settings dialog, and each is measured from a grab of the window that shows it, against
// the ground it is drawn on. With ZEBLIN_SHOT_DIR the grabs of the windows are saved, and the
// measured table is printed in any case.
#include "ZeblinTestMain.h"

#include "CbNotice.h"
#include "DDataManager.h"
#include "DrawnContrast.h"
#include "ThemedDialogs.h"
#include "WindowSession.h"
#include "devicePage/keyFunction/DCustomKeysPage.h"
#include "devicePage/keyboardView/keyboardButCustom.h"
#include "devicePage/keyboardView/keySelectFrame.h"
#include "ArrowWidget.h"
#include "DCustomEventTipExplain.h"
#include "macro/DMacroListItem.h"
#include "macro/DMacroPage.h"
#include "app/keyfunction/KeyFunctionStore.h"
#include "app/widgets/sliderCustomWidget.h"
#include "seniorKeys/DSeniorKeysPage.h"
#include "settings/DSettingsDia.h"
#include "ui/mainwidget/devicePage/keyboardView/KeyboardViewKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

const char *const ThemeNames[] = {"Black", "Light", "Blue", "Pink", "Other"};

} // namespace

class ThemeContrastTest : public QObject
{
    Q_OBJECT

    QStringList m_weak;
    QStringList m_table;
    QString m_theme;

    // The text of `w` as its window draws it, against the ground around it; a graphic (a
    // picture, a track) needs 3:1 and is measured by fewer pixels: it has fewer than a text.
    enum Kind { Text, Graphic };
    void measure(const QString &place, QWidget *w, QRect area = QRect(), Kind kind = Text)
    {
        if (!w || !w->isVisible()) {
            m_weak << QStringLiteral("%1 | %2 | not shown").arg(m_theme, place);
            return;
        }
        QWidget *top = w->window();
        if (area.isNull())
            area = w->rect();
        const QImage picture = top->grab().toImage().copy(QRect(w->mapTo(top, area.topLeft()), area.size()));
        QRgb ground = 0;
        const double drawn = drawnContrast(picture, &ground, kind == Text ? 20 : 6);
        const QString row = QStringLiteral("%1 | %2 | %3 on %4").arg(m_theme, place).arg(drawn, 0, 'f', 2).arg(QColor(ground).name());
        m_table << row;
        if (drawn < (kind == Text ? 4.5 : 3.0))
            m_weak << row;
    }
    void measurePicture(const QString &place, QWidget *button)
    {
        auto *checkable = qobject_cast<QAbstractButton *>(button);
        const bool chosen = checkable && checkable->isChecked();
        measure(QStringLiteral("%1 picture%2").arg(place, chosen ? " (chosen)" : ""), button, QRect(), Graphic);
    }
    // The picture of a button that has a text beside it, drawn alone in the middle.
    void measureIcon(const QString &place, QPushButton *button)
    {
        if (!button)
            return measure(place, button);
        const QString text = button->text();
        button->setText(QString());
        QRect icon(QPoint(), button->iconSize());
        icon.moveCenter(button->rect().center());
        measure(QStringLiteral("%1 picture").arg(place), button, icon, Graphic);
        button->setText(text);
    }
    // A slider's track: the longer stretch beside the knob, with the ground above and below it.
    void measureTrack(const QString &place, sliderCustomWidget *slider)
    {
        const int knob = slider->knobX(), y = slider->lineY();
        const QRect stretch = knob - 8 - 3 > slider->lineEndX() - knob - 8
                                  ? QRect(QPoint(3, y - 6), QPoint(knob - 8, y + 6))
                                  : QRect(QPoint(knob + 8, y - 6), QPoint(slider->lineEndX() - 3, y + 6));
        measure(QStringLiteral("%1 track").arg(place), slider, stretch, Graphic);
    }
    void shoot(QWidget *top, const QString &name)
    {
        const QString dir = qEnvironmentVariable("ZEBLIN_SHOT_DIR");
        if (!dir.isEmpty())
            top->grab().save(QStringLiteral("%1/theme-%2_%3.png").arg(dir, m_theme, name));
    }
    template<typename T> T *child(QWidget *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning() << "no" << name;
        return found;
    }
    // Closes a dialog of the window by its close button.
    static bool close(QWidget *dialog)
    {
        QPointer<QWidget> guard(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("pushButton_Close"))->click();
        return QTest::qWaitFor([&] { return guard.isNull() || !guard->isVisible(); }, 15000);
    }

private slots:
    void textsRead_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<QString>("model");
        for (const char *model : {"ZK87", "ZM68HE"}) // without and with the travel settings
            for (int i = 0; i < 5; ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(ThemeNames[i], model))) << i << QString(model);
    }

    void textsRead()
    {
        QFETCH(int, theme);
        QFETCH(QString, model);
        m_theme = QStringLiteral("%1-%2").arg(ThemeNames[theme], model);
        m_weak.clear();
        m_table.clear();
        ZeblinTest::WindowSession session(model, ZeblinTest::serialOfTest(QTest::currentDataTag()));
        QVERIFY(session.waitLinked());
        DMainWidget *w = session.window.get();
        w->resize(1450, 900);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const auto restore = qScopeGuard([] { DDataManager::getInstance()->loadTheme(0); });

        // The theme, chosen in the settings dialog; its General and About pages.
        w->findChild<QPushButton *>("pushButton_Setting")->click();
        auto *settings = w->findChild<DSettingsDia *>();
        QVERIFY(settings && settings->isVisible());
        child<QComboBox>(settings, "comboBox_Theme")->setCurrentIndex(theme);
        QCoreApplication::processEvents();
        measure("settings title", child<QLabel>(settings, "label_Title"));
        measure("settings chosen page", child<QPushButton>(settings, "pushButton_General"));
        measure("settings other page", child<QPushButton>(settings, "pushButton_About"));
        measure("settings label", child<QLabel>(settings, "label"));
        shoot(settings, "settings");
        child<QPushButton>(settings, "pushButton_About")->click();
        QCoreApplication::processEvents();
        for (const char *name : {"label_AppName", "label_APP", "label_Copyright", "label_AppVersion"})
            measure(QStringLiteral("about %1").arg(name), child<QLabel>(settings, name));
        shoot(settings, "about");
        QVERIFY(close(settings));

        // The window's title bar, the keyboard's name and its entry in the device list.
        QCoreApplication::processEvents();
        for (QLabel *name : w->findChildren<QLabel *>("label_ProductName"))
            if (name->isVisible() && !name->text().isEmpty())
                measure(QStringLiteral("product name in %1").arg(name->parentWidget()->objectName()), name);

        // The title bar's buttons, the page buttons, the zoom buttons and the profile's button.
        for (const char *name : {"pushButton_Setting", "pushButton_Min", "pushButton_Max", "pushButton_Close",
                                 "toolButton_CustomKey", "toolButton_LightConfig", "pushButton_MoreBig",
                                 "pushButton_ProfileOperate"})
            measurePicture(QString::fromLatin1(name), child<QWidget>(w, name));

        // The profile list's pop-up and its chosen profile.
        auto *profiles = child<QComboBox>(w, "comboBox_profileList");
        QVERIFY(profiles);
        QVERIFY(profiles->count() > 0);
        profiles->showPopup();
        QAbstractItemView *view = profiles->view();
        QTRY_VERIFY(view->isVisible());
        const int chosen = profiles->currentIndex();
        measure("profile list chosen", view->viewport(), view->visualRect(view->model()->index(chosen, 0)));
        shoot(view->window(), "profiles");
        profiles->hidePopup();

        // The key-assignment tab with a picked key, its layer buttons.
        const QMap<int, keyboardButCustom *> keys = KeyboardViewKeys::instance()->getKeyButtonMap();
        keyboardButCustom *a = keys.value(4);
        QVERIFY(a);
        QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, a->rect().center());
        QCoreApplication::processEvents();
        DCustomKeysPage *keysPage = session.page->customKeysPage();
        measure("picked key", child<QLabel>(keysPage, "label_KeyChar"));
        auto *defaultLayer = child<QPushButton>(keysPage, "pushButton_DefaultLayer");
        auto *fnLayer = child<QPushButton>(keysPage, "pushButton_FnLayer");
        measure(QStringLiteral("layer %1").arg(defaultLayer->isChecked() ? "chosen" : "not chosen"), defaultLayer);
        measure(QStringLiteral("layer %1").arg(fnLayer->isChecked() ? "chosen" : "not chosen"), fnLayer);
        for (const char *name : {"toolButton_Default", "toolButton_Macro", "toolButton_Disable"})
            measurePicture(QString::fromLatin1(name), child<QWidget>(keysPage, name));
        measureIcon("Download", child<QPushButton>(keysPage, "pushButton_Download"));
        measureIcon("Reset", child<QPushButton>(w, "pushButton_Reset"));
        QStyleOptionComboBox arrowOption;
        arrowOption.initFrom(profiles);
        measure("profile box's arrow", profiles,
                profiles->style()->subControlRect(QStyle::CC_ComboBox, &arrowOption, QStyle::SC_ComboBoxArrow, profiles), Graphic);
        shoot(w, "keys");

        // The tip of Esc, with the window at its lowest, where the picture lies close under the
        // title bar: its lines read, and it leaves the title bar free.
        {
            keyboardButCustom *top = keys.value(41);
            QVERIFY(top);
            w->resize(1450, w->minimumHeight());
            QCoreApplication::processEvents();
            const auto fullSize = qScopeGuard([w] { w->resize(1450, 900); QCoreApplication::processEvents(); });
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(top, &enter);
            auto *picker = w->findChild<keySelectFrame *>();
            QVERIFY(picker && picker->getTipArrow());
            QVERIFY(QTest::qWaitForWindowExposed(picker->getTipArrow()));
            QWidget *title = child<QWidget>(w, "frame_Title");
            QVERIFY(title);
            const QRect titleBar(title->mapToGlobal(QPoint()), title->size());
            QVERIFY2(!picker->getTipArrow()->geometry().intersects(titleBar),
                     qPrintable(QStringLiteral("the tip of %1 covers the title bar").arg(top->accessibleName())));
            measure("key tip name", picker->getTipContent()->keyNameLabel());
            measure("key tip function", picker->getTipContent()->titleLabel());
            measure("key tip detail", picker->getTipContent()->detailLabel());
            shoot(picker->getTipArrow(), "keytip");
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(top, &leave);
        }
        // The Disable page, which is built before its theme.
        child<QToolButton>(keysPage, "toolButton_Disable")->click();
        QCoreApplication::processEvents();
        QWidget *disable = child<QWidget>(keysPage, "DKeyDisablePage");
        QVERIFY(disable);
        measure("disable page title", child<QLabel>(disable, "label_3"));
        measure("disable page OK", child<QPushButton>(disable, "pushButton_OK"));
        // The Switch Profile page, shown only for a key that already switches profiles: A made so.
        {
            QVERIFY(KeyFunctionStore::currentLayer().write(4, QStringLiteral("A"), KeyFunctionType::SwitchProfile, 1, 1, "1"));
            keyboardButCustom *b = keys.value(5);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            QTest::mouseClick(a, Qt::LeftButton, Qt::NoModifier, a->rect().center());
            QCoreApplication::processEvents();
            QWidget *switchProfile = keysPage->findChild<QWidget *>(QStringLiteral("DChangProfilePage"));
            QTRY_VERIFY(switchProfile && switchProfile->isVisible());
            measure("switch profile label", child<QLabel>(switchProfile, "label_2"));
            measure("switch profile list", child<QComboBox>(switchProfile, "comboBox_Profile"));
            shoot(w, "keys-SwitchProfile");
        }
        if (!qEnvironmentVariableIsEmpty("ZEBLIN_SHOT_DIR")) { // every function page and tab, to look at
            for (QToolButton *kind : keysPage->findChildren<QToolButton *>(QRegularExpression("^toolButton_"))) {
                if (!kind->isVisible())
                    continue;
                kind->click();
                QCoreApplication::processEvents();
                shoot(w, "keys-" + kind->objectName().mid(11));
            }
            for (const char *tab : {"toolButton_Performance", "toolButton_TriggerSetting"}) {
                if (QToolButton *button = w->findChild<QToolButton *>(tab); button && button->isVisible()) {
                    button->click();
                    QCoreApplication::processEvents();
                    shoot(w, QString::fromLatin1(tab).mid(11));
                }
            }
            child<QToolButton>(w, "toolButton_CustomKey")->click();
        }

        // The travel settings' sliders.
        if (auto *trigger = child<QToolButton>(w, "toolButton_TriggerSetting"); trigger && trigger->isVisible()) {
            trigger->click();
            QCoreApplication::processEvents();
            measurePicture("toolButton_TriggerSetting", trigger);
            for (sliderCustomWidget *slider : w->findChildren<sliderCustomWidget *>())
                if (slider->isVisible())
                    measureTrack(QStringLiteral("travel page slider"), slider);
        }

        // The lighting tab, its sliders.
        child<QToolButton>(w, "toolButton_LightConfig")->click();
        QCoreApplication::processEvents();
        measure("light effect", child<QLabel>(w, "label_LightMode"));
        measurePicture("toolButton_LightConfig", child<QWidget>(w, "toolButton_LightConfig"));
        for (sliderCustomWidget *slider : w->findChildren<sliderCustomWidget *>())
            if (slider->isVisible())
                measureTrack(QStringLiteral("lights page slider"), slider);
        shoot(w, "lights");

        // A toast of the page.
        session.page->pageNotice()->showNoticeText(QStringLiteral("Save succeeded"));
        QTRY_VERIFY(session.page->pageNotice()->isVisible());
        measure("toast", session.page->pageNotice());

        // The macro editor's title and headings.
        emit session.page->sigShowMacroPage();
        auto *macro = w->findChild<DMacroPage *>();
        QVERIFY(macro && macro->isVisible());
        QCoreApplication::processEvents();
        for (const char *name : {"label_Title", "label_MacroGroup", "label_12", "label_InsertMacro", "label_Property"})
            measure(QStringLiteral("macro %1").arg(name), child<QLabel>(macro, name));
        measure("macro key field's hint", child<QLineEdit>(macro, "lineEdit_EnterKey"));
        // A new macro: its row, chosen.
        child<QPushButton>(macro, "pushButton_Add")->click();
        QTRY_VERIFY(macro->findChild<DMacroListItem *>());
        QCoreApplication::processEvents();
        auto *row = macro->findChild<DMacroListItem *>();
        QWidget *rowName = row->findChild<QLabel *>(QStringLiteral("label_MacroName"));
        if (!rowName || !rowName->isVisible())
            rowName = row->findChild<QLineEdit *>(QStringLiteral("lineEdit_MacroName"));
        measure(QStringLiteral("macro row %1").arg(rowName ? rowName->objectName() : QString()), rowName);
        for (QPushButton *button : row->findChildren<QPushButton *>())
            if (button->isVisible() && button->objectName().contains(QRegularExpression("^pushButton_(MacroOperate|Save|Cancel)$")))
                measurePicture(QStringLiteral("macro row %1").arg(button->objectName()), button);
        CbNotice *added = macro->findChild<CbNotice *>();
        QTRY_VERIFY(added && added->isVisible());
        measure("macro toast", added);
        shoot(macro, "macro");
        QVERIFY(close(macro));

        // The advanced-key editor's title.
        emit session.page->sigShowSeniorKeysPage();
        auto *senior = w->findChild<DSeniorKeysPage *>();
        QVERIFY(senior && senior->isVisible());
        QCoreApplication::processEvents();
        measure("advanced keys title", child<QLabel>(senior, "label_Title"));
        shoot(senior, "advanced");
        QVERIFY(close(senior));

        if (!qEnvironmentVariableIsEmpty("ZEBLIN_SHOT_DIR")) { // the update window, to look at
            w->findChild<QPushButton *>("pushButton_Setting")->click();
            settings = w->findChild<DSettingsDia *>();
            settings->findChild<QPushButton *>("pushButton_UpgradeCheck")->click();
            if (QWidget *update = w->updateFirmwareDia()) {
                QTRY_VERIFY(update->isVisible());
                shoot(update, "update");
                QVERIFY(close(update));
            }
            if (settings->isVisible())
                QVERIFY(close(settings));
        }

        // The tray icon's menu: an entry, and the one under the pointer.
        QMenu *tray = w->trayMenu();
        QVERIFY(tray && tray->actions().size() >= 2);
        tray->popup(w->geometry().center());
        QVERIFY(QTest::qWaitForWindowExposed(tray));
        const QList<QAction *> entries = tray->actions();
        tray->setActiveAction(entries.at(1));
        QCoreApplication::processEvents();
        measure("tray menu entry", tray, tray->actionGeometry(entries.at(0)));
        measure("tray menu entry under the pointer", tray, tray->actionGeometry(entries.at(1)));
        shoot(tray, "tray");
        tray->hide();

        // A question of the program, its text and buttons.
        const std::unique_ptr<QMessageBox> box =
            ThemedDialogs::question(w, QStringLiteral("Delete"), QStringLiteral("Delete the profile?"),
                                    QStringLiteral("Yes"), QStringLiteral("No"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        measure("question text", box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        for (QAbstractButton *button : box->buttons())
            measure(QStringLiteral("question button %1").arg(button->text()), button);
        shoot(box.get(), "question");
        box->hide();

        qInfo().noquote() << "\n" + m_table.join('\n');
        QVERIFY2(m_weak.isEmpty(), qPrintable(m_weak.join(QStringLiteral(" || "))));
    }
};

ZEBLIN_TEST_MAIN(ThemeContrastTest)
#include "tst_themecontrast.moc"
