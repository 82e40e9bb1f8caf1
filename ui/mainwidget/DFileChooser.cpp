#include "DFileChooser.h"

#include <QFileDialog>

namespace {
DFileChooser::FolderChooser &folderChooser()
{
    static DFileChooser::FolderChooser chooser;
    return chooser;
}
DFileChooser::FileChooser &fileChooser()
{
    static DFileChooser::FileChooser chooser;
    return chooser;
}
} // namespace

void DFileChooser::setFolderChooser(FolderChooser chooser)
{
    folderChooser() = std::move(chooser);
}

void DFileChooser::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

QString DFileChooser::chooseFolder(QWidget *parent, const QString &title, const QString &startFolder)
{
    if (folderChooser())
        return folderChooser()(parent, title, startFolder);
    return QFileDialog::getExistingDirectory(parent, title, startFolder,
                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

QString DFileChooser::chooseOpenFile(QWidget *parent, const QString &title, const QString &startFolder,
                                     const QString &filter)
{
    if (fileChooser())
        return fileChooser()(parent, title, startFolder, filter);
    return QFileDialog::getOpenFileName(parent, title, startFolder, filter);
}
