#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "dib/ByteSource.h"
#include "dib/DibFormat.h"

namespace dib {

// The system colours that take the place of black, white, dark and light grey
// (0x00BBGGRR values).
struct SysColors {
    std::uint32_t btnText = 0;
    std::uint32_t btnHighlight = 0;
    std::uint32_t btnShadow = 0;
    std::uint32_t btnFace = 0;
};

// One device-independent bitmap: the header buffer with its colour table, and pixels
// that it owns or that lie in a resource it only refers to.
class DibImage {
public:
    // A 16 × 16 picture of 8 bits per pixel over a grey ramp, all pixels 0.
    DibImage();
    virtual ~DibImage() = default;
    DibImage(const DibImage&) = delete;
    DibImage& operator=(const DibImage&) = delete;

    // A whole BMP file from the current position. False, with the previous picture
    // kept, when the file is not a BMP file or its parts do not fit together.
    virtual bool Read(ByteSource& file);
    virtual std::int32_t GetWidth() const;
    virtual std::int32_t GetHeight() const;

    // An 8-bit picture over a grey ramp with all pixels 0. On failure no picture is left.
    bool CreateEmpty(std::int32_t width, std::int32_t height);
    // Copies the info header, the masks of a bit-field picture and the colour table (as
    // many entries as the header buffer holds) and refers to the pixels where they lie.
    // The caller keeps both buffers; the pixels must outlive the picture.
    bool Attach(const std::uint8_t* info, const std::uint8_t* bits);
    // A whole BMP file in memory, a "DIB" resource: checked as Read checks a file,
    // then attached so that the pixels are used in place.
    bool AttachFile(const std::uint8_t* data, std::size_t size);

    // Colour entries of the own header; never more than the header buffer holds.
    std::uint32_t NumColors() const;
    // Black, white, grey 128 and grey 192 entries of the colour table take the given
    // colours; the reserved byte and all other entries stay.
    void MapSysColors(const SysColors& colors);
    // Called after every change of the header or colour table, so that whatever is
    // derived from the colour table can follow it.
    virtual void RebuildPalette() {}

    // The 1064-byte header buffer, or null when there is no picture.
    const std::uint8_t* GetInfo() const { return m_pInfo ? m_pInfo->data() : nullptr; }
    // The colour table in the header buffer, behind the masks of a bit-field picture.
    const std::uint8_t* GetColorTable() const;
    const std::uint8_t* GetBits() const { return m_pBits; }

private:
    InfoHeader Header() const;
    // Takes either pixels of its own or pixels it only refers to.
    void Replace(std::unique_ptr<HeaderBuffer> info, std::unique_ptr<std::uint8_t[]> ownedBits,
                 const std::uint8_t* borrowedBits);

    std::unique_ptr<HeaderBuffer> m_pInfo;
    const std::uint8_t* m_pBits = nullptr;
    bool m_bOwnBits = true;
    std::unique_ptr<std::uint8_t[]> m_pOwnedBits;
};

} // namespace dib
