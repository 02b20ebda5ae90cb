#include "dib/DibImage.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <optional>

namespace dib {

namespace {

// What the headers and colour table of a BMP file say, checked against each other.
struct ParsedHeaders {
    std::unique_ptr<HeaderBuffer> info;
    std::uint32_t pixelOffset = 0;
    std::uint32_t pixelSize = 0;
};

bool ReadFull(ByteSource& file, void* buffer, std::size_t count) {
    return file.Read(buffer, count) == count;
}

std::unique_ptr<HeaderBuffer> NewHeaderBuffer() {
    return std::unique_ptr<HeaderBuffer>(new (std::nothrow) HeaderBuffer{});
}

// The bitmap's own header as an info header, whichever of the two the file holds, with the
// size it has in the file and its colour table's entries.
struct BitmapHeader {
    InfoHeader info;
    std::uint32_t sizeInFile = 0;
    std::uint32_t colors = 0;
    std::size_t entrySize = 0;
};

// Reads the info or the core header that follows the file header.
std::optional<BitmapHeader> ReadBitmapHeader(ByteSource& file) {
    // Both headers begin with their size and are at least 12 bytes long, so a short
    // core-header file is read without asking for bytes it does not have.
    std::uint8_t headerBytes[kInfoHeaderSize];
    if (!ReadFull(file, headerBytes, kCoreHeaderSize))
        return std::nullopt;
    const CoreHeader core = ReadCoreHeader(headerBytes);
    BitmapHeader header;
    header.sizeInFile = core.size;
    if (core.size == kInfoHeaderSize) {
        if (!ReadFull(file, headerBytes + kCoreHeaderSize, kInfoHeaderSize - kCoreHeaderSize))
            return std::nullopt;
        header.info = ReadInfoHeader(headerBytes);
        header.colors = NumColors(header.info);
        header.entrySize = kColorEntrySize;
    } else if (core.size == kCoreHeaderSize) {
        header.info = ToInfoHeader(core);
        header.colors = NumColors(core);
        header.entrySize = kCoreColorEntrySize;
    } else {
        return std::nullopt;
    }
    return header;
}

// Reads the masks of a bit-field picture and the colour table into the buffer after the info
// header, each colour as an info header's entry.
bool ReadColorTable(ByteSource& file, const BitmapHeader& header, std::size_t masks,
                    std::uint8_t* table) {
    if (header.entrySize == kColorEntrySize) {
        // Masks and colour table lie in the file as in the buffer, one after the other.
        return ReadFull(file, table, masks + header.colors * kColorEntrySize);
    }
    for (std::uint32_t i = 0; i < header.colors; ++i) {
        // Blue, green, red; the reserved byte stays 0.
        if (!ReadFull(file, table + i * kColorEntrySize, kCoreColorEntrySize))
            return false;
    }
    return true;
}

// Reads the file header, the info or core header, the masks of a bit-field picture and the
// colour table from the start of the file onwards. The pixel data is only checked against
// the header here: it must begin after the colour table and be large enough for what the
// header describes.
std::optional<ParsedHeaders> ReadHeaders(ByteSource& file) {
    std::uint8_t fileBytes[kFileHeaderSize];
    if (!ReadFull(file, fileBytes, sizeof fileBytes))
        return std::nullopt;
    const FileHeader fileHeader = ReadFileHeader(fileBytes);
    if (fileHeader.type != kBmpSignature)
        return std::nullopt;
    const std::optional<BitmapHeader> header = ReadBitmapHeader(file);
    if (!header || !IsDrawableFormat(header->info) ||
        header->colors > ColorTableCapacity(header->info))
        return std::nullopt;

    const std::size_t masks = ColorTableOffset(header->info) - kInfoHeaderSize;
    const std::uint64_t tableEnd = kFileHeaderSize + header->sizeInFile + masks +
                                   std::uint64_t{header->colors} * header->entrySize;
    if (fileHeader.pixelOffset < tableEnd || fileHeader.pixelOffset > fileHeader.fileSize)
        return std::nullopt;
    const std::uint32_t pixelSize = fileHeader.fileSize - fileHeader.pixelOffset;
    if (!PixelDataFits(header->info, pixelSize))
        return std::nullopt;

    ParsedHeaders parsed;
    parsed.info = NewHeaderBuffer();
    if (!parsed.info)
        return std::nullopt;
    WriteInfoHeader(header->info, parsed.info->data());
    if (!ReadColorTable(file, *header, masks, parsed.info->data() + kInfoHeaderSize))
        return std::nullopt;
    parsed.pixelOffset = fileHeader.pixelOffset;
    parsed.pixelSize = pixelSize;
    return parsed;
}

// The header buffer and zeroed pixels of an 8-bit picture over a grey ramp.
bool NewEmpty(std::int32_t width, std::int32_t height, std::unique_ptr<HeaderBuffer>& info,
              std::unique_ptr<std::uint8_t[]>& bits) {
    if (width < 0 || height < 0)
        return false;
    const std::uint64_t size = ((std::uint64_t{static_cast<std::uint32_t>(width)} + 3) & ~3ull) *
                               static_cast<std::uint32_t>(height);
    if (size > std::numeric_limits<std::size_t>::max())
        return false;
    info = NewHeaderBuffer();
    // One byte at least, so that even an empty picture has a pixel pointer.
    bits.reset(new (std::nothrow) std::uint8_t[std::max<std::size_t>(size, 1)]());
    if (!info || !bits)
        return false;

    InfoHeader header;
    header.size = kInfoHeaderSize;
    header.width = width;
    header.height = height;
    header.planes = 1;
    header.bitCount = 8;
    WriteInfoHeader(header, info->data());
    std::uint8_t* table = info->data() + kInfoHeaderSize;
    for (std::size_t i = 0; i < kMaxColors; ++i) {
        std::uint8_t* entry = table + i * kColorEntrySize;
        entry[0] = entry[1] = entry[2] = static_cast<std::uint8_t>(i);
    }
    return true;
}

} // namespace

DibImage::DibImage() {
    CreateEmpty(16, 16);
}

InfoHeader DibImage::Header() const {
    return m_pInfo ? ReadInfoHeader(m_pInfo->data()) : InfoHeader{};
}

std::int32_t DibImage::GetWidth() const {
    return Header().width;
}

std::int32_t DibImage::GetHeight() const {
    return Header().height;
}

std::uint32_t DibImage::NumColors() const {
    return m_pInfo ? dib::NumColors(Header()) : 0;
}

const std::uint8_t* DibImage::GetColorTable() const {
    return m_pInfo ? m_pInfo->data() + ColorTableOffset(Header()) : nullptr;
}

void DibImage::Replace(std::unique_ptr<HeaderBuffer> info,
                       std::unique_ptr<std::uint8_t[]> ownedBits,
                       const std::uint8_t* borrowedBits) {
    m_pInfo = std::move(info);
    m_pOwnedBits = std::move(ownedBits);
    m_bOwnBits = borrowedBits == nullptr;
    m_pBits = m_bOwnBits ? m_pOwnedBits.get() : borrowedBits;
    RebuildPalette();
}

bool DibImage::CreateEmpty(std::int32_t width, std::int32_t height) {
    // The old picture goes first, and stays gone when the new one cannot be made.
    m_pInfo.reset();
    m_pOwnedBits.reset();
    m_pBits = nullptr;
    std::unique_ptr<HeaderBuffer> info;
    std::unique_ptr<std::uint8_t[]> bits;
    const bool made = NewEmpty(width, height, info, bits);
    Replace(made ? std::move(info) : nullptr, made ? std::move(bits) : nullptr, nullptr);
    return made;
}

bool DibImage::Attach(const std::uint8_t* info, const std::uint8_t* bits) {
    std::unique_ptr<HeaderBuffer> buffer = NewHeaderBuffer();
    if (!buffer)
        return false;
    InfoHeader header = ReadInfoHeader(info);
    const std::uint32_t colors = dib::NumColors(header);
    const std::uint32_t capacity = ColorTableCapacity(header);
    std::memcpy(buffer->data(), info,
                ColorTableOffset(header) + std::min(colors, capacity) * kColorEntrySize);
    // Above 8 bits per pixel, or with masks in front of the table, a header can declare
    // more entries than the buffer holds; the copy declares as many as it has, so no reader
    // of the table, the system's drawing included, goes past the buffer.
    if (colors > capacity) {
        header.clrUsed = capacity;
        WriteInfoHeader(header, buffer->data());
    }
    Replace(std::move(buffer), nullptr, bits);
    return true;
}

bool DibImage::AttachFile(const std::uint8_t* data, std::size_t size) {
    MemorySource source(data, size);
    std::optional<ParsedHeaders> parsed = ReadHeaders(source);
    if (!parsed || std::uint64_t{parsed->pixelOffset} + parsed->pixelSize > size)
        return false;
    return Attach(parsed->info->data(), data + parsed->pixelOffset);
}

bool DibImage::Read(ByteSource& file) {
    const std::uint64_t start = file.GetPosition();
    std::optional<ParsedHeaders> parsed = ReadHeaders(file);
    if (!parsed)
        return false;
    const std::uint64_t pixelStart = start + parsed->pixelOffset;
    const std::uint32_t pixelSize = parsed->pixelSize;
    // The file header's size may lie: make sure the last pixel byte exists before
    // allocating room for all of them.
    std::uint8_t last = 0;
    if (pixelSize != 0 && (!file.Seek(pixelStart + pixelSize - 1) || !ReadFull(file, &last, 1)))
        return false;
    std::unique_ptr<std::uint8_t[]> bits(new (std::nothrow)
                                             std::uint8_t[std::max<std::uint32_t>(pixelSize, 1)]);
    if (!bits || !file.Seek(pixelStart) || !ReadFull(file, bits.get(), pixelSize))
        return false;
    Replace(std::move(parsed->info), std::move(bits), nullptr);
    return true;
}

void DibImage::MapSysColors(const SysColors& colors) {
    if (!m_pInfo)
        return;
    const struct {
        std::uint8_t level;
        std::uint32_t color;
    } map[] = {{0, colors.btnText},
               {255, colors.btnHighlight},
               {128, colors.btnShadow},
               {192, colors.btnFace}};
    std::uint8_t* table = m_pInfo->data() + ColorTableOffset(Header());
    const std::uint32_t count = NumColors();
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t* entry = table + i * kColorEntrySize;
        for (const auto& m : map) {
            if (entry[0] == m.level && entry[1] == m.level && entry[2] == m.level) {
                entry[0] = static_cast<std::uint8_t>(m.color >> 16);
                entry[1] = static_cast<std::uint8_t>(m.color >> 8);
                entry[2] = static_cast<std::uint8_t>(m.color);
                break;
            }
        }
    }
    RebuildPalette();
}

} // namespace dib
