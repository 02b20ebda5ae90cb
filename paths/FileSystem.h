#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace paths {

// Attribute bits of a path, with the values of the Win32 file attributes.
constexpr std::uint32_t kInvalidAttributes = 0xFFFFFFFF;
constexpr std::uint32_t kAttrReadOnly = 0x1;
constexpr std::uint32_t kAttrHidden = 0x2;
constexpr std::uint32_t kAttrSystem = 0x4;
constexpr std::uint32_t kAttrDirectory = 0x10;
constexpr std::uint32_t kAttrTemporary = 0x100;
// Temporary, hidden or system: a shared journal or address book may carry none of them.
constexpr std::uint32_t kAttrConcealed = kAttrTemporary | kAttrHidden | kAttrSystem;

// The longest path, in bytes, that the system's ANSI file functions open (MAX_PATH without the
// zero byte).
constexpr std::size_t kMaxPathBytes = 259;

// The drive type, with the value of Win32, that lets any path through the drive rule.
constexpr unsigned kDriveUnknown = 0;

// What the checks ask the file system about a path, and the one file they may make; every call
// may be slow on a network drive.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The attribute word of the path, kInvalidAttributes when it is missing or out of reach.
    virtual std::uint32_t AttributesOf(const std::string& path) const = 0;
    // The type of the drive the path lies on, asked with the whole path.
    virtual unsigned DriveTypeOf(const std::string& path) const = 0;
    // Makes an empty file where none is; true when a file is there afterwards, made now or by
    // another PC since it was looked for (whose content stays as it is).
    virtual bool CreateEmptyFile(const std::string& path) const = 0;
    // Whether the user may make files in the existing folder; false only where the system
    // refuses the right, not where it fails otherwise. Nothing is left behind.
    virtual bool MayCreateIn(const std::string& folder) const = 0;
    // Whether the user may open the existing file for writing; false only where the system
    // refuses the right, not where another PC holds the file open. Nothing is written.
    virtual bool MayWrite(const std::string& file) const = 0;
};

} // namespace paths
