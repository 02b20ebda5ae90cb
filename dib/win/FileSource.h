#pragma once
#include <windows.h>
#include <cstddef>
#include <cstdint>
#include <utility>
#include "dib/ByteSource.h"
#include "framework/Handle.h"

namespace dib {

// An open file as the picture reads it; owns the file handle.
class FileSource : public ByteSource {
public:
    explicit FileSource(fw::OwnedFile file) : m_file(std::move(file)) {}

    std::uint64_t GetPosition() override;
    bool Seek(std::uint64_t position) override;
    std::size_t Read(void* buffer, std::size_t count) override;

private:
    fw::OwnedFile m_file;
};

} // namespace dib
