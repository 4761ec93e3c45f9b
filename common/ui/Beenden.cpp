#include "Beenden.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace qvr {
namespace {

// A signal handler may only write to a descriptor; the main thread reads the other end. The
// descriptor is the one thing a handler can reach, so it lives here.
volatile std::sig_atomic_t meldeEnde = -1;
// Set on the main thread when a signal has ended the loops: an exit reaches only the loops
// that run, and the program's own event loop would otherwise start afresh after a start-up
// message had been ended.
bool beendet = false;

void Melde(int /*signal*/)
{
    // The handler may interrupt the main thread between a failing call and its look at errno.
    const int gesichert = errno;
    const char zeichen = 1;
    [[maybe_unused]] const ssize_t geschrieben = ::write(meldeEnde, &zeichen, 1);
    errno = gesichert;
}

} // namespace

void BeendeBeiSignalen(QCoreApplication& app)
{
    int paar[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, paar) != 0) {
        return; // the signals then end the program as before, without its clean-up
    }
    meldeEnde = paar[1];
    beendet = false;
    auto* melder = new QSocketNotifier(paar[0], QSocketNotifier::Read, &app);
    QObject::connect(melder, &QSocketNotifier::activated, &app, [melder] {
        melder->setEnabled(false);
        beendet = true;
        // exit, not quit: quit first asks every window to close, and the editor's main window
        // would then ask about unsaved loops and wait for an answer nobody gives.
        QCoreApplication::exit(0); // ends every running loop, a modal dialog's among them
    });
    struct sigaction aktion = {};
    aktion.sa_handler = Melde;
    sigemptyset(&aktion.sa_mask);
    // The handler is taken once: should the clean-up hang, a second signal ends the program.
    aktion.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : BeendeSignale) {
        ::sigaction(signal, &aktion, nullptr);
    }
}

int Ausfuehren()
{
    return beendet ? 0 : QCoreApplication::exec();
}

} // namespace qvr
