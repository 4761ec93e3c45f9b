// The real Quvera_RT serving two I/O boxes. The runtime binds its port on every address, so it
// runs in a network namespace of its own, and the two boxes, played by this test, answer from
// a second namespace joined to the first by a veth pair.
#include "Module.h"
#include "Modultabelle.h"
#include "Prozessabbild.h"
#include "TempOrdner.h"

#include "TestAbbild.h"
#include "Warten.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using namespace qvr;

namespace {

using TBytes = std::vector<std::uint8_t>;

// Each box binds this port, and every telegram it receives must come from this same port on the
// runtime's side, or FremderAbsender is set.
constexpr std::uint16_t UdpPort = 7002;
constexpr const char* RuntimeAdresse = "10.77.0.1";
// Both addresses sit on the boxes' end of the veth pair; index i selects the socket, the answer
// and the TStand slot of box i, and matches Board1 and Board2 in QVR.INI.
constexpr std::array<const char*, 2> BoxAdressen{"10.77.0.2", "10.77.0.3"};

// Runs the `ip` tool and returns its exit code, or -1 if it does not finish within 10 s or does
// not exit normally; its merged output is not read.
int Ip(const QStringList& argumente)
{
    QProcess ip;
    ip.setProcessChannelMode(QProcess::MergedChannels);
    ip.start("ip", argumente);
    if (!ip.waitForFinished(10000)) {
        return -1;
    }
    return ip.exitStatus() == QProcess::NormalExit ? ip.exitCode() : -1;
}

// One loop run in every cycle (sampling time 1): X 10 counts the cycles.
std::string Tabelle()
{
    std::vector<std::uint8_t> puffer(TabellenGroesse);
    TTabellenSchreiber schreiber(puffer);
    // The table starts with an empty time program, then holds one block with the two modules.
    schreiber.SchreibeKopf(TSchaltprogramm{});
    schreiber.BeginneBlock(1, 1);
    // The F module puts the constant 1.0 into slot 6, and the B module reads slot 10 and slot 6
    // and writes slot 10 again, which is how X 10 grows by one per cycle.
    const TFModul eins{.Nummer = 2, .Wert = 1.0, .Out = 6};
    const TBModul zaehler{.Funktion = 0, .Skalierung = 1.0, .In1 = 10, .In2 = 6, .Out = 10};
    schreiber.SchreibeEintrag('F', ModulPosition(0, 0), &eins);
    schreiber.SchreibeEintrag('B', ModulPosition(1, 0), &zaehler);
    schreiber.BeendeBlock();
    // A failure here is recorded, but the table is still returned and written.
    EXPECT_TRUE(schreiber.Fertig());
    const auto tabelle = schreiber.Tabelle();
    return std::string(tabelle.begin(), tabelle.end());
}

// The two boxes: each a socket on its own address in the boxes' namespace that answers every
// output telegram with its input telegram and keeps what it received.
class TBoxPeer
{
public:
    // The setup thread is joined before the serving thread starts, so ok_ and fds_ are final when
    // Bediene reads them; the sockets stay in the boxes' namespace, so the serving thread need not
    // enter it.
    TBoxPeer(const std::string& netns, std::array<TBytes, 2> antworten) : antworten_(std::move(antworten))
    {
        // A socket belongs to the namespace it is created in; only this thread enters the other.
        std::thread([&] {
            const int ns = ::open(("/run/netns/" + netns).c_str(), O_RDONLY | O_CLOEXEC);
            // If the namespace cannot be opened or entered, ok_ stays false and no serving thread
            // is started.
            if (ns < 0 || ::setns(ns, CLONE_NEWNET) != 0) {
                return;
            }
            ::close(ns);
            for (std::size_t i = 0; i < fds_.size(); ++i) {
                fds_[i] = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
                const sockaddr_in ort = Adresse(BoxAdressen[i], UdpPort);
                if (::bind(fds_[i], reinterpret_cast<const sockaddr*>(&ort), sizeof ort) != 0) {
                    return;
                }
            }
            // Set only after both sockets are bound.
            ok_ = true;
        }).join();
        if (ok_) {
            faden_ = std::thread([this] { Bediene(); });
        }
    }
    // Bediene polls with a 50 ms timeout, so it notices stop_ within about that time; the sockets
    // are closed only after the thread has ended.
    ~TBoxPeer()
    {
        stop_ = true;
        if (faden_.joinable()) {
            faden_.join();
        }
        for (const int fd : fds_) {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    }
    TBoxPeer(const TBoxPeer&) = delete;
    TBoxPeer& operator=(const TBoxPeer&) = delete;

    bool Ok() const { return ok_; }

    // Per-box count of telegrams received, the last telegram's bytes, and a sticky flag for any
    // telegram from a port other than UdpPort.
    struct TStand
    {
        std::array<long, 2> Telegramme{};
        std::array<TBytes, 2> Letztes;
        bool FremderAbsender = false; // a telegram that did not come from the runtime's port
    };
    // Returns a copy taken under the mutex, so the test thread sees a consistent state while the
    // serving thread keeps writing.
    TStand Stand() const
    {
        const std::lock_guard sperre(mutex_);
        return stand_;
    }

    static sockaddr_in Adresse(const char* ip, std::uint16_t port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        ::inet_pton(AF_INET, ip, &a.sin_addr);
        return a;
    }

private:
    // Each received telegram is counted and stored, then answered with that box's fixed answer to
    // the address and port it came from; one telegram gets exactly one answer.
    void Bediene()
    {
        std::array<pollfd, 2> warten{{{fds_[0], POLLIN, 0}, {fds_[1], POLLIN, 0}}};
        TBytes puffer(4096);
        while (!stop_) {
            // A timeout or an error only returns to the stop_ check.
            if (::poll(warten.data(), warten.size(), 50) <= 0) {
                continue;
            }
            for (std::size_t i = 0; i < warten.size(); ++i) {
                if ((warten[i].revents & POLLIN) == 0) {
                    continue;
                }
                sockaddr_in von{};
                socklen_t laenge = sizeof von;
                // A datagram longer than 4096 bytes is cut to the buffer's size.
                const ssize_t n = ::recvfrom(fds_[i], puffer.data(), puffer.size(), 0,
                                             reinterpret_cast<sockaddr*>(&von), &laenge);
                if (n < 0) {
                    continue;
                }
                {
                    const std::lock_guard sperre(mutex_);
                    ++stand_.Telegramme[i];
                    stand_.Letztes[i].assign(puffer.begin(), puffer.begin() + n);
                    stand_.FremderAbsender |= ntohs(von.sin_port) != UdpPort;
                }
                ::sendto(fds_[i], antworten_[i].data(), antworten_[i].size(), 0,
                         reinterpret_cast<const sockaddr*>(&von), sizeof von);
            }
        }
    }

    std::array<TBytes, 2> antworten_;
    std::array<int, 2> fds_{-1, -1};
    bool ok_ = false;
    // Atomic because the destructor writes it on the test thread while Bediene reads it; ok_ needs
    // no atomic because the join orders its write before any read.
    std::atomic<bool> stop_{false};
    // Mutable so the const Stand can lock it.
    mutable std::mutex mutex_;
    TStand stand_;
    std::thread faden_;
};

class IOBoxenTest : public ::testing::Test
{
protected:
    // The process id makes the namespace and interface names unique for this test process.
    IOBoxenTest()
        : kennung(std::to_string(::getpid())), nsRuntime("qvr_rt_" + kennung), nsBoxen("qvr_box_" + kennung)
    {
    }
    // The test may leave the runtime stopped by SIGSTOP; it is continued and killed before the
    // namespaces go, and deleting them also removes the veth pair.
    ~IOBoxenTest() override
    {
        if (prozess.state() != QProcess::NotRunning) {
            ::kill(static_cast<pid_t>(prozess.processId()), SIGCONT);
            prozess.kill();
            prozess.waitForFinished(10000);
        }
        Ip({"netns", "del", QString::fromStdString(nsRuntime)});
        Ip({"netns", "del", QString::fromStdString(nsBoxen)});
    }

