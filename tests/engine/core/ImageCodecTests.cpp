/*
 * Feeds PNG files, mostly built in memory, to Decode and checks the RGBA bytes that come out, the
 * files that are refused and the heap used on the way. Png, with Chunk and Deflate below it,
 * writes the container with matching checksums, so a case gives only the header fields and the raw
 * rows. The cases about memory run Decode inside PeakHeapDuring and hold the peak against
 * kMaxWorkingBytes.
 */
#include "engine/core/ImageCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "tests/support/HeapCounter.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::ImageCodec;

// A 2x1 RGBA PNG: opaque red, then blue at half alpha.
const std::string kRgbaPng = testsupport::FromHex(
    "89504E470D0A1A0A0000000D4948445200000002000000010806000000F4227F8A0000000E49444154789C63F8CFC000420D"
    "000F7A037E77E97F970000000049454E44AE426082");

// Shifting puts the high byte first whatever the machine's own byte order: 2 gives 00 00 00 02.
std::string BigEndian32(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    std::string body = type + data;
    // The checksum covers the type and the data but not the length in front of them.
    auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()));
    return BigEndian32(uint32_t(data.size())) + body + BigEndian32(uint32_t(crc));
}

std::string Deflate(const std::string& raw) {
    // Room for the worst case; compress2 then sets size to the bytes really written, and the
    // resize cuts the rest.
    uLongf size = compressBound(uLong(raw.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    out.resize(size);
    return out;
}

// A PNG of the given header whose pixel data inflates to `rows` (filter bytes included), with `extra`
// chunks between the header and the pixels.
std::string Png(uint32_t width, uint32_t height, int depth, int colour, const std::string& rows,
                const std::string& extra = "", int interlace = 0) {
    // Thirteen bytes: two sides of four each, then depth, colour type, compression, filter and
    // interlace.
    std::string header =
        BigEndian32(width) + BigEndian32(height) + char(depth) + char(colour) + '\0' + '\0' + char(interlace);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + extra + Chunk("IDAT", Deflate(rows)) +
           Chunk("IEND", "");
}

TEST(ImageCodec, DecodesThePngFormsToRgba) {
    // Grey 16-bit, interlaced (every pixel in a pass of its own but the last row): the high bytes.
    std::string grey = Png(
        2, 2, 16, 0,
        std::string("\0\x10\x01", 3) + std::string("\0\x20\x02", 3) + std::string("\0\x30\x03\x40\x04", 5),
        "", 1);
    // Two 1-bit palette entries, the first half transparent.
    std::string palette = Png(2, 1, 1, 3, std::string("\0\x40", 2),
                              Chunk("PLTE", std::string("\xff\0\0\0\0\xff", 6)) + Chunk("tRNS", "\x80"));
    // In the palette row, 0x40 is 01000000, so the two pixels are entries 0 and 1. Entry 0 is red
    // with alpha 0x80, which is 128; entry 1 is blue and has no alpha of its own, so it gets 255.
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;
        std::vector<uint8_t> pixels;
    } cases[] = {
        {"RGBA", kRgbaPng, 2, 1, {255, 0, 0, 255, 0, 0, 255, 128}},
        {"grey 16-bit interlaced",
         grey,
         2,
         2,
         {0x10, 0x10, 0x10, 255, 0x20, 0x20, 0x20, 255, 0x30, 0x30, 0x30, 255, 0x40, 0x40, 0x40, 255}},
        {"palette with transparency", palette, 2, 1, {255, 0, 0, 128, 0, 0, 255, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = ImageCodec::Decode(c.bytes);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width, c.width);
        EXPECT_EQ(texture->height, c.height);
        EXPECT_EQ(texture->pixels, c.pixels);
    }
}

TEST(ImageCodec, RefusesWhatIsNoSoundPng) {
    std::string brokenHeader = kRgbaPng;
    // The signature, the chunk length and its type take 16 bytes, so byte 19 is the low byte of
    // the width. It goes from 2 to 3 while the checksum stays that of 2.
    brokenHeader[19] ^= 1;  // the width, under the header's checksum
    // The cut at 50 leaves 9 of the 14 bytes of compressed pixels. The case with too few rows
    // needs 2 * (1 + 2) = 6 bytes and has 3.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a 16-bit grey map", std::string("P5\n2 \n1 325\xdd", 12)},
        {"a GIF", std::string("GIF89a\x01\0\x01\0\0\0\0;", 14)},
        {"nothing", ""},
        {"the PNG signature alone", kRgbaPng.substr(0, 8)},
        {"a PNG cut inside its pixels", kRgbaPng.substr(0, 50)},
        {"a header that fails its checksum", brokenHeader},
        {"too few pixel rows", Png(2, 2, 8, 0, std::string("\0\1\2", 3))},
        {"a bit depth no PNG has", Png(1, 1, 3, 0, std::string("\0\0", 2))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ImageCodec::Decode(c.bytes));
    }
}

TEST(ImageCodec, RefusesAnImageOverTheLimitsOrItsFileBeforeMakingRoomForIt) {
    // These 256 bytes are all the pixel data the cases get. The last case has both sides exactly
    // at the limit, so only the little data in its file can give it away.
    std::string rows(4 * 64, '\0');
    struct Case {
        const char* name;
        uint32_t width, height;
    } cases[] = {
        {"too wide", ImageCodec::kMaxSide + 1, ImageCodec::kMaxSide},
        {"too tall", ImageCodec::kMaxSide, ImageCodec::kMaxSide + 1},
        {"far too large", 1u << 30, 1u << 30},
        {"more pixels than its file could hold", ImageCodec::kMaxSide, ImageCodec::kMaxSide},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built outside the measured call, so that the peak counts only what Decode takes.
        std::string png = Png(c.width, c.height, 8, 6, rows);
        bool decoded = true;
        size_t peak = testsupport::PeakHeapDuring([&] { decoded = ImageCodec::Decode(png).has_value(); });
        EXPECT_FALSE(decoded);
        // A refusal that came after the allocation would show here: 2^30 by 2^30 RGBA pixels would
        // take 2^62 bytes.
        EXPECT_LT(peak, ImageCodec::kMaxWorkingBytes);
    }
    // At the limits the same image is taken.
    auto side =
        ImageCodec::Decode(Png(ImageCodec::kMaxSide, 1, 8, 0, std::string(1 + ImageCodec::kMaxSide, 0)));
    ASSERT_TRUE(side);
    EXPECT_EQ(side->width, ImageCodec::kMaxSide);
}

TEST(ImageCodec, HoldsNoMoreHeapThanItsBoundsForCompressedBombs) {
    // A filter byte and one grey value, the whole of a 1x1 image. Both bombs carry it, so both
    // must decode to the same pixel.
    std::string pixel("\0\x7f", 2);
    std::string bomb(16u << 20, '\0');
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a text chunk that inflates to 16 MiB",
         Png(1, 1, 8, 0, pixel, Chunk("zTXt", std::string("t\0\0", 3) + Deflate(bomb)))},
        {"pixel data that inflates to 16 MiB", Png(1, 1, 8, 0, pixel + bomb)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<engine::Texture> texture;
        size_t peak = testsupport::PeakHeapDuring([&] { texture = ImageCodec::Decode(c.bytes); });
        // Surplus data is no reason to refuse the image; it just must not be held in memory.
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->pixels, (std::vector<uint8_t>{0x7f, 0x7f, 0x7f, 255}));
        EXPECT_LT(peak, ImageCodec::kMaxWorkingBytes);
    }
}

}  // namespace
