#include "platform/beeper.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <numbers>
#include <optional>
#include <thread>

#include "platform/diagnostics.h"

namespace orvik {

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned SAMPLE_RATE = 44100;
constexpr unsigned LATENCY_US = 50'000;
constexpr double AMPLITUDE = 0.35 * 32767.0;
// Ramps at both ends keep the speaker from clicking when the tone starts and stops.
constexpr int FADE_MS = 5;
// How long the audio thread waits for room in the buffer before it looks at the clock again.
constexpr int POLL_MS = 20;

void silent_alsa_errors(const char*, int, const char*, int, const char*, ...) {}

std::vector<std::int16_t> tone_samples(int frequency_hz, int duration_ms) {
    const auto frames = static_cast<std::size_t>(SAMPLE_RATE) * static_cast<std::size_t>(duration_ms) / 1000;
    const std::size_t fade = std::min<std::size_t>(SAMPLE_RATE * FADE_MS / 1000, frames / 2);
    const double step = 2.0 * std::numbers::pi * frequency_hz / SAMPLE_RATE;
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const std::size_t edge = std::min(i, frames - 1 - i);
        const double envelope = edge < fade ? static_cast<double>(edge) / static_cast<double>(fade) : 1.0;
        samples[i] = static_cast<std::int16_t>(std::lround(AMPLITUDE * envelope * std::sin(step * i)));
    }
    return samples;
}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

int configure(snd_pcm_t* pcm) {
    int err = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, SAMPLE_RATE, 1,
                                 LATENCY_US);
    if (err < 0)
        return err;
    // snd_pcm_set_params starts playback only once the buffer is full, and a short beep never
    // fills it: start with the first frame instead.
    snd_pcm_sw_params_t* sw = nullptr;
    snd_pcm_sw_params_alloca(&sw);
    if ((err = snd_pcm_sw_params_current(pcm, sw)) < 0)
        return err;
    if ((err = snd_pcm_sw_params_set_start_threshold(pcm, sw, 1)) < 0)
        return err;
    return snd_pcm_sw_params(pcm, sw);
}

class AlsaBeeper final : public Beeper {
  public:
    explicit AlsaBeeper(std::string device) : device_(std::move(device)), thread_([this] { run(); }) {}

    ~AlsaBeeper() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void beep(int frequency_hz, int duration_ms) override {
        if (duration_ms <= 0)
            return;
        const auto deadline = Clock::now() + std::chrono::milliseconds(duration_ms);
        std::unique_lock lock(mutex_);
        if (!error_) {
            queue_.push_back({frequency_hz, duration_ms, deadline});
            wake_.notify_one();
            failed_.wait_until(lock, deadline, [this] { return error_.has_value(); });
        }
        if (!error_ || reported_)
            return;
        reported_ = true;
        const std::string line = "[HATA] Ses oynatma hatası: " + *error_;
        lock.unlock();
        log_line(line);
    }

  private:
    struct Tone {
        int frequency_hz;
        int duration_ms;
        Clock::time_point deadline;
    };

    void run() {
        snd_pcm_t* raw = nullptr;
        int err = snd_pcm_open(&raw, device_.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
        if (err < 0)
            return fail(err);
        const Pcm pcm(raw);
        if ((err = configure(pcm.get())) < 0)
            return fail(err);
        for (;;) {
            Tone tone;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_)
                    return;
                tone = queue_.front();
                queue_.pop_front();
            }
            if ((err = play(pcm.get(), tone)) < 0)
                return fail(err);
        }
    }

    // Writes the tone until it is all in the device's buffer. Whatever is still unwritten when
    // the caller has stopped waiting is dropped, so the sound never lags behind the game.
    int play(snd_pcm_t* pcm, const Tone& tone) {
        const auto samples = tone_samples(tone.frequency_hz, tone.duration_ms);
        std::size_t written = 0;
        while (written < samples.size() && !stopping_ && Clock::now() < tone.deadline) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm, samples.data() + written, samples.size() - written);
            if (n == -EAGAIN) {
                snd_pcm_wait(pcm, POLL_MS);
                continue;
            }
            // An underrun between two beeps is normal: the stream ran dry and is restarted.
            if (n < 0 && (n = snd_pcm_recover(pcm, static_cast<int>(n), 1)) < 0)
                return static_cast<int>(n);
            written += static_cast<std::size_t>(std::max<snd_pcm_sframes_t>(n, 0));
        }
        return 0;
    }

    void fail(int err) {
        {
            std::lock_guard lock(mutex_);
            error_ = snd_strerror(err);
        }
        failed_.notify_all();
    }

    const std::string device_;
    std::mutex mutex_;
    std::condition_variable wake_;   // the audio thread: a tone is queued, or shutting down
    std::condition_variable failed_; // waiting callers: the device failed
    std::deque<Tone> queue_;
    std::optional<std::string> error_;
    std::atomic<bool> stopping_ = false;
    bool reported_ = false;
    std::thread thread_; // last, so it starts once everything it uses exists
};

} // namespace

std::unique_ptr<Beeper> make_alsa_beeper(const std::string& device) {
    // ALSA would otherwise print its own complaints about a missing device to stderr.
    snd_lib_error_set_handler(silent_alsa_errors);
    return std::make_unique<AlsaBeeper>(device);
}

} // namespace orvik