    // The two namespaces and the veth pair between them; a text that says why when it fails.
    std::string Netz()
    {
        const QString rt = QString::fromStdString(nsRuntime);
        const QString bx = QString::fromStdString(nsBoxen);
        const QString ifRt = QString::fromStdString("qvr" + kennung + "r");
        const QString ifBx = QString::fromStdString("qvr" + kennung + "b");
        // Namespaces left from an earlier run with the same process id are removed first; these
        // calls may fail.
        Ip({"netns", "del", rt});
        Ip({"netns", "del", bx});
        if (Ip({"netns", "add", rt}) != 0 || Ip({"netns", "add", bx}) != 0) {
            return "ip netns add failed";
        }
        // The pair is created in the current namespace, each end is moved into its namespace, and
        // addresses are added there; both box addresses go on the one box interface, and the
        // loopback links are raised too.
        const std::vector<QStringList> schritte{
            {"link", "add", ifRt, "type", "veth", "peer", "name", ifBx},
            {"link", "set", ifRt, "netns", rt},
            {"link", "set", ifBx, "netns", bx},
            {"-n", rt, "addr", "add", QString(RuntimeAdresse) + "/24", "dev", ifRt},
            {"-n", bx, "addr", "add", QString(BoxAdressen[0]) + "/24", "dev", ifBx},
            {"-n", bx, "addr", "add", QString(BoxAdressen[1]) + "/24", "dev", ifBx},
            {"-n", rt, "link", "set", ifRt, "up"},
            {"-n", bx, "link", "set", ifBx, "up"},
            {"-n", rt, "link", "set", "lo", "up"},
            {"-n", bx, "link", "set", "lo", "up"},
        };
        for (const auto& schritt : schritte) {
            if (Ip(schritt) != 0) {
                return "ip " + schritt.join(' ').toStdString() + " failed";
            }
        }
        // An empty text means success; the test skips on any other.
        return {};
    }

