/*
 * Translates Linux errno values into WinSock error codes with German messages, and wraps the IPv4
 * address calls the UDP endpoint needs. WinSockFehler and WinSockFehlerText scan one table in
 * opposite directions, from errno to code and from code to text. InetAddr and InetNtoa convert
 * between dotted text and an address in network byte order. HostAdresse resolves a name, or the
 * own host for an empty one, to its first IPv4 address.
 */
#include "WinSock.h"

#include "Fehler.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>

namespace qvr::rt {
namespace {

// One row of the table: the errno value, the WinSock code it becomes and that code's message.
struct TWinSockCode
{
    int errnoWert;
    std::int32_t code;
    const char* text;
};

// WinSock numbers its errors after BSD's errno values plus 10000; Linux numbers them otherwise,
// so every errno a socket call can give is mapped here, once.
constexpr TWinSockCode WinSockCodes[] = {
    {EINTR, 10004, "Ein blockierender Aufruf wurde unterbrochen"},
    {EBADF, 10009, "Das Socket-Handle ist ungültig"},
    {EACCES, WSAEACCES, "Der Zugriff auf den Socket wurde verweigert"},
    {EPERM, WSAEACCES, "Der Zugriff auf den Socket wurde verweigert"},
    {EFAULT, 10014, "Eine Adresse zeigt auf einen ungültigen Speicherbereich"},
    {EINVAL, WSAEINVAL, "Ein ungültiges Argument wurde angegeben"},
    {EMFILE, 10024, "Es sind zu viele Sockets geöffnet"},
    {ENFILE, 10024, "Es sind zu viele Sockets geöffnet"},
    {EAGAIN, WSAEWOULDBLOCK, "Die Operation kann nicht sofort ausgeführt werden"},
    {EINPROGRESS, 10036, "Eine blockierende Operation wird gerade ausgeführt"},
    {EALREADY, 10037, "Die Operation wird bereits ausgeführt"},
    {ENOTSOCK, 10038, "Das Handle ist kein Socket"},
    {EDESTADDRREQ, 10039, "Eine Zieladresse ist erforderlich"},
    {EMSGSIZE, 10040, "Die Nachricht ist größer als der Puffer oder das Protokoll erlaubt"},
    {EPROTOTYPE, 10041, "Das Protokoll passt nicht zum Socket-Typ"},
    {ENOPROTOOPT, 10042, "Die Socket-Option ist unbekannt oder nicht unterstützt"},
    {EPROTONOSUPPORT, 10043, "Das Protokoll wird nicht unterstützt"},
    {ESOCKTNOSUPPORT, 10044, "Der Socket-Typ wird nicht unterstützt"},
    {EOPNOTSUPP, 10045, "Die Operation wird für diesen Socket nicht unterstützt"},
    {EPFNOSUPPORT, 10046, "Die Protokollfamilie wird nicht unterstützt"},
    {EAFNOSUPPORT, 10047, "Die Adressfamilie wird nicht unterstützt"},
    {EADDRINUSE, WSAEADDRINUSE, "Die Socket-Adresse (Adresse und Anschluss) wird bereits verwendet"},
    {EADDRNOTAVAIL, 10049, "Die angeforderte Adresse ist in diesem Kontext ungültig"},
    {ENETDOWN, 10050, "Das Netzwerk ist ausgefallen"},
    {ENETUNREACH, 10051, "Das Netzwerk ist nicht erreichbar"},
    {ENETRESET, 10052, "Die Verbindung wurde vom Netzwerk zurückgesetzt"},
    {ECONNABORTED, 10053, "Die Verbindung wurde abgebrochen"},
    {ECONNRESET, 10054, "Die Verbindung wurde von der Gegenstelle zurückgesetzt"},
    {ENOBUFS, 10055, "Es ist kein Pufferspeicher verfügbar"},
    {ENOMEM, 10055, "Es ist kein Pufferspeicher verfügbar"},
    {EISCONN, 10056, "Der Socket ist bereits verbunden"},
    {ENOTCONN, 10057, "Der Socket ist nicht verbunden"},
    {ESHUTDOWN, 10058, "Der Socket wurde bereits geschlossen"},
    {EPIPE, 10058, "Der Socket wurde bereits geschlossen"},
    {ETOOMANYREFS, 10059, "Zu viele Verweise"},
    {ETIMEDOUT, 10060, "Die Zeit für die Operation ist abgelaufen"},
    {ECONNREFUSED, 10061, "Die Gegenstelle hat die Verbindung verweigert"},
    {ENAMETOOLONG, 10063, "Der Name ist zu lang"},
    {EHOSTDOWN, 10064, "Der Zielrechner ist ausgefallen"},
    {EHOSTUNREACH, 10065, "Der Zielrechner ist nicht erreichbar"},
};

} // namespace

std::int32_t WinSockFehler(int errnoWert)
{
    // A linear search where the first match wins; several errno values share one code, such as
    // EACCES and EPERM.
    for (const auto& eintrag : WinSockCodes) {
        if (eintrag.errnoWert == errnoWert) {
            return eintrag.code;
        }
    }
    // An errno without a row is returned unchanged, and WinSockFehlerText then hands it to
    // SystemFehlerText.
    return errnoWert;
}

std::string WinSockFehlerText(std::int32_t code)
{
    // Rows that share a code carry the same text, so the first match gives the right message.
    for (const auto& eintrag : WinSockCodes) {
        if (eintrag.code == code) {
            return eintrag.text;
        }
    }
    // Codes without a WinSock counterpart are errno values.
    return SystemFehlerText(code);
}

std::uint32_t InetAddr(const std::string& text)
{
    in_addr adresse{};
    // inet_aton also accepts shortened forms, so "127.1" parses as 127.0.0.1.
    if (::inet_aton(text.c_str(), &adresse) == 0) {
        return KeineAdresse;
    }
    return adresse.s_addr;
}

std::string InetNtoa(std::uint32_t adresse)
{
    in_addr a{};
    a.s_addr = adresse;
    // Zero-filled, so a failed conversion yields an empty string.
    std::array<char, INET_ADDRSTRLEN> text{};
    ::inet_ntop(AF_INET, &a, text.data(), text.size());
    return text.data();
}

std::optional<std::uint32_t> HostAdresse(const std::string& name)
{
    std::string host = name;
    // An empty name stands for the own host.
    if (host.empty()) {
        std::array<char, HOST_NAME_MAX + 1> eigener{};
        // The size passed is one byte less than the buffer, so the last zero stays as terminator
        // even when the name is truncated.
        if (::gethostname(eigener.data(), eigener.size() - 1) != 0) {
            return std::nullopt;
        }
        host = eigener.data();
    }
    addrinfo wunsch{};
    wunsch.ai_family = AF_INET;
    wunsch.ai_socktype = SOCK_DGRAM;
    addrinfo* liste = nullptr;
    // Only IPv4 datagram results are asked for; a failed lookup and an empty list both give
    // nullopt.
    if (::getaddrinfo(host.c_str(), nullptr, &wunsch, &liste) != 0 || liste == nullptr) {
        return std::nullopt;
    }
    // The address is copied out of the first result before the list is freed.
    const std::uint32_t adresse = reinterpret_cast<const sockaddr_in*>(liste->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(liste);
    return adresse;
}

} // namespace qvr::rt
