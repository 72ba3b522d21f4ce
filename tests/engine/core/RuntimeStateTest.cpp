// Process-wide state lives in the runtime: a new runtime starts fresh, a throwaway runtime made
// inside another reads the enclosing one's state, modules are replaced in place and torn down
// in the order they were added, and the log's sinks go with their runtime. Plain runtimes: the
// bootstrap's modules would only get in the way here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RuntimeState.h"

namespace vorn {
namespace {

struct Counter final : EngineModule {
    int value = 0;
};
struct Other final : EngineModule {
    int value = 0;
};

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes its hooks and its end into the journal under its name.
template <int N>
struct Traced final : EngineModule {
    explicit Traced(std::string name) : name(std::move(name)) { Journal().push_back("make " + this->name); }
    ~Traced() override {
        // A module may look another up while the runtime ends: one already gone reads as absent.
        Counter* counter = FindRuntimeState<Counter>();
        Journal().push_back("end " + name + (counter ? " sees counter" : " sees none"));
    }
    void OnFrameStart() override { Journal().push_back("frame " + name); }
    std::string name;
};

TEST(RuntimeStateTest, EachRuntimeStartsWithStateOfItsOwn) {
    {
        Runtime first;
        RuntimeState<Counter>("the counter").value = 5;
        EXPECT_EQ(FindRuntimeState<Counter>()->value, 5);
    }
    Runtime next;
    EXPECT_EQ(FindRuntimeState<Counter>(), nullptr);
    EXPECT_EQ(RuntimeState<Counter>("the counter").value, 0);
}

TEST(RuntimeStateTest, ANestedRuntimeReadsTheEnclosingStateAndKeepsWhatItMakes) {
    Runtime outer;
    RuntimeState<Counter>("the counter").value = 7;
    {
        Runtime inner;
        EXPECT_EQ(RuntimeState<Counter>("the counter").value, 7);
        RuntimeState<Counter>("the counter").value = 8;  // the run's own state, written through
        RuntimeState<Other>("the other").value = 3;
        EXPECT_EQ(inner.GetModule<Other>(), FindRuntimeState<Other>());
    }
    EXPECT_EQ(FindRuntimeState<Counter>()->value, 8);
    EXPECT_EQ(FindRuntimeState<Other>(), nullptr) << "made in the throwaway runtime, gone with it";
}

TEST(RuntimeStateTest, StateWithoutARuntimeStopsWithItsName) {
    EXPECT_DEATH(RuntimeState<Counter>("the test counter"), "no runtime holds the test counter");
}

TEST(RuntimeStateTest, AModuleOfATypeTheRuntimeHasReplacesItInItsPlace) {
    Journal().clear();
    {
        Runtime runtime;
        runtime.AddModule<Traced<1>>("a");
        runtime.AddModule<Traced<2>>("b");
        runtime.AddModule<Traced<1>>("a2");
        EXPECT_EQ(runtime.GetModule<Traced<1>>()->name, "a2");
        runtime.Step();
        RuntimeState<Counter>("the counter");
    }
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"make a", "make b", "end a sees none", "make a2", "frame a2",
                                        "frame b", "end a2 sees counter", "end b sees counter"}));
}

TEST(RuntimeStateTest, ModulesEndInTheOrderTheyWereAdded) {
    Journal().clear();
    {
        Runtime runtime;
        RuntimeState<Counter>("the counter");
        runtime.AddModule<Traced<1>>("late");
    }
    EXPECT_EQ(Journal(), (std::vector<std::string>{"make late", "end late sees none"}));
}

TEST(RuntimeStateTest, LogSinksGoWithTheirRuntime) {
    std::vector<std::string> events, messages;
    {
        Runtime first;
        Log::SetEventSink([&](const std::string& line) { events.push_back(line); });
        Log::SetMessageSink([&](const std::string& line) { messages.push_back(line); });
        Log::SetQuiet(true);
        {
            Runtime check;  // a throwaway runtime inside the run logs into the run's sinks
            Log::Event("inner", "x");
            Log::Warn("from inside");
        }
        first.StepFrames(2);
        Log::Event("outer");
    }
    EXPECT_EQ(events, (std::vector<std::string>{"0 0.000 inner x", "2 0.033 outer"}));
    EXPECT_EQ(messages, std::vector<std::string>{"warning: from inside"});

    Runtime next;
    EXPECT_FALSE(Log::HasEventSink());
    Log::Event("lost");
    Log::Info("printed, collected by nobody");
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
}  // namespace vorn
