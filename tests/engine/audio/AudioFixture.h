/*
 * Gives sound tests a runtime whose AudioModule plays into a NullAudioBackend. A test drives the
 * module or AudioSource components, steps frames, and reads the backend through device to see what
 * would be heard. The clips and the content root are set up before the module is added, and the
 * log sinks fill events and warnings from then on.
 */
#pragma once
// A runtime with the sound module on the null backend, a temporary content root with tiny
// sine-wave clips written by the test itself, and the run log and warnings collected.
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "support/CoreFixture.h"

namespace vorn::test {

inline constexpr int kFixtureRate = 8000;

// 16-bit mono PCM; `frames` samples of a 440 Hz sine.
inline void WriteSineWav(const std::filesystem::path& path, int frames, int rate = kFixtureRate) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Writes the bytes in the machine's own order; wave files are little-endian, so this relies on
    // a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes per sample and one channel: 400 samples take 800 bytes.
    const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and 8
    // for the data header make 36, plus the samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per sample frame, then bits per sample; the three must agree
    // with 16-bit mono.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (int i = 0; i < frames; ++i) {
        double s = std::sin(2 * 3.14159265358979 * 440 * i / rate);
        // A peak of 12000 stays inside the 16-bit range. The value goes through int16_t first
        // because converting a negative double straight to an unsigned type is undefined.
        u16(static_cast<uint16_t>(static_cast<int16_t>(s * 12000)));
    }
}

class AudioTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The process id and a counter give each test its own folder, so test processes running
        // side by side do not share files.
        static int s_Counter = 0;
        root = std::filesystem::temp_directory_path() /
               ("vorn-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++s_Counter));
        std::filesystem::remove_all(root);
        WriteSineWav(root / "sounds/click.wav", 400);              // 0.05 s
        WriteSineWav(root / "sounds/long.wav", kFixtureRate);      // 1 s
        WriteSineWav(root / "music/theme.wav", 2 * kFixtureRate);  // 2 s
        WriteSineWav(root / "music/night.wav", kFixtureRate);
        AudioClips::SetContentRoots({root.string()});
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move, which hands the backend to the module and leaves the local
        // pointer empty.
        device = backend.get();
        audio = &runtime->AddModule<AudioModule>(std::move(backend));
        Log::SetEventSink([this](const std::string& line) { events.push_back(line); });
        Log::SetMessageSink([this](const std::string& line) {
            if (line.starts_with("warning")) warnings.push_back(line);
        });
        Log::SetQuiet(true);
    }
    void TearDown() override {
        CoreTest::TearDown();
        // The sinks capture this fixture, so they must be cleared before it is destroyed.
        Log::SetEventSink(nullptr);
        Log::SetMessageSink(nullptr);
        Log::SetQuiet(false);
        std::filesystem::remove_all(root);
    }

    // With playOnEnable left on, the source starts at the end of the next frame, so a caller can
    // still change its fields after this returns.
    AudioSource* MakeSource(const char* name, const char* clipPath, bool loop = false) {
        Object* o = Object::Create(name);
        auto* s = o->AddComponent<AudioSource>();
        s->clip.SetPath(clipPath);
        s->loop = loop;
        return s;
    }
    // Run-log lines without their frame and time columns.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> out;
        for (const std::string& e : events) {
            // Cuts after the second space, so "12 0.2 sound.end click" becomes "sound.end click"
            // and spaces inside the event stay.
            size_t first = e.find(' ');
            size_t second = e.find(' ', first + 1);
            out.push_back(e.substr(second + 1));
        }
        return out;
    }
    // Compares the whole text, so "sound.end" alone does not match "sound.end click".
    bool HasEvent(const std::string& text) const {
        for (const std::string& e : EventNames())
            if (e == text) return true;
        return false;
    }

    std::filesystem::path root;
    NullAudioBackend* device = nullptr;
    AudioModule* audio = nullptr;
    std::vector<std::string> events;
    std::vector<std::string> warnings;
};

}  // namespace vorn::test
