// The attachment tools through their C entry points, judged by reading the results back
// with the PDF library and with Poppler's pdfdetach.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <qpdf/QPDFObjectHandle.hh>
#include <sstream>

#include "support/pdf_builder.h"

extern char** environ;

using fixture::everything_in;
using fixture::open;
using fixture::ptr;
using fixture::take;

namespace {

// A two-level name tree (a.txt, and z.bin whose data is cut short), a FileAttachment
// annotation on page 1 whose file is also an associated file of the page and the catalog.
std::string attached_pdf() {
  std::string text = fixture::deflate("contenido de a");
  std::string cut = fixture::deflate(std::string(4000, 'z')).substr(0, 20);
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles 5 0 R >>"
      " /AF [8 0 R 12 0 R (suelto)] >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [10 0 R 11 0 R 15 0 R]"
      " /AF [12 0 R] >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>",
      "<< /Kids [6 0 R 7 0 R] >>",
      "<< /Limits [(a.txt) (a.txt)] /Names [(a.txt) 8 0 R] >>",
      "<< /Limits [(z.bin) (z.bin)] /Names [(z.bin) 9 0 R] >>",
      "<< /Type /Filespec /F (a.txt) /UF (a.txt) /Desc (primero) /EF << /F 13 0 R >> >>",
      "<< /Type /Filespec /F (z.bin) /EF << /F 14 0 R >> >>",
      "<< /Type /Annot /Subtype /FileAttachment /Rect [0 0 10 10] /FS 12 0 R /Contents (nota) >>",
      "<< /Type /Annot /Subtype /Text /Rect [0 0 5 5] >>",
      "<< /Type /Filespec /F (nota.pdf) /EF << /F 16 0 R >> >>",
      fixture::stream("/Type /EmbeddedFile /Subtype /text#2Fplain /Params << /Size 14 >>"
                      " /Filter /FlateDecode",
                      text),
      fixture::stream("/Type /EmbeddedFile /Filter /FlateDecode", cut),
      "42",
      fixture::stream("/Type /EmbeddedFile", "%PDF-1.4 tiny"),
  });
}

struct Column {
  std::vector<std::string> texts;
  std::vector<const uint8_t*> items;
  std::vector<size_t> lens;
  explicit Column(std::vector<std::string> values) : texts(std::move(values)) {
    for (auto& text : texts) {
      items.push_back(ptr(text));
      lens.push_back(text.size());
    }
  }
};

struct Added {
  fixture::Result result;
  fixture::Result report;
};

Added add(const std::string& pdf, const Column& names, const Column& files,
          const Column* mime_types = nullptr, const Column* descriptions = nullptr) {
  PdfBuffer report{};
  auto result = take(pdfcore_add_attachments(
      ptr(pdf), pdf.size(), names.items.data(), names.lens.data(), files.items.data(),
      files.lens.data(), mime_types ? mime_types->items.data() : nullptr,
      mime_types ? mime_types->lens.data() : nullptr,
      descriptions ? descriptions->items.data() : nullptr,
      descriptions ? descriptions->lens.data() : nullptr, names.texts.size(), &report));
  return {result, take(report)};
}

fixture::Result list(const std::string& pdf) {
  return take(pdfcore_list_attachments(ptr(pdf), pdf.size()));
}

fixture::Result extract(const std::string& pdf, const std::string& name) {
  return take(pdfcore_extract_attachment(ptr(pdf), pdf.size(), ptr(name), name.size()));
}

Added remove(const std::string& pdf, const std::vector<std::string>& names) {
  Column column(names);
  PdfBuffer report{};
  auto result = take(pdfcore_remove_attachments(ptr(pdf), pdf.size(), column.items.data(),
                                                column.lens.data(), names.size(), &report));
  return {result, take(report)};
}

