#include "CrashHandler.h"

#include "DDataManager.h"
#include "QtLinguist.h"
#include "ZeblinSettings.h"
#include "platform/ZeblinLog.h"
#include "widgets/ThemedDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QDebug>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

extern char **environ;

namespace CrashHandler {

namespace {

constexpr size_t kPathMax = 4096;
constexpr size_t kAltStackSize = 256 * 1024;
const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Filled by install(), read by the handler.
char g_dumpDir[kPathMax];
char g_program[kPathMax];
bool g_showNotice = true;
std::atomic<long> g_utcOffset{0};
volatile sig_atomic_t g_inHandler = 0;

size_t textLength(const char *s)
{
    size_t n = 0;
    while (s[n])
        ++n;
    return n;
}

void writeText(int fd, const char *s)
{
    size_t left = textLength(s);
    while (left > 0) {
        const ssize_t n = ::write(fd, s, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        s += n;
        left -= static_cast<size_t>(n);
    }
}

// Unsigned number as text in a base (10 or 16), at least `width` digits.
void formatNumber(unsigned long long value, unsigned base, int width, char *out)
{
    char tmp[32];
    int n = 0;
    do {
        const unsigned digit = static_cast<unsigned>(value % base);
        tmp[n++] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= base;
    } while (value && n < 31);
    while (n < width && n < 31)
        tmp[n++] = '0';
    for (int i = 0; i < n; ++i)
        out[i] = tmp[n - 1 - i];
    out[n] = 0;
}

void writeNumber(int fd, unsigned long long value, unsigned base = 10)
{
    char buf[32];
    formatNumber(value, base, 1, buf);
    writeText(fd, buf);
}

const char *signalName(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

long currentUtcOffset()
{
    const time_t now = time(nullptr);
    struct tm local;
    if (!localtime_r(&now, &local))
        return 0;
    return local.tm_gmtoff;
}

// Starts the message process: a raw fork (no fork handlers run in the crashed process)
// followed by execve in the child. reportPath: the report written, or null.
void startNoticeProcess(char *reportPath)
{
    if (!g_showNotice || !g_program[0])
        return;
    const long pid = syscall(SYS_clone, SIGCHLD, 0, 0, 0, 0);
    if (pid == 0) {
        char *argv[] = {g_program, const_cast<char *>(noticeSwitch()), reportPath, nullptr};
        execve(g_program, argv, environ);
        _exit(127);
    }
}

void crashSignalHandler(int sig, siginfo_t *info, void *)
{
    if (g_inHandler) {
        signal(sig, SIG_DFL);
        raise(sig);
        return;
    }
    g_inHandler = 1;

    char name[32];
    formatDumpName(static_cast<long long>(time(nullptr)), g_utcOffset.load(std::memory_order_relaxed), name);
    char path[kPathMax + 32];
    size_t dirLen = textLength(g_dumpDir);
    std::memcpy(path, g_dumpDir, dirLen);
    path[dirLen] = '/';
    std::memcpy(path + dirLen + 1, name, textLength(name) + 1);

    mkdir(g_dumpDir, 0700);
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0) {
        writeText(fd, "ZeblinKeyboard crash report\nsignal: ");
        writeNumber(fd, static_cast<unsigned>(sig));
        writeText(fd, " (");
        writeText(fd, signalName(sig));
        writeText(fd, ")\ncode: ");
        const int code = info ? info->si_code : 0;
        if (code < 0)
            writeText(fd, "-");
        writeNumber(fd, static_cast<unsigned>(code < 0 ? -code : code));
        writeText(fd, "\naddress: 0x");
        writeNumber(fd, reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16);
        writeText(fd, "\npid: ");
        writeNumber(fd, static_cast<unsigned long long>(getpid()));
        writeText(fd, "\nbacktrace:\n");
        void *frames[128];
        const int count = backtrace(frames, 128);
        backtrace_symbols_fd(frames, count, fd);
        fsync(fd);
        close(fd);
    }
    writeText(STDERR_FILENO, "--------------- crash report written: ");
    writeText(STDERR_FILENO, fd >= 0 ? path : "(none)");
    writeText(STDERR_FILENO, " -----------------\n");

    startNoticeProcess(fd >= 0 ? path : nullptr);

    signal(sig, SIG_DFL);
    raise(sig);
}

bool copyLocal8Bit(const QString &text, char *out)
{
    const QByteArray bytes = QFile::encodeName(text);
    if (bytes.isEmpty() || static_cast<size_t>(bytes.size()) >= kPathMax)
        return false;
    std::memcpy(out, bytes.constData(), static_cast<size_t>(bytes.size()) + 1);
    return true;
}

// The alternate signal stack of one thread: set when the thread prepares itself, given
// back (the thread's earlier one restored) when the thread ends.
class ThreadAltStack
{
public:
    ThreadAltStack()
    {
        m_stack = std::malloc(kAltStackSize);
        if (!m_stack)
            return;
        stack_t ss;
        std::memset(&ss, 0, sizeof ss);
        ss.ss_sp = m_stack;
        ss.ss_size = kAltStackSize;
        std::memset(&m_previous, 0, sizeof m_previous);
        if (sigaltstack(&ss, &m_previous) != 0) {
            std::free(m_stack);
            m_stack = nullptr;
        }
    }
    ~ThreadAltStack()
    {
        if (!m_stack)
            return;
        if ((m_previous.ss_flags & SS_DISABLE) || !m_previous.ss_sp) {
            stack_t off;
            std::memset(&off, 0, sizeof off);
            off.ss_flags = SS_DISABLE;
            sigaltstack(&off, nullptr);
        } else {
            sigaltstack(&m_previous, nullptr);
        }
        std::free(m_stack);
    }
    bool isSet() const { return m_stack != nullptr; }

private:
    void *m_stack = nullptr;
    stack_t m_previous;
};

} // namespace

bool prepareThread()
{
    thread_local ThreadAltStack stack;
    return stack.isSet();
}

void formatDumpName(long long epochSeconds, long utcOffsetSeconds, char *out)
{
    // Civil date from a day count (proleptic Gregorian calendar), integer arithmetic only.
    long long t = epochSeconds + utcOffsetSeconds;
    long long days = t / 86400;
    long long secs = t % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long year = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    if (month <= 2)
        ++year;

    const long long fields[6] = {year, month, day, secs / 3600, (secs / 60) % 60, secs % 60};
    const int widths[6] = {4, 2, 2, 2, 2, 2};
    char *p = out;
    for (int i = 0; i < 6; ++i) {
        char buf[32];
        formatNumber(static_cast<unsigned long long>(fields[i] < 0 ? 0 : fields[i]), 10, widths[i], buf);
        const size_t n = textLength(buf);
        std::memcpy(p, buf, n);
        p += n;
        *p++ = (i < 5) ? '_' : '.';
    }
    std::memcpy(p, "dmp", 4);
}

void refreshClock()
{
    g_utcOffset.store(currentUtcOffset(), std::memory_order_relaxed);
}

bool install(const QString &dumpDir, const QString &programPath)
{
    QDir().mkpath(dumpDir);
    if (!copyLocal8Bit(QDir::cleanPath(dumpDir), g_dumpDir))
        return false;

    g_program[0] = 0;
    if (!programPath.isEmpty()) {
        copyLocal8Bit(programPath, g_program);
    } else {
        const ssize_t n = readlink("/proc/self/exe", g_program, kPathMax - 1);
        g_program[n > 0 ? n : 0] = 0;
    }
    g_showNotice = qgetenv("ZEBLIN_NO_CRASH_DIALOG") != "1";
    refreshClock();

    // The first backtrace() loads the unwinder; do it now rather than in the handler.
    void *warmUp[4];
    backtrace(warmUp, 4);

    prepareThread();

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_sigaction = crashSignalHandler;
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    bool ok = true;
    for (int sig : kSignals)
        ok = (sigaction(sig, &sa, nullptr) == 0) && ok;
    return ok;
}

int showCrashNotice(const QString &reportPath)
{
    // In the user's theme and language, as the program's own message boxes are.
    DDataManager *data = DDataManager::getInstance();
    QtLinguist linguist;
    {
        QSettings user(data->getUserConfigFile(), QSettings::IniFormat);
        ZeblinSettings::prepareIni(user);
        bool present = false;
        const int saved = ZeblinSettings::readInt(user, QStringLiteral("Language/selectLanguageIndex"), -1, &present);
        linguist.loadLanguage(present && saved != -1 ? saved : QtLinguist::systemLanguageIndex());
    }
    const QString text = QCoreApplication::translate("QObject", "Conflict, software out of operation!");
    const QString where = reportPath.isEmpty()
        ? QString()
        : QCoreApplication::translate("QObject", "A crash report was written to %1").arg(QDir::toNativeSeparators(reportPath));
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("QObject", "Software exit"),
                    QStringLiteral("<FONT size=3><div><b>%1</b></div><div>%2</div>")
                        .arg(text.toHtmlEscaped(), where.toHtmlEscaped()),
                    QMessageBox::Ok);
    ThemedDialogs::apply(&box);
    if (qgetenv("ZEBLIN_TEST") == "1") {
        // Tests read the message and let it go by itself.
        qCDebug(zeblinLog).noquote() << QStringLiteral("--------------- crash notice: %1 %2 -----------------").arg(text, where);
        QTimer::singleShot(200, &box, &QMessageBox::accept);
    }
    box.exec();
    return 0;
}

} // namespace CrashHandler
