// Files built to exhaust the reader: chains of objects read while parsing, long references and
// deep nesting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "support/pdf_builder.h"

using namespace pdfcore;
using fixture::take;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

fixture::Result rotate(const std::string& pdf) {
  return take(pdfcore_rotate(fixture::ptr(pdf), pdf.size(), 90, nullptr, 0));
}

// A page whose content stream has its /Length in the next stream, and so on
// `depth` times; the library reads each length while parsing, one inside the other.
std::string length_chain_pdf(int depth) {
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>"};
  for (int i = 4; i < 4 + depth; ++i)
    objects.push_back("<< /Length " + std::to_string(i + 1) +
                      " 0 R >>\nstream\n0 0 m 9 9 l S\nendstream");
  objects.push_back("16");
  return fixture::build_pdf(objects);
}

// The same through object streams: each one's /Length is an object of the next.
std::string object_stream_chain_pdf(int depth) {
  // 1 catalog, 2 pages, 3 page, 4 content; object stream k is object 5 + 2k and
  // holds object 6 + 2k, the length of object stream k - 1.
  std::string out = "%PDF-1.5\n";
  std::map<int, size_t> offsets;
  std::map<int, int> packed_in;
  auto object = [&](int number, const std::string& body) {
    offsets[number] = out.size();
    out += std::to_string(number) + " 0 obj\n" + body + "\nendobj\n";
  };
  object(1, "<< /Type /Catalog /Pages 2 0 R >>");
  object(2, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  object(3, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Contents 4 0 R >>");
  object(4, "<< /Length 6 0 R >>\nstream\n0 0 m 9 9 l S\nendstream");
  size_t previous_length = 13;
  for (int k = 0; k < depth; ++k) {
    int stream = 5 + 2 * k, held = 6 + 2 * k;
    std::string value = std::to_string(previous_length);
    std::string data = std::to_string(held) + " 0 " + value;
    std::string length =
        k + 1 < depth ? std::to_string(held + 2) + " 0 R" : std::to_string(data.size());
    object(stream, "<< /Type /ObjStm /N 1 /First " + std::to_string(data.size() - value.size()) +
                       " /Length " + length + " >>\nstream\n" + data + "\nendstream");
    packed_in[held] = stream;
    previous_length = data.size();
  }
  const int xref = 5 + 2 * depth;
  offsets[xref] = out.size();
  std::string table;
  auto entry = [&](int type, uint32_t field2) {
    table += static_cast<char>(type);
    for (int shift = 24; shift >= 0; shift -= 8)
      table += static_cast<char>((field2 >> shift) & 0xFF);
    table += std::string(2, '\0');
  };
  entry(0, 0);
  for (int n = 1; n <= xref; ++n) {
    if (packed_in.count(n))
      entry(2, static_cast<uint32_t>(packed_in[n]));
    else
      entry(1, static_cast<uint32_t>(offsets.at(n)));
  }
  out += std::to_string(xref) + " 0 obj\n" +
         fixture::stream(
             "/Type /XRef /Size " + std::to_string(xref + 1) + " /W [1 4 2] /Root 1 0 R", table) +
         "\nendobj\nstartxref\n" + std::to_string(offsets[xref]) + "\n%%EOF\n";
  return out;
}

// Objects that are nothing but a reference to the next one.
std::string reference_chain_pdf(int depth) {
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Resources 4 0 R >>"};
  for (int i = 4; i < 4 + depth; ++i) objects.push_back(std::to_string(i + 1) + " 0 R");
  objects.push_back("<< >>");
  return fixture::build_pdf(objects);
}

std::string nested_array_pdf(int depth) {
  return fixture::build_pdf({"<< /Type /Catalog /Pages 2 0 R >>",
                             "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                             "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Deep " +
                                 std::string(static_cast<size_t>(depth), '[') +
                                 std::string(static_cast<size_t>(depth), ']') + " >>"});
}

fixture::Result compress(const std::string& pdf) {
  return take(pdfcore_compress(fixture::ptr(pdf), pdf.size()));
}

}  // namespace

TEST(HostileStructure, DeepChainsOfObjectsReadWhileParsingAreRefused) {
  const std::string refused = "error de parseo PDF: leer el objeto ";
  struct Case {
    fixture::Result (*call)(const std::string&);
    std::string pdf;
  } cases[] = {{rotate, length_chain_pdf(100000)}, {compress, object_stream_chain_pdf(100000)}};
  for (auto& c : cases) {
    auto result = c.call(c.pdf);
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.message, StartsWith(refused));
    EXPECT_THAT(result.message, HasSubstr("más de 64 objetos encadenados"));
    EXPECT_EQ(c.call(fixture::pages_pdf(1)).status, 0);
  }
  // Short chains are still read (through object streams, two objects a step).
  for (const std::string& pdf : {length_chain_pdf(60), object_stream_chain_pdf(30)}) {
    auto result = rotate(pdf);
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_THAT(fixture::page_text(*fixture::open(result.bytes), 0), StartsWith("0 0 m 9 9 l S"));
  }
}

TEST(HostileStructure, LongReferenceChainsAndDeepNestingEndInAResultOrAStatus) {
  // The library reads an object that is only a reference as a number, and an
  // object nested too deeply as null: what the tool then makes of it is its own.
  const std::string files[] = {reference_chain_pdf(100000), nested_array_pdf(100000)};
  for (auto* call : {rotate, compress}) {
    for (const std::string& pdf : files) {
      auto result = call(pdf);
      EXPECT_TRUE(result.status == 0 || result.status == 2)
          << result.status << " " << result.message;
      if (result.status == 0) {
        EXPECT_NO_THROW(fixture::open(result.bytes));
      }
    }
    EXPECT_EQ(call(fixture::pages_pdf(1)).status, 0);
  }
}
