#include "ui/mainwidget/devicePage/keyFunction/pages/DKeyCombinationPage.h"

#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DVirtualKeyboardTool.h"

namespace {

const KeyCapturePage::FormNames kNames = {"label_5", "frame", "lineEdit_keyCombination", "frame_7"};

} // namespace

DKeyCombinationPage::DKeyCombinationPage(QWidget *parent)
    : KeyCapturePage(KeyPageCode::Combination, DSoftKeyboardPage::CombinationMode, kNames, parent)
{
    setObjectName(QStringLiteral("DKeyCombinationPage"));
    resize(461, 179);
    retranslatePage();
}

QString DKeyCombinationPage::titleText() const { return QObject::tr("Key Combination"); }

QString DKeyCombinationPage::placeholderText() const { return QObject::tr("Enter key?"); }

void DKeyCombinationPage::clearEntry()
{
    m_combination.setKeyNames(keyNames());
    m_combination.clear();
}

bool DKeyCombinationPage::showRecord(const KeyOperateInfo &info)
{
    if (KeyRecord::type(info) != KeyFunctionType::Combination)
        return false;
    int mask = 0;
    int key = 0;
    KeyCombination::parse(KeyRecord::dataText(info), &mask, &key);
    showText(KeyCombination::textOf(mask, key, keyNames()));
    return true;
}

void DKeyCombinationPage::popupOpened()
{
    keyboardTool()->setCombinationActive(true);
}

void DKeyCombinationPage::popupClosed()
{
    keyboardTool()->setCombinationActive(false);
}

void DKeyCombinationPage::onSoftKeyboardClicked_VirtualKB(int keyDec)
{
    switch (m_combination.addKey(keyDec)) {
    case KeyCombination::Ignored:
        keyboardTool()->clearSelection();
        captureDone();
        break;
    case KeyCombination::ModifierAdded:
        showTakenText(m_combination.text());
        break;
    case KeyCombination::ModifierDropped:
        keyboardTool()->unmarkKey(keyDec);
        break;
    case KeyCombination::Completed:
        showTakenText(m_combination.text());
        keyboardTool()->clearSelection();
        saveKeyFunction(KeyFunctionType::Combination, 1, 1, m_combination.data().toLatin1());
        m_combination.stored();
        captureDone();
        break;
    case KeyCombination::Abandoned:
        if (m_combination.tokenCount() == 2)
            keyboardTool()->unmarkKey(keyDec);
        captureDone();
        break;
    }
}
