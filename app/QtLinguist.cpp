#include "QtLinguist.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaEnum>

QtLinguist::QtLinguist(const QString &directory)
    : QObject(nullptr)
    , m_directory(directory)
{
    if (!m_directory.isEmpty() && !m_directory.endsWith(QLatin1Char('/')))
        m_directory += QLatin1Char('/');
    const QMetaEnum meta = QMetaEnum::fromType<Language>();
    for (int i = 0; i < meta.keyCount(); ++i)
        m_languageFiles.insert(meta.value(i), QStringLiteral("%1.qm").arg(QLatin1String(meta.key(i))));
}

int QtLinguist::languageIndexFor(QLocale::Language language, QLocale::Country country)
{
    switch (language) {
    case QLocale::Chinese:
        return country == QLocale::China ? Zh_SM : Zh_TR;
    case QLocale::English:
        return English;
    case QLocale::Japanese:
        return Japanese;
    case QLocale::Korean:
        return Korean;
    case QLocale::Russian:
        return Russian;
    case QLocale::Arabic:
        return Arabic;
    case QLocale::Spanish:
        return Spanish;
    case QLocale::Portuguese:
        return Portugal;
    case QLocale::German:
        return German;
    case QLocale::Italian:
        return Italian;
    case QLocale::Polish:
        return Polish;
    case QLocale::French:
        return French;
    case QLocale::Ukrainian:
        return Ukrainian;
    case QLocale::Czech:
        return Czech;
    default:
        return English;
    }
}

int QtLinguist::systemLanguageIndex()
{
    const QLocale locale = QLocale::system();
    return languageIndexFor(locale.language(), locale.country());
}

QString QtLinguist::languageFileName(int language) const
{
    return m_languageFiles.value(language);
}

QString QtLinguist::translationDir() const
{
    if (!m_directory.isEmpty())
        return m_directory;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translation/");
}

bool QtLinguist::loadLanguage(int language)
{
    const auto it = m_languageFiles.constFind(language);
    if (it == m_languageFiles.constEnd())
        return false;
    // The file name is complete: no search for other suffixes or shorter names.
    if (!m_translator.load(translationDir() + it.value(), QString(), QStringLiteral(""), QStringLiteral("")))
        return false;
    // Installed once: a second install would list the same translator twice.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    return true;
}
