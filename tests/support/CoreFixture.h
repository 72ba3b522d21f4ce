#pragma once
// A runtime started by the bootstrap, as a run of the game starts, with one empty scene per
// test. Everything process-wide lives in that runtime, so the next test starts fresh.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"
#include "engine/scene/Bootstrap.h"

namespace vorn::test {

class CoreTest : public ::testing::Test {
protected:
    // How the runtime starts; fixtures with other content or drawing change it.
    virtual BootstrapOptions Start() const { return {}; }

    void SetUp() override {
        runtime = Bootstrap::Start(Start());
        scene = &runtime->CreateScene("Test");
    }
    void TearDown() override { runtime.reset(); }
    void Frames(int n) { runtime->StepFrames(n); }

    std::unique_ptr<Runtime> runtime;
    Scene* scene = nullptr;
};

}  // namespace vorn::test
