/*
 * Turns PNG and JPEG bytes into textures and textures back into such bytes, in memory, through
 * files or on a worker thread. DecodeImage picks a decoder by the leading bytes; each decoder
 * reads the header, checks the size with WithinCap and only then allocates the texture and fills
 * its pixels. A failure travels as text in `reason` or `error` up to the outer functions, which
 * log it or hand it to the caller. The Quiet encoders are shared by the direct calls and the
 * worker calls, which log only in the completion callback.
 */
#include "host/image/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/os/Log.h"
#include "host/thread/FileWorker.h"

namespace host {

namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && std::memcmp(bytes.data(), kPngSignature, 8) == 0;
}

bool IsJpeg(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

std::string SizeText(std::uint64_t w, std::uint64_t h) {
  return std::to_string(w) + " x " + std::to_string(h);
}

bool WithinCap(std::uint64_t w, std::uint64_t h, std::uint64_t maxPixels, const char* kind,
               std::string& reason) {
  // Callers pass sides of at most 32 bits, so w * h can't overflow 64 bits. The side limit stands
  // apart from the pixel limit: 20000 x 10 is only 200000 pixels and is still refused.
  if (w == 0 || h == 0 || w * h > maxPixels || w > 16384 || h > 16384) {
    reason = std::string(kind) + " image of " + SizeText(w, h) +
             " pixels refused: larger than the limit of " + std::to_string(maxPixels) +
             " pixels (or empty)";
    return false;
  }
  return true;
}

// The decoders write nothing to the log (they may run on any thread): a refusal leaves its
// reason in `reason`.
std::shared_ptr<Texture> DecodePng(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels,
                                   std::string& reason) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // The simplified API keeps libpng's error jumps inside libpng; it reads the header only here.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    reason = std::string("PNG image refused: ") + image.message;
    png_image_free(&image);
    return nullptr;
  }
  if (!WithinCap(image.width, image.height, maxPixels, "PNG", reason)) {
    png_image_free(&image);
    return nullptr;
  }
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // Set between the two reads, this asks libpng to convert: palette, grey and 16-bit files all
  // come out as 8-bit RGB, or RGBA where the file has transparency.
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  auto texture =
      std::make_shared<Texture>(static_cast<int>(image.width), static_cast<int>(image.height),
                                alpha ? PixelFormat::RGBA8 : PixelFormat::RGB8);
  if (!png_image_finish_read(&image, nullptr, texture->Pixels().data(),
                             static_cast<png_int_32>(texture->Stride()), nullptr)) {
    reason = std::string("PNG image refused: ") + image.message;
    png_image_free(&image);
    return nullptr;
  }
  return texture;
}

// [SECTION] PNG without checksums: libpng's full interface, which can leave the CRC and Adler-32
// unchecked (its simplified one cannot), for the plain layout the build writes (8-bit RGB or RGBA,
// not interlaced, sRGB); any other file is left to DecodePng. libpng reports errors by longjmp:
// the functions that call it hold nothing with a destructor.

struct PngSource {
  const std::uint8_t* data;
  std::size_t size;
  // Bytes handed out so far; stays at or below `size`, so `size - at` can't wrap.
  std::size_t at;
};

// State of one decode. libpng keeps pointers to it and to its `source`, so it must stay in place
// until the read struct is destroyed.
struct PlainPng {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngSource source{};
  char why[160] = "";
};

void ReadPngBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
  // png_error doesn't return: with 10 bytes left and 12 asked for, it jumps out through PngFailed
  // before the copy.
  if (n > source->size - source->at) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->at, n);
  source->at += n;
}

void PngFailed(png_structp png, png_const_charp message) {
  auto* plain = static_cast<PlainPng*>(png_get_error_ptr(png));
  // The text is copied before the jump, since libpng may have built it in a stack buffer that the
  // jump abandons; a long one is cut to 159 characters.
  std::snprintf(plain->why, sizeof plain->why, "%s", message);
  png_longjmp(png, 1);
}

void PngWarned(png_structp, png_const_charp) {}

