/*
 * Builds a new PDF with one page per input image. Each image is embedded in the document as an
 * XObject, its orientation is turned into a page size and a matrix, and a short content stream
 * draws it under the name /Im0. The pages gather in a local array that joins the page tree only
 * after the loop, so one bad image ends the call with an error and no output.
 */
#include <fmt/format.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include "error.h"
#include "image_xobject.h"
#include "pdfutil/numbers.h"
#include "pdfutil/writer.h"
#include "tools/image_tools.h"

namespace pdfcore::tools::images_to_pdf {

using error::Kind;
using error::PdfCoreError;
using pdfutil::format_real;

namespace {

QPDFObjectHandle real(float value) { return QPDFObjectHandle::newReal(format_real(value)); }

// An image XObject fills the unit square, so the matrix alone sets its size, turn and position:
// 200 0 0 100 0 0 draws it 200 wide and 100 high.
std::string drawing(const image_xobject::Upright& placed) {
  std::string content = "q\n";
  for (float value : placed.matrix) content += format_real(value) + " ";
  content += "cm\n/Im0 Do\nQ\n";
  return content;
}

}  // namespace

Bytes images_to_pdf(const std::vector<std::string_view>& images) {
  if (images.empty()) throw PdfCoreError::invalid_argument("images no puede estar vacío");

  QPDF document;
  document.emptyPDF();
  QPDFObjectHandle tree = document.getRoot().getKey("/Pages");
  QPDFObjectHandle kids = QPDFObjectHandle::newArray();
  for (size_t i = 0; i < images.size(); ++i) {
    image_xobject::EmbeddedImage image;
    try {
      image = image_xobject::embed_image(document, images[i]);
    } catch (const PdfCoreError& failure) {
      // Only these two kinds are rethrown with the image's position, which counts from 0: the
      // third image is reported as #2.
      if (failure.kind() != Kind::Parse && failure.kind() != Kind::InvalidArgument) throw;
      throw PdfCoreError(failure.kind(), fmt::format("imagen #{}: {}", i, failure.payload()));
    }
    // A photo shot sideways is stored as shot; the page and the matrix turn it upright.
    auto placed = image_xobject::upright(image.orientation, static_cast<float>(image.width),
                                         static_cast<float>(image.height));
    QPDFObjectHandle content = QPDFObjectHandle::newStream(&document, drawing(placed));

    QPDFObjectHandle page = QPDFObjectHandle::newDictionary();
    page.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    page.replaceKey("/Parent", tree);
    page.replaceKey("/Contents", content);
    QPDFObjectHandle box = QPDFObjectHandle::newArray();
    box.appendItem(QPDFObjectHandle::newInteger(0));
    box.appendItem(QPDFObjectHandle::newInteger(0));
    box.appendItem(real(placed.width));
    box.appendItem(real(placed.height));
    page.replaceKey("/MediaBox", box);
    // The indirect handle goes into /Kids, so the array holds a reference and not the dictionary
    // itself.
    page = document.makeIndirectObject(page);
    try {
      QPDFObjectHandle xobjects = QPDFObjectHandle::newDictionary();
      xobjects.replaceKey("/Im0", document.getObject(image.id));
      QPDFObjectHandle resources = QPDFObjectHandle::newDictionary();
      resources.replaceKey("/XObject", xobjects);
      page.replaceKey("/Resources", resources);
    } catch (const std::exception& failure) {
      throw PdfCoreError::write(
          fmt::format("no se pudo referenciar la imagen #{}: {}", i, failure.what()));
    }
    kids.appendItem(page);
  }
  tree.replaceKey("/Kids", kids);
  // Equals the length of /Kids, because each image either added one page or threw.
  tree.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(images.size())));
  return pdfutil::standard_save(document);
}

}  // namespace pdfcore::tools::images_to_pdf
