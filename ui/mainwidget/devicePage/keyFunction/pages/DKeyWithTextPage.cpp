#include "DKeyWithTextPage.h"
#include "ui_DKeyWithTextPage.h"

#include "KeyPageStyle.h"
#include "KeyTextLimit.h"
#include "app/DDataManager.h"

#include <QPushButton>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

DKeyWithTextPage::DKeyWithTextPage(QWidget *parent)
    : KeyFunctionPage(KeyPageCode::Text, parent)
    , ui(new Ui::DKeyWithTextPage)
{
    ui->setupUi(this);
    // Tab goes on to OK, as everywhere else, and does not stay in the text as a character:
    // a keyboard user would be caught in the editor.
    ui->textEdit_keyText->setTabChangesFocus(true);
    ui->textEdit_keyText->installEventFilter(this);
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
    ui->textEdit_keyText->setAccessibleName(ui->label_8->text());
    ui->pushButton_OK->setText(QObject::tr("OK"));
    ui->pushButton_Cancel->setText(QObject::tr("Cancel"));
    KeyPageStyle::fitButtonWidths({ui->pushButton_OK, ui->pushButton_Cancel});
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
    fitButtonWidths({ui->pushButton_OK, ui->pushButton_Cancel});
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

bool DKeyWithTextPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->textEdit_keyText && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString typed = key->text();
        // One whole character (the slot would take it out whole)...
        const bool oneCharacter = typed.size() == 1 || (typed.size() == 2 && typed.at(0).isHighSurrogate()
                                                        && typed.at(1).isLowSurrogate());
        const bool printable = oneCharacter
                               && QChar::isPrint(typed.size() == 2 ? QChar::surrogateToUcs4(typed.at(0), typed.at(1))
                                                                   : uint(typed.at(0).unicode()))
                               && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        // ...plainly inserted into a text that fits: with a selection, in overwrite mode or
        // in a text over the limits the change slot decides as before.
        if (printable && !ui->textEdit_keyText->textCursor().hasSelection() && !ui->textEdit_keyText->overwriteMode()) {
            const QTextDocument *doc = ui->textEdit_keyText->document();
            const int units = doc->characterCount() - 1;
            if (units <= KeyTextLimit::MaxUnits && units + typed.size() > KeyTextLimit::MaxUnits)
                return true;
            if (units + typed.size() > KeyTextLimit::MaxBytes / 3) { // only long texts can pass the byte limit
                const QString text = doc->toPlainText();
                const int bytes = KeyTextLimit::utf8Bytes(text);
                if (units <= KeyTextLimit::MaxUnits && bytes <= KeyTextLimit::MaxBytes
                    && bytes + KeyTextLimit::utf8Bytes(typed) > KeyTextLimit::MaxBytes)
                    return true;
            }
        }
    }
    return KeyFunctionPage::eventFilter(watched, event);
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