bool ReadPngHeader(PlainPng& p) {
  // An error inside png_read_info comes back here as a second return from setjmp, with a non-zero
  // value. The jump target is valid only while this function runs, so ReadPngRows sets its own.
  if (setjmp(png_jmpbuf(p.png))) return false;
  png_read_info(p.png, p.info);
  return true;
}

bool ReadPngRows(PlainPng& p, png_bytep* rows) {
  if (setjmp(png_jmpbuf(p.png))) return false;
  png_read_image(p.png, rows);
  return true;
}

/// Whether the header describes what the build writes and this path reads as it stands: pixels
/// that DecodePng would hand out unchanged.
bool PlainLayout(png_structp png, png_infop info) {
  const int type = png_get_color_type(png, info);
  if (png_get_bit_depth(png, info) != 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
    return false;
  if (type != PNG_COLOR_TYPE_RGBA && type != PNG_COLOR_TYPE_RGB) return false;
  // A tRNS chunk gives an RGB file transparency; DecodePng turns it into alpha, which plain RGB
  // rows would lose.
  if (png_get_valid(png, info, PNG_INFO_tRNS)) return false;
  if (png_get_valid(png, info, PNG_INFO_iCCP)) return false;
  png_fixed_point gamma = 0;
  // An sRGB chunk settles the matter whatever gAMA says. Without it, gAMA is read in units of
  // 1/100000, so 45455 (1 / 2.2) passes and 100000 (linear) goes to DecodePng. A file with neither
  // chunk passes.
  if (!png_get_valid(png, info, PNG_INFO_sRGB) && png_get_gAMA_fixed(png, info, &gamma)) {
    return gamma > 45000 && gamma < 46000;  // sRGB's 1 / 2.2
  }
  return true;
}

/// Decoded, refused (null, `reason` set) or left to DecodePng (null, `reason` empty).
std::shared_ptr<Texture> DecodePlainPngUnchecked(std::span<const std::uint8_t> bytes,
                                                 std::uint64_t maxPixels, std::string& reason) {
  PlainPng p;
  p.source = {bytes.data(), bytes.size(), 0};
  p.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &p, PngFailed, PngWarned);
  if (!p.png) return nullptr;
  p.info = png_create_info_struct(p.png);
  std::shared_ptr<Texture> texture;
  if (p.info) {
    png_set_read_fn(p.png, &p.source, ReadPngBytes);
#ifdef PNG_IGNORE_ADLER32
    png_set_option(p.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    // Both critical and ancillary chunks are used without a CRC test, so a damaged byte that still
    // inflates can show as wrong pixels instead of a refusal.
    png_set_crc_action(p.png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    if (!ReadPngHeader(p)) {
      // A broken header is final: the filled `reason` keeps DecodeImage from trying DecodePng. In
      // the next test the layout comes first, so a 16-bit file leaves `reason` empty and falls
      // through to DecodePng, while a plain one over the size limit is refused here.
      reason = std::string("PNG image refused: ") + p.why;
    } else if (PlainLayout(p.png, p.info) &&
               WithinCap(png_get_image_width(p.png, p.info), png_get_image_height(p.png, p.info),
                         maxPixels, "PNG", reason)) {
      const bool alpha = png_get_color_type(p.png, p.info) == PNG_COLOR_TYPE_RGBA;
      texture = std::make_shared<Texture>(static_cast<int>(png_get_image_width(p.png, p.info)),
                                          static_cast<int>(png_get_image_height(p.png, p.info)),
                                          alpha ? PixelFormat::RGBA8 : PixelFormat::RGB8);
      std::vector<png_bytep> rows(static_cast<std::size_t>(texture->Height()));
      for (std::size_t y = 0; y < rows.size(); ++y) {
        rows[y] = texture->Pixels().data() + y * texture->Stride();
      }
      if (!ReadPngRows(p, rows.data())) {
        reason = std::string("PNG image refused: ") + p.why;
        texture.reset();
      }
    }
  }
  png_destroy_read_struct(&p.png, p.info ? &p.info : nullptr, nullptr);
  return texture;
}

std::shared_ptr<Texture> DecodeJpeg(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels,
                                    std::string& reason) {
  tjhandle handle = tjInitDecompress();
  if (!handle) {
    reason = "JPEG image refused: the decoder could not start";
    return nullptr;
  }
  int w = 0, h = 0, subsampling = 0, colourspace = 0;
  auto* data = const_cast<unsigned char*>(bytes.data());
  const auto size = static_cast<unsigned long>(bytes.size());
  std::shared_ptr<Texture> texture;
  if (tjDecompressHeader3(handle, data, size, &w, &h, &subsampling, &colourspace) != 0) {
    reason = std::string("JPEG image refused: ") + tjGetErrorStr2(handle);
  } else if (WithinCap(static_cast<std::uint64_t>(std::max(w, 0)),
                       static_cast<std::uint64_t>(std::max(h, 0)), maxPixels, "JPEG", reason)) {
    texture = std::make_shared<Texture>(w, h, PixelFormat::RGB8);
    // A progressive file of hundreds of scans decodes for seconds to minutes: refused past 500.
    if (tjDecompress2(handle, data, size, texture->Pixels().data(), w,
                      static_cast<int>(texture->Stride()), h, TJPF_RGB, TJFLAG_LIMITSCANS) != 0 &&
        tjGetErrorCode(handle) == TJERR_FATAL) {
      // tjDecompress2 also answers non-zero for a warning, such as data that ends early. Only a
      // fatal error refuses the image; after a warning the decoded picture is kept.
      reason = std::string("JPEG image refused: ") + tjGetErrorStr2(handle);
      texture.reset();
    }
  }
  tjDestroy(handle);
  return texture;
}

}  // namespace

namespace {
// Encodes without logging (safe on any thread); `error` says what failed.
Bytes EncodeJpegQuiet(const Texture& texture, int quality, std::string& error) {
  // turbojpeg takes 1 to 100 only, so 0 becomes 1 and 250 becomes 100.
  quality = std::clamp(quality, 1, 100);
  tjhandle handle = tjInitCompress();
  if (!handle) {
    error = "the encoder could not start";
    return {};
  }
  // With a null pointer and size 0, turbojpeg allocates the output itself, and the buffer has to
  // go back through tjFree.
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // An RGBA texture's alpha byte is stepped over, as JPEG can't store it.
  const int format = texture.Format() == PixelFormat::RGBA8 ? TJPF_RGBA : TJPF_RGB;
  Bytes bytes;
  if (tjCompress2(handle, texture.Pixels().data(), texture.Width(),
                  static_cast<int>(texture.Stride()), texture.Height(), format, &out, &size,
                  TJSAMP_420, quality, TJFLAG_FASTDCT) != 0) {
    error = tjGetErrorStr2(handle);
  } else {
    bytes.assign(out, out + size);
  }
  tjFree(out);
  tjDestroy(handle);
  return bytes;
}
}  // namespace

Bytes EncodeJpeg(const Texture& texture, int quality) {
  std::string error;
  Bytes bytes = EncodeJpegQuiet(texture, quality, error);
  if (bytes.empty()) LogError("JPEG encoding failed: " + error);
  return bytes;
}

namespace {
// Encodes without logging (safe on any thread); `error` says what failed.
Bytes EncodePngQuiet(const Texture& texture, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(texture.Width());
  image.height = static_cast<png_uint_32>(texture.Height());
  image.format = texture.Format() == PixelFormat::RGBA8 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;
  const auto stride = static_cast<png_int_32>(texture.Stride());
  // One pass into a buffer of libpng's upper bound for this image (left uninitialised: only the
  // pages written are touched), then the bytes written are copied out. Where the bound
  // overflowed (32-bit sizes), libpng answers the size it needs and a second pass uses it.
  png_alloc_size_t capacity = PNG_IMAGE_PNG_SIZE_MAX(image);
  for (int pass = 0; pass < 2; ++pass) {
    const std::unique_ptr<std::uint8_t[]> scratch(new (std::nothrow) std::uint8_t[capacity]);
    if (!scratch) {
      error = "out of memory for " + std::to_string(capacity) + " bytes";
      return {};
    }
    // Goes in as the room available and comes back as the bytes written, or as the bytes needed
    // when the buffer was too small: capacity 1000 and an answer of 1500 means a second pass with
    // 1500.
    png_alloc_size_t size = capacity;
    if (png_image_write_to_memory(&image, scratch.get(), &size, 0, texture.Pixels().data(), stride,
                                  nullptr)) {
      return Bytes(scratch.get(), scratch.get() + size);
    }
    if (size <= capacity) break;  // a real error, not a small buffer
    capacity = size;
    png_image_free(&image);
    image.warning_or_error = 0;
  }
  error = image.message;
  return {};
}
}  // namespace

Bytes EncodePng(const Texture& texture) {
  std::string error;
  Bytes bytes = EncodePngQuiet(texture, error);
  if (bytes.empty()) LogError("PNG encoding failed: " + error);
  return bytes;
}

std::shared_ptr<Texture> DecodeImage(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels,
                                     std::string* error, PngChecksums checksums) {
  std::string reason;
  std::shared_ptr<Texture> texture;
  if (IsPng(bytes)) {
    if (checksums == PngChecksums::Skip)
      texture = DecodePlainPngUnchecked(bytes, maxPixels, reason);
    // An empty `reason` means no decoder has refused the file yet: either checksums are wanted or
    // the unchecked path left it alone. A refusal isn't tried a second time.
    if (!texture && reason.empty()) texture = DecodePng(bytes, maxPixels, reason);
  } else if (IsJpeg(bytes)) {
    texture = DecodeJpeg(bytes, maxPixels, reason);
  } else {
    reason = "Image refused: neither PNG nor JPEG (" + std::to_string(bytes.size()) + " bytes)";
  }
  if (!texture) {
    // A caller that passes `error` gets the reason and nothing is logged, which is the form to use
    // off the main thread.
    if (error) {
      *error = std::move(reason);
    } else {
      LogError(std::move(reason));
    }
  }
  return texture;
}

std::shared_ptr<Texture> LoadImageFile(const std::filesystem::path& file, std::uint64_t maxPixels) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    LogError("Image file " + file.string() + " could not be opened");
    return nullptr;
  }
  Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto texture = DecodeImage(bytes, maxPixels);
  // DecodeImage has logged the reason but doesn't know the path, so a second line names the file.
  if (!texture) LogError("Image file " + file.string() + " was not loaded");
  return texture;
}

