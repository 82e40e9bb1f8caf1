#include "ui/mainwidget/seniorKeys/DAllKeysShowPage.h"
#include "ui_DAllKeysShowPage.h"

#include "app/widgets/FlowLayout.h"
#include "platform/ZeblinLog.h"
#include "app/JsonReading.h"
#include "ui/mainwidget/seniorKeys/DAllKeysItemKey.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// The label of a table entry: the "Character" text without double quotes; code 52 gets
// apostrophe, blank, double quote.
QString labelOf(const cJSON *character, int keyDec)
{
    if (keyDec == 52)
        return QStringLiteral("' \"");
    return QString::fromLocal8Bit(character->valuestring).remove(QLatin1Char('"'));
}

} // namespace

QString DAllKeysShowPage::keyTableResource()
{
    return QStringLiteral(":/images/configDir/AllKeysInfo.config");
}

DAllKeysShowPage::DAllKeysShowPage(QWidget *parent)
    : DAllKeysShowPage(keyTableResource(), parent)
{
}

DAllKeysShowPage::DAllKeysShowPage(const QString &tableResource, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DAllKeysShowPage)
{
    ui->setupUi(this);
    // Key captions such as "0)" read as printed on the keys, also in a right-to-left language.
    setLayoutDirection(Qt::LeftToRight);
    ui->label_15->setText(QCoreApplication::translate("QObject", "Key Combination"));
    ui->label_16->setText(QCoreApplication::translate("QObject", "Normal Keys"));
    ui->label_17->setText(QCoreApplication::translate("QObject", "Special Keys"));
    QWidget *areas[3] = {ui->widget_KeyCombination, ui->widget_NormalKeys, ui->widget_SpecialKeys};
    for (int i = 0; i < 3; ++i)
        m_sections[i] = new FlowLayout(areas[i], -1, -1, -1);
    loadAllKeysInfo(tableResource);
}

DAllKeysShowPage::~DAllKeysShowPage()
{
    delete ui;
}

FlowLayout *DAllKeysShowPage::sectionLayout(int section) const
{
    return section >= 0 && section < 3 ? m_sections[section] : nullptr;
}

void DAllKeysShowPage::loadAllKeysInfo(const QString &tableResource)
{
    // The table is read from a copy in a temporary folder that goes away with the load.
    QString readPath;
    QTemporaryDir dir;
    dir.setAutoRemove(true);
    if (dir.isValid()) {
        const QString copy = dir.path() + QStringLiteral("/AllKeysInfo.config");
        if (QFile::copy(tableResource, copy))
            readPath = copy;
    }
    QFile file(readPath);
    if (readPath.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCDebug(zeblinLog) << "------------------------ loadKeyboardInfo => fp == NULL -------------------------";
        return;
    }
    const QByteArray text = file.readAll(); // QByteArray keeps a terminating zero byte
    file.close();
    parseAllKeysInfo(text.constData());
}

void DAllKeysShowPage::parseAllKeysInfo(const char *text)
{
    std::unique_ptr<cJSON, JsonReading::Deleter> root(cJSON_Parse(text));
    if (root) {
        for (int n = 1; n <= 3; ++n) {
            const QByteArray member = QByteArray("EveryKeyInfo_Row0") + QByteArray::number(n);
            const cJSON *row = cJSON_GetObjectItem(root.get(), member.constData());
            if (!cJSON_IsArray(row))
                continue;
            const cJSON *entry = nullptr;
            cJSON_ArrayForEach(entry, row)
            {
                int keyDec = 0;
                const cJSON *character = cJSON_GetObjectItem(entry, "Character");
                if (!JsonReading::readInt(entry, "Dec", &keyDec) || !cJSON_IsString(character))
                    continue;
                const QString label = labelOf(character, keyDec);
                auto *button = new DAllKeysItemKey;
                connect(button, &QPushButton::clicked, this, &DAllKeysShowPage::onKeyButtonClicked);
                button->setMinimumSize(30, 30);
                button->setKeyInfo(keyDec, label);
                m_sections[n - 1]->addWidget(button);
                m_keyMap.insert(keyDec, label);
            }
        }
    }
    emit sigAllKeysInfoAlreadyLoadedA();
}

void DAllKeysShowPage::onKeyButtonClicked()
{
    auto *button = qobject_cast<DAllKeysItemKey *>(sender());
    if (button)
        emit sigKeyListClicked(button->getKeyDec(), button->getKeyCharacter());
}
