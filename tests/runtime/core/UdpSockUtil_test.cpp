/*
 * Tests the UDP component TUdpSockUtil against a plain loopback socket, TUdpPeer, with the Qt
 * event loop pumped by WarteBis until a handler has run. Most tests pick a receive port with
 * FreierPort, attach handler lambdas (OnReceive, OnError, OnWriteReady, OnException, Vorrang),
 * then open, listen or send and watch what reaches the peer or the handlers. Failures show in two
 * ways: with no OnError set, a call raises EUSUError whose message carries a WinSock-numbered code
 * and the API name. With OnError set, the code goes to the handler instead, and a failed send then
 * ends with EAbort. The fixture owns one component per test and collects the reported codes in
 * `fehler`.
 */
#include "UdpSockUtil.h"

#include "UdpPeer.h"

#include <QSocketNotifier>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

using qvr::EAbort;
using qvr::rt::EUSUError;
using qvr::rt::InetAddr;
using qvr::rt::InetNtoa;
using qvr::rt::KeineAdresse;
using qvr::rt::TSocketEreignis;
using qvr::rt::TUdpSockUtil;

namespace {

// Three bytes, so a send that goes through returns 3.
const std::vector<std::uint8_t> Abc{'a', 'b', 'c'};

// The component with its handlers recording what they see.
class UdpSockUtilTest : public ::testing::Test
{
protected:
    // Called part-way through a test, so the same component is first checked on the raising path
    // and then on the reporting path.
    void FehlerMelden()
    {
        udp.OnError = [this](TUdpSockUtil& sender, std::int32_t code) {
            // The handler must get the component itself as sender, not a copy.
            EXPECT_EQ(&sender, &udp);
            fehler.push_back(code);
        };
    }

    // Runs `aktion` and returns the message of the EUSUError it raises ("" for none).
    template <class F> static std::string Meldung(F aktion)
    {
        // Only EUSUError is caught here; EAbort or any other exception leaves the test with a
        // failure.
        try {
            aktion();
        } catch (const EUSUError& e) {
            return e.what();
        }
        return {};
    }

