#include "DFirwareInfoShow.h"

#include "app/widgets/ThemedDialogs.h"
#include "sdk/ZeblinSdkHid.h"

#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <list>
#include <string>

namespace {
// A NUL-terminated text of a fixed SDK buffer.
template <size_t N> QString bufferText(const char (&buffer)[N])
{
    return QString::fromUtf8(buffer, int(qstrnlen(buffer, N)));
}
} // namespace

DFirwareInfoShow::DFirwareInfoShow(QWidget *parent)
    : QDialog(parent, (Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) & ~Qt::WindowContextHelpButtonHint)
{
    setWindowTitle(tr("Firmware Info"));
    setFixedSize(350, 370);
    ThemedDialogs::apply(this);
    auto *layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("listWidget_FirmwareInfo"));
    // Long rows wrap inside the list's width instead of running off to the side.
    m_pList->setWordWrap(true);
    m_pList->setTextElideMode(Qt::ElideNone);
    m_pList->setResizeMode(QListView::Adjust);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pList->setSpacing(2);
    layout->addWidget(m_pList);
    QTimer::singleShot(200, this, &DFirwareInfoShow::onLoadingFirmwareInfo);
}

DFirwareInfoShow::~DFirwareInfoShow() = default;

QStringList DFirwareInfoShow::rows() const
{
    QStringList out;
    for (int i = 0; i < m_pList->count(); ++i)
        out << m_pList->item(i)->text();
    return out;
}

void DFirwareInfoShow::onLoadingFirmwareInfo()
{
    m_pList->clear();
    std::list<std::string> paths;
    CZeblinHid_GetHidInfoList(&paths);
    for (const std::string &path : paths) {
        ConnectedHidInfo info{};
        FirmwareInfo firmware{};
        // Only the low byte of an SDK truth value counts.
        if ((CZeblinHid_GetHidAndFirmwareInfoStu(path.c_str(), &info, &firmware) & 0xFF) == 0)
            continue;
        QStringList texts;
        for (const auto &text : firmware.texts) {
            const QString t = bufferText(text);
            if (!t.isEmpty())
                texts << t;
        }
        m_pList->addItem(bufferText(info.modelName) + QStringLiteral(": ") + texts.join(QStringLiteral(" / ")));
    }
}
