/*
 * Keeps the ownership tree of components and gives memory and files one byte stream interface. A
 * component sits in its owner's list; freeing it tells its linked partners, frees its children and
 * leaves that list, so both sides of a relation change together. The stream helpers rest on the
 * virtual Read, Write and Seek, whose return values report how far they got; ReadBuffer and
 * WriteBuffer turn a short count into an exception. Loading a memory stream goes through a file
 * stream and ReadRest.
 */
#include "platform/vcl/classes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <langinfo.h>
#include <unistd.h>

#include "platform/rtl/codepage.h"
#include "platform/rtl/files.h"
#include "platform/rtl/strings.h"

namespace vcl {

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) AOwner->InsertComponent(this);
}

// Partners are told first, then the children are freed, and the owner hears last. The derived
// parts of this object are already gone by then, so a receiver may compare the pointer but must
// not use it as its former class.
TComponent::~TComponent() {
    destroying_ = true;
    while (!freeNotifies_.empty()) {
        TComponent* c = freeNotifies_.back();
        // Both directions of the link are cut before the call, and the list is read afresh each
        // round, so a handler may change links itself.
        freeNotifies_.pop_back();
        c->freeNotifies_.erase(std::remove(c->freeNotifies_.begin(), c->freeNotifies_.end(), this),
                               c->freeNotifies_.end());
        c->Notification(this, opRemove);
    }
    // Owned components go last-created first, as the class library frees them.
    while (!components_.empty()) {
        TComponent* c = components_.back();
        components_.pop_back();
        // Without an owner the child's destructor skips RemoveComponent, so it does not come back
        // to the list being emptied here.
        c->owner_ = nullptr;
        delete c;
    }
    if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount()) throw EInvalidOperation("List index out of bounds");
    return components_[static_cast<size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    // Unnamed components hold an empty name and would otherwise match.
    if (name.empty()) return nullptr;
    for (TComponent* c : components_)
        if (rtl::AnsiSameText(c->name_, name)) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* c) {
    if (!c || c->owner_ == this) return;
    // The old owner lets go first and gets opRemove; left in two lists, the component would be
    // deleted twice.
    if (c->owner_) c->owner_->RemoveComponent(c);
    components_.push_back(c);
    c->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* c) {
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it == components_.end()) return;
    components_.erase(it);
    c->owner_ = nullptr;
    if (!destroying_) Notification(c, opRemove);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (!AComponent || AComponent == this) return;
    // Checking one side is enough, since links are made and dropped in pairs. A pair is stored
    // once however often it is requested, so one RemoveFreeNotification ends it for all
    // references.
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), AComponent) == freeNotifies_.end()) {
        freeNotifies_.push_back(AComponent);
        AComponent->freeNotifies_.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    auto drop = [](std::vector<TComponent*>& v, TComponent* c) {
        v.erase(std::remove(v.begin(), v.end(), c), v.end());
    };
    if (!AComponent) return;
    drop(freeNotifies_, AComponent);
    drop(AComponent->freeNotifies_, this);
}

int64_t TStream::Size() {
    const int64_t pos = Seek(0, soCurrent);
    const int64_t end = Seek(0, soEnd);
    Seek(pos, soBeginning);
    return end;
}

void TStream::ReadBuffer(void* buffer, int64_t count) {
    if (count > 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
    if (count > 0 && Write(buffer, count) != count) throw EStreamError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
    // A count of 0 rewinds the source and takes its full size. With 150000 bytes the loop moves
    // 65536, 65536 and 18928; if the source ends early, ReadBuffer throws and the blocks already
    // written stay.
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    char buf[65536];
    int64_t done = 0;
    while (done < count) {
        const int64_t n = std::min<int64_t>(sizeof buf, count - done);
        source.ReadBuffer(buf, n);
        WriteBuffer(buf, n);
        done += n;
    }
    return done;
}

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
    if (count <= 0 || pos_ >= Size()) return 0;
    const int64_t n = std::min(count, Size() - pos_);
    std::memcpy(buffer, data_.data() + pos_, static_cast<size_t>(n));
    pos_ += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
    if (count <= 0) return 0;
    // The position may lie past the end, and resize fills the gap with zero bytes: 4 bytes,
    // position 6 and a write of 3 give size 9, with bytes 4 and 5 zero.
    if (pos_ + count > Size()) data_.resize(static_cast<size_t>(pos_ + count));
    std::memcpy(data_.data() + pos_, buffer, static_cast<size_t>(count));
    pos_ += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    int64_t p = origin == soBeginning ? offset : origin == soCurrent ? pos_ + offset : Size() + offset;
    // Clamped at the start but not at the end; Read returns 0 beyond the data.
    pos_ = std::max<int64_t>(0, p);
    return pos_;
}

void TMemoryStream::SetSize(int64_t size) {
    data_.resize(static_cast<size_t>(std::max<int64_t>(0, size)));
    pos_ = std::min(pos_, Size());
}

void TMemoryStream::LoadFromFile(const std::string& fileName) {
    TFileStream f(fileName, fmOpenRead);
    // The old bytes are replaced after the read, so a failed open leaves them as they were.
    data_ = ReadRest(f);
    pos_ = 0;
}

void TMemoryStream::SaveToFile(const std::string& fileName) const {
    TFileStream f(fileName, fmCreate);
    f.WriteBuffer(data_.data(), static_cast<int64_t>(data_.size()));
}

namespace {

// The system's reason comes in the desktop's characters (UTF-8 on a German one: "Gerät"),
// the program's texts are 1252.
std::string SystemReason(int error) {
    const std::string text = std::strerror(error);
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return rtl::FromUtf8(text);
    return text;
}

} // namespace

TFileStream::TFileStream(const std::string& fileName, unsigned mode) {
    int flags = O_CLOEXEC;
    // fmCreate must be tested whole and first: its low two bits are 3, which would fall through to
    // read-only.
    if (mode == fmCreate) flags |= O_RDWR | O_CREAT | O_TRUNC;
    else if ((mode & 3) == fmOpenWrite) flags |= O_WRONLY;
    else if ((mode & 3) == fmOpenReadWrite) flags |= O_RDWR;
    else flags |= O_RDONLY;
    fd_ = ::open(fileName.c_str(), flags, 0644);
    if (fd_ < 0) {
        // Taken before the name is converted, as later calls may overwrite errno.
        const std::string why = SystemReason(errno);
        // The name is the system's (UTF-8); the message is the program's text.
        const std::string name = rtl::NameFromOs(fileName);
        if (mode == fmCreate) throw EFCreateError("Cannot create file \"" + name + "\". " + why);
        throw EFOpenError("Cannot open file \"" + name + "\". " + why);
    }
}

TFileStream::~TFileStream() {
    if (fd_ >= 0) ::close(fd_);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
    int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::read(fd_, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        // End of file and errors both end the loop, so the caller sees a short count and not -1.
        if (n <= 0) break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
    int64_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done, static_cast<size_t>(count - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += n;
    }
    return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
    const off_t r = ::lseek(fd_, offset, whence);
    return r < 0 ? -1 : r;
}

std::string ReadRest(TStream& stream) {
    std::string out;
    const int64_t pos = stream.Position();
    const int64_t size = stream.Size();
    if (size > pos) out.resize(static_cast<size_t>(size - pos));
    const int64_t n = out.empty() ? 0 : stream.Read(out.data(), static_cast<int64_t>(out.size()));
    // Trims to what really arrived, in case the stream delivers less than its size promised.
    out.resize(static_cast<size_t>(n));
    return out;
}

} // namespace vcl
