/*
 * Plays sound by handing a file to an external player process. Opening a WAV file reads it into
 * memory and measures it from its header; a start or end position then has the wanted stretch cut
 * out into a temporary file. Play and the list functions meet in Launch, which first clears away
 * the previous process and file. The end of a process comes back through Finished, which starts
 * the next queued file or notifies the owner. A shared stopping flag keeps deliberate kills from
 * being taken for natural ends.
 */
#include "platform/vcl/media.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryFile>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"
#include "platform/vcl/qt_private.h"
#include "platform/vcl/testing.h"
#include "platform/win/machine.h"

namespace vcl {

namespace {

// What Parse learns about a WAV file; dataPos and dataLen are in bytes, and the other fields mean
// something only when ok is true.
struct WavInfo {
    bool ok = false;
    int format = 0;
    int byteRate = 0;
    int blockAlign = 1;
    std::string fmt; // the fmt chunk's payload
    size_t dataPos = 0;
    size_t dataLen = 0;
};

// Reads four bytes, lowest first; the caller must make sure that p + 4 lies within s. The top byte
// is widened before its shift, as shifting it as an int could reach the sign bit.
uint32_t U32(const std::string& s, size_t p) {
    const auto* b = reinterpret_cast<const unsigned char*>(s.data() + p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (uint32_t{b[3]} << 24);
}
uint16_t U16(const std::string& s, size_t p) {
    const auto* b = reinterpret_cast<const unsigned char*>(s.data() + p);
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Walks the chunks from byte 12, passing over unknown ones, so the order of format and data does
// not matter.
WavInfo Parse(const std::string& w) {
    WavInfo info;
    if (w.size() < 12 || w.compare(0, 4, "RIFF") != 0 || w.compare(8, 4, "WAVE") != 0) return info;
    bool haveFmt = false, haveData = false;
    for (size_t p = 12; p + 8 <= w.size();) {
        const std::string id = w.substr(p, 4);
        const size_t len = U32(w, p + 4);
        const size_t body = p + 8;
        const size_t avail = std::min(len, w.size() - body);
        // The fields read below reach 14 bytes into the body, so a shorter format chunk is ignored
        // and the file ends up rejected.
        if (id == "fmt " && avail >= 16) {
            info.fmt = w.substr(body, avail);
            info.format = U16(w, body);
            info.byteRate = static_cast<int>(U32(w, body + 8));
            // At least 1, because WavSegment divides by it.
            info.blockAlign = std::max<int>(1, U16(w, body + 12));
            haveFmt = true;
        } else if (id == "data") {
            info.dataPos = body;
            info.dataLen = avail; // a short file plays what it has
            haveData = true;
        }
        // Stops before an absurd length is added to the position, where the sum could wrap around.
        if (len > w.size()) break;
        // Chunks begin at even distances: a body of 5 bytes is followed by one pad byte, so p
        // moves 6 past its start.
        p = body + len + (len & 1);
    }
    // Cutting at byte positions only works on uncompressed samples.
    info.ok = haveFmt && haveData && info.byteRate > 0 && (info.format == 1 || info.format == 3 || info.format == 0xFFFE);
    return info;
}

// ok tells only whether the file could be opened; an empty file gives true and an empty string.
std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream in(rtl::OsName(path), std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Goes by the name alone; the contents are checked when Open measures the length.
bool IsWav(const std::string& path) {
    return rtl::EndsText(".wav", path);
}

// While this is empty, PlayerCommand searches for an installed player.
std::string g_testPlayer;
std::vector<std::string> g_testPlayerArgs;

// The desktop's player for a file, with its arguments; empty when there is none.
QStringList PlayerCommand(std::string file, bool wav) {
    if (file.starts_with('-')) file.insert(0, "./"); // a file, never an option of the player
    if (!g_testPlayer.empty()) {
        QStringList cmd{QString::fromStdString(g_testPlayer)};
        for (const auto& a : g_testPlayerArgs) cmd << QString::fromStdString(a);
        return cmd << QString::fromStdString(file);
    }
    struct Candidate {
        const char* program;
        QStringList args;
    };
    static const std::vector<Candidate> forWav = {{"pw-play", {}}, {"paplay", {}}, {"aplay", {"-q"}}};
    static const std::vector<Candidate> forOther = {
        {"pw-play", {}}, {"mpg123", {"-q"}}, {"ffplay", {"-nodisp", "-autoexit", "-loglevel", "quiet"}}};
    // The order of the lists is the order of preference: the first program found is taken.
    for (const Candidate& c : wav ? forWav : forOther) {
        const QString exe = QStandardPaths::findExecutable(QLatin1String(c.program));
        if (!exe.isEmpty()) return QStringList{exe} + c.args + QStringList{QString::fromStdString(file)};
    }
    return {};
}

} // namespace

int WavLength(const std::string& wav) {
    const WavInfo i = Parse(wav);
    if (!i.ok) return -1;
    // Multiplied as long long, since an int would overflow beyond about 2 MB of data. 88200 bytes
    // at 176400 bytes a second give 500 ms.
    return static_cast<int>(static_cast<long long>(i.dataLen) * 1000 / i.byteRate);
}

// Builds a new file from the original format chunk and the chosen bytes. A start at or behind the
// end gives a WAV file with no samples, not an empty string.
std::string WavSegment(const std::string& wav, int startMs, int endMs) {
    const WavInfo i = Parse(wav);
    if (!i.ok) return {};
    auto at = [&](int ms) {
        size_t b = static_cast<size_t>(static_cast<long long>(std::max(0, ms)) * i.byteRate / 1000);
        // Rounds down to a whole sample block, else the channels or bytes of a sample would be
        // shifted. At 44100 bytes a second and blocks of 2, 15 ms is byte 661, which becomes 660.
        b -= b % static_cast<size_t>(i.blockAlign);
        return std::min(b, i.dataLen);
    };
    const size_t from = at(startMs);
    const size_t to = endMs > 0 ? at(endMs) : i.dataLen;
    const size_t n = to > from ? to - from : 0;
    std::string out = "RIFF";
    // Counts everything after this field, pad bytes included: a 16-byte format and 1000 bytes of
    // data give 4 + 8 + 16 + 8 + 1000 = 1036.
    Put32(out, static_cast<uint32_t>(4 + 8 + i.fmt.size() + (i.fmt.size() & 1) + 8 + n + (n & 1)));
    out += "WAVEfmt ";
    Put32(out, static_cast<uint32_t>(i.fmt.size()));
    out += i.fmt;
    if (i.fmt.size() & 1) out += '\0';
    out += "data";
    Put32(out, static_cast<uint32_t>(n));
    out.append(wav, i.dataPos + from, n);
    if (n & 1) out += '\0';
    return out;
}

struct TMediaPlayer::Impl {
    std::string bytes; // the opened file
    bool wav = false;
    std::unique_ptr<QProcess> proc;
    std::string temp; // the stretch being played
    std::deque<std::string> queue;
    // While set, the process's signals do not lead to Finished.
    bool stopping = false;

    void DropTemp() {
        if (temp.empty()) return;
        std::error_code ec;
        std::filesystem::remove(temp, ec);
        temp.clear();
    }
};

TMediaPlayer::TMediaPlayer(TComponent* AOwner) : TComponent(AOwner), d_(std::make_unique<Impl>()) { priv::EnsureApp(); }

TMediaPlayer::~TMediaPlayer() {
    d_->queue.clear();
    d_->stopping = true;
    if (d_->proc) {
        // Cuts the handlers off first, as they would call into an object that is being destroyed.
        d_->proc->disconnect();
        d_->proc->kill();
        d_->proc->waitForFinished(1000);
    }
    d_->DropTemp();
}

void TMediaPlayer::Open() {
    bool ok = false;
    std::string bytes = ReadFile(fileName_, ok);
    if (!ok) throw EMCIDeviceError("Cannot open " + fileName_);
    d_->wav = IsWav(fileName_);
    if (d_->wav) {
        const int len = WavLength(bytes);
        if (len < 0) throw EMCIDeviceError("Not a playable WAV file: " + fileName_);
        length_ = len;
        d_->bytes = std::move(bytes);
    } else {
        length_ = 0;
        // The bytes are needed only for cutting a stretch, which is done for WAV files alone.
        d_->bytes.clear();
    }
    mode_ = mpStopped;
}

void TMediaPlayer::Close() {
    Stop();
    d_->bytes.clear();
    length_ = 0;
    mode_ = mpNotReady;
}

void TMediaPlayer::Play() {
    if (mode_ == mpNotReady) throw EMCIDeviceError("No medium is open");
    d_->queue.clear();
    Launch();
}

// Leaves the queue alone, because StartNext comes through here by way of Launch and still needs
// the remaining files.
void TMediaPlayer::Halt() {
    if (d_->proc) {
        d_->stopping = true;
        d_->proc->kill();
        // Waiting can deliver the finished signal right here, so stopping must stay set until it
        // returns.
        d_->proc->waitForFinished(1000);
        d_->stopping = false;
        d_->proc.reset();
    }
    d_->DropTemp();
}

void TMediaPlayer::Launch() {
    Halt();
    // The player is given the system's name of the file (a cp1252 name would miss a
    // folder like "Büro"); the stretch's temporary file has one already.
    std::string file = rtl::OsName(fileName_);
    if (d_->wav && (startPos_ > 0 || endPos_ > 0)) {
        QTemporaryFile t(QString::fromStdString(rtl::OsName(win::TempFolder())) +
                         QStringLiteral("/mivo-sound-XXXXXX.wav"));
        // The file must outlive t, which closes it at the end of this block; DropTemp removes it
        // after the play.
        t.setAutoRemove(false);
        const std::string seg = WavSegment(d_->bytes, startPos_, endPos_);
        if (!t.open() || t.write(seg.data(), static_cast<qint64>(seg.size())) != static_cast<qint64>(seg.size())) {
            t.remove();
            throw EMCIDeviceError("Cannot prepare the sound");
        }
        d_->temp = t.fileName().toStdString();
        file = d_->temp;
    }
    // From and to apply to one play only, as on the platform.
    const int playLength = (endPos_ > 0 ? std::min(endPos_, length_) : length_) - startPos_;
    // Cleared only after the stretch has been cut and playLength worked out from them.
    startPos_ = endPos_ = 0;
    const QStringList cmd = PlayerCommand(file, d_->wav);
    if (cmd.isEmpty()) {
        Finished(); // no player: silence
        return;
    }
    d_->proc = std::make_unique<QProcess>();
    d_->proc->setProgram(cmd.front());
    d_->proc->setArguments(cmd.mid(1));
    d_->proc->setStandardOutputFile(QProcess::nullDevice());
    d_->proc->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(d_->proc.get(), &QProcess::finished, d_->proc.get(), [this](int, QProcess::ExitStatus) {
        if (!d_->stopping) Finished();
    });
    // A process that fails to start sends no finished signal. Other errors are left out, since a
    // crash does send one and would be counted twice.
    QObject::connect(d_->proc.get(), &QProcess::errorOccurred, d_->proc.get(), [this](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart && !d_->stopping) Finished();
    });
    // Set before the start, so that a start failing at once leaves the mode at mpStopped.
    mode_ = mpPlaying;
    if (!wait_) {
        d_->proc->start();
        return;
    }
    // Bounded, so a hanging player cannot stop the program.
    d_->stopping = true;
    d_->proc->start();
    // A stretch from 1000 to 3000 ms gets 2000 + 10000 ms; an unknown length gets 70000 ms.
    const int limit = (playLength > 0 ? playLength : 60000) + 10000;
    if (!d_->proc->waitForFinished(limit)) d_->proc->kill();
    d_->proc->waitForFinished(1000);
    d_->stopping = false;
    // The handlers were muted during the wait, so the end is reported here, once.
    Finished();
}

void TMediaPlayer::Stop() {
    d_->queue.clear();
    Halt();
    if (mode_ != mpNotReady) mode_ = mpStopped;
}

void TMediaPlayer::PlayList(const std::vector<std::string>& files) {
    Stop();
    d_->queue.assign(files.begin(), files.end());
    StartNext();
}

// Opens queued files until one succeeds and launches it; Finished comes back here for the next.
// With nothing left to play, the owner is notified.
void TMediaPlayer::StartNext() {
    const bool waitWas = wait_;
    while (!d_->queue.empty()) {
        fileName_ = d_->queue.front();
        d_->queue.pop_front();
        try {
            Open();
        } catch (const EMCIDeviceError&) {
            continue; // a missing file plays nothing
        }
        wait_ = false; // a list plays without holding the program up
        Launch();
        wait_ = waitWas;
        return;
    }
    if (OnNotify) OnNotify(this);
}

// Gives up the process before going on, so that the next Launch finds none to kill. OnNotify comes
// only after the last file of a list, not after each.
void TMediaPlayer::Finished() {
    if (d_->proc) {
        // Deleted later: this may run inside the process's own signal.
        d_->proc.release()->deleteLater();
    }
    d_->DropTemp();
    if (mode_ != mpNotReady) mode_ = mpStopped;
    if (!d_->queue.empty()) {
        StartNext();
        return;
    }
    if (OnNotify) OnNotify(this);
}

namespace testing {
// Replaces the search for a player; the sound file is added after leadingArgs. An empty program
// brings the search back.
void SetSoundPlayer(const std::string& program, std::vector<std::string> leadingArgs) {
    g_testPlayer = program;
    g_testPlayerArgs = std::move(leadingArgs);
}
} // namespace testing

} // namespace vcl