// Runs a program with arguments, no shell; its exit status.
int run(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int started = posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (started != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream data;
  data << in.rdbuf();
  return data.str();
}

// A name tree over `count` entries, as a flat node or a chain of single kids `depth` deep.
std::string tree_pdf(int count, int depth) {
  std::vector<std::string> objects = {
      "<< /Type /Catalog /Pages 2 0 R /Names << /EmbeddedFiles 4 0 R >> >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", "<< /Type /Page /Parent 2 0 R >>"};
  for (int level = 0; level < depth; ++level)
    objects.push_back("<< /Kids [" + std::to_string(objects.size() + 2) + " 0 R] >>");
  std::string names;
  char key[16];
  for (int i = 0; i < count; ++i) {
    snprintf(key, sizeof key, "(f%05d)", i);
    names += std::string(key) + " << /Type /Filespec /F " + key + " >> ";
  }
  objects.push_back("<< /Names [" + names + "] >>");
  return fixture::build_pdf(objects);
}

}  // namespace

TEST(Attachments, ListsTheNameTreeAndFileAttachmentAnnotations) {
  auto listed = list(attached_pdf());
  ASSERT_EQ(listed.status, 0) << listed.message;
  EXPECT_EQ(
      listed.bytes,
      "[{\"name\":\"a.txt\",\"size\":14,\"mimeType\":\"text/plain\",\"description\":\"primero\","
      "\"source\":\"names\",\"page\":null},"
      "{\"name\":\"z.bin\",\"size\":null,\"mimeType\":null,\"description\":null,"
      "\"source\":\"names\",\"page\":null},"
      "{\"name\":\"nota.pdf\",\"size\":13,\"mimeType\":null,\"description\":\"nota\","
      "\"source\":\"annotation\",\"page\":1}]");
  EXPECT_EQ(list(fixture::pages_pdf(1)).bytes, "[]");
}

TEST(Attachments, ExtractsWholeFilesOrFails) {
  std::string pdf = attached_pdf();
  EXPECT_EQ(extract(pdf, "a.txt").bytes, "contenido de a");
  EXPECT_EQ(extract(pdf, "nota.pdf").bytes, "%PDF-1.4 tiny");
  auto damaged = extract(pdf, "z.bin");
  EXPECT_EQ(damaged.status, 2);
  EXPECT_EQ(damaged.message.rfind(
                "error de parseo PDF: el adjunto \"z.bin\" no se pudo descomprimir: ", 0),
            0u)
      << damaged.message;
  EXPECT_TRUE(damaged.bytes.empty());
  auto unknown = extract(pdf, "dice \"hola\"");
  EXPECT_EQ(unknown.status, 1);
  EXPECT_EQ(unknown.message,
            "argumento inválido: el PDF no lleva ningún adjunto llamado \"dice \\\"hola\\\"\"");
  EXPECT_EQ(extract(pdf, "").message, "argumento inválido: name está vacío");
}

