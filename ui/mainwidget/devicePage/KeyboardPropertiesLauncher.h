#pragma once
// Starts the desktop's keyboard settings program, detached, without a shell. The first
// program of the candidate list that is found on PATH is started with its arguments.

#include <QList>
#include <QString>
#include <QStringList>

class KeyboardPropertiesLauncher
{
public:
    struct Candidate
    {
        QString program;
        QStringList arguments;
    };

    // GNOME, KDE Plasma and Xfce, in this order.
    static QList<Candidate> defaultCandidates();

    explicit KeyboardPropertiesLauncher(QList<Candidate> candidates = defaultCandidates());

    // The full path and arguments of the first candidate on PATH; false when none is.
    bool findProgram(QString *path, QStringList *arguments) const;
    // Starts the program found by findProgram; false when none is found or it did not
    // start. Never waits for the program.
    bool launch() const;

private:
    QList<Candidate> m_candidates;
};
