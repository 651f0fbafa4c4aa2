// Every entry point that reads a PDF, given one that needs a password and one whose user
// password is empty: which refuse them, with which status and text. A new entry point must
// be added here: the library's exported symbols are checked against this table.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/image_fixtures.h"
#include "support/pdf_builder.h"
#include "support/test_signer.h"

using fixture::ptr;
using fixture::take;

namespace {

// Runs while statics are initialised, ahead of the test bodies. The final 0 tells setenv not to
// overwrite, so a path already set in the environment wins over the built-in one.
[[maybe_unused]] const bool kPdfiumNamed =
    setenv("PDFCORE_PDFIUM_PATH", TESSARY_TEST_PDFIUM_PATH, 0) == 0;

// The common form that buffers, lists, plain numbers and sessions are reduced to, so that one loop
// can compare them. Result bytes are left out: the table checks refusal or success, not content.
struct Outcome {
  int32_t status = 0;
  std::string message;
};

Outcome of(PdfBuffer buffer) {
  fixture::Result result = take(buffer);
  return {result.status, result.message};
}

// The message is copied into the outcome before the list is freed, and a null message becomes an
// empty string, since std::string can't be built from null.
Outcome of(PdfBufferList list) {
  Outcome outcome{list.error_code, list.error_message ? list.error_message : ""};
  pdfcore_buffer_list_free(list);
  return outcome;
}

// A number that is a status: -1 from the calls that answer with a number.
Outcome of_number(int32_t value) { return {value < 0 ? -value : 0, ""}; }

using Call = std::function<Outcome(const std::string& pdf)>;

// One row of the table: how to call an entry point on a given file, and what to expect for each of
// the two files. The call passes its argument on by reference, which password_of depends on.
struct Entry {
  // Has to be spelled exactly as the library exports it, because the coverage test compares it
  // with the names nm prints.
  const char* symbol;
  Call call;
  Outcome needs_password;  // given a file that needs a password
  Outcome open_to_all;     // given a file whose user password is empty
};

// Success also means an empty message, so a call that returns status 0 with a text fails the
// comparison.
const Outcome kOpened{0, ""};
const Outcome kProtected{4, "PDF cifrado: el PDF de entrada ya está protegido con contraseña"};
const Outcome kNoSigning{
    4, "PDF cifrado: no se puede firmar un PDF cifrado: desbloquéalo primero (usa `unlock`)"};
const Outcome kRefused{4,
                       "PDF cifrado: el PDF de entrada está cifrado: desbloquéalo primero (usa "
                       "`unlock`)"};

// Built on first use and then kept, so the two encrypted files below come from the same source and
// each has one fixed address for the whole run.
const std::string& plain() {
  static const std::string pdf = fixture::pages_pdf(2);
  return pdf;
}
const std::string& locked() {
  static const std::string pdf = fixture::encrypt(plain(), "usuario", "dueño");
  return pdf;
}
// Still encrypted, though no password is needed to read it. Entry points differ on this file: some
// open it, others refuse it just like the locked one.
const std::string& open_to_all() {
  static const std::string pdf = fixture::encrypt(plain(), "", "dueño");
  return pdf;
}
// The password that unlocks either file: the user's where there is one, else the owner's.
const std::string& password_of(const std::string& pdf) {
  static const std::string user = "usuario", owner = "dueño";
  // Compares addresses, not contents. A copy of the locked file would be taken for the other one
  // and get the owner's password.
  return &pdf == &locked() ? user : owner;
}

// Builds the table anew on each call, while the image and the signer are made once. Both are
// static so that the lambdas can use them without a capture and they outlive this function; as
// ordinary locals they would not compile there.
std::vector<Entry> entries() {
  static const std::string image = fixture::png(fixture::diagram(8, 8, 3));
  static const fixture::Signer signer = fixture::Signer::make(true, "Firmante");
  return {
      {"pdfcore_rotate",
       [](auto& p) { return of(pdfcore_rotate(ptr(p), p.size(), 90, nullptr, 0)); }, kRefused,
       kOpened},
      {"pdfcore_crop",
       [](auto& p) { return of(pdfcore_crop(ptr(p), p.size(), nullptr, 0, 0, 0, 100, 100, 0)); },
       kRefused, kOpened},
      {"pdfcore_reorder",
       [](auto& p) {
         uint32_t order[] = {2, 1};
         return of(pdfcore_reorder(ptr(p), p.size(), order, 2));
       },
       kRefused, kOpened},
      {"pdfcore_delete_pages",
       [](auto& p) {
         uint32_t page[] = {1};
         return of(pdfcore_delete_pages(ptr(p), p.size(), page, 1));
       },
       kRefused, kOpened},
      {"pdfcore_split", [](auto& p) { return of(pdfcore_split(ptr(p), p.size(), 1, 1)); }, kRefused,
       kOpened},
      {"pdfcore_merge",
       [](auto& p) {
         // The file under test comes second, after a plain one, so a check of the first input
         // alone would not produce the expected refusal.
         const uint8_t* inputs[] = {ptr(plain()), ptr(p)};
         size_t lens[] = {plain().size(), p.size()};
         return of(pdfcore_merge(inputs, lens, 2));
       },
       kRefused, kOpened},
      {"pdfcore_compress", [](auto& p) { return of(pdfcore_compress(ptr(p), p.size())); }, kRefused,
       kRefused},
      {"pdfcore_compress_images",
       [](auto& p) { return of(pdfcore_compress_images(ptr(p), p.size(), 150, 80)); }, kRefused,
       kRefused},
      {"pdfcore_split_by_size",
       [](auto& p) { return of(pdfcore_split_by_size(ptr(p), p.size(), 100000, nullptr)); },
       kRefused, kRefused},
      {"pdfcore_page_numbers",
       [](auto& p) {
         const std::string text = "{n}";
         return of(
             pdfcore_page_numbers(ptr(p), p.size(), ptr(text), text.size(), 0, 10, nullptr, 0));
       },
       kRefused, kOpened},
      {"pdfcore_header_footer",
       [](auto& p) {
         const std::string text = "Cabecera";
         return of(pdfcore_header_footer(ptr(p), p.size(), ptr(text), text.size(), 1, nullptr, 0, 1,
                                         10, nullptr, 0));
       },
       kRefused, kOpened},
      {"pdfcore_watermark",
       [](auto& p) {
         const std::string text = "Borrador";
         return of(pdfcore_watermark(ptr(p), p.size(), ptr(text), text.size(), 40, 0.3f, 0, 0,
                                     nullptr, 0));
       },
       kRefused, kOpened},
      {"pdfcore_n_up",
       [](auto& p) { return of(pdfcore_n_up(ptr(p), p.size(), 2, 0, 10, 5, 0, 1, 0, 0)); },
       kRefused, kOpened},
      {"pdfcore_scale_pages",
       [](auto& p) { return of(pdfcore_scale_pages(ptr(p), p.size(), 595, 842, 0)); }, kRefused,
       kOpened},
      {"pdfcore_read_page_sizes",
       [](auto& p) { return of(pdfcore_read_page_sizes(ptr(p), p.size())); }, kRefused, kOpened},
      {"pdfcore_overlay",
       [](auto& p) {
         // The file under test is the base here, and the plain one is the other input. The report
         // is a second result with its own buffer, freed separately because only the main outcome
         // is compared.
         PdfBuffer report{};
         Outcome as_base = of(pdfcore_overlay(ptr(p), p.size(), ptr(plain()), plain().size(), 0, 1,
                                              0, 0, 1, &report));
         pdfcore_buffer_free(report);
         return as_base;
       },
       kRefused, kOpened},
      {"pdfcore_page_count",
       [](auto& p) { return of_number(pdfcore_page_count(ptr(p), p.size())); },
       {4, ""},
       kOpened},
      {"pdfcore_render_page",
       [](auto& p) { return of(pdfcore_render_page(ptr(p), p.size(), 0, 0.5f, 0)); }, kRefused,
       kOpened},
      {"pdfcore_render_pages",
       [](auto& p) { return of(pdfcore_render_pages(ptr(p), p.size(), 0, 1, 0.5f, 0)); }, kRefused,
       kOpened},
      {"pdfcore_sanitize", [](auto& p) { return of(pdfcore_sanitize(ptr(p), p.size(), 0)); },
       kRefused, kRefused},
      {"pdfcore_inspect_active_content",
       [](auto& p) { return of(pdfcore_inspect_active_content(ptr(p), p.size())); }, kRefused,
       kRefused},
      {"pdfcore_remove_annotations",
       [](auto& p) { return of(pdfcore_remove_annotations(ptr(p), p.size(), 1, 1, 1, 1)); },
       kRefused, kRefused},
      {"pdfcore_count_annotations",
       [](auto& p) { return of(pdfcore_count_annotations(ptr(p), p.size())); }, kRefused, kRefused},
      {"pdfcore_draw_missing_appearances",
       [](auto& p) { return of(pdfcore_draw_missing_appearances(ptr(p), p.size())); }, kRefused,
       kRefused},
      {"pdfcore_flatten",
       [](auto& p) {
         // Two results come back: the document, whose outcome is compared, and the report, which
         // is only released.
         PdfBuffer report{};
         Outcome outcome = of(pdfcore_flatten(ptr(p), p.size(), 1, 1, &report));
         pdfcore_buffer_free(report);
         return outcome;
       },
       kRefused, kOpened},
      {"pdfcore_count_flatten_targets",
       [](auto& p) { return of(pdfcore_count_flatten_targets(ptr(p), p.size())); }, kRefused,
       kOpened},
      {"pdfcore_protect",
       [](auto& p) {
         // Expected to fail for both files with a text of its own: an input that is already
         // encrypted can't be protected again, even if its user password is empty.
         const std::string user = "nueva";
         return of(pdfcore_protect(ptr(p), p.size(), ptr(user), user.size(), nullptr, 0));
       },
       kProtected, kProtected},
      {"pdfcore_unlock",
       [](auto& p) {
         // Each file gets a password that fits it, so both rows expect success. The length is in
         // bytes, not letters: \"dueño\" has five letters but takes six bytes in UTF-8.
         const std::string& own = password_of(p);
         return of(pdfcore_unlock(ptr(p), p.size(), ptr(own), own.size()));
       },
       kOpened, kOpened},
      {"pdfcore_password_opens_as_user",
       [](auto& p) {
         // The answer stands in the status: 1 opens as the user, 0 only as the owner.
         const std::string& own = password_of(p);
         // The raw answer is kept instead of going through of_number, which would turn both 1 and
         // 0 into status 0. The locked file is tried with its user password and gives 1, the other
         // with its owner password and gives 0.
         return Outcome{pdfcore_password_opens_as_user(ptr(p), p.size(), ptr(own), own.size()), ""};
       },
       Outcome{1, ""}, Outcome{0, ""}},
      {"pdfcore_sign",
       [](auto& p) {
         return of(pdfcore_sign(ptr(p), p.size(), ptr(image), image.size(), 1, 10, 10, 50, 50));
       },
       kRefused, kOpened},
      {"pdfcore_pdf_info", [](auto& p) { return of(pdfcore_pdf_info(ptr(p), p.size())); }, kOpened,
       kOpened},
      {"pdfcore_strip_metadata",
       [](auto& p) { return of(pdfcore_strip_metadata(ptr(p), p.size(), nullptr, nullptr, 0, 1)); },
       kRefused, kRefused},
      {"pdfcore_extract_text",
       [](auto& p) { return of(pdfcore_extract_text(ptr(p), p.size(), nullptr, 0)); }, kRefused,
       kOpened},
      {"pdfcore_bookmarks",
       [](auto& p) {
         // Titles, lengths and pages are parallel arrays, and the final argument is their shared
         // count, here 1. The title is a named local so that the pointer stays valid during the
         // call.
         const std::string title = "Uno";
         const uint8_t* titles[] = {ptr(title)};
         size_t lens[] = {title.size()};
         uint32_t pages[] = {1};
         return of(pdfcore_bookmarks(ptr(p), p.size(), titles, lens, pages, 1));
       },
       kRefused, kOpened},
      {"pdfcore_carry_annotations",
       [](auto& p) {
         return of(pdfcore_carry_annotations(ptr(p), p.size(), ptr(plain()), plain().size()));
       },
       kRefused, kOpened},
      {"pdfcore_add_attachments",
       [](auto& p) {
         // Names and contents are parallel arrays with one element each, matching the count of 1
         // passed before the report.
         const std::string name = "a.txt", data = "datos";
         const uint8_t* names[] = {ptr(name)};
         size_t name_lens[] = {name.size()};
         const uint8_t* files[] = {ptr(data)};
         size_t file_lens[] = {data.size()};
         PdfBuffer report{};
         Outcome outcome =
             of(pdfcore_add_attachments(ptr(p), p.size(), names, name_lens, files, file_lens,
                                        nullptr, nullptr, nullptr, nullptr, 1, &report));
         pdfcore_buffer_free(report);
         return outcome;
       },
       kRefused, kRefused},
      {"pdfcore_list_attachments",
       [](auto& p) { return of(pdfcore_list_attachments(ptr(p), p.size())); }, kRefused, kRefused},
      {"pdfcore_extract_attachment",
       [](auto& p) {
         // The expected answer is the refusal over encryption, not a message about whether this
         // name is attached.
         const std::string name = "a.txt";
         return of(pdfcore_extract_attachment(ptr(p), p.size(), ptr(name), name.size()));
       },
       kRefused, kRefused},
      {"pdfcore_remove_attachments",
       [](auto& p) {
         const std::string name = "a.txt";
         const uint8_t* names[] = {ptr(name)};
         size_t lens[] = {name.size()};
         PdfBuffer report{};
         Outcome outcome =
             of(pdfcore_remove_attachments(ptr(p), p.size(), names, lens, 1, &report));
         pdfcore_buffer_free(report);
         return outcome;
       },
       kRefused, kRefused},
      {"pdfcore_sign_begin",
       [](auto& p) {
         // Zeroed first, so the fields not set below are null or 0. The certificate is borrowed
         // from the static signer, which outlives the call.
         PdfSignRequest request{};
         request.cert_der = ptr(signer.der);
         request.cert_len = signer.der.size();
         request.algorithm = 1;
         PdfBuffer error{};
         PdfSignSession* session = pdfcore_sign_begin(ptr(p), p.size(), &request, &error);
         // The call returns a handle, so its failure arrives through the error buffer. Status and
         // text are copied out before that buffer is freed.
         Outcome outcome{error.error_code, error.error_message ? error.error_message : ""};
         // Released without looking at the outcome, so a session made by mistake, where a refusal
         // is expected, is not left behind.
         pdfcore_sign_free(session);
         pdfcore_buffer_free(error);
         return outcome;
       },
       kNoSigning, kNoSigning},
  };
}

// Runs each row on both files. The checks are EXPECT, not ASSERT, so one wrong entry point doesn't
// hide the others, and the symbol and file are printed with each failure.
TEST(EncryptedInput, EveryEntryPointRefusesOrOpensAsItsToolSays) {
  for (const Entry& entry : entries()) {
    // The tuples carry pointers because password_of recognises the locked file by its address.
    // With copies, pdfcore_password_opens_as_user would get the owner's password for that file and
    // answer 0 where 1 is expected.
    for (const auto& [pdf, expected, which] :
         {std::tuple{&locked(), entry.needs_password, " (needs a password): "},
          std::tuple{&open_to_all(), entry.open_to_all, " (open to all): "}}) {
      const Outcome outcome = entry.call(*pdf);
      EXPECT_EQ(outcome.status, expected.status) << entry.symbol << which << outcome.message;
      EXPECT_EQ(outcome.message, expected.message) << entry.symbol << which;
    }
  }
  // The report of a file that is read without its password still says what it is.
  for (const std::string* pdf : {&locked(), &open_to_all()}) {
    // The table only shows that this call succeeds on both files; here its output must also report
    // the encryption.
    fixture::Result info = take(pdfcore_pdf_info(ptr(*pdf), pdf->size()));
    EXPECT_NE(info.bytes.find("\"encrypted\":true"), std::string::npos) << info.bytes;
  }
}

// What the library exports beside the table: calls that take no PDF, and the session calls,
// which take the handle that only `pdfcore_sign_begin` makes.
const std::set<std::string> kTakeNoPdf = {"pdfcore_buffer_free",
                                          "pdfcore_buffer_list_free",
                                          "pdfcore_version",
                                          "pdfcore_set_text_language",
                                          "pdfcore_page_presets",
                                          "pdfcore_image_convert",
                                          "pdfcore_image_source_format",
                                          "pdfcore_images_to_pdf",
                                          "pdfcore_sign_tbs",
                                          "pdfcore_sign_set_signature",
                                          "pdfcore_sign_finish",
                                          "pdfcore_sign_contents_needed",
                                          "pdfcore_sign_free"};

// Compares the library's dynamic symbol table with the names known here, so an entry point added
// without a row, or a row whose function is gone, makes the test fail.
TEST(EncryptedInput, TheTableCoversEveryExportedEntryPoint) {
  // pclose is the deleter, so the pipe is closed even when an ASSERT leaves the test early. The
  // library path is joined in at compile time and quoted for the shell.
  std::unique_ptr<FILE, decltype(&pclose)> nm(
      popen("nm -D --defined-only '" TESSARY_TEST_ENGINE_LIBRARY "'", "r"), pclose);
  ASSERT_TRUE(nm);
  std::set<std::string> exported;
  char line[512];
  while (fgets(line, sizeof line, nm.get())) {
    char kind = 0;
    char name[400] = {};
    // A line looks like \"0000000000012340 T pdfcore_rotate\". The address is skipped and not
    // counted, so 2 means that both kind and name were read. Kind T is a global function, which
    // leaves out exported data and weak symbols. The limit of 399 leaves room for the terminator
    // in name.
    if (sscanf(line, "%*s %c %399s", &kind, name) == 2 && kind == 'T') exported.insert(name);
  }
  // popen gives a valid pipe even if the shell can't run nm, and the output is then empty. This
  // stops with a clear message instead of a long difference between sets. The floor is below the
  // 53 names expected now, 40 in the table and 13 in the list above.
  ASSERT_GT(exported.size(), 40u) << "nm listed no entry points";
  std::set<std::string> known = kTakeNoPdf;
  // The insert fails for a symbol that is already known, which catches a row entered twice as well
  // as one that also stands in kTakeNoPdf.
  for (const Entry& entry : entries())
    EXPECT_TRUE(known.insert(entry.symbol).second) << entry.symbol;
  // Equality works in both directions: a surplus export and a known name that is not exported both
  // fail.
  EXPECT_EQ(exported, known);
}

}  // namespace