    // Built fresh by gtest for each test, so no setting carries over between tests.
    TUdpSockUtil udp;
    // Codes handed to OnError, in the order they came.
    std::vector<std::int32_t> fehler;
};

// Sends from the component to `peer` and returns the source port the peer saw (0 for nothing).
std::uint16_t QuellportBeimSenden(TUdpSockUtil& udp, const TUdpPeer& peer, int warten = 2000)
{
    // The remote is set anew on each call. The peer's view of the sender's port shows which local
    // socket the component sent from; a source port is never 0, so 0 can only mean nothing
    // arrived.
    udp.SetRemoteHost("127.0.0.1");
    udp.SetRemotePort(peer.Port());
    EXPECT_EQ(udp.SendBuf(Abc), 3);
    const auto d = peer.Empfange(warten);
    return d ? d->AbsenderPort : 0;
}

TEST(InetAddrTest, DottedTextsAndWhatIsNone)
{
    // A full dotted text survives the round trip unchanged.
    EXPECT_EQ(InetNtoa(InetAddr("192.168.1.20")), "192.168.1.20");
    // With two parts, the last number fills the low three bytes: 10 and 1 give 10.0.0.1.
    EXPECT_EQ(InetNtoa(InetAddr("10.1")), "10.0.0.1"); // the short forms of inet_addr
    // The broadcast text gives KeineAdresse as well, so that result alone cannot tell it from a
    // failed parse.
    for (const char* keine : {"", "192.168.1.256", "box-3", "255.255.255.255"}) {
        EXPECT_EQ(InetAddr(keine), KeineAdresse) << keine;
    }
}

TEST_F(UdpSockUtilTest, ListeningOnPortZeroIsRefused)
{
    // The default receive port is 0, so Open refuses before any socket is made.
    EXPECT_EQ(Meldung([this] { udp.Open(); }), "UDP-Listen mit Port 0 nicht unterstützt!");
    EXPECT_FALSE(udp.Listen());

    FehlerMelden();
    udp.SetListen(true);
    // 10022 is the invalid-argument code, reported instead of raised once OnError is set.
    EXPECT_EQ(fehler, std::vector<std::int32_t>{10022});
    EXPECT_FALSE(udp.Listen());
}

TEST_F(UdpSockUtilTest, ABoundPortIsReportedInWinSockNumbering)
{
    // The component binds the port on every address, so a bind to one loopback address is enough
    // to block it.
    const TUdpPeer belegt; // holds 127.0.0.1:port, so every address of that port is taken
    udp.SetRecvSockPort(belegt.Port());
    // The Unix bind error is reported under its WinSock number 10048 and named for the API 'Bind'.
    EXPECT_EQ(Meldung([this] { udp.Open(); }),
              "Windows-Socket-Fehler: Die Socket-Adresse (Adresse und Anschluss) wird bereits verwendet "
              "(10048), auf API 'Bind'");
    EXPECT_FALSE(udp.Listen());

    FehlerMelden();
    udp.Open();
    EXPECT_EQ(fehler, std::vector<std::int32_t>{10048});
    EXPECT_FALSE(udp.Listen());
    // ReceiveLength reads 0 when there is no socket to ask.
    EXPECT_EQ(udp.ReceiveLength(), 0); // the failed bind left no socket behind
}

TEST_F(UdpSockUtilTest, ASendErrorIsRaisedOrReportedAndEndsTheCallSilently)
{
    // The remote port was never set and stays 0, which the send turns into 10022 from 'SendTo'.
    udp.SetRemoteHost("127.0.0.1"); // remote port 0: no datagram can go there
    EXPECT_EQ(Meldung([this] { udp.SendBuf(Abc); }),
              "Windows-Socket-Fehler: Ein ungültiges Argument wurde angegeben (10022), auf API 'SendTo'");

    FehlerMelden();
    // After reporting, the send does not return a count: it ends with EAbort so the caller's work
    // stops silently.
    EXPECT_THROW(udp.SendBuf(Abc), EAbort);
    EXPECT_EQ(fehler, std::vector<std::int32_t>{10022});
}

TEST_F(UdpSockUtilTest, WithoutASocketNothingIsReceived)
{
    // Filled with 0xAA so an untouched buffer can be told from one that was written.
    std::vector<std::uint8_t> puffer(16, 0xAA);
    std::uint32_t von = 0;
    EXPECT_EQ(udp.ReceiveLength(), 0);
    EXPECT_EQ(udp.ReceiveBuf(puffer, von), 0);
    // With nothing read, the sender address is set to KeineAdresse, not left as it was.
    EXPECT_EQ(von, KeineAdresse);
    EXPECT_EQ(puffer[0], 0xAA);
}

TEST_F(UdpSockUtilTest, BroadcastStaysOnUntilSwitchedOff)
{
    TUdpPeer peer;
    ASSERT_TRUE(peer.Ok());
    // Only the reporting path is wanted here, so a refused broadcast ends in EAbort rather than an
    // EUSUError.
    FehlerMelden(); // a machine without a route for broadcasts refuses them: not the point here
    udp.SetRemotePort(peer.Port());

    udp.SetRemoteHost("255.255.255.255");
    // Choosing the broadcast address switches Broadcast on.
    EXPECT_TRUE(udp.Broadcast());
    EXPECT_EQ(udp.RemoteHost(), "255.255.255.255");

    udp.SetRemoteHost("127.0.0.1");
    // A later unicast host keeps Broadcast on; only SetBroadcast(false) switches it off.
    EXPECT_TRUE(udp.Broadcast());
    EXPECT_EQ(udp.RemoteHost(), "127.0.0.1");
    // A refused broadcast ends the send with EAbort, which is swallowed so the test can go on.
    try {
        udp.SendBuf(Abc);
    } catch (const EAbort&) {
    }
    EXPECT_FALSE(peer.Empfange(200)) << "a broadcast never reaches a socket bound to 127.0.0.1";

    udp.SetBroadcast(false);
    // With Broadcast off, the same host and port reach the peer again.
    EXPECT_EQ(udp.SendBuf(Abc), 3);
    EXPECT_TRUE(peer.Empfange());
}

TEST_F(UdpSockUtilTest, HostNamesAreResolvedAndAnUnknownOneSwitchesToBroadcast)
{
    udp.SetRemoteHost("localhost");
    // A name that resolves keeps unicast.
    EXPECT_FALSE(udp.Broadcast());
    EXPECT_EQ(InetNtoa(udp.RemoteAddr()), "127.0.0.1");

    // Names under .invalid never resolve.
    udp.SetRemoteHost("box-gibt-es-nicht.invalid");
    // Failing to resolve switches to broadcast and rewrites the host text, so RemoteHost no longer
    // shows the name that was set.
    EXPECT_TRUE(udp.Broadcast());
    EXPECT_EQ(udp.RemoteHost(), "255.255.255.255");
    EXPECT_EQ(udp.RemoteAddr(), KeineAdresse);
}

TEST_F(UdpSockUtilTest, UnicastLeavesThroughTheReceivingSocketWhichStaysBoundForOpen)
{
    const std::uint16_t port = FreierPort();
    udp.SetRecvSockPort(port);
    TUdpPeer peer;
    // With a receive port set, a send goes out from that port.
    EXPECT_EQ(QuellportBeimSenden(udp, peer), port);
    // The socket opened for the send stays bound afterwards.
    EXPECT_FALSE(PortFrei(port));

    // The peer answers before the component listens: the answer waits on the same socket.
    peer.SendeAn(port, {'x', 'y'});
    int meldungen = 0;
    udp.OnReceive = [&](TUdpSockUtil&) { ++meldungen; };
    // Open takes over the socket left by the send, so the datagram already queued on it raises
    // OnReceive.
    udp.Open();
    EXPECT_TRUE(WarteBis([&] { return meldungen > 0; }));
    // ReceiveLength reports the size of the waiting datagram, 2 bytes, before it is read.
    EXPECT_EQ(udp.ReceiveLength(), 2);
}

TEST_F(UdpSockUtilTest, ClosingInactiveSocketsFreesTheBoundPortAtOnce)
{
    const std::uint16_t port = FreierPort();
    udp.SetRecvSockPort(port);
    TUdpPeer peer;
    ASSERT_EQ(QuellportBeimSenden(udp, peer), port);
    ASSERT_FALSE(PortFrei(port));

    // Switching this on while not listening releases the socket left by the send at once.
    udp.SetCloseInactiveSockets(true);
    EXPECT_TRUE(PortFrei(port));
    // Each send now binds for itself and lets go again.
    EXPECT_EQ(QuellportBeimSenden(udp, peer), port);
    EXPECT_TRUE(PortFrei(port));
}

TEST_F(UdpSockUtilTest, ListeningKeepsTheSocketEvenWhenInactiveSocketsAreClosed)
{
    const std::uint16_t port = FreierPort();
    udp.SetRecvSockPort(port);
    udp.SetCloseInactiveSockets(true);
    // Open comes after the switch, so the listening socket is exempt from it.
    udp.Open();
    TUdpPeer peer;
    EXPECT_EQ(QuellportBeimSenden(udp, peer), port);
    // The send used the listening socket and left it open.
    EXPECT_FALSE(PortFrei(port));
    udp.Close();
    // Only Close lets go of the port.
    EXPECT_TRUE(PortFrei(port));
}

TEST_F(UdpSockUtilTest, ArrivalsAreRaisedOnTheMainThreadOncePerDatagramRead)
{
    const std::uint16_t port = FreierPort();
    udp.SetRecvSockPort(port);
    std::vector<std::string> gelesen;
    std::vector<std::string> absender;
    udp.OnReceive = [&](TUdpSockUtil& sender) {
        // Handlers run on the thread of the application object, not on a socket thread.
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        // ReceiveLength sizes the buffer to exactly one datagram.
        std::vector<std::uint8_t> puffer(static_cast<std::size_t>(sender.ReceiveLength()));
        std::uint32_t von = 0;
        const auto n = sender.ReceiveBuf(puffer, von);
        gelesen.emplace_back(puffer.begin(), puffer.begin() + n);
        absender.push_back(InetNtoa(von));
    };
    udp.SetListen(true);
    ASSERT_TRUE(udp.Listen());

    TUdpPeer peer;
    peer.SendeAn(port, Abc);
    peer.SendeAn(port, {'d', 'e'});
    EXPECT_TRUE(WarteBis([&] { return gelesen.size() == 2; }));
    // Runs on a little so any extra or repeated notification would show up.
    LassLaufen(50);
    EXPECT_EQ(gelesen, (std::vector<std::string>{"abc", "de"}));
    EXPECT_EQ(absender, (std::vector<std::string>{"127.0.0.1", "127.0.0.1"}));

    // SetListen(false) stops notifications; the datagram sent afterwards raises nothing within 100
    // ms.
    udp.SetListen(false);
    peer.SendeAn(port, Abc);
    LassLaufen(100);
    EXPECT_EQ(gelesen.size(), 2u) << "no arrivals are raised while not listening";
}

TEST_F(UdpSockUtilTest, ADatagramLeftWaitingIsRaisedOnceUntilTheNextReceive)
{
    const std::uint16_t port = FreierPort();
    udp.SetRecvSockPort(port);
    int meldungen = 0;
    udp.OnReceive = [&](TUdpSockUtil&) { ++meldungen; };
    udp.Open();
    TUdpPeer peer;
    peer.SendeAn(port, Abc);
    peer.SendeAn(port, Abc);
    ASSERT_TRUE(WarteBis([&] { return meldungen > 0; }));
    // The handler never reads, so two waiting datagrams still give one notification.
    LassLaufen(100);
    EXPECT_EQ(meldungen, 1);

    std::vector<std::uint8_t> puffer(8);
    std::uint32_t von = 0;
    // Reading the first datagram (3 bytes) rearms the notification for the second.
    EXPECT_EQ(udp.ReceiveBuf(puffer, von), 3);
    EXPECT_TRUE(WarteBis([&] { return meldungen == 2; }));
}

TEST_F(UdpSockUtilTest, ANotificationTakesEveryDatagramWaitingUpToTheRoomOfItsBatch)
{
    const std::uint16_t port = FreierPort();
    udp.SetRecvSockPort(port);
    // From the results below: room for 3 datagrams of at most 4 bytes each.
    qvr::rt::TEmpfangsStapel stapel(3, 4);
    std::vector<std::size_t> stapelweise;
    std::vector<std::string> gelesen;
    udp.OnReceive = [&](TUdpSockUtil& sender) {
        // One call drains as many waiting datagrams as the batch holds; its return value matches
        // the batch's count.
        const auto n = sender.EmpfangeWartende(stapel);
        ASSERT_EQ(static_cast<std::size_t>(n), stapel.Anzahl());
        stapelweise.push_back(stapel.Anzahl());
        for (std::size_t i = 0; i < stapel.Anzahl(); ++i) {
            EXPECT_EQ(InetNtoa(stapel.Absender(i)), "127.0.0.1");
            gelesen.emplace_back(stapel.Daten(i).begin(), stapel.Daten(i).end());
        }
    };
    udp.Open();
    TUdpPeer peer;
    // All five wait before the event loop looks at the socket again.
    for (const std::string text : {"a", "", "bcd", "efghij", "k"}) {
        peer.SendeAn(port, std::vector<std::uint8_t>(text.begin(), text.end()));
    }
    ASSERT_TRUE(WarteBis([&] { return gelesen.size() == 5; }));
    // Five waiting datagrams fill one batch of 3, and the next notification takes the other 2.
    EXPECT_EQ(stapelweise, (std::vector<std::size_t>{3, 2})) << "three at once, then the other two";
    // The empty datagram counts as one, and "efghij" is cut to its first 4 bytes.
    EXPECT_EQ(gelesen, (std::vector<std::string>{"a", "", "bcd", "efgh", "k"})) << "cut to the buffer";

    // Nothing waiting: nothing read, and no error.
    FehlerMelden();
    // An empty queue is not an error: nothing goes to OnError and the batch is emptied.
    EXPECT_EQ(udp.EmpfangeWartende(stapel), 0);
    EXPECT_EQ(stapel.Anzahl(), 0u);
    EXPECT_TRUE(fehler.empty());
}

// A receiver that notes the order in which things happened to it.
class TProtokoll : public QObject
{
public:
    // "tick" is added only when the posted QEvent::User is delivered.
    std::vector<std::string> Folge;

protected:
    bool event(QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::User) {
            Folge.emplace_back("tick");
            return true;
        }
        return QObject::event(ereignis);
    }
};

