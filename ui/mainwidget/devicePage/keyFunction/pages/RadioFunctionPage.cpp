#include "ui/mainwidget/devicePage/keyFunction/pages/RadioFunctionPage.h"

#include "app/DDataManager.h"
#include "app/ThemeColourRecord.h"
#include "app/ThemeSheets.h"

#include <QLabel>
#include <QRadioButton>

RadioFunctionPage::RadioFunctionPage(int pageCode, const RadioChoiceTable &table, const char *title, QWidget *parent)
    : KeyFunctionPage(pageCode, parent)
    , m_table(table)
    , m_title(title)
{
}

void RadioFunctionPage::setUpChoices(QLabel *titleLabel)
{
    m_titleLabel = titleLabel;
    m_buttons.clear();
    int row = 0;
    for (const RadioChoice &choice : m_table) {
        QRadioButton *radio = findChild<QRadioButton *>(QLatin1String(choice.objectName));
        Q_ASSERT_X(radio, "RadioFunctionPage", choice.objectName);
        m_buttons.append(radio);
        if (radio) {
            if (choice.shown == RadioShown::Never)
                radio->hide();
            connect(radio, &QAbstractButton::clicked, this, [this, row] { choose(row); });
        }
        ++row;
    }
    retranslatePage();
}

QRadioButton *RadioFunctionPage::button(const RadioChoice &choice) const
{
    const int row = int(&choice - m_table.begin());
    return row >= 0 && row < m_buttons.size() ? m_buttons.at(row) : nullptr;
}

const RadioChoice *RadioFunctionPage::checkedChoice() const
{
    for (int row = 0; row < m_buttons.size(); ++row) {
        if (m_buttons.at(row) && m_buttons.at(row)->isChecked())
            return m_table.begin() + row;
    }
    return nullptr;
}

void RadioFunctionPage::uncheckAll()
{
    // Auto-exclusive buttons refuse to be unchecked one by one: lift the exclusivity for
    // the moment.
    for (QRadioButton *radio : qAsConst(m_buttons)) {
        if (!radio)
            continue;
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void RadioFunctionPage::loadKeyFunction()
{
    const bool connection = !RadioChoiceTable::hidesConnection(deviceType());
    for (const RadioChoice &choice : m_table) {
        if (choice.shown == RadioShown::WithConnection && button(choice))
            button(choice)->setVisible(connection);
    }
    KeyFunctionPage::loadKeyFunction();
    uncheckAll();
    KeyOperateInfo info;
    if (!readRecord(&info))
        return;
    if (const RadioChoice *choice = m_table.choiceFor(info)) {
        if (QRadioButton *radio = button(*choice))
            radio->setChecked(true);
    }
}

void RadioFunctionPage::choose(int row)
{
    const RadioChoice &choice = m_table.begin()[row];
    saveKeyFunction(choice.type, 1, choice.value2, QByteArray(choice.data));
}

void RadioFunctionPage::retranslatePage()
{
    if (m_retranslateForm)
        m_retranslateForm();
    if (m_titleLabel)
        m_titleLabel->setText(QObject::tr(m_title));
    for (const RadioChoice &choice : m_table) {
        const KeyOptionRow *option = m_table.option(choice);
        if (button(choice) && option && option->caption)
            button(choice)->setText(QObject::tr(option->caption));
    }
}

QString RadioFunctionPage::radioSheet()
{
    return ThemeSheets::radioButtons(DDataManager::getInstance()->getThemeColors());
}

void RadioFunctionPage::applyTheme()
{
    DDataManager *data = DDataManager::getInstance();
    // The forms' frames only group their rows: the pages draw no frame lines. A new sheet restyles
    // the children of a polished page only: the buttons, polished under the form's sheet (fixed
    // greys and orange) while the form was laid out, would keep its colours.
    ensurePolished();
    setStyleSheet(QStringLiteral("QFrame{border: none;}") + radioSheet());
    if (m_titleLabel) {
        m_titleLabel->setStyleSheet(QStringLiteral("QLabel#%1{ color: %2;}")
                                        .arg(m_titleLabel->objectName(),
                                             ThemeColourRecord::styleColour(data->getThemeColors().TextDefaultColor)));
        QFont font = data->getThemeFont(1);
        font.setPointSize(12);
        m_titleLabel->setFont(font);
    }
}
