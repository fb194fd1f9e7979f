#include "engine/core/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <new>

namespace engine {
namespace {

// Every block libpng takes during one decode is counted here; one that would take the total over
// kMaxWorkingBytes is refused, which libpng turns into a failed decode.
struct HeapBudget {
    size_t held = 0;
};

// Each block carries its size in front of it, so that freeing it gives the budget back.
constexpr size_t kBlockHeader = alignof(std::max_align_t);

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
    auto* budget = static_cast<HeapBudget*>(png_get_mem_ptr(png));
    if (size > ImageCodec::kMaxWorkingBytes - budget->held) return nullptr;
    void* block = ::operator new(kBlockHeader + size, std::nothrow);
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    budget->held += size;
    return static_cast<char*>(block) + kBlockHeader;
}

void Free(png_structp png, png_voidp pointer) {
    if (!pointer) return;
    auto* budget = static_cast<HeapBudget*>(png_get_mem_ptr(png));
    char* block = static_cast<char*>(pointer) - kBlockHeader;
    png_alloc_size_t size;
    std::memcpy(&size, block, sizeof size);
    budget->held -= size;
    ::operator delete(block);
}

// libpng's reports go nowhere: a fault ends the decode (through the jump back to the step that
// ran), a warning changes nothing.
[[noreturn]] void Fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void Warn(png_structp, png_const_charp) {}

constexpr uint64_t kMostInflatedPerByte = 1032;

struct Source {
    const png_byte* data;
    size_t size;
    size_t offset = 0;
};

void Read(png_structp png, png_bytep out, size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->offset) png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

// One PNG decode in two steps, the header and then the pixels, so that the caller can check the size and
// make room for the pixels in between. libpng reports a fault by a long jump back into the step that
// called it; the steps therefore hold nothing that needs destroying, and the state lives in members.
class PngReader {
public:
    explicit PngReader(std::string_view bytes)
        : source_{reinterpret_cast<const png_byte*>(bytes.data()), bytes.size()} {
        png_ = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn, &budget_, Allocate, Free);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    // Reads the chunks up to the pixels and sets the conversion to 8-bit RGBA. False for a broken header,
    // an image out of bounds, or one that would not convert to 4 bytes a pixel.
    bool ReadHeader() {
        if (!info_) return false;
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_user_limits(png_, ImageCodec::kMaxSide, ImageCodec::kMaxSide);
        png_set_chunk_malloc_max(png_, ImageCodec::kMaxWorkingBytes);
        png_set_chunk_cache_max(png_, 16);
        // Only the chunks that make the pixels are read; text, colour profiles and the rest are skipped
        // unread, so none of them is inflated or kept.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        png_set_read_fn(png_, &source_, Read);
        png_read_info(png_, info_);
        width_ = png_get_image_width(png_, info_);
        height_ = png_get_image_height(png_, info_);
        if (width_ == 0 || height_ == 0 || width_ > png_uint_32(ImageCodec::kMaxSide) ||
            height_ > png_uint_32(ImageCodec::kMaxSide))
            return false;
        // Deflate packs at most 1032 bytes into one, so a file too short for its pixels is refused before
        // room is made for them.
        uint64_t bits =
            uint64_t(width_) * height_ * png_get_bit_depth(png_, info_) * png_get_channels(png_, info_);
        if (bits / 8 > kMostInflatedPerByte * uint64_t(source_.size)) return false;
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        return png_get_bit_depth(png_, info_) == 8 && png_get_channels(png_, info_) == 4 &&
               png_get_rowbytes(png_, info_) == Stride();
    }

    // Decodes every row into `pixels`, which holds Height() rows of Stride() bytes.
    bool ReadPixels(uint8_t* pixels) {
        if (setjmp(png_jmpbuf(png_))) return false;
        for (int pass = 0; pass < passes_; ++pass)
            for (png_uint_32 y = 0; y < height_; ++y) png_read_row(png_, pixels + y * Stride(), nullptr);
        return true;
    }

    int Width() const { return int(width_); }
    int Height() const { return int(height_); }
    size_t Stride() const { return size_t(width_) * 4; }

private:
    HeapBudget budget_;
    Source source_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    png_uint_32 width_ = 0;
    png_uint_32 height_ = 0;
    int passes_ = 1;
};

}  // namespace

std::optional<Texture> ImageCodec::Decode(std::string_view bytes) {
    if (bytes.size() < 8 || bytes.size() > kMaxFileBytes) return std::nullopt;
    if (png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) return std::nullopt;
    PngReader reader(bytes);
    if (!reader.ReadHeader()) return std::nullopt;
    Texture texture;
    texture.width = reader.Width();
    texture.height = reader.Height();
    texture.pixels.resize(reader.Stride() * size_t(reader.Height()));
    if (!reader.ReadPixels(texture.pixels.data())) return std::nullopt;
    return texture;
}

std::optional<std::string> ImageCodec::EncodePng(const Texture& texture) {
    if (texture.width <= 0 || texture.height <= 0 || texture.width > kMaxSide || texture.height > kMaxSide ||
        texture.pixels.size() != size_t(texture.width) * size_t(texture.height) * 4)
        return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(texture.width);
    image.height = png_uint_32(texture.height);
    image.format = PNG_FORMAT_RGBA;
    // The first call only measures; the second writes into room of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, texture.pixels.data(), 0, nullptr) || size == 0)
        return std::nullopt;
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, texture.pixels.data(), 0, nullptr))
        return std::nullopt;
    png.resize(size);
    return png;
}

}  // namespace engine