TEST_F(UdpSockUtilTest, AReadIsPutOffWhileSomethingMoreUrgentWaitsButNeverTwiceInARow)
{
    // A notifier registered before the component's fires first in the same pass and posts a
    // tick, as the tick thread may post at any moment: a read in that pass would come before it.
    int paar[2];
    // The socket pair gives a second descriptor that can be made readable in the same pass as the
    // UDP socket.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar), 0);
    TProtokoll protokoll;
    // Made before Open, so Qt offers it the pass before the component's notifier.
    QSocketNotifier vorher(paar[0], QSocketNotifier::Read);
    QObject::connect(&vorher, &QSocketNotifier::activated, [&] {
        // The byte written below is never read, so the notifier disables itself to fire only once.
        vorher.setEnabled(false);
        protokoll.Folge.emplace_back("posted");
        QCoreApplication::postEvent(&protokoll, new QEvent(QEvent::User));
    });
    const std::uint16_t port = FreierPort();
    udp.SetRecvSockPort(port);
    // Vorrang is asked before each read; while the newest entry is "posted", the tick has not been
    // delivered yet and the read is put off.
    udp.Vorrang = [&] { return protokoll.Folge.back() == "posted"; };
    udp.OnReceive = [&](TUdpSockUtil& sender) {
        std::vector<std::uint8_t> puffer(8);
        std::uint32_t von = 0;
        sender.ReceiveBuf(puffer, von);
        protokoll.Folge.emplace_back("receive");
    };
    udp.Open();
    TUdpPeer peer;
    peer.SendeAn(port, Abc);
    // Written after the datagram, so both descriptors are readable when the loop next looks.
    ASSERT_EQ(::write(paar[1], "x", 1), 1);
    EXPECT_TRUE(WarteBis([&] { return protokoll.Folge.size() == 3; }));
    // Without the delay the read would come between the posting and the tick.
    EXPECT_EQ(protokoll.Folge, (std::vector<std::string>{"posted", "tick", "receive"}));

    // Something that waits for ever holds the socket back for one pass only.
    int gefragt = 0;
    // Always true, yet the read must come after a single delay.
    udp.Vorrang = [&] {
        ++gefragt;
        return true;
    };
    peer.SendeAn(port, Abc);
    EXPECT_TRUE(WarteBis([&] { return protokoll.Folge.size() == 4; }));
    // Asked once: the pass after a delay reads without asking.
    EXPECT_EQ(gefragt, 1);
    ::close(paar[0]);
    ::close(paar[1]);
}

