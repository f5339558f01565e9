#pragma once
// Pictures made at test time with libjpeg: progressive JPEGs with as many scans as asked.

#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace mochi::test {

/// A grey `width` × `height` progressive JPEG. With `manyScans` its scan script refines every AC
/// coefficient of its one component bit by bit: 631 scans (one DC scan, ten for each of the 63 AC
/// coefficients), a file of a few kilobytes that makes a decoder walk the picture 631 times.
/// Without, libjpeg's own short progression.
inline std::vector<std::uint8_t> MakeProgressiveJpeg(int width, int height, bool manyScans) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 1;
  info.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  std::vector<jpeg_scan_info> script;
  if (manyScans) {
    script.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k < 64; ++k) {
      script.push_back({1, {0}, k, k, 0, 9});
      for (int bit = 9; bit > 0; --bit) script.push_back({1, {0}, k, k, bit, bit - 1});
    }
    info.scan_info = script.data();
    info.num_scans = static_cast<int>(script.size());
  } else {
    jpeg_simple_progression(&info);
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width));
  while (info.next_scanline < info.image_height) {
    for (int x = 0; x < width; ++x) {
      row[static_cast<std::size_t>(x)] =
          static_cast<JSAMPLE>((x * 7 + info.next_scanline * 3) & 0xFF);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

}  // namespace mochi::test
