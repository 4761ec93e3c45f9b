// A signal from the system ends the running event loop on the main thread. The handler is taken
// once: a second signal of the same kind ends the program at once, should its clean-up hang.
#include "Beenden.h"
#include "Signalbehandlung.h"

#include <QCoreApplication>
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

INSTANTIATE_TEST_SUITE_P(Signale, BeendenTest, ::testing::ValuesIn(qvr::BeendeSignale),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

} // namespace
