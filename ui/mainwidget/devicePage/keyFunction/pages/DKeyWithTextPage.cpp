#include "DKeyWithTextPage.h"
#include "ui_DKeyWithTextPage.h"

#include "KeyPageStyle.h"
#include "KeyTextLimit.h"
#include "app/DDataManager.h"

#include <QTextCursor>
#include <QTimer>

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : KeyFunctionPage(KeyPageCode::Text, parent)
    , ui(new Ui::DKeyWithTextPage)
{
    ui->setupUi(this);
    retranslatePage();
}

DKeyWithTextPage::~DKeyWithTextPage()
{
    delete ui;
}

void DKeyWithTextPage::loadKeyFunction()
{
    KeyFunctionPage::loadKeyFunction();
    ui->textEdit_keyText->clear();
    ui->textEdit_keyText->setFocus();

    KeyOperateInfo info;
    if (readRecord(&info) && KeyRecord::type(info) == KeyFunctionType::Text) {
        // A text beyond the limits (an imported profile) is cut by the change slot.
        ui->textEdit_keyText->setPlainText(KeyRecord::dataText(info));
        ui->textEdit_keyText->moveCursor(QTextCursor::End);
    }
}

void DKeyWithTextPage::retranslatePage()
{
    ui->retranslateUi(this);
    ui->label_8->setText(QObject::tr("Text"));
    ui->textEdit_keyText->setPlaceholderText(QObject::tr("Enter text ..."));
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
}

void DKeyWithTextPage::applyTheme()
{
    using namespace KeyPageStyle;
    const ThemeColourRecord c = DDataManager::getInstance()->getThemeColors();
    setStyleSheet(QStringLiteral("QFrame{border: none;}") + editSheet(c, QStringLiteral("QTextEdit")));
    ui->label_8->setStyleSheet(labelSheet(c));
    ui->pushButton_OK->setStyleSheet(buttonSheet(c));
    ui->pushButton_Cancel->setStyleSheet(buttonSheet(c));
    for (QWidget *w : {static_cast<QWidget *>(ui->label_8), static_cast<QWidget *>(ui->pushButton_OK),
                       static_cast<QWidget *>(ui->pushButton_Cancel)})
        w->setFont(themeFont(12));
    m_strScrollSheet = scrollSheet(c);
    QTimer::singleShot(200, this, &DKeyWithTextPage::onScrollSheetSet);
}

void DKeyWithTextPage::onScrollSheetSet()
{
    ui->textEdit_keyText->setStyleSheet(m_strScrollSheet);
}

void DKeyWithTextPage::on_textEdit_keyText_textChanged()
{
    const QString text = ui->textEdit_keyText->toPlainText();
    QTextCursor cursor = ui->textEdit_keyText->textCursor();
    const KeyTextLimit::Cut cut = KeyTextLimit::overflow(text, cursor.position());
    if (cut.count == 0) {
        m_strText = text;
        return;
    }
    // What was typed or pasted beyond the limits goes; the change slot runs again on the
    // shortened text and keeps it.
    cursor.setPosition(cut.from);
    cursor.setPosition(cut.from + cut.count, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    ui->textEdit_keyText->setTextCursor(cursor);
}

void DKeyWithTextPage::on_pushButton_OK_clicked()
{
    if (m_strText.isEmpty()) {
        emit sigCustomKeyInfoSaveFailed(pageCode(), 0);
        return;
    }
    saveKeyFunction(KeyFunctionType::Text, 1, 1, m_strText.toUtf8());
}

void DKeyWithTextPage::on_pushButton_Cancel_clicked()
{
    emit sigClickedCancel();
}
