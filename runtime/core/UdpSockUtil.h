// The runtime's UDP endpoint: one receiving socket bound to a local port on every address, whose
// arrivals are raised as events on the main thread, and sending to a remote host and port.
// Errors carry WinSock codes (10035, 10022, ...), which is what the messages and the owners'
// error handlers are written against; the sockets below are POSIX and non-blocking.
#pragma once

#include "Fehler.h"
#include "WinSock.h"

#include <QObject>

#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class QSocketNotifier;

namespace qvr::rt {

// Raised for every socket failure that no OnError handler takes.
class EUSUError : public EQvrFehler
{
public:
    using EQvrFehler::EQvrFehler;
};

// The notifications the socket raises.
enum class TSocketEreignis
{
    Lesen,
    Schreiben,
    Schliessen
};

// Room for the datagrams that one read notification takes off the socket in one call:
// `platz` buffers of `groesse` bytes, each with its sender.
class TEmpfangsStapel
{
public:
    TEmpfangsStapel(std::size_t platz, std::size_t groesse);
    TEmpfangsStapel(const TEmpfangsStapel&) = delete;
    TEmpfangsStapel& operator=(const TEmpfangsStapel&) = delete;

    std::size_t Platz() const { return koepfe_.size(); }
    // The datagrams of the last read, in the order they arrived.
    std::size_t Anzahl() const { return anzahl_; }
    std::span<const std::uint8_t> Daten(std::size_t i) const;
    // The sender of datagram `i`, network byte order.
    std::uint32_t Absender(std::size_t i) const { return absender_.at(i).sin_addr.s_addr; }

private:
    friend class TUdpSockUtil;
    // Makes the headers ready for the next read: the kernel writes into them.
    void Vorbereiten();

    std::size_t groesse_;
    std::vector<std::uint8_t> speicher_;
    std::vector<iovec> teile_;
    std::vector<sockaddr_in> absender_;
    std::vector<mmsghdr> koepfe_;
    std::size_t anzahl_ = 0;
};

class TUdpSockUtil : public QObject
{
    Q_OBJECT
public:
    using TUSUNotifyEvent = std::function<void(TUdpSockUtil& sender)>;
    using TUSUErrorEvent = std::function<void(TUdpSockUtil& sender, std::int32_t error)>;

    explicit TUdpSockUtil(QObject* owner = nullptr);
    ~TUdpSockUtil() override;
    TUdpSockUtil(const TUdpSockUtil&) = delete;
    TUdpSockUtil& operator=(const TUdpSockUtil&) = delete;

    TUSUNotifyEvent OnReceive;    // a datagram can be read
    TUSUNotifyEvent OnWriteReady; // the socket can send
    // When assigned, errors are reported here with their WinSock code instead of raised.
    TUSUErrorEvent OnError;
    // What the application does with an error that escapes a notification handler (the event
    // loop cannot carry it further): the runtime shows its message. EAbort never gets here.
    std::function<void(const std::exception&)> OnException;
    // Asked before a read notification is handled. While it says that something more urgent
    // waits for the event loop (the control's tick), the notification is put off to the
    // event loop's next pass, which takes what is posted before the sockets; never twice in a
    // row, so that a cycle that overruns its tick does not starve the socket.
    std::function<bool()> Vorrang;

    std::uint16_t LocalPort() const { return FLocalPort; }
    void SetRecvSockPort(std::uint16_t wert);
    bool CloseInactiveSockets() const { return FCloseInactiveSockets; }
    void SetCloseInactiveSockets(bool wert);
    const std::string& RemoteHost() const { return FRemoteHost; }
    // A dotted address or a host name; "255.255.255.255" or a name that cannot be resolved
    // switches Broadcast on, and nothing here switches it off again.
    void SetRemoteHost(const std::string& wert);
    std::uint16_t RemotePort() const { return FRemotePort; }
    void SetRemotePort(std::uint16_t wert) { FRemotePort = wert; }
    bool Broadcast() const { return FBroadcast; }
    void SetBroadcast(bool wert);
    bool Listen() const { return FListening; }
    void SetListen(bool wert);

    // The resolved destination, network byte order.
    std::uint32_t RemoteAddr() const { return FRemoteAddr; }

    void Open();
    void Close();

    // Bytes waiting on the receiving socket; 0 without one.
    std::int32_t ReceiveLength();
    // Reads one datagram of at most buf.size() bytes; returns the bytes read (0 when nothing was
    // read) and the sender in `fromAddr` (KeineAdresse when nothing was read).
    std::int32_t ReceiveBuf(std::span<std::uint8_t> buf, std::uint32_t& fromAddr, std::int32_t flags = 0);
    // Reads the datagrams that wait on the receiving socket, as many as `stapel` has room for,
    // in one call and without waiting for more; returns how many it read (0 when none waits or
    // without a socket). Errors are reported as ReceiveBuf reports them.
    std::int32_t EmpfangeWartende(TEmpfangsStapel& stapel);
    // Sends `buf` as one datagram; returns the bytes sent (0 on an error that was reported).
    std::int32_t SendBuf(std::span<const std::uint8_t> buf, std::int32_t flags = 0);

protected:
    // The notification handler: `fehler` is the WinSock code delivered with the event, 0 for none.
    void WinSockEvent(TSocketEreignis ereignis, std::int32_t fehler);

private:
    std::int32_t CheckSocketResult(int result, int errnoWert, const char* op);
    // Reports a failure whose call is done with: OnError, then EAbort; or EUSUError for `op`.
    void MeldeUndBeende(int errnoWert, const char* op);
    void CreateBinding(int& sock, std::uint16_t port, bool broadcast);
    void DestroyBinding(int& sock);
    void CleanupSocket(int& sock);
    void DestroyWinHandle();
    void Benachrichtigt(TSocketEreignis ereignis);
    void LesenWiederEin();
    void SchreibenWiederEin();

    std::recursive_mutex FLock; // a critical section: the thread that holds it may enter again
    int FRecvSocket = -1;
    std::uint16_t FLocalPort = 0;
    // In place of a hidden window: the notifiers of the receiving socket, present while listening.
    std::unique_ptr<QSocketNotifier> FLeseMelder;
    std::unique_ptr<QSocketNotifier> FSchreibMelder;
    bool FListening = false;
    bool FZurueckgestellt = false; // the last read notification was put off (Vorrang)
    int FSendSocket = -1;
    bool FBroadcast = false;
    std::string FRemoteHost;
    std::uint32_t FRemoteAddr = KeineAdresse;
    std::uint16_t FRemotePort = 0;
    bool FCloseInactiveSockets = false;
};

} // namespace qvr::rt
