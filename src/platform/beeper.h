#pragma once

#include <memory>
#include <vector>

namespace orvik {

// Plays a tone and returns when its duration has passed.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep(int frequency_hz, int duration_ms) = 0;
};

// Writes tones to the default ALSA device from an audio thread. Without a device it prints one
// "[HATA] Ses oynatma hatası: ..." line on the first failure and stays silent afterwards.
std::unique_ptr<Beeper> make_alsa_beeper();

class RecordingBeeper final : public Beeper {
  public:
    struct Tone {
        int frequency_hz;
        int duration_ms;
        bool operator==(const Tone&) const = default;
    };
    void beep(int frequency_hz, int duration_ms) override { tones.push_back({frequency_hz, duration_ms}); }
    std::vector<Tone> tones;
};

} // namespace orvik
