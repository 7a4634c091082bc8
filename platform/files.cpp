#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

#include "platform/dos_path.h"
#include "platform/error.h"

namespace platform {
namespace {

[[noreturn]] void raiseErrno(const std::string& path) {
  int e = errno;
  raise(errorFromErrno(e, e == ENOENT && !parentDirectoryExists(path)), path + ": " + std::strerror(e), path);
}

bool isDirectory(int fd) {
  struct stat st;
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

int openFd(const std::string& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) raiseErrno(path);
  if (isDirectory(fd)) {
    ::close(fd);
    raise(err::PathFileAccessError, path + ": is a directory", path);
  }
  return fd;
}

// A file of records, for reading and writing, created when it is missing. An existing
// file that may only be read (on read-only media, or without the permission to write
// it) is opened for reading alone, and writable is false.
int openRecordFd(const std::string& path, bool& writable) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  writable = fd >= 0;
  if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
    int refused = errno;
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) errno = refused;
  }
  if (fd < 0) raiseErrno(path);
  if (isDirectory(fd)) {
    ::close(fd);
    raise(err::PathFileAccessError, path + ": is a directory", path);
  }
  return fd;
}

void writeAll(int fd, const char* data, std::size_t size, const std::string& path) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      raiseErrno(path);
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Writes what is still buffered, then closes the file; the descriptor is released
// whether or not the last writes fail, and their error is raised after.
template <class Flush>
void flushAndClose(int& fd, const std::string& path, Flush flush) {
  if (fd < 0) return;
  try {
    flush();
  } catch (...) {
    ::close(fd);
    fd = -1;
    throw;
  }
  int closing = fd;
  fd = -1;
  if (::close(closing) != 0) raiseErrno(path);
}

// A text file for input. The open checks that the file can be read; its text is read
// at the first use, so that a program that opens a file only to see that it is there
// (a data base's index, say) does not read all of it.
class TextInputChannel : public Channel {
 public:
  explicit TextInputChannel(std::string path) : path_(std::move(path)) { ::close(openFd(path_, O_RDONLY)); }
  TextStream* textInput() override { return &stream(); }
  bool eof() override { return stream().atEnd(); }

 private:
  StringTextStream& stream() {
    if (!stream_) stream_.emplace(readWholeFile(path_));
    return *stream_;
  }
  std::string path_;
  std::optional<StringTextStream> stream_;
};

// Output to a disk file. Lines are kept in a buffer and written in blocks; a full
// disk is reported at the write that finds it, or at the close.
class TextOutputChannel : public Channel, public PrintSink {
 public:
  TextOutputChannel(int fd, std::string path) : fd_(fd), path_(std::move(path)) { buffer_.reserve(kFlushSize + 256); }
  ~TextOutputChannel() override {
    if (fd_ >= 0) ::close(fd_);
  }
  PrintSink* textOutput() override { return this; }
  void write(std::string_view text) override {
    buffer_.append(text);
    column_ += static_cast<int>(text.size());
    if (buffer_.size() >= kFlushSize) flush();
  }
  void lineEnd() override {
    buffer_ += "\r\n";
    column_ = 1;
    if (buffer_.size() >= kFlushSize) flush();
  }
  int column() const override { return column_; }
  int width() const override { return INT_MAX; }
  void close() override {
    flushAndClose(fd_, path_, [this] { flush(); });
  }

 private:
  static constexpr std::size_t kFlushSize = 1 << 16;
  // The buffer keeps its room from one flush to the next, so it is not grown again
  // from nothing each time; it is emptied whether the write succeeds or fails.
  void flush() {
    struct Emptied {
      std::string& buffer;
      ~Emptied() { buffer.clear(); }
    } emptied{buffer_};
    writeAll(fd_, buffer_.data(), buffer_.size(), path_);
  }
  int fd_;
  std::string path_;
  std::string buffer_;
  int column_ = 1;
};

