// The page document's guard and stream on any bytes: the whole-document check reads nothing
// past the bytes and calls whole only what starts as RTF, and the stream hands over exactly the
// document's bytes, in pieces of any size the input asks for.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>
#include "widgets/RtfDocument.h"
#include "widgets/RtfStreamCookie.h"
#include "tests/fuzz/Require.h"

using testing_support::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 1u << 20)
        return 0;
    const auto length = static_cast<std::uint32_t>(size);
    if (widgets::IsWholeRtfDocument(data, length))
        Require(size >= 5 && std::memcmp(data, "{\\rtf", 5) == 0, "whole without its start");

    // The stream in pieces whose sizes come from the document's own bytes.
    widgets::RtfStreamCookie cookie;
    cookie.size = length;
    cookie.data = data;
    std::vector<std::uint8_t> received;
    std::uint8_t buffer[300];
    for (std::size_t i = 0;; ++i) {
        const std::int32_t requested = size == 0 ? 1 : 1 + data[i % size];
        const std::int32_t copied = widgets::CopyNextBytes(cookie, buffer, requested);
        Require(copied >= 0 && copied <= requested, "more than asked for");
        if (copied == 0)
            break;
        received.insert(received.end(), buffer, buffer + copied);
        Require(received.size() <= size, "more than the document");
    }
    // An empty vector may have no storage at all, which memcmp must not be handed.
    Require(received.size() == size && (size == 0 || std::memcmp(received.data(), data, size) == 0),
            "not the document's bytes");
    return 0;
}
