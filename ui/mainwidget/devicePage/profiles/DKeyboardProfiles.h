#pragma once
// The profile files of one keyboard and the operations on them, without any widget.
//
// A keyboard's profiles live in <UserConfig>/<model>/<serial folder>, one store file per
// key layer ("appProfile_Default.xml", "appProfile_FN.xml" and, on heavy-press
// keyboards, "appProfile_Magnetic.xml"). Each file holds 1 to 10 numbered profiles and
// names its current one. Everything goes through the store's CZeblinXML_ calls; paths
// are handed over in the local 8-bit encoding and never cut.
//
// The device page turns the outcomes into its toasts (DKeyboardProfiles::outcomeText).

#include "ZeblinSdkXml.h"

#include <QByteArray>
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

#include <functional>
#include <optional>

#include <vector>

class DKeyboardProfiles
{
public:
    enum Layer { LayerDefault = 0, LayerFn = 1, LayerHeavyPress = 2 };
    static constexpr int MaxProfiles = 10;
    // Largest path the page's path buffers hold (bytes, without the terminating zero).
    static constexpr int MaxPathBytes = 255;

    enum class Outcome {
        Created,
        Deleted,
        Exported,
        Imported,
        Renamed,
        Maximum,        // 10 profiles already
        IndexExists,    // the new index is taken
        KeepOne,        // the last profile is never deleted
        NoFolder,       // export without a folder
        NodeMissing,    // the current profile cannot be read
        ExportFailed,
        NoFile,         // import without a file
        ImportFailed,
        EmptyName,
        StoreFailed,    // a store call refused (no file, unreadable file)
        NotReady,       // the keyboard's profiles are not open yet (its first answers, its serial number)
    };
    // The toast of an outcome (translated in the context "QObject").
    static QString outcomeText(Outcome outcome);

    // "/appProfile_Default.xml", "/appProfile_FN.xml", "/appProfile_Magnetic.xml".
    static QString layerFileName(int layer);
    // <userConfig>/<model>/<serial folder>; empty while the serial number is unknown (an
    // empty serial would put every keyboard of the model into one folder) or without a
    // model name.
    static QString profileFolder(const QString &userConfigPath, const QString &model, const QString &serial);
    // The path as the store takes it; empty when it does not fit MaxPathBytes.
    static QByteArray storePath(const QString &path);

    // Creates the folders and every missing layer file with its first profile. Layer
    // files 0 and 1 get the default lights and custom lights; the heavy-press file only
    // its profile 1. A layer file that the store cannot read (empty, cut, not ours, too
    // large) is first kept aside under a new name beside it (keptAside gets those names)
    // and made anew. Returns the files it created; `ok` is false when the folder cannot
    // be made, a path does not fit, or a store call failed.
    static QStringList createMissingFiles(const QString &folder, bool heavyPress,
                                          const QString &customLightResource, bool lightSynchronize,
                                          bool *ok = nullptr, QStringList *keptAside = nullptr);
    // Renames an unreadable file to "<name>.unreadable-<yyyyMMdd-hhmmss>" (a number added
    // when that exists). The new path, or empty when it could not be renamed.
    static QString keepAside(const QString &file);
    // The toast after an unreadable profile file was kept aside.
    static QString keptAsideText(const QString &keptFile);
    // The other serial-number folders of the model folder that holds `folder` (their names).
    static QStringList otherSerialFolders(const QString &folder);
    // The toast after a keyboard without a serial number was given one while the model's
    // folder holds profiles of other serial numbers (the log names the folders).
    static QString newSerialText();

