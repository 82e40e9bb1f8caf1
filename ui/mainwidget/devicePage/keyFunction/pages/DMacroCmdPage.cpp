#include "DMacroCmdPage.h"
#include "ui_DMacroCmdPage.h"

#include "KeyPageStyle.h"
#include "app/DDataManager.h"
#include "app/ThemeSheets.h"
#include "app/widgets/AccessibleControls.h"
#include "app/widgets/KeptValueValidator.h"

#include <QSignalBlocker>
#include <QTimer>

DMacroCmdPage::DMacroCmdPage(QWidget *parent)
    : KeyFunctionPage(KeyPageCode::Macro, parent)
    , ui(new Ui::DMacroCmdPage)
{
    ui->setupUi(this);
    // The controls inside are the Tab stops: the scrolled box itself would be a stop with
    // nothing to say.
    ui->scrollArea->setFocusPolicy(Qt::NoFocus);
    // A count above the top is refused at the keystroke that would make it (the field keeps
    // what it stores), and a field left empty or at "0" shows the stored count again.
    m_pCountValidator = new KeptValueValidator(MacroKeyBinding::MinCount, MacroKeyBinding::MaxCount,
                                               [this] { return m_binding.playCount(); }, this);
    ui->lineEdit_playMany->setValidator(m_pCountValidator);
    connect(ui->comboBox_Macro, QOverload<int>::of(&QComboBox::activated), this, &DMacroCmdPage::onComboxActivated);
    ui->radioButton_playOne->setChecked(true);
    ui->lineEdit_playMany->setText(QStringLiteral("1"));
    ui->lineEdit_playMany->setEnabled(false);
    retranslatePage();
}

DMacroCmdPage::~DMacroCmdPage()
{
    delete ui;
}

void DMacroCmdPage::loadKeyFunction()
{
    KeyFunctionPage::loadKeyFunction();
    char macroPath[KeyFunctionStore::PathBufferSize] = {};
    DDataManager::getInstance()->getMacroXmlPath(macroPath);
    m_binding.load(store(), QByteArray(macroPath), keyDec());

    const QSignalBlocker blockList(ui->comboBox_Macro);
    const QSignalBlocker blockCount(ui->lineEdit_playMany);
    ui->comboBox_Macro->clear();
    for (const MacroKeyBinding::Macro &m : m_binding.macros())
        ui->comboBox_Macro->addItem(m.name, QString::number(m.index));
    ui->comboBox_Macro->setCurrentIndex(m_binding.shownEntry());

    showBoundPlayMode();
    ui->lineEdit_playMany->setText(QString::number(m_binding.playCount()));
}

