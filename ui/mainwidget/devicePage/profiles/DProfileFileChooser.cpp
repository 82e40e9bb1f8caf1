#include "DProfileFileChooser.h"

#include <QFileDialog>
#include <QObject>

namespace {
DProfileFileChooser::FolderChooser &folderChooser()
{
    static DProfileFileChooser::FolderChooser chooser;
    return chooser;
}
DProfileFileChooser::FileChooser &fileChooser()
{
    static DProfileFileChooser::FileChooser chooser;
    return chooser;
}
} // namespace

void DProfileFileChooser::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void DProfileFileChooser::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

QString DProfileFileChooser::chooseExportFolder(QWidget *parent, const QString &startFolder)
{
    const QString title = QObject::tr("Save directory");
    if (folderChooser())
        return folderChooser()(parent, title, startFolder);
    return QFileDialog::getExistingDirectory(parent, title, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString DProfileFileChooser::chooseImportFile(QWidget *parent, const QString &startFolder)
{
    const QString title = QObject::tr("Open profile file");
    const QString filter = QObject::tr("Profile files(*.xml)");
    if (fileChooser())
        return fileChooser()(parent, title, startFolder, filter);
    return QFileDialog::getOpenFileName(parent, title, startFolder, filter);
}
