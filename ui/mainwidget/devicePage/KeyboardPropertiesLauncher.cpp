#include "KeyboardPropertiesLauncher.h"

#include <QProcess>
#include <QStandardPaths>

QList<KeyboardPropertiesLauncher::Candidate> KeyboardPropertiesLauncher::defaultCandidates()
{
    return {
        {QStringLiteral("gnome-control-center"), {QStringLiteral("keyboard")}},
        {QStringLiteral("systemsettings"), {QStringLiteral("kcm_keyboard")}},
        {QStringLiteral("xfce4-keyboard-settings"), {}},
    };
}

KeyboardPropertiesLauncher::KeyboardPropertiesLauncher(QList<Candidate> candidates)
    : m_candidates(std::move(candidates))
{
}

bool KeyboardPropertiesLauncher::findProgram(QString *path, QStringList *arguments) const
{
    for (const Candidate &candidate : m_candidates) {
        const QString found = QStandardPaths::findExecutable(candidate.program);
        if (found.isEmpty())
            continue;
        if (path)
            *path = found;
        if (arguments)
            *arguments = candidate.arguments;
        return true;
    }
    return false;
}

bool KeyboardPropertiesLauncher::launch() const
{
    QString program;
    QStringList arguments;
    if (!findProgram(&program, &arguments))
        return false;
    return QProcess::startDetached(program, arguments);
}