TEST_F(UdpSockUtilTest, TheSocketReportsOnceThatItCanSend)
{
    udp.SetRecvSockPort(FreierPort());
    int bereit = 0;
    udp.OnWriteReady = [&](TUdpSockUtil&) { ++bereit; };
    udp.Open();
    // OnWriteReady comes from Open alone, with no send.
    EXPECT_TRUE(WarteBis([&] { return bereit > 0; }));
    LassLaufen(50);
    // The 50 ms more show it is not repeated.
    EXPECT_EQ(bereit, 1);
}

TEST_F(UdpSockUtilTest, ChangingThePortWhileListeningReopensOnTheNewOne)
{
    const std::uint16_t alt = FreierPort();
    udp.SetRecvSockPort(alt);
    int meldungen = 0;
    udp.OnReceive = [&](TUdpSockUtil& sender) {
        std::vector<std::uint8_t> puffer(8);
        std::uint32_t von = 0;
        sender.ReceiveBuf(puffer, von);
        ++meldungen;
    };
    udp.Open();
    const std::uint16_t neu = FreierPort();
    // A port change while open moves the listener at once.
    udp.SetRecvSockPort(neu);
    EXPECT_TRUE(udp.Listen());
    // The old port is freed.
    EXPECT_TRUE(PortFrei(alt));

    TUdpPeer peer;
    peer.SendeAn(neu, Abc);
    EXPECT_TRUE(WarteBis([&] { return meldungen == 1; }));
}

