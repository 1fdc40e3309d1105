#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"

namespace {

/// Lets every test start from nothing, and shows the log only of a test that failed.
class Isolation : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { _log.clear(); }
    void OnTestEnd(const testing::TestInfo& test) override {
        ShutDownServices();
        if (test.result()->Failed()) std::fputs(_log.c_str(), stderr);
    }

    std::string _log;
    LogListener _logListener{[this](LogLevel, std::string_view line) { (_log += line) += '\n'; }};
    FaultListener _faultListener{[](std::string_view fault) { ADD_FAILURE() << fault; }};
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Isolation);
    return RUN_ALL_TESTS();
}