    void Starte()
    {
        // The runtime is copied beside the QVR.INI and Control.mtb the test writes, and that
        // folder is its working directory.
        std::filesystem::copy_file(std::string(QVR_BIN_DIR) + "/Quvera_RT", programm / "Quvera_RT");
        auto umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert("QT_QPA_PLATFORM", "offscreen");
        // The runtime creates the process image under the test's name, so TProzessabbildSicht can
        // open it.
        umgebung.insert("QVR_SHM_NAME", QString::fromStdString(abbild.Name));
        prozess.setProcessEnvironment(umgebung);
        prozess.setWorkingDirectory(QString::fromStdString(programm.Pfad()));
        prozess.setProcessChannelMode(QProcess::ForwardedChannels);
        // "ip netns exec" runs the program itself in the namespace: the process is the runtime's.
        prozess.start("ip", {"netns", "exec", QString::fromStdString(nsRuntime),
                             QString::fromStdString(programm / "Quvera_RT")});
        // A failed assertion here ends only Starte; the test then runs on with the failure
        // recorded.
        ASSERT_TRUE(prozess.waitForStarted(10000));
    }

    // Declared before nsRuntime and nsBoxen because their initializers use it, and members are
    // initialised in declaration order.
    std::string kennung;
    std::string nsRuntime;
    std::string nsBoxen;
    test::TTestAbbild abbild{"it_box"};
    TTempOrdner programm;
    QProcess prozess;
};

} // namespace

TEST_F(IOBoxenTest, TwoBoxesGetOneTelegramEachPerCycleAndTheirInputsLandInTheProcessImage)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "creating network namespaces needs root";
    }
    if (const std::string warum = Netz(); !warum.empty()) {
        GTEST_SKIP() << "no network namespaces on this machine: " << warum;
    }

    // Box 1: I 1..8 from one byte, E 1 = 12.5. Box 2: E 10 = -3.25 and V 100 = 7.5.
    TBoxPeer boxen(nsBoxen, {TBytes{0x00, 0x01, 0xA5, 0x00, 0x01, 0x04, 0xE2, 0x00, 0x00},
                             TBytes{0x00, 0x00, 0x00, 0x01, 0xFE, 0xBB, 0x00, 0x01, 0x02, 0xEE}});
    ASSERT_TRUE(boxen.Ok());

    // Board2 serves Q 9..17 (QAb=9, QAnzahl=9); Board3 is inactive and shares Board1's address,
    // and its E 20 must stay 0.
    programm.Schreibe("QVR.INI", "[SETTINGS]\r\nZeitraster=20\r\n"
                                 "[VERZEICHNISSE]\r\nSteuerprogramm=Control.mtb\r\n"
                                 "[Board1]\r\naktiv=1\r\nIP=10.77.0.2\r\nQAnzahl=8\r\nQAb=1\r\nAAnzahl=1\r\n"
                                 "AAb=1\r\nIAnzahl=8\r\nIAb=1\r\nEAnzahl=1\r\nEAb=1\r\n"
                                 "[Board2]\r\naktiv=1\r\nIP=10.77.0.3\r\nQAnzahl=9\r\nQAb=9\r\n"
                                 "EAnzahl=1\r\nEAb=10\r\nVAnzahl=1\r\nVAb=100\r\n"
                                 "[Board3]\r\naktiv=0\r\nIP=10.77.0.2\r\nEAnzahl=1\r\nEAb=20\r\n");
    programm.Schreibe("Control.mtb", Tabelle());
    Starte();

    std::unique_ptr<TProzessabbildSicht> sicht;
    // Retries until the runtime has created the process image.
    ASSERT_TRUE(Warte([&] { return (sicht = TProzessabbildSicht::Oeffnen(abbild.Name)) != nullptr; }))
        << "the runtime holds the process image";
    TProzessabbild& pa = sicht->Abbild();
    // Outputs as the visualisation would set them.
    pa.Q[1] = 1;
    // Q 17 is the last of Board2's outputs, nine from Q 9.
    pa.Q[17] = 1;
    pa.A[1] = -2.5;

    // Both boxes' answers must have been applied before the inputs are checked.
    ASSERT_TRUE(Warte([&] { return pa.V[100] == 7.5 && pa.E[1] == 12.5; }))
        << "E 1 = " << pa.E[1] << ", V 100 = " << pa.V[100];
    const std::uint8_t bits[] = {1, 0, 1, 0, 0, 1, 0, 1};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(pa.I[1 + k], bits[k]) << "I " << 1 + k;
    }
    EXPECT_EQ(pa.E[10], -3.25);
    EXPECT_EQ(pa.E[20], 0.0) << "box 3 shares box 1's address and is not served";

    // The runtime sends every cycle, so this succeeds once a cycle has run with the outputs set
    // above.
    ASSERT_TRUE(Warte([&] {
        const auto stand = boxen.Stand();
        return stand.Letztes[0] == TBytes{0x00, 0x01, 0x01, 0x00, 0x01, 0xFF, 0x06} &&
               stand.Letztes[1] == TBytes{0x00, 0x02, 0x00, 0x01, 0x00, 0x00};
    })) << "Q 1, A 1 = -2.5 for box 1; Q 9..17 for box 2";

    // Halted, the runtime has sent each box one telegram per cycle it ran, give or take the
    // cycle it was halted in; its loop counts the cycles in X 10.
    QThread::msleep(500);
    // Stopping the runtime freezes both X 10 and the telegram counts, so they can be compared.
    ASSERT_EQ(::kill(static_cast<pid_t>(prozess.processId()), SIGSTOP), 0);
    QThread::msleep(300); // what is on its way arrives
    const auto stand = boxen.Stand();
    const auto zyklen = static_cast<long>(pa.X[10]);
    EXPECT_GT(zyklen, 20);
    for (std::size_t i = 0; i < 2; ++i) {
        // A box may lag by the cycle the runtime was stopped in, but never be ahead: with X 10 =
        // 30, each count must be 29 or 30.
        EXPECT_GE(stand.Telegramme[i], zyklen - 1) << "box " << i + 1;
        EXPECT_LE(stand.Telegramme[i], zyklen) << "box " << i + 1;
    }
    // The flag is sticky, so a single telegram from another port fails this.
    EXPECT_FALSE(stand.FremderAbsender) << "telegrams leave from the runtime's port";
    ::kill(static_cast<pid_t>(prozess.processId()), SIGCONT);
}
