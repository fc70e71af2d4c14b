#pragma once

#include <memory>
#include <string>
#include <vector>

namespace orvik {

// Plays a tone and returns when its duration has passed.
class Beeper {
  public:
    virtual ~Beeper() = default;
    virtual void beep(int frequency_hz, int duration_ms) = 0;
};

// Writes tones to an ALSA device from an audio thread, so a slow sound server never holds up
// the caller longer than the tone lasts. When the device cannot be opened or written to, the
// first beep after the failure prints one "[HATA] Ses oynatma hatası: ..." line and returns at
// once; every later beep returns at once without a sound or a line, so a machine without sound
// is not slowed down by the beeps it cannot play.
std::unique_ptr<Beeper> make_alsa_beeper(const std::string& device = "default");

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
