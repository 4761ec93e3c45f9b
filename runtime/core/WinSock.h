// The WinSock conventions the runtime keeps on POSIX sockets: error codes in WinSock numbering
// (the messages and the owners' error handlers are written against them), dotted addresses in
// network byte order and host name resolution.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qvr::rt {

inline constexpr std::int32_t WSAEACCES = 10013;
inline constexpr std::int32_t WSAEINVAL = 10022;
inline constexpr std::int32_t WSAEWOULDBLOCK = 10035;
inline constexpr std::int32_t WSAEADDRINUSE = 10048;

// The WinSock code of an errno value; an errno without a WinSock counterpart keeps its number.
std::int32_t WinSockFehler(int errnoWert);
// The text shown for a code of WinSockFehler.
std::string WinSockFehlerText(std::int32_t code);

// 255.255.255.255: the broadcast address, and what InetAddr gives for a text that is none.
inline constexpr std::uint32_t KeineAdresse = 0xFFFFFFFFu;

// A dotted address ("a.b.c.d" and the short forms "a.b.c", "a.b", "a", also with octal and
// hexadecimal parts) in network byte order; KeineAdresse when the text is none, so that
// 255.255.255.255 cannot be told from an error.
std::uint32_t InetAddr(const std::string& text);
std::string InetNtoa(std::uint32_t adresse);

// The first IPv4 address of a host name, network byte order; the empty name is the local host.
std::optional<std::uint32_t> HostAdresse(const std::string& name);

} // namespace qvr::rt
