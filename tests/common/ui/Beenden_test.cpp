// A signal from the system ends the running event loop on the main thread. The handler is taken
// once: a second signal of the same kind ends the program at once, should its clean-up hang.
#include "Beenden.h"
#include "Signalbehandlung.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

namespace {

bool HatHandler(int signal)
{
    struct sigaction jetzt = {};
    ::sigaction(signal, nullptr, &jetzt);
    return jetzt.sa_handler != SIG_DFL;
}

class BeendenTest : public ::testing::TestWithParam<int>
{
protected:
    qvr::test::TSignalbehandlung signale;
};

TEST_P(BeendenTest, TheFirstSignalEndsTheEventLoopAndGivesTheSecondItsDefaultAction)
{
    ASSERT_EQ(std::raise(GetParam()), 0);
    QTimer waechter;
    waechter.setSingleShot(true);
    QObject::connect(&waechter, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    waechter.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the signal, not the guard, ended the loop";

    for (const int signal : qvr::BeendeSignale) {
        EXPECT_EQ(HatHandler(signal), signal != GetParam()) << "signal " << signal;
    }
}

TEST_P(BeendenTest, ASignalDuringALoopBeforeTheProgramsOwnEndsTheProgramBeforeItsLoopStarts)
{
    // As a start-up message waits in a loop of its own before the program's loop runs.
    QTimer::singleShot(0, [] { ASSERT_EQ(std::raise(GetParam()), 0); });
    QEventLoop meldung;
    QTimer meldungWaechter;
    meldungWaechter.setSingleShot(true);
    QObject::connect(&meldungWaechter, &QTimer::timeout, [&meldung] { meldung.exit(1); });
    meldungWaechter.start(5000);
    EXPECT_EQ(meldung.exec(), 0) << "the signal ended the message's loop";

    QTimer waechter;
    waechter.setSingleShot(true);
    QObject::connect(&waechter, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    waechter.start(5000);
    EXPECT_EQ(qvr::Ausfuehren(), 0) << "the program's loop did not run until the guard ended it";

    // Loops refuse to start after an exit until the application's own loop ran once: leave
    // them as a fresh program has them for whatever runs after this test.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

INSTANTIATE_TEST_SUITE_P(Signale, BeendenTest, ::testing::ValuesIn(qvr::BeendeSignale),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

} // namespace
