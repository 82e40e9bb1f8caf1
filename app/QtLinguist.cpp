#include "QtLinguist.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMetaEnum>

#include "platform/ZeblinLog.h"

// Qt reads the layout direction of the interface from this text of every translation:
// "RTL" lays the widgets out right to left (Arabic), "LTR" left to right. Listed here so
// that each translation file carries it.
namespace {
struct ListedText
{
    const char *source;
    const char *comment;
};
[[maybe_unused]] const ListedText layoutDirectionText = QT_TRANSLATE_NOOP3("QGuiApplication", "QT_LAYOUT_DIRECTION",
                       "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
                       "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");
} // namespace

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
    const QString path = translationDir() + it.value();
    if (!m_translator.load(path, QString(), QStringLiteral(""), QStringLiteral(""))) {
        qCDebug(zeblinLog) << "Translation not loaded, the source texts are shown:" << path;
        return false;
    }
    // Installed once: a second install would list the same translator twice.
    QCoreApplication::removeTranslator(&m_translator);
    QCoreApplication::installTranslator(&m_translator);
    return true;
}
