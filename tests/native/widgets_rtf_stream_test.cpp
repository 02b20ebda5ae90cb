// The stream of a page document into a text area: the copy step over documents and request
// sequences (never more than remains, the end told by 0, the bytes exactly the document's), and
// which bytes count as a whole RTF document.
#include "widgets/RtfDocument.h"
#include "widgets/RtfStreamCookie.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t kUntouched = 0xEE;
// The two ends of the signed request range: the largest must be cut to what remains, and the
// smallest must not turn into a huge unsigned count.
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();

// A document of the size whose every byte tells its position, in a block of exactly its size.
std::vector<std::uint8_t> MakeDocument(std::uint32_t size) {
    std::vector<std::uint8_t> bytes(size);
    // Neighbouring bytes differ by 7 modulo 256: positions 0, 1 and 2 hold 1, 8 and 15, and
    // position 37 wraps from 260 to 4.
    for (std::uint32_t i = 0; i < size; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

// Sends a whole sequence of requests through one cookie, because the position carries over from
// call to call. For 17057 bytes, four requests of 4096 take 16384, the fifth gets the remaining
// 673 and the sixth gets 0, which tells the reader that the document has ended.
TEST(RtfStreamCopy, HandsOverAtMostWhatRemainsAndEndsWithZero) {
    struct Case {
        const char* what;
        std::uint32_t size;
        std::vector<std::int32_t> requests;
        std::vector<std::int32_t> counts;
    };
    const Case cases[] = {
        {"a page document in one request, as Wine reads it", 839, {4096, 4096}, {839, 0}},
        {"Wine's requests over 17 KB",
         17057,
         {4096, 4096, 4096, 4096, 4096, 4096},
         {4096, 4096, 4096, 4096, 673, 0}},
        {"a request of exactly the size", 64, {64, 64}, {64, 0}},
        {"short requests, the last one cut", 10, {3, 3, 3, 3, 3}, {3, 3, 3, 1, 0}},
        {"a huge request", 10, {kMost, kMost}, {10, 0}},
        {"an empty document", 0, {4096, 1, 0}, {0, 0, 0}},
        {"a request of 0 moves nothing", 10, {0, 10, 0}, {0, 10, 0}},
        {"negative requests move nothing", 10, {-1, kLeast, 4, 4096, 1}, {0, 0, 4, 6, 0}},
        {"requests after the end", 5, {5, 1, 4096, kMost, 5}, {5, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<std::uint8_t> document = MakeDocument(c.size);
        // Only size and data are set; the expected counts hold only if a new cookie starts at
        // position 0.
        widgets::RtfStreamCookie cookie;
        cookie.size = c.size;
        cookie.data = document.data();
        std::vector<std::uint8_t> received;
        // Fatal, because the loop reads counts by the index of requests and would run past a
        // shorter list.
        ASSERT_EQ(c.requests.size(), c.counts.size());
        for (size_t i = 0; i < c.requests.size(); ++i) {
            SCOPED_TRACE("request " + std::to_string(i));
            // Room for the whole document and a guard: nothing beyond the count is written.
            std::vector<std::uint8_t> buffer(c.size + 8u, kUntouched);
            // Kept before the call, since the copy moves the position in the cookie itself.
            const std::uint32_t before = cookie.position;
            // The buffer is smaller than many of the requests, so the call has to limit itself:
            // 4096 bytes asked of an 839-byte document meet a buffer of 847.
            const std::int32_t count = widgets::CopyNextBytes(cookie, buffer.data(), c.requests[i]);
            EXPECT_EQ(count, c.counts[i]);
            // Fatal, because the count serves as an index and an iterator offset below, where a
            // negative one would leave the buffer.
            ASSERT_GE(count, 0);
            EXPECT_LE(static_cast<std::uint32_t>(count), c.size - before);
            EXPECT_EQ(cookie.position, before + static_cast<std::uint32_t>(count));
            for (size_t b = static_cast<size_t>(count); b < buffer.size(); ++b)
                ASSERT_EQ(buffer[b], kUntouched) << "byte " << b;
            received.insert(received.end(), buffer.begin(), buffer.begin() + count);
        }
        // Holds only if the requests of a case add up to the whole document, so a new case must
        // ask until the end is reached.
        EXPECT_EQ(cookie.position, c.size);
        EXPECT_EQ(received, document);
    }
}

// An unusable cookie or a missing buffer gives 0, the same answer as the end of the data, and
// leaves the position alone. The position past the size matters because 10 minus 12 in 32-bit
// unsigned arithmetic is 4294967294, not a negative rest.
TEST(RtfStreamCopy, NothingFromAnUnusableCookieOrIntoNoBuffer) {
    const std::vector<std::uint8_t> document = MakeDocument(10);
    std::uint8_t buffer[16] = {};
    struct Case {
        const char* what;
        // The rows give size, position and data in this order.
        widgets::RtfStreamCookie cookie;
        std::uint8_t* target;
    };
    const Case cases[] = {
        {"no bytes behind a size", {10, 0, nullptr}, buffer},
        {"a position past the size", {10, 12, document.data()}, buffer},
        {"no buffer", {10, 0, document.data()}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The call gets a copy, so that the row still holds the starting position for the
        // comparison.
        widgets::RtfStreamCookie cookie = c.cookie;
        EXPECT_EQ(widgets::CopyNextBytes(cookie, c.target, 16), 0);
        EXPECT_EQ(cookie.position, c.cookie.position);
    }
}

// The vector leaves out the string's closing zero, so only the length tells where the text ends.
bool IsWhole(const std::string& text) {
    // A block of exactly the text's size, so that a look past the end is caught.
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    return widgets::IsWholeRtfDocument(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

// What counts is the depth of the braces. In "{\rtf1{\b x}" it rises to 2 and falls back only to
// 1, so the outer group is still open. A backslash takes the following brace or backslash with it,
// and that character does not change the depth.
TEST(RtfWholeDocument, StartsAsRtfAndClosesItsOuterGroup) {
    struct Case {
        const char* what;
        std::string text;
        bool whole;
    };
    const Case cases[] = {
        {"the smallest document", "{\\rtf1}", true},
        {"nested groups", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard x\\par}", true},
        {"a line end after the close", "{\\rtf1 x}\n", true},
        {"escaped braces and backslash count for nothing", "{\\rtf1 \\{ \\} \\\\}", true},
        {"an escaped brace does not close", "{\\rtf1 x\\}", false},
        {"an inner group closes, the outer not", "{\\rtf1{\\b x}", false},
        {"cut after a text", "{\\rtf1 Abgeschnitten", false},
        {"cut after a backslash", "{\\rtf1 x\\", false},
        {"cut inside the start", "{\\rt", false},
        {"not RTF", "hallo", false},
        {"a group that is not RTF", "{hallo}", false},
        {"RTF is written in small letters", "{\\RTF1 x}", false},
        {"nothing", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWhole(c.text), c.whole) << c.what;
    // Seven is the length of the smallest accepted document, so the null pointer alone is the
    // ground for refusal.
    EXPECT_FALSE(widgets::IsWholeRtfDocument(nullptr, 7));
}

// Only the last brace of this document brings the depth back to 0, so each shorter piece leaves a
// group open. The escaped braces and the double backslash let cuts fall in the middle of an escape
// too.
TEST(RtfWholeDocument, EveryCutOfADocumentIsRefused) {
    const std::string document = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031"
                                 "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}"
                                 "\\pard\\plain\\sb180\\sa60\\f0\\fs24\\ul Verzeichnis f\\'fcr "
                                 "das \\{KAPLO!\\}\\ulnone\\par"
                                 "\\pard\\plain{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1"
                                 "{\\pntxtb\\'b7}}\\fi-360\\li720 das \\\\ \\b Weiter\\b0\\par}";
    // Fatal, since refused cuts prove nothing if the full document is refused as well.
    ASSERT_TRUE(IsWhole(document));
    for (size_t length = 0; length < document.size(); ++length)
        EXPECT_FALSE(IsWhole(document.substr(0, length))) << "cut after " << length << " bytes";
}

} // namespace
