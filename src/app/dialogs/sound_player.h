// Playing a WAV file without waiting for it: the start-up sound and the options dialog's test
// button. Failures (a missing or unreadable file) stay silent.
//
// Thread rule: user-interface thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QSoundEffect;

namespace app {

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the file at `path` (absolute) and returns at once; a sound still playing
    // is replaced.
    virtual void Play(std::string_view path) = 0;
};

// Plays through Qt Multimedia. Needs a QGuiApplication; the sound stops when this object goes.
class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer();
    ~QtSoundPlayer() override;
    void Play(std::string_view path) override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};

// Remembers the paths it is asked to play, in order; plays nothing.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    void Play(std::string_view path) override { m_played.emplace_back(path); }
    const std::vector<std::string>& Played() const { return m_played; }

private:
    std::vector<std::string> m_played;
};

}  // namespace app
