#include "engine/core/Log.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>
#include <optional>

namespace {

/// Gives every test a sandbox, and fails the ones that leave a missing asset on record.
class SandboxListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_THAT(engine::missingAssets(), testing::IsEmpty());
        sandbox.reset();
    }

    std::optional<Sandbox> sandbox;
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxListener);
    return RUN_ALL_TESTS();
}