// Records of a disk file. Gets are served from a cache of one block of records, read
// with one system call; puts to consecutive records are gathered and written with one
// system call when a put goes elsewhere, when a block's worth is gathered, on flush,
// before another block is read and at the close. The cache is kept equal to what the
// file holds once the gathered records are written, so a get sees every earlier put.
class RandomChannel : public Channel, public RecordFile {
 public:
  RandomChannel(int fd, std::string path, int length, bool writable)
      : fd_(fd),
        path_(std::move(path)),
        length_(length),
        writable_(writable),
        blockRecords_(std::max(1L, kBlockBytes / length)),
        cache_(static_cast<std::size_t>(blockRecords_ * length)) {
    struct stat st;
    if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) size_ = st.st_size;
  }
  ~RandomChannel() override {
    if (fd_ < 0) return;
    try {
      flush();
    } catch (...) {
    }
    ::close(fd_);
  }
  RecordFile* records() override { return this; }
  bool eof() override { return false; }
  int recordLength() const override { return length_; }
  bool writable() const override { return writable_; }
  long long size() const override {
    off_t end = size_;
    if (!pending_.empty()) {
      end = std::max(end, static_cast<off_t>(pendingFirst_ - 1) * length_ + static_cast<off_t>(pending_.size()));
    }
    return end;
  }
  void get(long record, std::span<std::uint8_t> image) override {
    check(record, image.size());
    auto bytes = view(record, 1);
    std::memcpy(image.data(), bytes.data(), bytes.size());
  }
  std::span<const std::uint8_t> view(long record, long count) override {
    check(record, static_cast<std::size_t>(length_));
    if (!cached(record)) loadBlock(record);
    long records = std::clamp(count, 1L, std::min(cacheFirst_ + cacheRecords_ - record, kMaxRecord - record + 1));
    return {cache_.data() + cacheOffset(record), static_cast<std::size_t>(records * length_)};
  }
  void put(long record, std::span<const std::uint8_t> image) override {
    check(record, image.size());
    if (!writable_) raise(err::PermissionDenied, path_ + ": opened for reading only", path_);
    if (cached(record)) std::memcpy(cache_.data() + cacheOffset(record), image.data(), image.size());
    long gathered = static_cast<long>(pending_.size()) / length_;
    bool joins =
        !pending_.empty() && record >= pendingFirst_ &&
        (record < pendingFirst_ + gathered || (record == pendingFirst_ + gathered && gathered < blockRecords_));
    if (!joins) {
      flush();
      pendingFirst_ = record;
    }
    std::size_t at = static_cast<std::size_t>(record - pendingFirst_) * static_cast<std::size_t>(length_);
    if (at == pending_.size()) {
      pending_.insert(pending_.end(), image.begin(), image.end());
    } else {
      std::memcpy(pending_.data() + at, image.data(), image.size());
    }
  }
  void flush() override {
    if (pending_.empty()) return;
    off_t at = static_cast<off_t>(pendingFirst_ - 1) * length_;
    std::size_t done = 0;
    while (done < pending_.size()) {
      ssize_t n = ::pwrite(fd_, pending_.data() + done, pending_.size() - done, at + static_cast<off_t>(done));
      if (n < 0) {
        if (errno == EINTR) continue;
        // The records are lost; the cache must not pretend the file holds them.
        int e = errno;
        pending_.clear();
        cacheRecords_ = 0;
        size_ = std::max(size_, at + static_cast<off_t>(done));
        errno = e;
        raiseErrno(path_);
      }
      done += static_cast<std::size_t>(n);
    }
    size_ = std::max(size_, at + static_cast<off_t>(done));
    pending_.clear();
  }
  void close() override {
    flushAndClose(fd_, path_, [this] { flush(); });
  }

 private:
  static constexpr long kBlockBytes = 1L << 16;
  static constexpr long kMaxRecord = 16777215L;
  void check(long record, std::size_t size) const {
    if (record < 1 || record > kMaxRecord) raise(err::BadRecordNumber, "record " + std::to_string(record), path_);
    if (size != static_cast<std::size_t>(length_)) raise(err::IllegalFunctionCall);
  }
  bool cached(long record) const { return record >= cacheFirst_ && record < cacheFirst_ + cacheRecords_; }
  std::size_t cacheOffset(long record) const {
    return static_cast<std::size_t>(record - cacheFirst_) * static_cast<std::size_t>(length_);
  }
  void loadBlock(long record) {
    // The gathered records may lie in the block: they go to the file first.
    flush();
    cacheRecords_ = 0;
    long first = (record - 1) / blockRecords_ * blockRecords_ + 1;
    off_t at = static_cast<off_t>(first - 1) * length_;
    std::size_t done = 0;
    while (done < cache_.size()) {
      ssize_t n = ::pread(fd_, cache_.data() + done, cache_.size() - done, at + static_cast<off_t>(done));
      if (n < 0) {
        if (errno == EINTR) continue;
        raiseErrno(path_);
      }
      if (n == 0) break;  // past the end: the rest reads as zeros
      done += static_cast<std::size_t>(n);
    }
    std::memset(cache_.data() + done, 0, cache_.size() - done);
    cacheFirst_ = first;
    cacheRecords_ = blockRecords_;
  }

  int fd_;
  std::string path_;
  int length_;
  bool writable_;
  off_t size_ = 0;  // bytes the file holds, as far as this channel has seen and written
  long blockRecords_;
  std::vector<std::uint8_t> cache_;
  long cacheFirst_ = 1;
  long cacheRecords_ = 0;
  std::vector<std::uint8_t> pending_;
  long pendingFirst_ = 1;
};

