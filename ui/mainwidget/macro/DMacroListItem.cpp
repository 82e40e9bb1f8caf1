#include "DMacroListItem.h"
#include "ui_DMacroListItem.h"
#include "ui_DMacroListItemRename.h"

#include "DDataManager.h"
#include "app/ThemeSheets.h"
#include "macroMenuToolWidget.h"
#include "sdk/ZeblinSdkXml.h"
#include "widgets/ArrowWidget.h"
#include "app/widgets/AccessibleControls.h"
#include "app/widgets/FocusChain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>

#include <cstring>

namespace {
QString css(const QString &colour)
{
    return ThemeColourRecord::styleColour(colour);
}
} // namespace

DMacroListItem::DMacroListItem(QWidget *parent, Sheet sheet)
    : QWidget(parent)
    , ui(new Ui::DMacroListItem)
{
    ui->setupUi(this);
    setFixedHeight(46);
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    if (sheet == Sheet::Own) {
        setStyleSheet(listStyleSheet());
        renameForm();
    }
    setSelected(false);
    // The row takes the focus (before its menu button) and a screen reader sees a button.
    setFocusPolicy(Qt::StrongFocus);
    AccessibleControls::markPressable(this);
}

Ui::DMacroListItemRename *DMacroListItem::renameForm()
{
    if (!m_pRename) {
        m_pRename = new Ui::DMacroListItemRename;
        m_pRenamePage = new QWidget;
        m_pRename->setupUi(m_pRenamePage);
        ui->stackedWidget->addWidget(m_pRenamePage);
        FocusChain::placeWhereShown(m_pRenamePage);
        connect(m_pRename->pushButton_Save, &QPushButton::clicked, this, &DMacroListItem::onSaveClicked);
        connect(m_pRename->pushButton_Cancel, &QPushButton::clicked, this, &DMacroListItem::onCancelClicked);
        nameControls();
    }
    return m_pRename;
}

void DMacroListItem::nameControls()
{
    setAccessibleName(m_strMacroName);
    ui->pushButton_MacroOperate->setAccessibleName(QObject::tr("Options of %1").arg(m_strMacroName));
    if (!m_pRename)
        return;
    m_pRename->pushButton_Save->setAccessibleName(QObject::tr("Save"));
    m_pRename->pushButton_Cancel->setAccessibleName(QObject::tr("Cancel"));
    m_pRename->lineEdit_MacroName->setAccessibleName(QObject::tr("Macro name"));
}

void DMacroListItem::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        nameControls();
}

QString DMacroListItem::listStyleSheet()
{
    // An unselected row's frame; a selected one carries its own background (setSelected),
    // which wins over these rules, hover included.
    const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
    return ThemeSheets::themedPictures(colours, QStringLiteral("#frame_5{border: none; border-bottom: 1px solid %1; background-color: transparent;}"
                          "#frame_5:hover{background-color: %7;}"
                          "QLabel#label_MacroName{color: %2; font: 10pt \"%3\";}"
                          "QLineEdit#lineEdit_MacroName{color: %4; font: 12pt \"%3\"; background-color: %5;"
                          " border: 0px solid %1;}"
                          "QLineEdit#lineEdit_MacroName:hover{border: 0px solid %6;}"
                          "#pushButton_MacroOperate{border-image: url(:/images/publicIco/dianDef.png);}"
                          "#pushButton_MacroOperate:hover, #pushButton_MacroOperate:pressed"
                          "{border-image: url(:/images/publicIco/dianSel.png);}"
                          "#pushButton_Save{border-image: url(:/images/macro/sureDef.png);}"
                          "#pushButton_Save:hover, #pushButton_Save:pressed"
                          "{border-image: url(:/images/macro/sureSel.png);}"
                          "#pushButton_Cancel{border-image: url(:/images/macro/cancelDef.png);}"
                          "#pushButton_Cancel:hover, #pushButton_Cancel:pressed"
                          "{border-image: url(:/images/macro/cancelSel.png);}")
        .arg(css(colours.MacroBorderColor), css(colours.MacroListItemTextColor), colours.TextFont,
             css(colours.TextDefaultColor), ThemeColourRecord::styleColour(colours.MacroListItemSelectedColor, 0),
             css(colours.TextCheckedColor), css(colours.MacroListItemHoverColor)));
}

DMacroListItem::~DMacroListItem()
{
    delete m_pRename;
    delete ui;
}

void DMacroListItem::setXmlPath(const char *path)
{
    DDataManager::copyPath(m_szXmlPath, path);
}

