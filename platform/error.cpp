/*
 * Ties host failures to the error numbers of the PC runtime. errorFromErrno picks the number for
 * an errno, raise throws it as a BasicError, and the constructor looks up the message through
 * errorMessage. The host's own wording travels apart from that message, in the detail.
 */
#include "platform/error.h"

#include <cerrno>

namespace platform {

// The cases are literals that have to agree with the constants in error.h; a number without a case
// here prints as "Unprintable error".
const char* errorMessage(int number) {
  switch (number) {
    case 5: return "Illegal function call";
    case 6: return "Overflow";
    case 7: return "Out of memory";
    case 9: return "Subscript out of range";
    case 11: return "Division by zero";
    case 14: return "Out of string space";
    case 24: return "Device timeout";
    case 25: return "Device fault";
    case 27: return "Out of paper";
    case 52: return "Bad file name or number";
    case 53: return "File not found";
    case 54: return "Bad file mode";
    case 55: return "File already open";
    case 57: return "Device I/O error";
    case 58: return "File already exists";
    case 61: return "Disk full";
    case 62: return "Input past end of file";
    case 63: return "Bad record number";
    case 64: return "Bad file name";
    case 67: return "Too many files";
    case 68: return "Device unavailable";
    case 69: return "Communication-buffer overflow";
    case 70: return "Permission denied";
    case 71: return "Disk not ready";
    case 72: return "Disk-media error";
    case 75: return "Path/File access error";
    case 76: return "Path not found";
    default: return "Unprintable error";
  }
}

// what() gives the runtime's message alone, while detail and file are reached only through their
// own accessors.
BasicError::BasicError(int number, std::string detail, std::string file)
    : std::runtime_error(errorMessage(number)), number_(number), detail_(std::move(detail)), file_(std::move(file)) {}

void raise(int number, std::string detail, std::string file) {
  throw BasicError(number, std::move(detail), std::move(file));
}

int errorFromErrno(int hostErrno, bool directoryMissing) {
  switch (hostErrno) {
    // ENOENT does not tell which part of the name is missing, so the caller's flag decides: 76 for
    // the directory, 53 for the file.
    case ENOENT: return directoryMissing ? err::PathNotFound : err::FileNotFound;
    case ENOTDIR: return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return err::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return err::DiskFull;  // a file that may grow no further is a full disk to its user
    case EISDIR: return err::PathFileAccessError;
    case ENAMETOOLONG: return err::BadFileName;
    case EMFILE:
    case ENFILE: return err::TooManyFiles;
    case EEXIST: return err::FileAlreadyExists;
    case ENOMEM: return err::OutOfMemory;
    case EIO: return err::DiskMediaError;
    case EBUSY: return err::DeviceUnavailable;
    case ETIMEDOUT: return err::DeviceTimeout;
    // An errno not listed above still gets a number, 57, so callers need not handle an unknown
    // one.
    default: return err::DeviceIoError;
  }
}

}  // namespace platform