bool isReservedDeviceName(std::string_view name) {
  std::string head;
  for (char c : name) {
    if (c == ':') break;
    head += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return head == "COM1" || head == "COM2" || head == "COM3" || head == "COM4" || head == "LPT1" || head == "LPT2" ||
         head == "LPT3" || head == "PRN" || head == "AUX" || head == "CON" || head == "SCRN" || head == "KYBD";
}

}  // namespace

std::string readWholeFile(const std::string& path) {
  int fd = openFd(path, O_RDONLY);
  std::string text;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      errno = e;
      raiseErrno(path);
    }
    if (n == 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return text;
}

FileChannels::~FileChannels() { closeAll(); }

Channel& FileChannels::at(int channel) {
  if (channel < 1 || channel > kMaxChannel) raise(err::BadFileNameOrNumber);
  if (!channels_[static_cast<std::size_t>(channel)]) raise(err::BadFileNameOrNumber);
  return *channels_[static_cast<std::size_t>(channel)];
}

bool FileChannels::isOpen(int channel) const {
  return channel >= 1 && channel <= kMaxChannel && channels_[static_cast<std::size_t>(channel)] != nullptr;
}

void FileChannels::open(int channel, std::string_view dosName, FileMode mode, int recordLength) {
  if (channel < 1 || channel > kMaxChannel) raise(err::BadFileNameOrNumber);
  if (channels_[static_cast<std::size_t>(channel)]) raise(err::FileAlreadyOpen);
  // Trailing blanks are not part of a DOS name.
  while (!dosName.empty() && dosName.back() == ' ') dosName.remove_suffix(1);
  if (dosName.empty()) raise(err::BadFileName);
  if (isReservedDeviceName(dosName)) {
    std::unique_ptr<Channel> device;
    if (deviceOpener_) device = deviceOpener_(dosName, mode);
    if (!device) raise(err::DeviceUnavailable, std::string(dosName));
    channels_[static_cast<std::size_t>(channel)] = std::move(device);
    return;
  }
  std::string path = hostPath(dosName);
  std::unique_ptr<Channel> opened;
  switch (mode) {
    case FileMode::Input: opened = std::make_unique<TextInputChannel>(path); break;
    case FileMode::Output:
      opened = std::make_unique<TextOutputChannel>(openFd(path, O_WRONLY | O_CREAT | O_TRUNC), path);
      break;
    case FileMode::Append:
      opened = std::make_unique<TextOutputChannel>(openFd(path, O_WRONLY | O_CREAT | O_APPEND), path);
      break;
    case FileMode::Random: {
      if (recordLength < 1 || recordLength > 32767) raise(err::IllegalFunctionCall);
      bool writable = false;
      int fd = openRecordFd(path, writable);
      opened = std::make_unique<RandomChannel>(fd, path, recordLength, writable);
      break;
    }
  }
  channels_[static_cast<std::size_t>(channel)] = std::move(opened);
}

void FileChannels::close(int channel) {
  if (!isOpen(channel)) return;  // closing a closed channel is no error
  auto owned = std::move(channels_[static_cast<std::size_t>(channel)]);
  owned->close();
}

ChannelCloser::~ChannelCloser() {
  try {
    files_.close(channel_);
  } catch (const BasicError&) {
  }
}

void FileChannels::closeAll() noexcept {
  for (auto& c : channels_) {
    if (!c) continue;
    auto owned = std::move(c);
    try {
      owned->close();
    } catch (...) {
    }
  }
}

TextStream& FileChannels::input(int channel) {
  auto* s = at(channel).textInput();
  if (!s) raise(err::BadFileMode);
  return *s;
}

PrintSink& FileChannels::output(int channel) {
  auto* s = at(channel).textOutput();
  if (!s) raise(err::BadFileMode);
  return *s;
}

RecordFile& FileChannels::records(int channel) {
  auto* r = at(channel).records();
  if (!r) raise(err::BadFileMode);
  return *r;
}

bool FileChannels::eof(int channel) { return at(channel).eof(); }

}  // namespace platform
