#include "DFileChooser.h"

#include "app/widgets/ThemedDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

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

QString runDialog(QFileDialog *dialog)
{
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return QString();
    return dialog->selectedFiles().constFirst();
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

QString DFileChooser::defaultFolder()
{
    // The desktop folder as the user's desktop names it (XDG_DESKTOP_DIR, also from
    // user-dirs.dirs), when it exists; else the home folder.
    const QString fromEnvironment = qEnvironmentVariable("XDG_DESKTOP_DIR");
    for (const QString &candidate : {fromEnvironment, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)}) {
        if (!candidate.isEmpty() && QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return QDir::homePath();
}

std::unique_ptr<QFileDialog> DFileChooser::folderDialog(QWidget *parent, const QString &title, const QString &startFolder)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, startFolder);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    ThemedDialogs::apply(dialog.get());
    return dialog;
}

std::unique_ptr<QFileDialog> DFileChooser::openFileDialog(QWidget *parent, const QString &title,
                                                          const QString &startFolder, const QString &filter)
{
    auto dialog = std::make_unique<QFileDialog>(parent, title, startFolder, filter);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    ThemedDialogs::apply(dialog.get());
    return dialog;
}

QString DFileChooser::chooseFolder(QWidget *parent, const QString &title, const QString &startFolder)
{
    if (folderChooser())
        return folderChooser()(parent, title, startFolder);
    return runDialog(folderDialog(parent, title, startFolder).get());
}

QString DFileChooser::chooseOpenFile(QWidget *parent, const QString &title, const QString &startFolder,
                                     const QString &filter)
{
    if (fileChooser())
        return fileChooser()(parent, title, startFolder, filter);
    return runDialog(openFileDialog(parent, title, startFolder, filter).get());
}
