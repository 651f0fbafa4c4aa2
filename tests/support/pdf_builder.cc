#include "support/pdf_builder.h"

#include <zlib.h>

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <stdexcept>

#include "pdfutil/document.h"
#include "pdfutil/writer.h"

namespace fixture {

std::string build_pdf(const std::vector<std::string>& objects, const std::string& trailer,
                      const std::string& version) {
  std::string out = "%PDF-" + version + "\n%\xE2\xE3\xCF\xD3\n";
  std::vector<size_t> offsets;
  for (size_t i = 0; i < objects.size(); ++i) {
    offsets.push_back(out.size());
    out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
  }
  size_t xref = out.size();
  out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
  char line[32];
  for (size_t offset : offsets) {
    snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
    out += line;
  }
  out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " " + trailer +
         " >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return out;
}

std::string stream(const std::string& dict_entries, const std::string& data) {
  return "<< " + dict_entries + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data +
         "\nendstream";
}

std::string deflate(const std::string& data) {
  uLongf size = compressBound(data.size());
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                reinterpret_cast<const Bytef*>(data.data()), data.size(), 6) != Z_OK)
    throw std::runtime_error("compress2");
  out.resize(size);
  return out;
}

namespace {

constexpr uint64_t kMiB = 1 << 20;

// Raw deflate blocks ending on a byte boundary with nothing carried over, so
// that copies of them can follow each other.
std::string independent_blocks(const std::string& data) {
  z_stream z{};
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, data.size()) + 64, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FULL_FLUSH);
  out.resize(out.size() - z.avail_out);
  deflateEnd(&z);
  return out;
}

uLong adler_of(const std::string& data) {
  return adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(data.data()),
                 static_cast<uInt>(data.size()));
}

}  // namespace

std::string zero_bomb(const std::string& prefix, uint64_t zeros) {
  static const std::string mib_zeros(kMiB, '\0');
  static const std::string mib_block = independent_blocks(mib_zeros);
  static const uLong mib_adler = adler_of(mib_zeros);
  std::string out = "\x78\xda";
  uLong adler = adler_of(prefix);
  if (!prefix.empty()) out += independent_blocks(prefix);
  for (uint64_t i = 0; i < zeros / kMiB; ++i) {
    out += mib_block;
    adler = adler32_combine(adler, mib_adler, static_cast<z_off_t>(kMiB));
  }
  if (uint64_t rest = zeros % kMiB) {
    std::string tail(rest, '\0');
    out += independent_blocks(tail);
    adler = adler32_combine(adler, adler_of(tail), static_cast<z_off_t>(rest));
  }
  out += std::string("\x03\x00", 2);  // an empty final block
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((adler >> shift) & 0xFF);
  return out;
}

std::string middle_bomb_pdf(uint64_t zeros) {
  auto text = [](const std::string& words) {
    return stream("", "BT /F1 24 Tf 72 700 Td (" + words + ") Tj ET");
  };
  return build_pdf(
      {"<< /Type /Catalog /Pages 2 0 R >>",
       "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3"
       " /Resources << /Font << /F1 9 0 R >> >> >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 6 0 R >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents [7 0 R 8 0 R] >>",
       "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 10 0 R >>",
       text("First page"), text("Second page"),
       stream("/Filter /FlateDecode", zero_bomb("", zeros)),
       "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", text("Third page")});
}

std::string form_fan_out_pdf(int levels, const std::string& first_page_entries) {
  auto text = [](const std::string& words) {
    return stream("", "BT /F1 24 Tf 72 700 Td (" + words + ") Tj ET");
  };
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R 5 0 R] /Count 3"
      " /Resources << /Font << /F1 6 0 R >> >> >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 7 0 R " + first_page_entries +
          " >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents [8 0 R 10 0 R]"
      " /Resources << /Font << /F1 6 0 R >> /XObject << /Fan 11 0 R >> >> >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 9 0 R >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
      text("First page"),
      text("Second page"),
      text("Third page"),
      stream(
          "",
          "q /Fan Do /Fan Do /Fan Do /Fan Do /Fan Do /Fan Do /Fan Do /Fan Do /Fan Do /Fan Do Q")};
  const int first = 11;
  for (int level = 0; level < levels; ++level) {
    const bool last = level + 1 == levels;
    std::string draws;
    for (int i = 0; i < 10; ++i) draws += "/Next Do ";
    std::string resources = last ? ""
                                 : " /Resources << /XObject << /Next " +
                                       std::to_string(first + level + 1) + " 0 R >> >>";
    objects.push_back(stream("/Type /XObject /Subtype /Form /BBox [0 0 612 792]" + resources,
                             last ? "0 0 1 1 re f" : "q 1 0 0 1 0 0 cm " + draws + "Q"));
  }
  return build_pdf(objects);
}