TEST(Attachments, AddsUnderFreeNamesAndPopplerReadsThemBackByteForByte) {
  std::string pdf = attached_pdf();
  std::string binary;
  for (int i = 0; i < 70000; ++i) binary += static_cast<char>((i * 7919) >> 3);
  Column names({"a.txt", "carpeta/b.csv", "", "c.dat", "vacío.txt"});
  Column files({"segunda a", binary, "sin nombre", "datos", ""});
  Column types({"", "", "", "application/x-propio", ""});
  Column descriptions({"", "tabla", "", "", ""});
  auto added = add(pdf, names, files, &types, &descriptions);
  ASSERT_EQ(added.result.status, 0) << added.result.message;
  EXPECT_EQ(added.report.bytes,
            "{\"attached\":[\"a (2).txt\",\"b.csv\",\"adjunto\",\"c.dat\",\"vacío.txt\"],"
            "\"kept\":[\"a.txt\",\"z.bin\",\"nota.pdf\"],\"addedBytes\":" +
                std::to_string(9 + binary.size() + 10 + 5) + "}");

  std::string out = added.result.bytes;
  std::string listed = list(out).bytes;
  for (const char* row :
       {"{\"name\":\"b.csv\",\"size\":70000,\"mimeType\":\"text/csv\",\"description\":\"tabla\"",
        "{\"name\":\"c.dat\",\"size\":5,\"mimeType\":\"application/x-propio\"",
        "{\"name\":\"adjunto\",\"size\":10,\"mimeType\":\"application/octet-stream\"",
        "{\"name\":\"a.txt\",\"size\":14"})
    EXPECT_NE(listed.find(row), std::string::npos) << row << "\n" << listed;
  // One sorted node in place of the old tree.
  auto document = open(out);
  QPDFObjectHandle tree = document->getRoot().getKey("/Names").getKey("/EmbeddedFiles");
  EXPECT_FALSE(tree.hasKey("/Kids"));
  QPDFObjectHandle entries = tree.getKey("/Names");
  ASSERT_EQ(entries.getArrayNItems(), 14);
  for (int i = 2; i < entries.getArrayNItems(); i += 2)
    EXPECT_LT(entries.getArrayItem(i - 2).getStringValue(),
              entries.getArrayItem(i).getStringValue());

  auto folder =
      std::filesystem::temp_directory_path() / ("tessary-attachments-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "files");
  std::ofstream(folder / "out.pdf", std::ios::binary) << out;
  ASSERT_EQ(run({"pdfdetach", "-saveall", "-o", (folder / "files").string() + "/",
                 (folder / "out.pdf").string()}),
            0);
  std::map<std::string, std::string> expected = {
      {"a (2).txt", "segunda a"}, {"b.csv", binary}, {"adjunto", "sin nombre"},
      {"c.dat", "datos"},         {"vacío.txt", ""}, {"a.txt", "contenido de a"}};
  for (auto& [name, contents] : expected) {
    EXPECT_EQ(read_file(folder / "files" / name), contents) << name;
    EXPECT_EQ(extract(out, name).bytes, contents) << name;
  }
  std::filesystem::remove_all(folder);

  // A document without a name dictionary gets one.
  auto fresh = add(fixture::pages_pdf(1), Column({"x.pdf"}), Column({"%PDF"}));
  ASSERT_EQ(fresh.result.status, 0) << fresh.result.message;
  EXPECT_EQ(list(fresh.result.bytes).bytes,
            "[{\"name\":\"x.pdf\",\"size\":4,\"mimeType\":\"application/pdf\",\"description\":null,"
            "\"source\":\"names\",\"page\":null}]");
}

TEST(Attachments, AddChecksItsArgumentsAndLimitsBeforeReading) {
  std::string pdf = fixture::pages_pdf(1);
  Column one({"a"});
  size_t lens[] = {1, 5};
  const uint8_t* files[] = {ptr(pdf), nullptr};
  struct Case {
    const char* message;
    std::function<PdfBuffer(PdfBuffer*)> call;
  } cases[] = {
      {"count == 0: no hay nada que adjuntar",
       [&](PdfBuffer* r) {
         return pdfcore_add_attachments(ptr(pdf), pdf.size(), nullptr, nullptr, nullptr, nullptr,
                                        nullptr, nullptr, nullptr, nullptr, 0, r);
       }},
      {"names, name_lens, files o file_lens es NULL",
       [&](PdfBuffer* r) {
         return pdfcore_add_attachments(ptr(pdf), pdf.size(), one.items.data(), one.lens.data(),
                                        nullptr, lens, nullptr, nullptr, nullptr, nullptr, 1, r);
       }},
      {"files[1] es NULL con len > 0",
       [&](PdfBuffer* r) {
         Column two({"a", "b"});
         return pdfcore_add_attachments(ptr(pdf), pdf.size(), two.items.data(), two.lens.data(),
                                        files, lens, nullptr, nullptr, nullptr, nullptr, 2, r);
       }},
      {"mime_types_lens es NULL con count > 0",
       [&](PdfBuffer* r) {
         return pdfcore_add_attachments(ptr(pdf), pdf.size(), one.items.data(), one.lens.data(),
                                        files, lens, one.items.data(), nullptr, nullptr, nullptr, 1,
                                        r);
       }},
  };
  for (auto& c : cases) {
    PdfBuffer report{};
    auto result = take(c.call(&report));
    auto reported = take(report);
    EXPECT_EQ(result.status, 1) << c.message;
    EXPECT_EQ(result.message, std::string("argumento inválido: ") + c.message);
    EXPECT_EQ(reported.status, 1);
    EXPECT_EQ(reported.message, result.message);
  }

  std::vector<std::string> many_names(21, "n");
  auto too_many = add("not even a pdf", Column(many_names), Column(many_names));
  EXPECT_EQ(too_many.result.message,
            "argumento inválido: como mucho 20 adjuntos por pasada (llegaron 21)");
  EXPECT_EQ(too_many.report.message, too_many.result.message);
  std::vector<std::string> parts(20, std::string(52'428'800 / 20, '\0'));
  auto at_limit = add(pdf, Column(std::vector<std::string>(20, "cero.bin")), Column(parts));
  ASSERT_EQ(at_limit.result.status, 0) << at_limit.result.message;
  EXPECT_NE(at_limit.report.bytes.find("\"cero (20).bin\"],"), std::string::npos);
  parts[0] += 'x';
  auto over = add("not even a pdf", Column(std::vector<std::string>(20, "n")), Column(parts));
  EXPECT_EQ(over.result.message,
            "argumento inválido: los adjuntos suman 52428801, por encima del límite de 52428800");

  auto no_report = take(pdfcore_add_attachments(ptr(pdf), pdf.size(), one.items.data(),
                                                one.lens.data(), one.items.data(), one.lens.data(),
                                                nullptr, nullptr, nullptr, nullptr, 1, nullptr));
  EXPECT_EQ(no_report.status, 0);
}

TEST(Attachments, RemovesFromTreeAnnotationsAndAssociatedFiles) {
  std::string pdf = attached_pdf();
  auto removed = remove(pdf, {"nota.pdf", "a.txt", "falta", "a.txt"});
  ASSERT_EQ(removed.result.status, 0) << removed.result.message;
  std::string out = removed.result.bytes;
  EXPECT_EQ(
      removed.report.bytes,
      "{\"removed\":[\"nota.pdf\",\"a.txt\"],\"notFound\":[\"falta\"],\"remaining\":[\"z.bin\"],"
      "\"removedBytes\":" +
          std::to_string(static_cast<long long>(pdf.size()) - static_cast<long long>(out.size())) +
          ",\"changed\":true}");
  EXPECT_EQ(list(out).bytes,
            "[{\"name\":\"z.bin\",\"size\":null,\"mimeType\":null,\"description\":null,"
            "\"source\":\"names\",\"page\":null}]");
  auto document = open(out);
  QPDFObjectHandle page = document->getAllPages().at(0);
  QPDFObjectHandle annots = page.getKey("/Annots");
  ASSERT_EQ(annots.getArrayNItems(), 2);
  EXPECT_EQ(annots.getArrayItem(0).getKey("/Subtype").getName(), "/Text");
  EXPECT_EQ(annots.getArrayItem(1).getIntValue(), 42);
  EXPECT_FALSE(page.hasKey("/AF"));
  EXPECT_EQ(document->getRoot().getKey("/AF").unparse(), "[ (suelto) ]");
  std::string left = everything_in(out);
  EXPECT_EQ(left.find("contenido de a"), std::string::npos);
  EXPECT_EQ(left.find("%PDF-1.4 tiny"), std::string::npos);

  for (std::vector<std::string> names : {std::vector<std::string>{}, {"falta"}}) {
    auto nothing = remove(pdf, names);
    ASSERT_EQ(nothing.result.status, 0) << nothing.result.message;
    EXPECT_EQ(nothing.result.bytes, pdf);
    EXPECT_EQ(nothing.report.bytes,
              std::string("{\"removed\":[],\"notFound\":[") + (names.empty() ? "" : "\"falta\"") +
                  "],\"remaining\":[\"a.txt\",\"z.bin\",\"nota.pdf\"],\"removedBytes\":0,"
                  "\"changed\":false}");
  }
}

TEST(Attachments, ARemovedAttachmentAnnotationTakesItsPopupAndNothingOfItStays) {
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Annots [4 0 R 5 0 R 6 0 R] >>",
      "<< /Type /Annot /Subtype /FileAttachment /Rect [0 0 10 10] /FS 7 0 R /T (Autora secreta)"
      " /Contents (nota secreta) /Popup 5 0 R >>",
      "<< /Type /Annot /Subtype /Popup /Rect [10 10 100 100] /Parent 4 0 R >>",
      "<< /Type /Annot /Subtype /Text /Rect [50 50 60 60] /IRT 4 0 R /Contents (respuesta) >>",
      "<< /Type /Filespec /F (informe.txt) /EF << /F 8 0 R >> >>",
      fixture::stream("/Type /EmbeddedFile", "datos"),
  });
  auto removed = remove(pdf, {"informe.txt"});
  ASSERT_EQ(removed.result.status, 0) << removed.result.message;
  auto document = open(removed.result.bytes);
  QPDFObjectHandle page = document->getAllPages().at(0);
  QPDFObjectHandle annots = page.getKey("/Annots");
  ASSERT_EQ(annots.getArrayNItems(), 1);
  EXPECT_EQ(annots.getArrayItem(0).getKey("/Contents").getUTF8Value(), "respuesta");
  EXPECT_TRUE(annots.getArrayItem(0).getKey("/IRT").isNull());
  std::string left = everything_in(removed.result.bytes);
  EXPECT_EQ(left.find("secret"), std::string::npos) << left;
  EXPECT_EQ(left.find("/Popup"), std::string::npos) << left;
}

