// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/terminal.h"

#include <QByteArray>

#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace lumo {

namespace {

// The terminal as it was, for a Ctrl+C in the middle of typing: the shell
// must get its echo back.
int quietFd = -1;
termios before{};

// Restores the saved settings, resets the signal to its default action and raises it again, so the
// process ends as that signal would end it.
void restoreAndRaise(int sig)
{
    if (quietFd >= 0)
        ::tcsetattr(quietFd, TCSAFLUSH, &before);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Carries on after a partial or interrupted write; on any other failure or a zero write the rest
// is dropped.
void writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}

} // namespace

std::optional<QString> readSecretLine(const QString& prompt, int inFd, int promptFd)
{
    const bool terminal = ::isatty(inFd) == 1;
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    if (terminal) {
        if (::tcgetattr(inFd, &before) != 0)
            return std::nullopt;
        termios quiet = before;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL; // the Return still moves to a new line
        struct sigaction restore {};
        restore.sa_handler = restoreAndRaise;
        sigemptyset(&restore.sa_mask);
        // Set before the handlers go in, so a signal from here on finds the terminal to restore.
        quietFd = inFd;
        ::sigaction(SIGINT, &restore, &oldInt);
        ::sigaction(SIGTERM, &restore, &oldTerm);
        termios now{};
        // tcsetattr succeeds when any requested change took, so the settings are read back and
        // echo still on counts as failure.
        if (::tcsetattr(inFd, TCSAFLUSH, &quiet) != 0 || ::tcgetattr(inFd, &now) != 0 || (now.c_lflag & ECHO)) {
            ::tcsetattr(inFd, TCSAFLUSH, &before);
            ::sigaction(SIGINT, &oldInt, nullptr);
            ::sigaction(SIGTERM, &oldTerm, nullptr);
            quietFd = -1;
            return std::nullopt;
        }
        // Only once nothing typed can show.
        writeAll(promptFd, prompt.toLocal8Bit());
    }
    QByteArray line;
    bool any = false;
    for (;;) {
        char c = 0;
        // One byte per read, so nothing past the newline is taken from the descriptor.
        const ssize_t n = ::read(inFd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // An empty line gives an empty text, end of input before any byte gives nullopt, and a
        // last line without a newline still counts.
        any = true;
        if (c == '\n')
            break;
        line += c;
    }
    if (terminal) {
        ::tcsetattr(inFd, TCSAFLUSH, &before);
        ::sigaction(SIGINT, &oldInt, nullptr);
        ::sigaction(SIGTERM, &oldTerm, nullptr);
        quietFd = -1;
    }
    if (!any)
        return std::nullopt;
    if (line.endsWith('\r'))
        line.chop(1);
    QString text = QString::fromLocal8Bit(line);
    // Overwrites the raw bytes before the buffer is freed.
    line.fill('\0');
    return text;
}

} // namespace lumo
