#include "DResetDefaultPage.h"
#include "ui_DResetDefaultPage.h"

#include "KeyPageStyle.h"
#include "app/DDataManager.h"
#include "app/keyfunction/BoundMacroCopy.h"

#include <QButtonGroup>

DResetDefaultPage::DResetDefaultPage(QWidget *parent)
    : KeyFunctionPage(KeyPageCode::Default, parent)
    , ui(new Ui::DResetDefaultPage)
{
    ui->setupUi(this);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->addButton(ui->radioButton_LightPress, 0);
    m_pModeGroup->addButton(ui->radioButton_HeavyPress, 1);
    connect(m_pModeGroup, &QButtonGroup::idClicked, this,
            &DResetDefaultPage::onCurIndexChanged_ModeSel);
    ui->pushButton_Cancel->hide();
    m_strKeyChar = QStringLiteral("NULL");
    retranslatePage();
}

DResetDefaultPage::~DResetDefaultPage()
{
    delete ui;
}

void DResetDefaultPage::loadKeyFunction()
{
    KeyFunctionPage::loadKeyFunction();
    m_nKeyCode = keyDec();
    m_strKeyChar = hasKey() ? keyName() : QStringLiteral("NULL");
    showKeyChar();
    ui->frame_Top2->setVisible(isHeavyPressSupported() && m_bPressLevelSelectorShown);
    ui->radioButton_LightPress->setChecked(true);
    onCurIndexChanged_ModeSel(0);
}

void DResetDefaultPage::clearKey()
{
    m_nKeyCode = -1;
    m_strKeyChar = QStringLiteral("NULL");
    showKeyChar();
}

void DResetDefaultPage::setPressLevelSelectorVisible(bool)
{
    ui->frame_Top2->hide();
    m_bPressLevelSelectorShown = false;
}

void DResetDefaultPage::retranslatePage()
{
    ui->retranslateUi(this);
    ui->label_3->setText(QObject::tr("Default"));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    ui->radioButton_LightPress->setText(QObject::tr("Light Press"));
    ui->radioButton_HeavyPress->setText(QObject::tr("Heavy Press"));
    showKeyChar();
}

void DResetDefaultPage::applyTheme()
{
    using namespace KeyPageStyle;
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    ui->label_3->setStyleSheet(labelSheet(c));
    ui->label_KeyChar->setStyleSheet(QStringLiteral("QLabel{color: %1; border: 3px solid %2; border-radius: 8px;}")
                                         .arg(css(c.TextCheckedLabelColor), css(c.DeviceBorderColor)));
    ui->pushButton_OK->setStyleSheet(buttonSheet(c));
    ui->pushButton_Cancel->setStyleSheet(buttonSheet(c));
    ui->frame_Top2->setStyleSheet(radioSheet(c));
    for (QWidget *w : {static_cast<QWidget *>(ui->label_3), static_cast<QWidget *>(ui->label_KeyChar),
                       static_cast<QWidget *>(ui->pushButton_OK), static_cast<QWidget *>(ui->pushButton_Cancel)})
        w->setFont(themeFont(12));
}

void DResetDefaultPage::onCurIndexChanged_ModeSel(int selIndex)
{
    usePressLevel(selIndex != 0);
}

void DResetDefaultPage::on_pushButton_OK_clicked()
{
    if (m_nKeyCode == -1) {
        emit sigCustomKeyInfoSaveFailed(pageCode(), 0);
        return;
    }
    // A macro that no other key of the profile plays loses its copy with the binding.
    KeyOperateInfo info;
    if (readRecord(&info) && KeyRecord::type(info) == KeyFunctionType::Macro) {
        const QByteArray data = KeyRecord::text(info.data);
        if (BoundMacroCopy::carriers(store(), data) == 1 && !BoundMacroCopy::drop(store(), KeyRecord::toNumber(data))) {
            emit sigCustomKeyInfoSaveFailed(pageCode(), StoreRefused);
            return;
        }
    }
    // Also without a record: the store's answer tells whether the profile could be read.
    resetKeyFunction();
}

void DResetDefaultPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}

void DResetDefaultPage::showKeyChar()
{
    ui->label_KeyChar->setText(m_strKeyChar);
}