TEST(Attachments, EditsRefuseATreeReadOnlyInPart) {
  struct Case {
    int entries, depth;
  } cases[] = {{4097, 0}, {1, 33}};
  for (auto& c : cases) {
    std::string pdf = tree_pdf(c.entries, c.depth);
    auto added = add(pdf, Column({"a"}), Column({"a"}));
    EXPECT_EQ(added.result.status, 6) << c.entries << " " << c.depth;
    EXPECT_EQ(added.report.status, 6);
    EXPECT_EQ(remove(pdf, {"f00000"}).result.status, 6);
  }
  // Within the limits both work.
  std::string deep = tree_pdf(4096, 32);
  EXPECT_EQ(add(deep, Column({"a"}), Column({"a"})).result.status, 0);
  auto removed = remove(deep, {"f00001"});
  ASSERT_EQ(removed.result.status, 0) << removed.result.message;
  EXPECT_NE(removed.report.bytes.find("\"removed\":[\"f00001\"]"), std::string::npos);
}

TEST(Attachments, EncryptedInputIsRefused) {
  std::string locked = fixture::encrypt(attached_pdf(), "", "dueño");
  EXPECT_EQ(list(locked).status, 4);
  EXPECT_EQ(extract(locked, "a.txt").status, 4);
  auto added = add(locked, Column({"a"}), Column({"a"}));
  EXPECT_EQ(added.result.status, 4);
  EXPECT_EQ(added.report.status, 4);
  EXPECT_EQ(remove(locked, {"a.txt"}).result.status, 4);
  EXPECT_EQ(list(fixture::encrypt(attached_pdf(), "u", "o")).status, 4);
}