std::string shared_fields_pdf(int depth, const std::string& leaf_entries, int damaged) {
  const int first = 6;  // the top field; its descendants follow, the leaf last
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [" + std::to_string(first) +
          " 0 R] >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R"
      " /Resources << /Font << /F1 5 0 R >> >> >>",
      stream("", "BT /F1 24 Tf 72 700 Td (Shared fields) Tj ET"),
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  for (int level = 0; level < depth; ++level) {
    std::string kid = std::to_string(first + level + 1) + " 0 R";
    objects.push_back("<< /T (f" + std::to_string(level) + ") /Kids [" + kid + " " + kid + "]" +
                      (level == damaged ? " \xAC>" : " >>"));
  }
  objects.push_back("<< /T (leaf) /FT /Tx /V (x)" + leaf_entries + " >>");
  return build_pdf(objects);
}

std::string one_page_pdf(const std::string& page_entries, const std::vector<std::string>& more) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                      "<< /Type /Page /Parent 2 0 R " + page_entries + " >>"};
  objects.insert(objects.end(), more.begin(), more.end());
  return build_pdf(objects);
}

std::string pages_pdf(int count) {
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>", "",
                                      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
  std::string kids;
  for (int i = 0; i < count; ++i) {
    int page = 4 + 2 * i;
    kids += std::to_string(page) + " 0 R ";
    objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents " +
                      std::to_string(page + 1) + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>");
    objects.push_back(
        stream("", "BT /F1 24 Tf 20 20 Td (page " + std::to_string(i + 1) + ") Tj ET"));
  }
  objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>";
  return build_pdf(objects);
}

std::string encrypt(const std::string& pdf, const std::string& user, const std::string& owner) {
  QPDF document;
  document.setSuppressWarnings(true);
  document.processMemoryFile("fixture", pdf.data(), pdf.size());
  QPDFWriter writer(document);
  writer.setOutputMemory();
  writer.setR6EncryptionParameters(user.c_str(), owner.c_str(), true, true, true, true, true, true,
                                   qpdf_r3p_full, true);
  writer.write();
  auto buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

std::unique_ptr<QPDF> open(const std::string& pdf, const char* password) {
  auto document = std::make_unique<QPDF>();
  document->setSuppressWarnings(true);
  auto* copy = new std::string(pdf);  // the document reads from it for its whole life
  static std::vector<std::unique_ptr<std::string>> kept;
  kept.emplace_back(copy);
  document->processMemoryFile("result", copy->data(), copy->size(), password);
  return document;
}

QPDFObjectHandle Loaded::page(int index) const {
  return pdfcore::pdfutil::get_pages_or_err(*document).at(static_cast<size_t>(index));
}

Loaded load(const std::string& pdf) {
  Loaded loaded;
  loaded.bytes = std::make_unique<std::string>(pdf);
  loaded.document = pdfcore::pdfutil::load_document(*loaded.bytes);
  return loaded;
}

std::string saved(QPDF& document) { return pdfcore::pdfutil::standard_save(document).str(); }

std::string packed_by_library(QPDF& document) {
  QPDFWriter writer(document);
  writer.setOutputMemory();
  writer.setObjectStreamMode(qpdf_o_generate);
  writer.write();
  auto buffer = writer.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

std::string stream_text(QPDFObjectHandle stream) {
  auto buffer = stream.getStreamData(qpdf_dl_generalized);
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

Result take(PdfBuffer buffer) {
  Result result;
  result.status = buffer.error_code;
  if (buffer.error_message) result.message = buffer.error_message;
  if (buffer.data && buffer.len)
    result.bytes.assign(reinterpret_cast<char*>(buffer.data), buffer.len);
  pdfcore_buffer_free(buffer);
  return result;
}

std::string everything_in(const std::string& pdf) {
  auto document = open(pdf);
  std::string all;
  for (auto& object : document->getAllObjects()) {
    all += object.isStream() ? object.getDict().unparse() : object.unparse();
    if (object.isStream()) {
      bool decodable = !object.getDict().getKey("/Subtype").isNameAndEquals("/Image");
      auto data = decodable ? object.getStreamData(qpdf_dl_generalized) : object.getRawStreamData();
      all.append(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
    }
    all += '\n';
  }
  return all;
}

std::string page_text(QPDF& document, int index) {
  QPDFPageObjectHelper page(document.getAllPages().at(static_cast<size_t>(index)));
  Pl_Buffer sink("contents");
  page.pipeContents(&sink);
  auto buffer = sink.getBufferSharedPointer();
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

}  // namespace fixture
