#pragma once
// Clips built in code for the player tests, and clip sources compiled from text in memory.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ClipCompiler.h"
#include "engine/anim/ClipModule.h"
#include "engine/anim/MovieClip.h"
#include "support/CoreFixture.h"

namespace vorn::test {

struct SequenceSpec {
    std::string name;
    int length;
    float fps = 10;
    bool loop = true;
};

// Parts "Root" (picture "body") and its child "Arm" (picture "arm"); the asset also has the
// picture "arm_stump". Root's x is its frame offset into the sequence, so poses show the frame.
inline std::shared_ptr<ClipAsset> TimelineAsset(const std::vector<SequenceSpec>& specs,
                                                const std::string& path = "test.clip") {
    auto a = std::make_shared<ClipAsset>();
    a->path = path;
    a->pictures = {{"body", "", {-0.5f, 0}, {0.5f, 1}},
                   {"arm", "", {-0.1f, -0.4f}, {0.1f, 0}},
                   {"arm_stump", "", {-0.1f, -0.1f}, {0.1f, 0}}};
    a->parts = {{"Root", -1, {}}, {"Arm", 0, {}}};
    int first = 0, row = 0;
    for (const SequenceSpec& s : specs) {
        a->sequences.push_back({s.name, first, first + s.length - 1, s.fps, s.loop, row});
        for (int f = 0; f <= s.length; ++f) {
            ClipPose root;
            root.position = {static_cast<float>(f), 0};
            root.picture = 0;
            ClipPose arm;
            arm.position = {0.3f, 0.8f};
            arm.rotation = static_cast<float>(f * 10);
            arm.picture = 1;
            arm.order = 1;
            a->poses.push_back(root);
            a->poses.push_back(arm);
        }
        first += s.length;
        row += s.length + 1;
    }
    a->frameCount = first;
    a->BuildDrawOrder();
    return a;
}

// Sources compiled from files held in memory, by path relative to content/.
struct MemoryContent {
    std::map<std::string, std::string> files;
    ContentReader Reader() const {
        return [this](const std::string& path) -> std::optional<std::string> {
            auto it = files.find(path);
            if (it == files.end()) return std::nullopt;
            return it->second;
        };
    }
    std::shared_ptr<const ClipAsset> Compile(const std::string& path, ClipDiagnostics& diag) const {
        return ClipCompiler::Compile(path, Reader(), diag);
    }
};

// Every message of a list in one string, for failure output and substring checks.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

class ClipTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ClipModule::Of(*runtime);
    }
    MovieClip* MakeClip(std::shared_ptr<const ClipAsset> asset, const std::string& name = "Clip") {
        Object* o = Object::Create(name);
        auto* clip = o->AddComponent<MovieClip>();
        clip->SetAsset(std::move(asset));
        return clip;
    }
};

}  // namespace vorn::test
