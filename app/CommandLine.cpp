#include "app/CommandLine.h"

#include "app/CrashHandler.h"
#include "app/ProgramLocation.h"

namespace CommandLine {

namespace {

// The toolkit's own switches (QGuiApplication, QApplication, xcb), with one or two
// leading dashes; those in the first list take the next argument as their value.
const QStringList kToolkitWithValue = {
    QStringLiteral("platform"),     QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
    QStringLiteral("plugin"),       QStringLiteral("qwindowgeometry"),    QStringLiteral("qwindowicon"),
    QStringLiteral("qwindowtitle"), QStringLiteral("session"),            QStringLiteral("style"),
    QStringLiteral("stylesheet"),   QStringLiteral("display"),            QStringLiteral("geometry"),
    QStringLiteral("name"),         QStringLiteral("title"),              QStringLiteral("visual"),
};
const QStringList kToolkitFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("sync"),
};

} // namespace

Parsed parse(const QStringList &arguments)
{
    Parsed parsed;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        if (!arg.startsWith(QLatin1Char('-')) || arg == QLatin1String("-"))
            continue; // a plain word
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            parsed.action = Action::Help;
            return parsed;
        }
        if (arg == QLatin1String("--version")) {
            parsed.action = Action::Version;
            return parsed;
        }
        if (arg == QLatin1String("--verbose")) {
            parsed.verbose = true;
            continue;
        }
        if (arg == QLatin1String("--AutoUp") || arg == QLatin1String(CrashHandler::noticeSwitch()))
            continue;
        QString name = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
        const int equals = name.indexOf(QLatin1Char('='));
        const bool valueAttached = equals >= 0;
        if (valueAttached)
            name.truncate(equals);
        if (kToolkitWithValue.contains(name)) {
            if (!valueAttached)
                ++i;
            continue;
        }
        if (kToolkitFlags.contains(name) && !valueAttached)
            continue;
        if (name == QLatin1String("qmljsdebugger") && valueAttached)
            continue;
        parsed.action = Action::Unknown;
        parsed.unknownSwitch = arg;
        return parsed;
    }
    return parsed;
}

Parsed parse(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return parse(arguments);
}

QString helpText()
{
    return QStringLiteral(
        "Usage: zeblin-keyboard [--AutoUp] [--verbose] [--help] [--version]\n"
        "Configures Zeblin keyboards: key assignments, lighting, macros, profiles.\n"
        "\n"
        "  --AutoUp    start in the tray, as the autostart entry does (when autostart is on)\n"
        "  --verbose   write the program's debug lines (QT_LOGGING_RULES=\"zeblin*.debug=true\"\n"
        "              does the same; without either only warnings are written)\n"
        "  --help      show this text and exit\n"
        "  --version   show the version and exit\n"
        "\n"
        "The toolkit's standard switches (-platform, -style, ...) are understood as well.\n"
        "Started while a copy runs, it brings the running window to the front.\n");
}

QString versionText()
{
    return QStringLiteral("zeblin-keyboard %1\n").arg(ProgramLocation::version());
}

QString unknownText(const QString &unknownSwitch)
{
    return QStringLiteral("zeblin-keyboard: unknown switch %1\n").arg(unknownSwitch);
}

} // namespace CommandLine