bool SavePngFile(const Texture& texture, const std::filesystem::path& file) {
  Bytes bytes = EncodePng(texture);
  // Encoding comes before the open, because trunc would empty an existing file even when there is
  // nothing to write.
  if (bytes.empty()) return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    LogError("Image file " + file.string() + " could not be written");
    return false;
  }
  return true;
}

void EncodeJpegOnWorker(FileWorker& worker, std::shared_ptr<const Texture> texture, int quality,
                        std::function<void(Bytes)> onDone) {
  struct Result {
    Bytes bytes;
    // Stays as the message when the texture is null, since the worker step returns before clearing
    // it.
    std::string error = "no image";
  };
  auto result = std::make_shared<Result>();
  worker.Post(
      [texture = std::move(texture), quality, result] {
        if (!texture) return false;
        result->error.clear();
        result->bytes = EncodeJpegQuiet(*texture, quality, result->error);
        return !result->bytes.empty();
      },
      [result, onDone = std::move(onDone)](bool ok) {
        if (!ok) LogError("JPEG encoding failed: " + result->error);
        // Runs after a failure as well, with empty bytes, so `onDone` has to test for that.
        if (onDone) onDone(std::move(result->bytes));
      });
}

void EncodePngOnWorker(FileWorker& worker, std::shared_ptr<const Texture> texture,
                       std::function<void(Bytes)> onDone) {
  struct Result {
    Bytes bytes;
    std::string error = "no image";
  };
  // Held by both lambdas, as in EncodeJpegOnWorker. The texture is shared too, not copied, so its
  // pixels must stay unchanged until the worker has encoded them.
  auto result = std::make_shared<Result>();
  // The worker must not write to the console; the error is logged on the main thread.
  worker.Post(
      [texture = std::move(texture), result] {
        if (!texture) return false;
        result->error.clear();
        result->bytes = EncodePngQuiet(*texture, result->error);
        return !result->bytes.empty();
      },
      [result, onDone = std::move(onDone)](bool ok) {
        if (!ok) LogError("PNG encoding failed: " + result->error);
        if (onDone) onDone(std::move(result->bytes));
      });
}

}  // namespace host
