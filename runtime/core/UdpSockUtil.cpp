/*
 * Wraps POSIX UDP sockets behind WinSock-style error codes and Qt socket notifiers. Open binds the
 * receiving socket and attaches a read and a write notifier, whose activations reach
 * Benachrichtigt; it reads the pending socket error and dispatches through WinSockEvent to
 * OnReceive, OnWriteReady or OnError. Every failure goes to OnError when one is assigned and
 * otherwise raises EUSUError. Failures that end a read or a send raise EAbort after the report,
 * and Benachrichtigt drops it. The notifiers are one-shot: each is disabled when it fires and
 * enabled again by the next receive, or by a send that would block.
 */
#include "UdpSockUtil.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstddef>

namespace qvr::rt {
namespace {

constexpr const char* PortNullText = "UDP-Listen mit Port 0 nicht unterstützt!";
constexpr const char* KeinSocketText = "Es kann kein neuer Socket erzeugt werden";

// Builds the EUSUError message from the code's text, the code itself and the name of the failing
// call.
std::string SocketFehlerText(std::int32_t code, const char* op)
{
    return "Windows-Socket-Fehler: " + WinSockFehlerText(code) + " (" + std::to_string(code) +
           "), auf API '" + op + "'";
}

sockaddr_in Adresse(std::uint32_t adresse, std::uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = adresse;
    return a;
}

// Caps a buffer length at INT_MAX, so the byte count that recvfrom or sendto returns still fits
// the int32 these methods return.
std::size_t Laenge(std::size_t groesse)
{
    return groesse > INT_MAX ? INT_MAX : groesse;
}

} // namespace

// Splits one contiguous buffer into `platz` slices of `groesse` bytes; header i points at slice i
// and at sender slot i. The vectors are sized here and never resized, so these inner pointers stay
// valid for the object's life. Example: platz 4 and groesse 1500 give 6000 bytes, with slice 2
// starting at byte 3000.
TEmpfangsStapel::TEmpfangsStapel(std::size_t platz, std::size_t groesse)
    : groesse_(groesse), speicher_(platz * groesse), teile_(platz), absender_(platz), koepfe_(platz)
{
    for (std::size_t i = 0; i < platz; ++i) {
        teile_[i] = {speicher_.data() + i * groesse, groesse};
        koepfe_[i].msg_hdr.msg_iov = &teile_[i];
        koepfe_[i].msg_hdr.msg_iovlen = 1;
        koepfe_[i].msg_hdr.msg_name = &absender_[i];
    }
}

std::span<const std::uint8_t> TEmpfangsStapel::Daten(std::size_t i) const
{
    if (i >= anzahl_) {
        return {};
    }
    // msg_len is the length the kernel wrote for datagram i; the cap keeps the span inside that
    // datagram's slice.
    return {speicher_.data() + i * groesse_, std::min<std::size_t>(koepfe_[i].msg_len, groesse_)};
}

void TEmpfangsStapel::Vorbereiten()
{
    // Anzahl and Daten report nothing until a read succeeds.
    anzahl_ = 0;
    for (mmsghdr& kopf : koepfe_) {
        // The kernel overwrites msg_namelen with the actual sender length, so it is set back to
        // the full size before each read.
        kopf.msg_hdr.msg_namelen = sizeof(sockaddr_in);
        kopf.msg_hdr.msg_flags = 0;
        kopf.msg_len = 0;
    }
}

TUdpSockUtil::TUdpSockUtil(QObject* owner) : QObject(owner) {}

TUdpSockUtil::~TUdpSockUtil()
{
    // The handlers are cleared first, so failures during teardown raise EUSUError, which the
    // catches below swallow, instead of reaching the owner.
    OnReceive = nullptr;
    OnWriteReady = nullptr;
    OnError = nullptr;
    // Each step on its own: a socket that fails to close must not keep the next one open.
    try {
        Close();
    } catch (const std::exception&) {
    }
    // Close may already have closed the receiving socket; DestroyBinding returns at once for a
    // descriptor of -1.
    for (int* sock : {&FRecvSocket, &FSendSocket}) {
        try {
            DestroyBinding(*sock);
        } catch (const std::exception&) {
        }
    }
}

// Returns 0 for a non-negative result, and WSAEWOULDBLOCK without any report; any other code goes
// to OnError and is returned, or is raised as EUSUError when no handler is assigned.
std::int32_t TUdpSockUtil::CheckSocketResult(int result, int errnoWert, const char* op)
{
    if (result >= 0) {
        return 0;
    }
    const std::int32_t e = WinSockFehler(errnoWert);
    if (e == WSAEWOULDBLOCK) {
        return e;
    }
    if (OnError) {
        OnError(*this, e);
        return e;
    }
    throw EUSUError(SocketFehlerText(e, op));
}

// Unlike CheckSocketResult, it never returns after a report, so the caller's code after it runs
// only for WSAEWOULDBLOCK.
void TUdpSockUtil::MeldeUndBeende(int errnoWert, const char* op)
{
    const std::int32_t e = WinSockFehler(errnoWert);
    if (e == WSAEWOULDBLOCK) {
        return;
    }
    if (OnError) {
        OnError(*this, e);
        throw EAbort();
    }
    throw EUSUError(SocketFehlerText(e, op));
}

void TUdpSockUtil::CreateBinding(int& sock, std::uint16_t port, bool broadcast)
{
    // An open socket is kept as it is, with the port and options it was created with.
    if (sock >= 0) {
        return;
    }
    // Non-blocking from the start: a receive with nothing waiting must never stall the main thread.
    sock = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (sock < 0) {
        const int e = errno;
        sock = -1;
        // With a handler the socket stays at -1, and callers check for that instead of catching an
        // exception.
        if (OnError) {
            OnError(*this, WinSockFehler(e));
            return;
        }
        throw EUSUError(KeinSocketText);
    }
    const sockaddr_in ort = Adresse(INADDR_ANY, port);
    if (::bind(sock, reinterpret_cast<const sockaddr*>(&ort), sizeof ort) != 0) {
        const int e = errno;
        // The socket is closed before the report, so a raise from CheckSocketResult leaves no
        // half-set-up descriptor behind.
        DestroyBinding(sock);
        CheckSocketResult(-1, e, "Bind");
        return;
    }
    if (broadcast) {
        const int an = 1;
        if (::setsockopt(sock, SOL_SOCKET, SO_BROADCAST, &an, sizeof an) != 0) {
            const int e = errno;
            DestroyBinding(sock);
            CheckSocketResult(-1, e, "SetSockOpt");
        }
    }
}

void TUdpSockUtil::DestroyBinding(int& sock)
{
    if (sock < 0) {
        return;
    }
    // Only the receiving socket has notifiers, so only closing it stops listening.
    if (&sock == &FRecvSocket) {
        // The notifiers watch this descriptor; they must not outlive it.
        FListening = false;
        DestroyWinHandle();
    }
    const int fd = sock;
    sock = -1; // closed also when the report below raises
    const int ergebnis = ::close(fd);
    // errno matters only when close returned -1; on success CheckSocketResult returns 0 at once.
    CheckSocketResult(ergebnis, errno, "CloseSocket");
}

void TUdpSockUtil::CleanupSocket(int& sock)
{
    // Closes only when inactive sockets are to be closed, and never the receiving socket while it
    // listens.
    if (!FCloseInactiveSockets || (&sock == &FRecvSocket && FListening)) {
        return;
    }
    DestroyBinding(sock);
}

void TUdpSockUtil::DestroyWinHandle()
{
    FLeseMelder.reset();
    FSchreibMelder.reset();
}

void TUdpSockUtil::Open()
{
    std::lock_guard sperre(FLock);
    // The notifiers of an earlier Open are dropped first, so a second Open does not leave two
    // pairs watching the socket.
    FListening = false;
    DestroyWinHandle();
    // Port 0 is refused before any socket is made; an assigned OnError receives WSAEINVAL and
    // nothing opens.
    if (FLocalPort == 0) {
        if (OnError) {
            OnError(*this, WSAEINVAL);
            return;
        }
        throw EUSUError(PortNullText);
    }
    // A receiving socket that already exists, for example one kept open after a send, is reused as
    // it is.
    CreateBinding(FRecvSocket, FLocalPort, false);
    // Creation failed and was reported to OnError; FListening stays false.
    if (FRecvSocket < 0) {
        return;
    }
    FLeseMelder = std::make_unique<QSocketNotifier>(FRecvSocket, QSocketNotifier::Read);
    FSchreibMelder = std::make_unique<QSocketNotifier>(FRecvSocket, QSocketNotifier::Write);
    connect(FLeseMelder.get(), &QSocketNotifier::activated, this,
            [this] { Benachrichtigt(TSocketEreignis::Lesen); });
    connect(FSchreibMelder.get(), &QSocketNotifier::activated, this,
            [this] { Benachrichtigt(TSocketEreignis::Schreiben); });
    FListening = true;
}

// Only stops notifications; the socket itself stays open unless CloseInactiveSockets is set.
void TUdpSockUtil::Close()
{
    std::lock_guard sperre(FLock);
    FListening = false;
    DestroyWinHandle();
    CleanupSocket(FRecvSocket);
}

void TUdpSockUtil::SetListen(bool wert)
{
    if (wert == FListening) {
        return;
    }
    if (wert) {
        Open();
    } else {
        Close();
    }
}

void TUdpSockUtil::SetRecvSockPort(std::uint16_t wert)
{
    if (wert == FLocalPort) {
        return;
    }
    FLocalPort = wert;
    const bool warOffen = FListening;
    if (warOffen) {
        Close();
    }
    // Closed whatever CloseInactiveSockets says, so the next bind uses the new port. Example: when
    // listening on 5000 and set to 5001, it runs Close, closes the socket, then Open binds to
    // 5001.
    DestroyBinding(FRecvSocket);
    if (warOffen) {
        Open();
    }
}

void TUdpSockUtil::SetCloseInactiveSockets(bool wert)
{
    if (wert == FCloseInactiveSockets) {
        return;
    }
    FCloseInactiveSockets = wert;
    // Switching on closes idle sockets now; switching off changes nothing here, since
    // CleanupSocket then returns at once.
    CleanupSocket(FRecvSocket);
    CleanupSocket(FSendSocket);
}

void TUdpSockUtil::SetBroadcast(bool wert)
{
    FBroadcast = wert;
    // Switching off leaves FRemoteHost and FRemoteAddr as they were.
    if (wert) {
        FRemoteAddr = KeineAdresse;
        FRemoteHost = "255.255.255.255";
    }
}

void TUdpSockUtil::SetRemoteHost(const std::string& wert)
{
    if (wert == FRemoteHost) {
        return;
    }
    if (wert == "255.255.255.255") {
        SetBroadcast(true);
        return;
    }
    FRemoteHost = wert;
    FRemoteAddr = InetAddr(wert);
    if (FRemoteAddr != KeineAdresse) {
        return;
    }
    if (const auto adresse = HostAdresse(wert)) {
        FRemoteAddr = *adresse;
    } else {
        SetBroadcast(true);
    }
}

// WinSock raises a read event once and again only after the next receive, and a write event
// once and again only after a send that would have blocked. The notifiers are level-triggered,
// so each is switched off when it fires and on again at that point; otherwise a datagram that
// the owner leaves waiting would raise events without end.
void TUdpSockUtil::Benachrichtigt(TSocketEreignis ereignis)
{
    if (ereignis == TSocketEreignis::Lesen) {
        // Left enabled, the notifier fires again at the next pass, after what was posted.
        FZurueckgestellt = Vorrang && !FZurueckgestellt && Vorrang();
        if (FZurueckgestellt) {
            return;
        }
    }
    QSocketNotifier* melder = ereignis == TSocketEreignis::Lesen ? FLeseMelder.get() : FSchreibMelder.get();
    if (melder != nullptr) {
        melder->setEnabled(false);
    }
    // SO_ERROR returns the socket's pending error and clears it; without a receiving socket the
    // value stays 0.
    int fehler = 0;
    socklen_t laenge = sizeof fehler;
    if (FRecvSocket >= 0) {
        ::getsockopt(FRecvSocket, SOL_SOCKET, SO_ERROR, &fehler, &laenge);
    }
    if (fehler != 0 && ereignis == TSocketEreignis::Lesen) {
        LesenWiederEin(); // reading the error cleared it; what waits now is data
    }
    // The event loop cannot carry an exception. EAbort was already reported and is dropped; any
    // other exception goes to OnException or to the log.
    try {
        WinSockEvent(ereignis, fehler != 0 ? WinSockFehler(fehler) : 0);
    } catch (const EAbort&) {
    } catch (const std::exception& e) {
        if (OnException) {
            OnException(e);
        } else {
            qCritical("%s", e.what());
        }
    }
}

void TUdpSockUtil::WinSockEvent(TSocketEreignis ereignis, std::int32_t fehler)
{
    // A pending error replaces the notification, so neither OnReceive nor OnWriteReady is called
    // for it.
    if (fehler != 0) {
        if (OnError) {
            OnError(*this, fehler);
            return;
        }
        throw EUSUError(SocketFehlerText(fehler, "MessageHandler"));
    }
    switch (ereignis) {
    case TSocketEreignis::Lesen:
        if (OnReceive) {
            OnReceive(*this);
        }
        break;
    case TSocketEreignis::Schreiben:
        if (OnWriteReady) {
            OnWriteReady(*this);
        }
        break;
    case TSocketEreignis::Schliessen:
        break;
    }
}

void TUdpSockUtil::LesenWiederEin()
{
    // After Close the notifiers are gone, so a late receive cannot re-arm one.
    if (FListening && FLeseMelder) {
        FLeseMelder->setEnabled(true);
    }
}

void TUdpSockUtil::SchreibenWiederEin()
{
    if (FListening && FSchreibMelder) {
        FSchreibMelder->setEnabled(true);
    }
}

std::int32_t TUdpSockUtil::ReceiveLength()
{
    std::lock_guard sperre(FLock);
    if (FRecvSocket < 0) {
        return 0;
    }
    int wartend = 0;
    // FIONREAD gives the bytes waiting; a failure is reported through CheckSocketResult and counts
    // as nothing waiting.
    if (::ioctl(FRecvSocket, FIONREAD, &wartend) != 0) {
        CheckSocketResult(-1, errno, "IOCtlSocket");
        return 0;
    }
    return wartend;
}

std::int32_t TUdpSockUtil::ReceiveBuf(std::span<std::uint8_t> buf, std::uint32_t& fromAddr,
                                      std::int32_t flags)
{
    std::lock_guard sperre(FLock);
    // Set before any early return, so a caller never sees the sender of an earlier read.
    fromAddr = KeineAdresse;
    if (FRecvSocket < 0) {
        return 0;
    }
    sockaddr_in absender{};
    socklen_t laenge = sizeof absender;
    const ssize_t gelesen = ::recvfrom(FRecvSocket, buf.data(), Laenge(buf.size()), flags,
                                       reinterpret_cast<sockaddr*>(&absender), &laenge);
    // errno is saved before LesenWiederEin, whose Qt call may change it.
    const int e = errno;
    // Every read attempt re-arms the read notifier, whether it succeeded or not, so a datagram
    // still waiting raises the next event.
    LesenWiederEin();
    if (gelesen < 0) {
        MeldeUndBeende(e, "RecvFrom");
        // Reached only for WSAEWOULDBLOCK, that is, when nothing was waiting.
        return 0;
    }
    fromAddr = absender.sin_addr.s_addr;
    return static_cast<std::int32_t>(gelesen);
}

std::int32_t TUdpSockUtil::EmpfangeWartende(TEmpfangsStapel& stapel)
{
    std::lock_guard sperre(FLock);
    // Prepared before the socket check, so Anzahl is also 0 when there is no socket.
    stapel.Vorbereiten();
    if (FRecvSocket < 0) {
        return 0;
    }
    // With MSG_DONTWAIT and no timeout, it takes only what is already queued, up to Platz
    // datagrams, each into its own slice.
    const int gelesen = ::recvmmsg(FRecvSocket, stapel.koepfe_.data(), static_cast<unsigned>(stapel.Platz()),
                                   MSG_DONTWAIT, nullptr);
    const int e = errno;
    LesenWiederEin();
    if (gelesen < 0) {
        MeldeUndBeende(e, "RecvFrom");
        return 0;
    }
    stapel.anzahl_ = static_cast<std::size_t>(gelesen);
    return gelesen;
}

std::int32_t TUdpSockUtil::SendBuf(std::span<const std::uint8_t> buf, std::int32_t flags)
{
    std::lock_guard sperre(FLock);
    const bool broadcast = FBroadcast;
    // Broadcast sends from a separate socket bound to an ephemeral port with SO_BROADCAST.
    // Otherwise the receiving socket sends, so datagrams leave from FLocalPort. The reference is
    // chosen before creation, so the cleanup below acts on the same socket.
    int& sock = broadcast ? FSendSocket : FRecvSocket;
    std::int32_t gesendet = 0;
    try {
        if (broadcast) {
            CreateBinding(FSendSocket, 0, true);
        } else {
            CreateBinding(FRecvSocket, FLocalPort, false);
        }
        if (sock >= 0) {
            const sockaddr_in ziel = Adresse(broadcast ? KeineAdresse : FRemoteAddr, FRemotePort);
            const ssize_t n = ::sendto(sock, buf.data(), Laenge(buf.size()), flags,
                                       reinterpret_cast<const sockaddr*>(&ziel), sizeof ziel);
            const int e = errno;
            if (n >= 0) {
                gesendet = static_cast<std::int32_t>(n);
            } else {
                // A send that would block re-arms the write notifier; MeldeUndBeende then returns
                // without a report and 0 is sent.
                if (WinSockFehler(e) == WSAEWOULDBLOCK) {
                    SchreibenWiederEin();
                }
                MeldeUndBeende(e, "SendTo");
            }
        }
    } catch (...) {
        // On any raise the socket is still cleaned up before the exception passes on.
        CleanupSocket(sock);
        throw;
    }
    CleanupSocket(sock);
    return gesendet;
}

} // namespace qvr::rt