    // The light record of a new profile for target 0, 1 or 2: Wave, brightness 3,
    // speed 3, red over black, direction 0, full colour on.
    static colorInfoData defaultLightRecord(int target);
    static bool writeDefaultLights(const QByteArray &path, int index, bool lightSynchronize);
    // Nodes 0 to 4 ("Alphabets", "WASD+Arrows", "Custom 3" to "Custom 5"); nodes 0 and 1
    // filled from the resource file (a name from customLightResourceName).
    static bool writeDefaultCustomLightNodes(const QByteArray &path, int index, const QString &resource);
    // Copies the resource into a temporary folder (the store reads files) and adds its
    // node's items; false (and nothing added) when the resource cannot be copied or read.
    static bool writeDefaultCustomLightData(const QByteArray &path, int index, int node, const QString &resource);
    // The default custom-light resource (a file name under ":/images/configDir/") for a
    // layout number and model.
    static QString customLightResourceName(int layoutNumber, const QString &model);
    static QString customLightResourcePath(const QString &name);

    // Profiles in file order; empty when the file cannot be read.
    static std::vector<IndexNamePair> listProfiles(const QByteArray &path);
    static int currentProfile(const QByteArray &path);
    // Whether the page can name a listed profile: its index is the decimal text of a
    // number (a hand-made file may hold "abc", "007" or nothing). `index` gets that number.
    static bool isNumbered(const IndexNamePair &profile, int *index = nullptr);
    // Whether `path` holds a profile the page can name by `index`.
    static bool holdsProfile(const QByteArray &path, int index);
    // The profile of `path` the pages show: the file's current profile while the file holds
    // it, else `wanted` while the file holds it, else the file's first numbered profile; the
    // file is made to name it current when it named one it does not hold, or none. `wanted`
    // when the file cannot be read or holds no numbered profile.
    static int shownProfile(const QByteArray &path, int wanted);
    // The same without a wish: the file's current profile, else its first numbered one
    // (1 when it holds none).
    static int shownProfile(const QByteArray &path);

    // The operations of the profile menu. `newIndex` / `newCurrent` receive the profile
    // that was made or became current. A new profile takes the index the store gives
    // (CZeblinXML_NewProFileIndex); with none free the answer is Maximum.
    static Outcome createProfile(const QByteArray &path, const QString &customLightResource,
                                 bool lightSynchronize, int *newIndex = nullptr);
    // The first numbered profile left becomes current; the last numbered one is kept.
    static Outcome deleteProfile(const QByteArray &path, int index, int *newCurrent = nullptr);
    // Writes profile `index` into <folder>/<safe name>.xml; `file` receives that path.
    static Outcome exportProfile(const QByteArray &path, int index, const QString &folder,
                                 QString *file = nullptr);
    // Imports the profile a file offers. A profile from elsewhere may hold keys that start
    // a program or type a text on this computer: before anything is stored `allow` is asked
    // with one line per such key (the program, or the text in quotes) unless a profile of
    // `path` already holds that program or text; declined, or without `allow`, the profile
    // is imported with those keys left at their default.
    using StartingKeysQuestion = std::function<bool(const QStringList &keys)>;
    static Outcome importProfile(const QByteArray &path, const QString &file,
                                 const StartingKeysQuestion &allow = {});
    // A key that starts a program or types a text, and its line of that question (cut
    // after MaxStartingKeyLine characters, ending in an ellipsis).
    struct StartingKey
    {
        QByteArray keyCode;
        int type = 0;
        QByteArray data;
        QString line;
    };
    static constexpr int MaxStartingKeyLine = 160;
    // Those keys of profile `index` of the store file `path`.
    static QList<StartingKey> startingKeys(const QByteArray &path, const QByteArray &index);
    // The question about them, whole, and its text before and after the list of keys.
    static QString startingKeysQuestionText(const QStringList &keys);
    static QPair<QString, QString> startingKeysQuestionParts();
    static Outcome renameProfile(const QByteArray &path, int index, const QString &name);

    // The export file's base name: the profile name with every path separator and
    // control character replaced by "_", leading dots and surrounding blanks removed and
    // cut to fit a file name with ".xml"; "Profile<index>" when nothing is left.
    static QString exportFileBaseName(const QString &profileName, int index);

private:
    static int shownProfileOf(const QByteArray &path, std::optional<int> wanted);
};