// The notification handler itself, with the errors a notification can carry.
class TMelder : public TUdpSockUtil
{
public:
    using TUdpSockUtil::WinSockEvent;
};

TEST(WinSockEventTest, EventsGoToTheirHandlersAndErrorsToOnError)
{
    struct TFall
    {
        TSocketEreignis ereignis;
        std::int32_t fehler;
        const char* erwartet;
    };
    const TFall faelle[] = {
        {TSocketEreignis::Lesen, 0, "receive"},
        {TSocketEreignis::Schreiben, 0, "write"},
        {TSocketEreignis::Schliessen, 0, ""},
        {TSocketEreignis::Lesen, 10054, "error 10054"},
    };
    for (const auto& fall : faelle) {
        TMelder melder;
        std::string gesehen;
        melder.OnReceive = [&](TUdpSockUtil&) { gesehen += "receive"; };
        melder.OnWriteReady = [&](TUdpSockUtil&) { gesehen += "write"; };
        melder.OnError = [&](TUdpSockUtil&, std::int32_t e) { gesehen += "error " + std::to_string(e); };
        melder.WinSockEvent(fall.ereignis, fall.fehler);
        EXPECT_EQ(gesehen, fall.erwartet);
    }

    TMelder ohneHandler;
    try {
        // Without OnError the code is raised as EUSUError naming 'MessageHandler'.
        ohneHandler.WinSockEvent(TSocketEreignis::Lesen, 10054);
        // Reached only if the call returned normally.
        ADD_FAILURE() << "no error raised";
    } catch (const EUSUError& e) {
        EXPECT_EQ(std::string(e.what()), "Windows-Socket-Fehler: Die Verbindung wurde von der Gegenstelle "
                                         "zurückgesetzt (10054), auf API 'MessageHandler'");
    }
}

TEST_F(UdpSockUtilTest, AnErrorEscapingAHandlerGoesToTheApplication)
{
    const std::uint16_t port = FreierPort();
    udp.SetRecvSockPort(port);
    std::vector<std::string> gezeigt;
    // Catches what escapes a handler while the event loop is delivering.
    udp.OnException = [&](const std::exception& e) { gezeigt.emplace_back(e.what()); };
    int runde = 0;
    udp.OnReceive = [&](TUdpSockUtil& sender) {
        std::vector<std::uint8_t> puffer(8);
        std::uint32_t von = 0;
        sender.ReceiveBuf(puffer, von);
        if (++runde == 1) {
            // An EUSUError from inside OnReceive reaches OnException with its text.
            throw EUSUError("erster");
        }
        // EAbort reaches the loop too but is not shown.
        throw EAbort(); // silent
    };
    udp.Open();
    TUdpPeer peer;
    peer.SendeAn(port, Abc);
    peer.SendeAn(port, Abc);
    EXPECT_TRUE(WarteBis([&] { return runde == 2; }));
    // Only the first round's text is recorded; the second round was counted but raised nothing
    // visible.
    EXPECT_EQ(gezeigt, std::vector<std::string>{"erster"});
}

} // namespace
