#include "platform/beeper.h"

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <span>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/diagnostics.h"

namespace orvik {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds time_beep(Beeper& beeper, int frequency_hz, int duration_ms) {
    const auto start = Clock::now();
    beeper.beep(frequency_hz, duration_ms);
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST(AlsaBeeperTest, MissingDeviceReportsOnceThenStaysSilentAndQuick) {
    DiagnosticCapture capture;
    const auto beeper = make_alsa_beeper("orvik_no_such_device");
    beeper->beep(600, 50);
    ASSERT_EQ(capture.lines().size(), 1u);
    const std::string prefix = "[HATA] Ses oynatma hatası: ";
    EXPECT_EQ(capture.lines()[0].substr(0, prefix.size()), prefix);
    EXPECT_GT(capture.lines()[0].size(), prefix.size()); // ALSA's reason follows

    // Without a device a beep returns at once instead of blocking for its length.
    EXPECT_LT(time_beep(*beeper, 400, 5000), std::chrono::milliseconds(2500));
    beeper->beep(800, 30);
    EXPECT_EQ(capture.lines().size(), 1u);
}

// ALSA's "file" device writes the samples it is given to a file (through its "null" device), so
// the whole path runs without a sound card and the tones can be checked.
std::vector<std::int16_t> recorded_samples(const std::function<void(Beeper&)>& play) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("tones.raw").toStdString();
    {
        DiagnosticCapture capture;
        const auto beeper = make_alsa_beeper("file:FILE=" + path + ",FORMAT=raw");
        play(*beeper);
        EXPECT_TRUE(capture.lines().empty());
    } // the file is complete once the device is closed
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

int sign_changes(std::span<const std::int16_t> samples) {
    int changes = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        changes += (samples[i - 1] < 0) != (samples[i] < 0);
    return changes;
}

TEST(AlsaBeeperTest, PlaysFadedSineTonesForTheirDuration) {
    Clock::duration elapsed{};
    const auto samples = recorded_samples([&](Beeper& beeper) {
        const auto start = Clock::now();
        beeper.beep(500, 200);
        beeper.beep(900, 100);
        elapsed = Clock::now() - start;
        beeper.beep(440, 0); // nothing to play
    });
    EXPECT_GE(elapsed, std::chrono::milliseconds(300)); // each beep blocks for its tone

    // 44100 frames a second, mono.
    ASSERT_EQ(samples.size(), 8820u + 4410u);
    const std::span<const std::int16_t> low(samples.data(), 8820);
    const std::span<const std::int16_t> high(samples.data() + 8820, 4410);
    EXPECT_NEAR(sign_changes(low), 2 * 100, 2); // 500 Hz: 100 periods in 200 ms
    EXPECT_NEAR(sign_changes(high), 2 * 90, 2);
    for (const auto tone : {low, high}) {
        // Faded in and out: silent at both ends, loud in the middle, never clipped.
        EXPECT_LT(std::abs(tone.front()), 50);
        EXPECT_LT(std::abs(tone.back()), 50);
        const auto peak = *std::ranges::max_element(tone, {}, [](std::int16_t s) { return std::abs(s); });
        EXPECT_GT(std::abs(peak), 8000);
        EXPECT_LT(std::abs(peak), 32000);
        const auto first_ms = tone.first(44);
        EXPECT_LT(*std::ranges::max_element(first_ms), 2500);
    }
}

} // namespace
} // namespace orvik
