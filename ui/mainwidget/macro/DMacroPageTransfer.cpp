// Export of one macro to a file of its own and import of such a file as a new macro.
#include "DMacroPage.h"

#include "DFileChooser.h"
#include "MacroExportFile.h"
#include "app/keyfunction/KeyRecord.h"
#include "names/KeyFunctionNames.h"

#include "platform/ZeblinLog.h"
#include "sdk/ZeblinSdkFiles.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

void DMacroPage::onExportMacroChildList(QString strMacroIndex, QString strMacroName)
{
    const QString folder = DFileChooser::chooseFolder(this, tr("Save directory"), m_strExportDir);
    if (folder.isEmpty()) {
        showNotice(tr("Please select save directory first"));
        return;
    }
    std::vector<MacroEventItem> events;
    const QByteArray index = strMacroIndex.toLatin1();
    CZeblinXML_SelectAllKeyOrMouseEvent(m_pMacroXmlPath, index.constData(), &events);

    // The name is the user's: it may hold "/" or be "..", so it never leaves the folder.
    QSaveFile file(QDir(folder).filePath(MacroExportFile::exportFileName(strMacroName, strMacroIndex)));
    const QByteArray bytes = MacroExportFile::write(strMacroIndex, strMacroName, events);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCDebug(zeblinLog) << "macro export: cannot write" << file.fileName() << file.errorString();
        showNotice(tr("Export macro failed"));
        return;
    }
    showNotice(tr("Export macro successful"));
}

void DMacroPage::on_pushButton_Import_clicked()
{
    const QString path = DFileChooser::chooseOpenFile(this, tr("Open macro file"), m_strExportDir,
                                                      tr("Macro files(*.xml)"));
    if (path.isEmpty())
        return;

    // Read and check the whole file before anything is stored.
    // Only a regular file is read: a FIFO or a device chosen here is refused without waiting.
    std::vector<MacroEventItem> events;
    QByteArray bytes;
    bool ok = ZeblinFiles::readRegularFile(QFile::encodeName(path), MacroExportFile::maxImportBytes, bytes);
    if (!ok)
        qCDebug(zeblinLog) << "Error: cannot open file";
    ok = ok && MacroExportFile::read(bytes, events);
    if (!ok) {
        showNotice(tr("Import macro failed"));
        return;
    }

    const QString kept = renewUnreadableFile();
    std::vector<IndexNamePair> macros;
    CZeblinXML_SelectMacroAllNodes(m_pMacroXmlPath, &macros);
    int largest = 0;
    for (const IndexNamePair &pair : macros)
        largest = std::max(largest, KeyRecord::toNumber(QByteArray::fromStdString(pair.index)));
    const QByteArray index = QByteArray::number(largest + 1);
    QString name = MacroExportFile::importName(path);
    if (name.isEmpty())
        name = QStringLiteral("Macro%1").arg(largest + 1);
    const QByteArray nameBytes = name.toUtf8();
    if (!CZeblinXML_CreateMacroXmlParentNode(m_pMacroXmlPath, index.constData(), nameBytes.constData())
        || !CZeblinXML_AddKeyOrMouseEventItem(m_pMacroXmlPath, events, index.constData())) {
        showNotice(tr("Import macro failed"));
        return;
    }
    loadMacroList();
    showNotice(kept.isEmpty() ? tr("Import macro successful")
                              : kept + QLatin1Char('\n') + tr("Import macro successful"));
}
