/*
 * Plays a score into memory by alternating between two steps: render up to the next key event,
 * then send that event. One synthesiser serves every call of play() and keeps the instruments
 * chosen, so each call ends by silencing what still sounds. Voices are used directly as MIDI
 * channels.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <map>

namespace melorune {
namespace {

constexpr int kPanController = 10;
constexpr int kReverbController = 91;
constexpr int kControllerMaximum = 127;
constexpr int kCentre = 64;
constexpr double kRoomSize = 0.55;
constexpr double kRoomDamping = 0.4;
// Leaves room for notes and reverb to ring on, for Recording to fade out or wrap round.
constexpr double kDecaySeconds = 2.5;

/// A velocity of 0 lets the key go.
struct KeyEvent {
    int voice = 0;
    int key = 0;
    int velocity = 0;
};

std::multimap<double, KeyEvent> eventsOf(const Score& score) {
    // A multimap orders by time and keeps events of equal time in the order they were put in.
    std::multimap<double, KeyEvent> events;
    for (auto note = score.notes.begin(); note != score.notes.end(); ++note) {
        events.insert({note->start, {note->voice, note->key, note->velocity}});
        // Letting go of a key that has been struck again would cut the later note short.
        const bool struckAgain = std::any_of(note + 1, score.notes.end(), [&](const Score::Note& later) {
            return later.voice == note->voice && later.key == note->key && later.start <= note->end;
        });
        // A note held to 2.05 gets no release when its key is struck again at 1.25; the later
        // note's own release lets the key go.
        if (!struckAgain) {
            events.insert({note->end, {note->voice, note->key, 0}});
        }
    }
    return events;
}

} // namespace

Synthesiser::Synthesiser(double reverb)
    : m_settings(new_fluid_settings(), delete_fluid_settings),
      m_synth(nullptr, delete_fluid_synth),
      m_reverbSend(static_cast<int>(reverb * kControllerMaximum)) {
    fluid_settings_t* const settings = m_settings.get();
    fluid_settings_setnum(settings, "synth.sample-rate", Recording::kRate);
    fluid_settings_setnum(settings, "synth.reverb.room-size", kRoomSize);
    fluid_settings_setnum(settings, "synth.reverb.damp", kRoomDamping);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    // Unpacking every instrument of the font would take far longer than playing the score.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    // The settings have to be complete before the synthesiser is made from them, which is why
    // m_synth starts out empty.
    m_synth.reset(new_fluid_synth(settings));
}

bool Synthesiser::load(const std::filesystem::path& soundFont) {
    // The 0 keeps loading from giving the channels their presets; play() chooses them.
    return fluid_synth_sfload(m_synth.get(), soundFont.c_str(), 0) != FLUID_FAILED;
}

Recording Synthesiser::play(const Score& score) {
    fluid_synth_t* const synth = m_synth.get();
    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        const Score::Voice& voice = score.voices[channel];
        // Choosing the same instrument again would unpack it again.
        fluid_preset_t* const chosen = fluid_synth_get_channel_preset(synth, channel);
        if (!chosen || fluid_preset_get_num(chosen) != voice.instrument.program) {
            fluid_synth_program_change(synth, channel, voice.instrument.program);
        }
        // The score counts pan from the centre: 0 becomes 64, and 80 is held to 127.
        fluid_synth_cc(synth, channel, kPanController,
                       std::clamp(kCentre + voice.pan, 0, kControllerMaximum));
        fluid_synth_cc(synth, channel, kReverbController, m_reverbSend);
    }
    Recording recording;
    for (const auto& [seconds, event] : eventsOf(score)) {
        recordUntil(seconds, recording);
        fluid_synth_noteon(synth, event.voice, event.key, event.velocity);
    }
    recordUntil(score.seconds + kDecaySeconds, recording);
    fluid_synth_all_sounds_off(synth, -1);
    return recording;
}

void Synthesiser::recordUntil(double seconds, Recording& recording) {
    const std::size_t start = recording.samples.size();
    // The end is worked out from the whole time, not added up step by step, so rounding does not
    // pile up.
    const std::size_t end = Recording::samplesIn(seconds);
    // Events of equal time need nothing rendered between them.
    if (end > start) {
        recording.samples.resize(end);
        float* const out = &recording.samples[start];
        constexpr int kStride = Recording::kChannels;
        // Both channels go to one buffer, left from place 0 and right from 1, each moving on by 2.
        // The length counts frames, so 44100 new samples are 22050.
        fluid_synth_write_float(m_synth.get(), static_cast<int>(end - start) / kStride, out, 0, kStride, out,
                                1, kStride);
    }
}

} // namespace melorune
