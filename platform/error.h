#pragma once
// Standard error numbers of the PC runtime. Every failing host operation of the
// platform layer is reported as a BasicError carrying one of these numbers, so the
// programs can test and print them exactly as their users know them.

#include <stdexcept>
#include <string>

namespace platform {

namespace err {
inline constexpr int IllegalFunctionCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int OutOfMemory = 7;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int DivisionByZero = 11;
inline constexpr int OutOfStringSpace = 14;
inline constexpr int DeviceTimeout = 24;
inline constexpr int DeviceFault = 25;
inline constexpr int OutOfPaper = 27;
inline constexpr int BadFileNameOrNumber = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int BadFileMode = 54;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int FileAlreadyExists = 58;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEnd = 62;
inline constexpr int BadRecordNumber = 63;
inline constexpr int BadFileName = 64;
inline constexpr int TooManyFiles = 67;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int CommBufferOverflow = 69;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int DiskMediaError = 72;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
}  // namespace err

// The message the runtime prints for an error number.
const char* errorMessage(int number);

class BasicError : public std::runtime_error {
 public:
  explicit BasicError(int number, std::string detail = {}, std::string file = {});
  int number() const { return number_; }
  // What the host said, or what helps the user further, for a diagnostic on standard
  // error or a line of its own; never shown as the message.
  const std::string& detail() const { return detail_; }
  // The host path of the file the failure concerns; empty when it concerns none.
  const std::string& file() const { return file_; }

 private:
  int number_;
  std::string detail_;
  std::string file_;
};

[[noreturn]] void raise(int number, std::string detail = {}, std::string file = {});

// The standard number for a host errno. A missing file and a missing directory
// differ: the caller says whether the directory part of the name exists.
int errorFromErrno(int hostErrno, bool directoryMissing = false);

}  // namespace platform
