#pragma once
// A fresh runtime with one empty scene per test, and the static slots reset afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Core.h"

namespace vorn::test {

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime = std::make_unique<Runtime>();
        scene = &runtime->CreateScene("Test");
    }
    void TearDown() override {
        runtime.reset();
        StaticSlots::ResetAll();
    }
    void Frames(int n) { runtime->StepFrames(n); }

    std::unique_ptr<Runtime> runtime;
    Scene* scene = nullptr;
};

}  // namespace vorn::test
