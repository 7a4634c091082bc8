#pragma once
// Numbered file channels, as the programs address their files: each channel is open
// for input, output, append or random records, on a disk file or on a device. A
// failing operation throws BasicError with the standard number.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/print_sink.h"
#include "platform/text_stream.h"

namespace platform {

enum class FileMode { Input, Output, Append, Random };

// Fixed-length records numbered from 1; record k starts at byte (k - 1) * length.
// A get always sees the records put before it. Puts may be held back and written in
// blocks: a failure of such a write (a full disk) is raised by a later put or get, by
// flush, or at the latest by the close of the channel.
class RecordFile {
 public:
  virtual ~RecordFile() = default;
  virtual int recordLength() const = 0;
  // Reading past the end of the file gives a record of zero bytes.
  virtual void get(long record, std::span<std::uint8_t> image) = 0;
  // The bytes of records record, record + 1, ... as get would copy them, without the
  // copy: at least one record and at most count, as many as the file's buffer holds
  // at once. Valid until the next operation on the file.
  virtual std::span<const std::uint8_t> view(long record, long count = 1) = 0;
  virtual void put(long record, std::span<const std::uint8_t> image) = 0;
  // Writes every record put so far to the file, in the order they were put; a
  // failure is raised here.
  virtual void flush() = 0;
  // False for a file opened for reading only (see FileChannels::open); a put to it
  // raises Permission denied.
  virtual bool writable() const { return true; }
  // The length of the file in bytes, with the records put and not yet written; a
  // file cut short may end inside a record.
  virtual long long size() const = 0;
};

// What is open on a channel. A kind of channel offers some of the three faces.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual TextStream* textInput() { return nullptr; }
  virtual PrintSink* textOutput() { return nullptr; }
  virtual RecordFile* records() { return nullptr; }
  // End of the input: nothing but line ends left.
  virtual bool eof() { return true; }
  // Finish the channel; errors of the last writes are raised here.
  virtual void close() {}
};

class FileChannels {
 public:
  static constexpr int kMaxChannel = 15;
  // Opens a device for a name such as "COM1:9600,N,8,1" (the part before the colon
  // names the device, upper case). Returns nullptr when the name is no device.
  using DeviceOpener = std::function<std::unique_ptr<Channel>(std::string_view name, FileMode mode)>;

  FileChannels() = default;
  ~FileChannels();
  FileChannels(const FileChannels&) = delete;
  FileChannels& operator=(const FileChannels&) = delete;

  // A random file that exists but may not be written (read-only media, no permission
  // to write it) is opened for reading only: see RecordFile::writable.
  void open(int channel, std::string_view dosName, FileMode mode, int recordLength = 128);
  void close(int channel);
  // Close every open channel; errors are swallowed, as at the end of a program.
  void closeAll() noexcept;
  bool isOpen(int channel) const;

  TextStream& input(int channel);
  PrintSink& output(int channel);
  RecordFile& records(int channel);
  bool eof(int channel);

  // What is open on a channel, for the settings of a device (the reply time of a
  // serial port); raises Bad file name or number when the channel is not open.
  Channel& channel(int channel) { return at(channel); }

  // Device names are matched by the text before the colon ("COM1", "LPT1").
  void setDeviceOpener(DeviceOpener opener) { deviceOpener_ = std::move(opener); }

 private:
  Channel& at(int channel);
  std::array<std::unique_ptr<Channel>, kMaxChannel + 1> channels_;
  DeviceOpener deviceOpener_;
};

// Closes a channel when its scope is left, however it is left. An error of that
// close is swallowed: a caller that must see it closes the channel itself first.
class ChannelCloser {
 public:
  ChannelCloser(FileChannels& files, int channel) : files_(files), channel_(channel) {}
  ~ChannelCloser();
  ChannelCloser(const ChannelCloser&) = delete;
  ChannelCloser& operator=(const ChannelCloser&) = delete;

 private:
  FileChannels& files_;
  int channel_;
};

// A whole text file read at once, for callers that read outside a channel.
std::string readWholeFile(const std::string& hostPath);

}  // namespace platform
