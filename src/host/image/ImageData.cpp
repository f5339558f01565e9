/*
 * Decodes PNG or JPEG bytes into tightly packed 8-bit RGBA, whatever layout the file uses. Decode
 * picks the format by the leading bytes; each decoder then reads the header, checks the pixel
 * count, allocates and decodes. Failures return null and leave their reason in the optional error
 * string, and nothing is logged.
 */
#include "host/image/ImageData.h"

#include <png.h>
#include <turbojpeg.h>

namespace host {

namespace {

// Lets the decoders report a reason without each checking whether the caller wants one.
void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::shared_ptr<ImageData> DecodePng(std::span<const std::uint8_t> bytes, std::string* error,
                                     std::size_t maxPixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    SetError(error, std::string("broken PNG: ") + image.message);
    return nullptr;
  }
  // A picture of exactly maxPixels is still accepted.
  if (static_cast<std::size_t>(image.width) * image.height > maxPixels) {
    png_image_free(&image);
    SetError(error, "PNG too large");
    return nullptr;
  }
  // Files without alpha are expanded too, with every pixel opaque.
  image.format = PNG_FORMAT_RGBA;
  auto out = std::make_shared<ImageData>();
  out->width = static_cast<int>(image.width);
  out->height = static_cast<int>(image.height);
  out->pixels.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 tells libpng that the rows follow each other without padding, matching the
  // buffer size: 10 x 5 pixels take 200 bytes.
  if (!png_image_finish_read(&image, nullptr, out->pixels.data(), 0, nullptr)) {
    SetError(error, std::string("broken PNG: ") + image.message);
    png_image_free(&image);
    return nullptr;
  }
  return out;
}

std::shared_ptr<ImageData> DecodeJpeg(std::span<const std::uint8_t> bytes, std::string* error,
                                      std::size_t maxPixels) {
  tjhandle tj = tjInitDecompress();
  if (!tj) {
    SetError(error, "JPEG decoder unavailable");
    return nullptr;
  }
  // Destroys the handle on every return below, after the error text it holds has been copied.
  struct Closer {
    tjhandle h;
    ~Closer() { tjDestroy(h); }
  } closer{tj};
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  auto* data = const_cast<unsigned char*>(bytes.data());
  const auto size = static_cast<unsigned long>(bytes.size());
  if (tjDecompressHeader3(tj, data, size, &width, &height, &subsampling, &colorspace) != 0) {
    SetError(error, std::string("broken JPEG: ") + tjGetErrorStr2(tj));
    return nullptr;
  }
  // The sign tests must come first: a negative side cast to an unsigned type would become huge.
  if (width <= 0 || height <= 0 || static_cast<std::size_t>(width) * height > maxPixels) {
    SetError(error, "JPEG too large");
    return nullptr;
  }
  auto out = std::make_shared<ImageData>();
  out->width = width;
  out->height = height;
  out->pixels.resize(static_cast<std::size_t>(width) * height * 4);
  // A progressive file of hundreds of scans decodes for seconds to minutes: refused past 500.
  if (tjDecompress2(tj, data, size, out->pixels.data(), width, 0, height, TJPF_RGBA,
                    TJFLAG_LIMITSCANS) != 0) {
    // Any nonzero result drops the picture here, warnings included.
    SetError(error, std::string("broken JPEG: ") + tjGetErrorStr2(tj));
    return nullptr;
  }
  return out;
}

}  // namespace

std::shared_ptr<ImageData> ImageData::Decode(std::span<const std::uint8_t> bytes,
                                             std::string* error, std::size_t maxPixels) {
  static constexpr std::uint8_t kPng[] = {0x89, 'P', 'N', 'G'};
  if (bytes.size() >= 4 && std::equal(kPng, kPng + 4, bytes.begin())) {
    return DecodePng(bytes, error, maxPixels);
  }
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
    return DecodeJpeg(bytes, error, maxPixels);
  }
  SetError(error, "not a PNG or JPEG picture");
  return nullptr;
}

}  // namespace host
