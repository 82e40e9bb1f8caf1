#pragma once
// The program's command line: its own switches (--AutoUp, --verbose, --help, --version), the crash
// notice switch it starts itself with, the toolkit's standard switches (-platform, -style,
// ...) and plain words (passed on to a running copy). Read before anything starts, so
// that --help and --version neither open a window nor raise a running copy.

#include <QString>
#include <QStringList>

namespace CommandLine {

enum class Action {
    Run,     // start (or raise the running copy)
    Help,    // print helpText() on stdout, exit 0
    Version, // print versionText() on stdout, exit 0
    Unknown, // print unknownText() and helpText() on stderr, exit 2
};

struct Parsed
{
    Action action = Action::Run;
    QString unknownSwitch; // the first switch not understood, for Action::Unknown
    bool verbose = false;  // --verbose: the debug lines are written
};

// Arguments without the program name.
Parsed parse(const QStringList &arguments);
Parsed parse(int argc, char **argv);

QString helpText();
QString versionText();
QString unknownText(const QString &unknownSwitch);

} // namespace CommandLine