void DMacroListItem::setIndexAndName(const QString &index, const QString &name)
{
    m_strMacroIndex = index;
    m_strMacroName = name;
    ui->label_MacroName->setText(name);
    nameControls();
}

void DMacroListItem::setSelected(bool selected)
{
    m_bSelected = selected;
    QString sheet;
    if (selected) {
        const ThemeColourRecord colours = DDataManager::getInstance()->getThemeColors();
        sheet = QStringLiteral("#frame_5{border: none; border-bottom: 1px solid %1; background-color: %2;}")
                    .arg(css(colours.MacroBorderColor), css(colours.MacroListItemSelectedColor));
    }
    // A sheet set anew restyles the frame even when it is the same.
    if (ui->frame_5->styleSheet() != sheet)
        ui->frame_5->setStyleSheet(sheet);
}

void DMacroListItem::showName()
{
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    if (m_pPopup)
        m_pPopup->hide();
}

QWidget *DMacroListItem::menuButton() const
{
    return ui->pushButton_MacroOperate;
}

bool DMacroListItem::isSelected() const
{
    return m_bSelected;
}

void DMacroListItem::mousePressEvent(QMouseEvent *event)
{
    emit sigMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
    QWidget::mousePressEvent(event);
}

void DMacroListItem::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        if (!event->isAutoRepeat())
            emit sigMacroItemMouseClicked(m_strMacroIndex, m_strMacroName);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Not passed on: the base class would take it as one more press.
    enterEditMode();
    event->accept();
}

void DMacroListItem::enterEditMode()
{
    Ui::DMacroListItemRename *form = renameForm();
    form->lineEdit_MacroName->setText(m_strMacroName);
    ui->stackedWidget->setCurrentWidget(m_pRenamePage);
}

void DMacroListItem::onCloseMenuWidow()
{
    if (m_pPopup)
        m_pPopup->hide();
    returnFocusFromMenu();
}

void DMacroListItem::returnFocusFromMenu()
{
    QWidget *button = ui->pushButton_MacroOperate;
    if (!button->isVisible())
        return;
    // The pop-up had the system's focus: without a window manager nothing gives it back.
    button->window()->activateWindow();
    button->setFocus(Qt::PopupFocusReason);
}

void DMacroListItem::onMacroExport()
{
    emit sigExportMacroChildList(m_strMacroIndex, m_strMacroName);
}

void DMacroListItem::onMacroDelete()
{
    emit sigDeleteMacro(m_strMacroIndex, m_strMacroName);
}

void DMacroListItem::onMacroModifyNanme()
{
    enterEditMode();
    // Chosen from the menu, the name is what the user goes on with.
    m_pRename->lineEdit_MacroName->selectAll();
    m_pRename->lineEdit_MacroName->setFocus(Qt::OtherFocusReason);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked()
{
    auto *menu = new macroMenuToolWidget(this);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);

    auto *popup = new ArrowWidget(0, this);
    m_pPopup = popup;
    popup->setWidgetSize(160, 130);
    popup->setCenterWidget(menu);
    // A box widened for long item texts grows on both sides: its arrow stays at the button.
    const int extra = popup->widenToContent();
    popup->setArrowStartX(73 + extra / 2);
    QPushButton *button = ui->pushButton_MacroOperate;
    const QPoint anchor = button->mapToGlobal(QPoint(button->width() / 2, button->height() - 6));
    popup->move(anchor - QPoint(80 + extra / 2, 20));
    popup->setWindowTitle(QObject::tr("Macro menu"));
    // Escape closes the pop-up as a dialog's rejection.
    connect(popup, &QDialog::finished, this, &DMacroListItem::returnFocusFromMenu);
    popup->show();
    popup->activateWindow();
    menu->focusFirstItem();
}

void DMacroListItem::onSaveClicked()
{
    const QString text = m_pRename->lineEdit_MacroName->text();
    if (text.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    const QByteArray index = m_strMacroIndex.toLatin1();
    const QByteArray name = text.toUtf8();
    if (!(CZeblinXML_ModifyMacroNodeName(m_szXmlPath, index.constData(), name.constData()) & 0xFF))
        return;
    m_strMacroName = text;
    ui->label_MacroName->setText(text);
    nameControls();
    leaveRenameForm();
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::onCancelClicked()
{
    leaveRenameForm();
}

void DMacroListItem::leaveRenameForm()
{
    const bool focusInForm = m_pRenamePage && m_pRenamePage->isAncestorOf(QApplication::focusWidget());
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    if (focusInForm)
        ui->pushButton_MacroOperate->setFocus(Qt::OtherFocusReason);
}
