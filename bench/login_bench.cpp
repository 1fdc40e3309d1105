#include <benchmark/benchmark.h>

#include <chrono>

#include "tools/drive/script.h"

namespace {
namespace login_bench {

/// The pacing is the login at the game's frame rate when no frame and no answer takes any time: what the scenes wait
/// for on purpose (their steps, fades, locks and least showing times) and the frames that they take by design, such as
/// one a table and those between a request and its answer.
constexpr double kPacingFrameSeconds = 1.0 / 60;
constexpr double kMostOverPacing = 1.2;
constexpr int kRealLogins = 3;

const std::string kIncludes = THORNMARCH_SCENARIOS "/include";

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// One part of a login: how long it took, and how much of that the frames worked before rasterising.
struct Span {
    double seconds = 0;
    double work = 0;
};

/// A returning player's start: from the launch to the login button, and from the press to the world taking touches.
struct Login {
    Span start;
    Span login;
};

/// The veteran account logs in once on a new machine, taking the content and the terms; the client then starts
/// again, and that second start is measured, by the real clock or by the virtual one.
Login LogInAgain(bool byRealTime) {
    Driver driver({});
    PlayScriptText(driver, "include veteran.steps\nrestart\n", kIncludes);
    if (byRealTime) {
        driver.FollowRealTime(true);
    } else {
        driver.SetFrameSeconds(kPacingFrameSeconds);
    }
    double work = 0;
    driver.SetFrameProbe([&work](double seconds) { work += seconds; });
    const auto measure = [&](const std::string& lines) {
        const double wallStart = SteadySeconds();
        const DateTime clockStart = driver.Now();
        work = 0;
        PlayScriptText(driver, lines, kIncludes);
        return Span{byRealTime ? SteadySeconds() - wallStart : (driver.Now() - clockStart).TotalSeconds(), work};
    };
    Login times;
    times.start = measure("wait-for LoginScene/Login\n");
    times.login =
        measure("tap LoginScene/Login\nwait-scene World\nexpect-gone LoadingRoot\nexpect-gone PopupRoot/*/Lock\n");
    return times;
}

/// At most 1.2 times the pacing: the veteran's start and login, in a client that runs in real time, as a window at its
/// frame rate does, against a stand-in beside it. The least of three.
void VeteranLogin(benchmark::State& state) {
    Login pacing, real;
    for (auto _ : state) {
        pacing = LogInAgain(false);
        real = LogInAgain(true);
        for (int run = 1; run < kRealLogins; ++run) {
            const Login again = LogInAgain(true);
            if (again.start.seconds < real.start.seconds) real.start = again.start;
            if (again.login.seconds < real.login.seconds) real.login = again.login;
        }
    }
    state.counters["start_pacing_s"] = pacing.start.seconds;
    state.counters["start_s"] = real.start.seconds;
    state.counters["start_work_s"] = real.start.work;
    state.counters["login_pacing_s"] = pacing.login.seconds;
    state.counters["login_s"] = real.login.seconds;
    state.counters["login_work_s"] = real.login.work;
    const bool isOver = real.start.seconds > kMostOverPacing * pacing.start.seconds ||
                        real.login.seconds > kMostOverPacing * pacing.login.seconds;
    if (isOver) {
        state.SkipWithError(Format("over {0} times the pacing: start {1:F2} s of {2:F2}, login {3:F2} s of {4:F2}",
                                   kMostOverPacing, real.start.seconds, pacing.start.seconds, real.login.seconds,
                                   pacing.login.seconds)
                                .c_str());
    }
}
BENCHMARK(VeteranLogin)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace login_bench
}  // namespace
