#pragma once

#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTranslator>

// The program's one translator: knows the languages and their translation files
// (folder "translation" beside the executable), maps the system locale to a language
// and installs a language on request. Only one translation is in effect at a time.
class QtLinguist : public QObject
{
    Q_OBJECT
public:
    enum Language {
        Zh_SM = 1,
        Zh_TR = 2,
        English = 3,
        Japanese = 4,
        Korean = 5,
        Russian = 6,
        Arabic = 7,
        Spanish = 8,
        Portugal = 9,
        German = 10,
        Italian = 11,
        Polish = 12,
        French = 13,
        Ukrainian = 14,
        Czech = 15
    };
    Q_ENUM(Language)

    // directory: the folder of the translation files; empty means the folder
    // "translation" beside the executable.
    explicit QtLinguist(const QString &directory = QString());

    // The Language value for QLocale::system().
    static int systemLanguageIndex();
    // The Language value for a locale's language and country.
    static int languageIndexFor(QLocale::Language language, QLocale::Country country);

    // Loads the translation file of the language and installs it. False for an unknown
    // value (nothing changes) or when the file cannot be loaded (source texts shown).
    bool loadLanguage(int language);

    // "German.qm" for German; empty for an unknown value.
    QString languageFileName(int language) const;
    // The folder that holds the translation files, with a trailing "/".
    QString translationDir() const;

private:
    QTranslator m_translator;
    QMap<int, QString> m_languageFiles;
    QString m_directory;
};
