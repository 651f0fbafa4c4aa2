// Arbitrary bytes as an image, through conversion and images to PDF.
#include <pdfcore.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pdfcore_image_source_format(data, size);
  for (int32_t format : {0, 1, 2})
    pdfcore_buffer_free(pdfcore_image_convert(data, size, format, 80, 1.0f));
  const uint8_t* inputs[] = {data};
  size_t lens[] = {size};
  pdfcore_buffer_free(pdfcore_images_to_pdf(inputs, lens, 1));
  return 0;
}
