// An end asked for from outside: each of the three signals is noted and written to the
// pipe instead of ending the process; a second one ends the process as it always did; the
// program's own request and a fresh start.
#include "platform/rtl/end_request.h"
#include "platform/rtl/reset.h"

#include <gtest/gtest.h>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool PipeReadable() {
    pollfd p{rtl::EndRequestPipe(), POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

class EndRequest : public ::testing::Test {
  protected:
    void SetUp() override { rtl::CatchEndSignals(); }
    void TearDown() override { rtl::ResetState(); }
};

} // namespace

TEST_F(EndRequest, EachEndSignalIsNotedAndWrittenToThePipe) {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) {
        rtl::ClearEndRequest();
        ASSERT_GE(rtl::EndRequestPipe(), 0);
        EXPECT_FALSE(rtl::EndRequested()) << sig;
        EXPECT_FALSE(PipeReadable()) << sig;
        ASSERT_EQ(::raise(sig), 0);
        // Still here: the signal did not end the process.
        EXPECT_TRUE(rtl::EndRequested()) << sig;
        EXPECT_EQ(rtl::EndRequestSignal(), sig);
        EXPECT_TRUE(PipeReadable()) << sig;
        rtl::DrainEndRequestPipe();
        EXPECT_FALSE(PipeReadable()) << sig;
        // Read once, the request stays until the program starts afresh.
        EXPECT_TRUE(rtl::EndRequested()) << sig;
    }
    rtl::ResetState();
    EXPECT_FALSE(rtl::EndRequested());
    EXPECT_EQ(rtl::EndRequestSignal(), 0);
}

TEST_F(EndRequest, TheProgramsOwnRequestHasNoSignal) {
    rtl::RequestEnd();
    EXPECT_TRUE(rtl::EndRequested());
    EXPECT_EQ(rtl::EndRequestSignal(), 0);
    EXPECT_TRUE(PipeReadable());
    // A second request while one is pending is not written again.
    rtl::DrainEndRequestPipe();
    rtl::RequestEnd();
    EXPECT_FALSE(PipeReadable());
}

TEST_F(EndRequest, ASecondSignalEndsTheProcessAtOnce) {
    // Whichever of the three comes second, also another one than the first.
    const int paare[][2] = {{SIGTERM, SIGTERM}, {SIGTERM, SIGINT}, {SIGHUP, SIGTERM}, {SIGINT, SIGHUP}};
    for (const auto& paar : paare) {
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            rtl::CatchEndSignals();
            ::raise(paar[0]);
            if (!rtl::EndRequested()) ::_exit(3);
            ::raise(paar[1]);
            ::_exit(4); // not reached: the second signal ends the process
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status)) << paar[0] << " " << paar[1] << ": "
                                         << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        EXPECT_EQ(WTERMSIG(status), paar[1]);
    }
}

TEST_F(EndRequest, AFreshStartCatchesTheSignalsAgain) {
    ASSERT_EQ(::raise(SIGHUP), 0);
    ASSERT_TRUE(rtl::EndRequested());
    rtl::ResetState();
    EXPECT_FALSE(rtl::EndRequested());
    // Caught again: the test process goes on.
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_TRUE(rtl::EndRequested());
    EXPECT_EQ(rtl::EndRequestSignal(), SIGHUP);
}
