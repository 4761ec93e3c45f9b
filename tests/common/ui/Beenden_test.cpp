// A signal from the system ends the running event loop on the main thread. The handler is taken
// once: a second signal of the same kind ends the program at once, should its clean-up hang.
#include "Beenden.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>

namespace {

constexpr int Signale[] = {SIGTERM, SIGINT, SIGHUP};

bool HatHandler(int signal)
{
    struct sigaction jetzt = {};
    ::sigaction(signal, nullptr, &jetzt);
    return jetzt.sa_handler != SIG_DFL;
}

// Puts every signal back to its default action, so that the other tests of this program end by
// a signal as any program does.
class BeendenTest : public ::testing::TestWithParam<int>
{
protected:
    ~BeendenTest() override
    {
        for (const int signal : Signale) {
            std::signal(signal, SIG_DFL);
        }
    }
};

TEST_P(BeendenTest, TheFirstSignalEndsTheEventLoopAndGivesTheSecondItsDefaultAction)
{
    qvr::BeendeBeiSignalen(*QCoreApplication::instance());
    ASSERT_EQ(std::raise(GetParam()), 0);
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0) << "the signal, not the guard, ended the loop";

    for (const int signal : Signale) {
        EXPECT_EQ(HatHandler(signal), signal != GetParam()) << "signal " << signal;
    }
}

INSTANTIATE_TEST_SUITE_P(Signale, BeendenTest, ::testing::ValuesIn(Signale),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

} // namespace
