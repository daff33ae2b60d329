// Sound: a media player in the manner of the platform's, playing WAV files or a stretch
// of one (StartPos to EndPos in milliseconds), other sound files whole, and lists of
// files one after the other. The sound goes to the desktop's player program (pw-play,
// paplay or aplay, started with an argument list); where there is none the player stays
// silent and every play ends at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/vcl/classes.h"

namespace vcl {

enum TMPModes { mpNotReady, mpStopped, mpPlaying, mpRecording, mpSeeking, mpPaused, mpOpen };

class EMCIDeviceError : public Exception {
    using Exception::Exception;
};

class TMediaPlayer : public TComponent {
public:
    explicit TMediaPlayer(TComponent* AOwner);
    ~TMediaPlayer() override;

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& f) { fileName_ = f; }
    // Opens FileName; EMCIDeviceError when it cannot be read or is no sound file.
    void Open();
    void Close();
    // Length of the opened medium in ms (0 when unknown, as for compressed files).
    int Length() const { return length_; }
    int StartPos() const { return startPos_; }
    void SetStartPos(int ms) { startPos_ = ms < 0 ? 0 : ms; }
    // 0 plays to the end.
    int EndPos() const { return endPos_; }
    void SetEndPos(int ms) { endPos_ = ms < 0 ? 0 : ms; }
    // With Wait, Play returns when the sound has finished.
    bool Wait() const { return wait_; }
    void SetWait(bool v) { wait_ = v; }
    TMPModes Mode() const { return mode_; }

    void Play();
    void Stop();
    // Plays the files one after the other, each whole; a later Play or Stop ends the list.
    void PlayList(const std::vector<std::string>& files);

    // Fired when a play has finished on its own (not by Stop).
    TNotifyEvent OnNotify;

    struct Impl;

private:
    void Launch();
    void Halt();
    void StartNext();
    void Finished();
    std::string fileName_;
    int length_ = 0;
    int startPos_ = 0;
    int endPos_ = 0;
    bool wait_ = false;
    TMPModes mode_ = mpNotReady;
    std::unique_ptr<Impl> d_;
};

// A WAV file holding the stretch [startMs, endMs) of a PCM WAV file (endMs 0: to the
// end); empty when the bytes are no PCM WAV file.
std::string WavSegment(const std::string& wav, int startMs, int endMs);
// Length of a PCM WAV file in ms, -1 when it is none.
int WavLength(const std::string& wav);

} // namespace vcl
