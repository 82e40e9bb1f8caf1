#pragma once
// The file dialogs of the profile export and import, replaceable so that tests (and
// nothing else) can answer them. Without a replacement the toolkit's dialogs run.

#include <QString>

#include <functional>

class QWidget;

class DProfileFileChooser
{
public:
    // (parent, title, start folder) -> chosen folder, empty when cancelled.
    using FolderChooser = std::function<QString(QWidget *, const QString &, const QString &)>;
    // (parent, title, start folder, filter) -> chosen file, empty when cancelled.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // A null function restores the dialog.
    static void setFolderChooser(FolderChooser chooser);
    static void setFileChooser(FileChooser chooser);

    // "Save directory": folders only, symbolic links not resolved.
    static QString chooseExportFolder(QWidget *parent, const QString &startFolder);
    // "Open profile file", filter "Profile files(*.xml)".
    static QString chooseImportFile(QWidget *parent, const QString &startFolder);
};
