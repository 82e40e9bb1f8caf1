#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DVirtualKeyboardTool.h"

#include "app/DDataManager.h"
#include "ui/mainwidget/devicePage/keyFunction/softKeyboard/DSoftKeyboardPage.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

DVirtualKeyboardTool::DVirtualKeyboardTool(int keyboardMode, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DVirtualKeyboardTool"));
    resize(1000, 350);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto *frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);

    m_pTitleBar = new QFrame(frame);
    m_pTitleBar->setObjectName(QStringLiteral("frame_255"));
    m_pTitleBar->setFixedHeight(35);
    auto *titleLayout = new QHBoxLayout(m_pTitleBar);
    titleLayout->setContentsMargins(15, 0, 0, 0);
    m_pTitle = new QLabel(m_pTitleBar);
    m_pTitle->setObjectName(QStringLiteral("label"));
    titleLayout->addWidget(m_pTitle);
    frameLayout->addWidget(m_pTitleBar);
    frameLayout->addStretch();

    m_pKeyboardFrame = new QFrame(frame);
    m_pKeyboardFrame->setObjectName(QStringLiteral("frame_SoftKeyboard"));
    m_pKeyboardFrame->setMinimumSize(820, 245);
    auto *keyboardLayout = new QHBoxLayout(m_pKeyboardFrame);
    keyboardLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_pKeyboardFrame);
    layout->addWidget(frame);
    layout->addStretch();

    m_pKeyboard = new DSoftKeyboardPage(m_pKeyboardFrame);
    m_pKeyboard->setKeyboardMode(keyboardMode);
    connect(m_pKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this, &DVirtualKeyboardTool::onSoftKeyboardClicked);
    m_pKeyboard->loadKeyboard(QStringLiteral("ZK87"));
    keyboardLayout->addWidget(m_pKeyboard);
    retranslatePage();
}

DVirtualKeyboardTool::~DVirtualKeyboardTool() = default;

void DVirtualKeyboardTool::retranslatePage()
{
    m_pTitle->setText(QObject::tr("Virtual Keyboard"));
    // The title of the window that shows the keyboard.
    setWindowTitle(m_pTitle->text());
}

void DVirtualKeyboardTool::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    const ThemeColourRecord colours = data->getThemeColors();
    m_pTitleBar->setStyleSheet(QStringLiteral("#frame_255{border: none; border-bottom: 2px solid %1;}")
                                   .arg(ThemeColourRecord::styleColour(colours.DeviceBorderColor)));
    m_pTitle->setStyleSheet(QStringLiteral("QLabel{color: %1;}").arg(ThemeColourRecord::styleColour(colours.TextCheckedLabelColor)));
    QFont font = data->getThemeFont(1);
    font.setPointSize(12);
    m_pTitle->setFont(font);
    m_pKeyboard->applyTheme();
}

void DVirtualKeyboardTool::setCombinationActive(bool active)
{
    m_pKeyboard->setCombinationActive(active);
}

void DVirtualKeyboardTool::unmarkKey(int keyDec)
{
    m_pKeyboard->unmarkKey(keyDec);
}

void DVirtualKeyboardTool::clearSelection()
{
    m_pKeyboard->clearSelection();
}

void DVirtualKeyboardTool::onSoftKeyboardClicked(int keyDec, QString keyCharacter)
{
    Q_UNUSED(keyCharacter)
    emit sigSoftKeyboardClicked_VirtualKB(keyDec);
}