void DMacroCmdPage::showBoundPlayMode()
{
    // A key that binds no macro shows no play type either: nothing is bound until a macro
    // is picked (then with "play once" unless another type is checked).
    const MacroKeyBinding::PlayMode mode = m_binding.playMode();
    QRadioButton *radios[] = {ui->radioButton_playOne, ui->radioButton_playMany, ui->radioButton_playKeyPressRelStop,
                              ui->radioButton_playWhellKeyPress};
    for (QRadioButton *radio : radios) {
        radio->setAutoExclusive(false); // an exclusive radio cannot be unchecked
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    const bool bound = m_binding.bindsMacro();
    if (bound)
        radios[mode - 1]->setChecked(true);
    ui->lineEdit_playMany->setEnabled(bound && mode == MacroKeyBinding::PlayCount);
}

void DMacroCmdPage::retranslatePage()
{
    ui->retranslateUi(this);
    ui->label->setText(QObject::tr("Play Type"));
    ui->radioButton_playOne->setText(QObject::tr("Play once"));
    ui->radioButton_playMany->setText(QObject::tr("Play multiple times"));
    ui->radioButton_playKeyPressRelStop->setText(QObject::tr("Continous playback on/off"));
    ui->radioButton_playWhellKeyPress->setText(QObject::tr("Play while assigned key is pressed"));
    ui->label_3->setText(QObject::tr("Play Number"));
    ui->lineEdit_playMany->setPlaceholderText(QObject::tr("Play Number 1,2,3..."));
    ui->label_2->setText(QObject::tr("Assign Macro"));
    // The field and the box are named by the captions above them.
    ui->lineEdit_playMany->setAccessibleName(ui->label_3->text());
    AccessibleControls::nameComboBox(ui->comboBox_Macro, ui->label_2->text());
}

void DMacroCmdPage::applyTheme()
{
    using namespace KeyPageStyle;
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    const QString font = c.TextFont;
    setStyleSheet(QStringLiteral("QLabel{color: %1; font: 12pt \"%2\";}"
                                 "QFrame{border: none;}")
                      .arg(css(c.TextDefaultColor), font)
                  + radioSheet(c)
                  + editSheet(c, QStringLiteral("QLineEdit"))
                  + QStringLiteral("QLineEdit:disabled{color: %1;}").arg(css(c.DeviceBorderColor)));
    ui->comboBox_Macro->setStyleSheet(ThemeSheets::themedPictures(c,
        QStringLiteral("QComboBox{background-color: %1; border: 1px solid %2; border-radius: 4px; color: %3;"
                       " font: 10pt \"%5\"; padding-left: 5px;}"
                       "QComboBox:hover{border: 1px solid %4;}"
                       "QComboBox::drop-down{width: 20px; border: none; background: transparent;}"
                       "QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 14px; height: 14px;}"
                       "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}"
                       "QComboBox QAbstractItemView{background-color: %1; color: %3; outline: 0px;"
                       " selection-background-color: %6; selection-color: %7;}"
                       "QComboBox QAbstractItemView::item{min-height: 40px; padding-left: 10px;}")
            .arg(css(c.DeviceRightBgColor), css(c.DeviceBorderColor), css(c.TextDefaultColor), css(c.TextCheckedColor),
                 font, css(c.DeviceListAreaDefaultBgColor), css(c.TextCheckedLabelColor))));
    ui->scrollAreaWidgetContents->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{ background-color: %1; }").arg(css(c.DeviceRightBgColor)));
    m_strScrollSheet = scrollSheet(c);
    QTimer::singleShot(200, this, &DMacroCmdPage::onScrollSheetSet);
}

void DMacroCmdPage::onScrollSheetSet()
{
    ui->widget_4->setStyleSheet(m_strScrollSheet);
}

void DMacroCmdPage::on_radioButton_playOne_clicked()
{
    chooseMode(MacroKeyBinding::PlayOnce);
}

void DMacroCmdPage::on_radioButton_playMany_clicked()
{
    chooseMode(MacroKeyBinding::PlayCount);
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked()
{
    chooseMode(MacroKeyBinding::PlayToggle);
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked()
{
    chooseMode(MacroKeyBinding::PlayWhileHeld);
}

void DMacroCmdPage::chooseMode(MacroKeyBinding::PlayMode mode)
{
    ui->lineEdit_playMany->setEnabled(mode == MacroKeyBinding::PlayCount);
    saveFromControls();
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString &)
{
    saveFromControls();
}

void DMacroCmdPage::onComboxActivated(int index)
{
    m_binding.pickEntry(index);
    saveFromControls();
}

void DMacroCmdPage::saveFromControls()
{
    MacroKeyBinding::PlayMode mode = MacroKeyBinding::PlayOnce;
    if (ui->radioButton_playMany->isChecked())
        mode = MacroKeyBinding::PlayCount;
    else if (ui->radioButton_playKeyPressRelStop->isChecked())
        mode = MacroKeyBinding::PlayToggle;
    else if (ui->radioButton_playWhellKeyPress->isChecked())
        mode = MacroKeyBinding::PlayWhileHeld;
    int count = 1;
    if (mode == MacroKeyBinding::PlayCount) {
        // A count being typed ("" or "0" on the way to "05") is stored once it is one.
        count = MacroKeyBinding::countFrom(ui->lineEdit_playMany->text());
        if (count == 0)
            return;
    }
    MacroKeyBinding::Binding binding;
    switch (m_binding.prepareSave(mode, count, &binding)) {
    case MacroKeyBinding::Result::Ready:
        if (!ui->radioButton_playOne->isChecked() && mode == MacroKeyBinding::PlayOnce)
            ui->radioButton_playOne->setChecked(true); // a macro picked before any play type
        saveKeyFunction(KeyFunctionType::Macro, binding.count, binding.mode, QByteArray::number(binding.macroIndex));
        break;
    case MacroKeyBinding::Result::NoMacro:
        // A play type clicked with no macro binds nothing: it shows what the key holds.
        showBoundPlayMode();
        emit sigCustomKeyInfoSaveFailed(pageCode(), 0);
        break;
    case MacroKeyBinding::Result::StoreFailed:
        emit sigCustomKeyInfoSaveFailed(pageCode(), StoreRefused);
        break;
    }
}
