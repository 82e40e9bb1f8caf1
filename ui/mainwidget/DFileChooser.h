#pragma once
// The folder and file dialogs of the export and import operations (profiles, macros),
// replaceable so that tests (and nothing else) can answer them. Without a replacement the
// toolkit's file dialogs run, in the theme. Callers pass their own translated titles and
// filters.

#include <QString>

#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

class DFileChooser
{
public:
    // (parent, title, start folder) -> chosen folder, empty when cancelled.
    using FolderChooser = std::function<QString(QWidget *, const QString &, const QString &)>;
    // (parent, title, start folder, filter) -> chosen file, empty when cancelled.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // A null function restores the dialog.
    static void setFolderChooser(FolderChooser chooser);
    static void setFileChooser(FileChooser chooser);

    // Folders only, symbolic links not resolved.
    static QString chooseFolder(QWidget *parent, const QString &title, const QString &startFolder);
    // An existing file to open.
    static QString chooseOpenFile(QWidget *parent, const QString &title, const QString &startFolder,
                                  const QString &filter);

    // The folder both open at first: the user's desktop folder when it exists, else home.
    static QString defaultFolder();
    // The themed dialogs the two choosers run.
    static std::unique_ptr<QFileDialog> folderDialog(QWidget *parent, const QString &title, const QString &startFolder);
    static std::unique_ptr<QFileDialog> openFileDialog(QWidget *parent, const QString &title,
                                                       const QString &startFolder, const QString &filter);
};
