// PAdES signing sessions through the C entry points, judged by pdfsig, by
// OpenSSL's CMS verification and by qpdf reading the signed revision.
#include <gtest/gtest.h>
#include <openssl/bn.h>
#include <openssl/cms.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <qpdf/QPDFObjectHandle.hh>
#include <regex>
#include <set>

#include "support/pdf_builder.h"
#include "support/test_signer.h"

using fixture::open;
using fixture::ptr;
using fixture::Signer;
using fixture::take;

namespace {

// Built on the first call and kept for the whole run, so the key is made once and the pointers
// that requests take into its certificate stay valid.
const Signer& rsa() {
  static Signer signer = Signer::make(false, "Firmante RSA");
  return signer;
}
const Signer& ec() {
  static Signer signer = Signer::make(true, "Firmante EC");
  return signer;
}

// The request only points at the signer's certificate, so the signer has to outlive its use. All
// other fields stay zero, which gives an invisible field on page 1 and a gap of 16384 bytes.
PdfSignRequest request_for(const Signer& signer) {
  PdfSignRequest request{};
  request.cert_der = ptr(signer.der);
  request.cert_len = signer.der.size();
  request.algorithm = signer.ecdsa ? 1 : 0;
  return request;
}

// Owns one signing session. When begin refuses the request, handle is null and begun holds the
// reason; otherwise begun has status 0 and an empty message. The three stages are separate calls
// so that tests can make them in the wrong order.
struct Session {
  PdfSignSession* handle = nullptr;
  fixture::Result begun;
  Session(const std::string& pdf, const PdfSignRequest& request) {
    PdfBuffer error{};
    handle = pdfcore_sign_begin(ptr(pdf), pdf.size(), &request, &error);
    begun = take(error);
  }
  ~Session() { pdfcore_sign_free(handle); }
  fixture::Result tbs() { return take(pdfcore_sign_tbs(handle)); }
  fixture::Result set(const std::string& signature) {
    return take(pdfcore_sign_set_signature(handle, ptr(signature), signature.size()));
  }
  fixture::Result finish() { return take(pdfcore_sign_finish(handle)); }
};

// The whole exchange; the signed document or the first failure.
fixture::Result sign(const std::string& pdf, const Signer& signer, PdfSignRequest request) {
  // The order is fixed: the bytes to sign come from the session, the signer's key signs them
  // outside it, and the signature goes back in before finish builds the document.
  Session session(pdf, request);
  if (!session.handle) return session.begun;
  auto tbs = session.tbs();
  if (tbs.status) return tbs;
  auto set = session.set(signer.sign(tbs.bytes));
  if (set.status) return set;
  return session.finish();
}

fixture::Result sign(const std::string& pdf, const Signer& signer) {
  return sign(pdf, signer, request_for(signer));
}

// What pdfsig says of the file, one entry per signature.
std::vector<std::string> pdfsig(const std::string& pdf) {
  // pdfsig wants a path, so the document goes through a temporary file; mkstemp fills in the X's
  // and the file is removed once the output has been read.
  char path[] = "/tmp/tessary-signed-XXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, pdf.data(), pdf.size()), static_cast<ssize_t>(pdf.size()));
  close(fd);
  // -nocert skips validation of the certificate, since the test certificates lead to no trusted
  // root. Error output is merged in, so a failing tool's words are read with the rest.
  std::string command = std::string("pdfsig -nocert ") + path + " 2>&1";
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[4096];
    for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) text.append(chunk, n);
    pclose(pipe);
  }
  unlink(path);
  std::vector<std::string> signatures;
  // Cuts the output at each header and drops what comes before the first. For the last signature
  // next is npos, so substr runs to the end and the loop stops; output without a header gives an
  // empty list.
  for (size_t at = text.find("Signature #"); at != std::string::npos;) {
    size_t next = text.find("Signature #", at + 1);
    signatures.push_back(text.substr(at, next == std::string::npos ? next : next - at));
    at = next;
  }
  return signatures;
}

bool valid(const std::string& report) {
  return report.find("Signature Validation: Signature is Valid.") != std::string::npos;
}

// The last signature dictionary's /Contents and the bytes its /ByteRange covers.
struct Signed {
  // Keeps the parsed file alive: value is a handle into it and is of no use once the QPDF object
  // is gone.
  std::shared_ptr<QPDF> document;
  std::string cms;
  std::string covered;
  QPDFObjectHandle value;
};

Signed last_signature(const std::string& pdf) {
  std::shared_ptr<QPDF> document = open(pdf);
  QPDFObjectHandle fields = document->getRoot().getKey("/AcroForm").getKey("/Fields");
  // New signature fields are appended to /Fields, so the last entry is the newest signature.
  QPDFObjectHandle value = fields.getArrayItem(fields.getArrayNItems() - 1).getKey("/V");
  QPDFObjectHandle range = value.getKey("/ByteRange");
  Signed found{document, value.getKey("/Contents").getStringValue(), "", value};
  // /ByteRange holds two pairs of offset and length, one on each side of the gap for /Contents.
  // Stepping by two joins both parts into the exact bytes that were signed.
  for (int i = 0; i < 4; i += 2)
    found.covered += pdf.substr(static_cast<size_t>(range.getArrayItem(i).getIntValue()),
                                static_cast<size_t>(range.getArrayItem(i + 1).getIntValue()));
  return found;
}

// A form with one text field on page 1, in a file with a cross-reference table.
std::string form_pdf() {
  // Objects are numbered by their place in this list, so 5 0 R is the text field. It is listed
  // both in /Fields and in the first page's /Annots, and its name and value let tests see whether
  // signing disturbs an existing form.
  return fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R /AcroForm << /Fields [5 0 R] /DA (/Helv 0 Tf 0 g) >> >>",
      "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Annots [5 0 R] >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] >>",
      "<< /Type /Annot /Subtype /Widget /FT /Tx /T (Firma) /V (texto) /Rect [10 10 90 30] "
      "/P 3 0 R >>",
  });
}

// The same document saved by the engine: a cross-reference stream and object streams.
std::string stream_pdf() {
  std::string pdf = form_pdf();
  // The rotation by 0 is there only to make the engine write the file anew.
  return take(pdfcore_rotate(ptr(pdf), pdf.size(), 0, nullptr, 0)).bytes;
}

}  // namespace

// Each kind of key signs each kind of file. The result must be the input with an update appended,
// the update must use the input's own kind of cross-reference, and pdfsig must accept it and
// notice changes.
TEST(Signing, PdfsigCallsRsaAndEcdsaSignaturesValidOnTableAndStreamInputs) {
  for (const Signer* signer : {&rsa(), &ec()}) {
    for (const std::string& input : {form_pdf(), stream_pdf()}) {
      // The kind of input is read from its bytes: only a cross-reference stream carries
      // /Type/XRef.
      const bool table = input.find("/Type/XRef") == std::string::npos;
      auto result = sign(input, *signer);
      ASSERT_EQ(result.status, 0) << result.message;
      ASSERT_EQ(result.bytes.compare(0, input.size(), input), 0) << "the input is a prefix";
      // Looks at the appended part alone; the input's own table or stream would otherwise satisfy
      // the searches.
      std::string update = result.bytes.substr(input.size());
      EXPECT_EQ(update.find("\nxref\n") != std::string::npos, table) << update.substr(0, 200);
      EXPECT_EQ(update.find("/Type/XRef") != std::string::npos, !table);

      auto reports = pdfsig(result.bytes);
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_TRUE(valid(reports[0])) << reports[0];
      EXPECT_NE(reports[0].find("ETSI.CAdES.detached"), std::string::npos);
      EXPECT_NE(reports[0].find("Total document signed"), std::string::npos);

      // One flipped byte in the signed part, and in the last one.
      for (size_t at : {size_t{20}, result.bytes.size() - 8}) {
        std::string flipped = result.bytes;
        flipped[at] ^= 0x01;
        auto checked = pdfsig(flipped);
        ASSERT_EQ(checked.size(), 1u);
        EXPECT_NE(checked[0].find("Digest Mismatch"), std::string::npos) << checked[0];
      }
    }
  }
}

TEST(Signing, ASecondSignatureKeepsTheFirstAndTheFormValid) {
  for (const std::string& input : {form_pdf(), stream_pdf()}) {
    auto once = sign(input, rsa());
    ASSERT_EQ(once.status, 0) << once.message;
    // The already signed file is the input, and the other kind of key signs it, so one document
    // ends up holding an RSA and an ECDSA signature.
    auto twice = sign(once.bytes, ec());
    ASSERT_EQ(twice.status, 0) << twice.message;
    // The first signature's digest covers bytes at fixed offsets, so the second must only append;
    // moving or rewriting anything earlier would break it.
    EXPECT_EQ(twice.bytes.compare(0, once.bytes.size(), once.bytes), 0);
    auto reports = pdfsig(twice.bytes);
    ASSERT_EQ(reports.size(), 2u);
    for (auto& report : reports) EXPECT_TRUE(valid(report)) << report;
    // The first signature ends with its own revision, so after the second update it no longer
    // covers the whole file and is still valid.
    EXPECT_NE(reports[0].find("Not total document signed"), std::string::npos);

    auto document = open(twice.bytes);
    QPDFObjectHandle form = document->getRoot().getKey("/AcroForm");
    // 3 is 1, signatures exist, plus 2, append only.
    EXPECT_EQ(form.getKey("/SigFlags").getIntValue(), 3);
    EXPECT_EQ(form.getKey("/DA").getStringValue(), "/Helv 0 Tf 0 g");
    std::vector<std::string> names;
    for (auto& field : form.getKey("/Fields").aitems())
      names.push_back(field.getKey("/T").getUTF8Value());
    EXPECT_EQ(names, (std::vector<std::string>{"Firma", "Signature1", "Signature2"}));
    EXPECT_EQ(form.getKey("/Fields").getArrayItem(0).getKey("/V").getStringValue(), "texto");
    QPDFObjectHandle page = document->getAllPages()[0];
    // The text field's widget plus one for each signature; even the invisible ones are listed on
    // the first page.
    EXPECT_EQ(page.getKey("/Annots").getArrayNItems(), 3);
  }
}

TEST(Signing, TheCmsCarriesExactlyTheBaselineAttributesAndVerifies) {
  // Starts from the shared EC signer for its algorithm only; certificate and chain are replaced
  // below by a leaf and the CA that issued it.
  auto request = request_for(ec());
  request.signing_time = 1700000000;  // 2023-11-14 22:13:20 UTC
  request.reason = "Aprobado";
  request.signer_name = "Ana Núñez";
  // The bytes 0xff and 0xfe never occur in UTF-8, so this location cannot be stored as text.
  // Signing still succeeds without it.
  char not_utf8[] = "\xff\xfe";
  request.location = not_utf8;
  Signer ca = Signer::make(false, "Autoridad");
  Signer leaf = Signer::make(true, "Hoja", &ca);
  // Two parallel arrays, pointer and length, with the count given apart; entry i of one belongs to
  // entry i of the other.
  const uint8_t* chain[] = {ptr(ca.der)};
  size_t chain_lens[] = {ca.der.size()};
  request.cert_der = ptr(leaf.der);
  request.cert_len = leaf.der.size();
  request.chain_der = chain;
  request.chain_lens = chain_lens;
  request.chain_count = 1;
  auto result = sign(form_pdf(), leaf, request);
  ASSERT_EQ(result.status, 0) << result.message;

  Signed found = last_signature(result.bytes);
  EXPECT_EQ(found.value.getKey("/M").getStringValue(), "D:20231114221320+00'00'");
  EXPECT_EQ(found.value.getKey("/SubFilter").getName(), "/ETSI.CAdES.detached");
  EXPECT_EQ(found.value.getKey("/Reason").getUTF8Value(), "Aprobado");
  EXPECT_EQ(found.value.getKey("/Name").getUTF8Value(), "Ana Núñez");
  EXPECT_FALSE(found.value.hasKey("/Location")) << "text that is not UTF-8 is left out";

  // /Contents fills the whole gap, which is larger than the CMS. d2i reads one DER structure and
  // stops at its end, so the bytes after it do no harm.
  const auto* p = reinterpret_cast<const unsigned char*>(found.cms.data());
  std::unique_ptr<CMS_ContentInfo, decltype(&CMS_ContentInfo_free)> cms(
      d2i_CMS_ContentInfo(nullptr, &p, static_cast<long>(found.cms.size())), CMS_ContentInfo_free);
  ASSERT_TRUE(cms);
  // Borrowed from cms, so it is not freed here.
  CMS_SignerInfo* info = sk_CMS_SignerInfo_value(CMS_get0_SignerInfos(cms.get()), 0);
  std::vector<int> attributes;
  for (int i = 0; i < CMS_signed_get_attr_count(info); ++i)
    attributes.push_back(OBJ_obj2nid(X509_ATTRIBUTE_get0_object(CMS_signed_get_attr(info, i))));
  // The order of the attributes in the CMS says nothing about their NID numbers, so both lists are
  // sorted first. The comparison is exact: the requested time belongs in /M, and a signing-time
  // attribute would make it fail.
  std::sort(attributes.begin(), attributes.end());
  std::vector<int> expected = {NID_pkcs9_contentType, NID_pkcs9_messageDigest,
                               NID_id_smime_aa_signingCertificateV2};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(attributes, expected);
  // The get1 call returns a stack of its own with a reference to each certificate, so both are
  // released with sk_X509_pop_free. Two means the leaf and its CA.
  STACK_OF(X509)* certificates = CMS_get1_certs(cms.get());
  EXPECT_EQ(sk_X509_num(certificates), 2);
  sk_X509_pop_free(certificates, X509_free);

  // The signature is detached, so the signed bytes are handed over separately. The BIO reads
  // found.covered without copying it, which must therefore outlive the check.
  std::unique_ptr<BIO, decltype(&BIO_free)> content(
      BIO_new_mem_buf(found.covered.data(), static_cast<int>(found.covered.size())), BIO_free);
  // CMS_BINARY keeps OpenSSL from translating line ends, which would change the digest of a PDF.
  // The signer's chain is not verified because no store trusts the test CA.
  EXPECT_EQ(CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr,
                       CMS_NO_SIGNER_CERT_VERIFY | CMS_BINARY),
            1);
  auto reports = pdfsig(result.bytes);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(valid(reports[0])) << reports[0];
}

TEST(Signing, AVisibleWidgetGoesOnTheChosenPageUnderAFreeName) {
  auto request = request_for(rsa());
  request.page = 2;
  request.rect_x = 20;
  request.rect_y = 40.5f;
  request.rect_width = 100;
  request.rect_height = 30;
  request.field_name = "Firma";  // taken by the text field
  auto result = sign(form_pdf(), rsa(), request);
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  QPDFObjectHandle page = document->getAllPages()[1];
  QPDFObjectHandle widget = page.getKey("/Annots").getArrayItem(0);
  // Field names must be unique in the form, so the taken name gets a suffix instead of the request
  // being refused.
  EXPECT_EQ(widget.getKey("/T").getUTF8Value(), "Firma_2");
  // The request gives a corner and a size, while /Rect holds two corners: 20 + 100 = 120 and 40.5
  // + 30 = 70.5.
  EXPECT_EQ(widget.getKey("/Rect").unparse(), "[ 20 40.5 120 70.5 ]");
  EXPECT_EQ(widget.getKey("/P").getObjGen(), page.getObjGen());
  // 132 is 4, print, plus 128, locked.
  EXPECT_EQ(widget.getKey("/F").getIntValue(), 132);
  EXPECT_TRUE(widget.getKey("/AP").getKey("/N").isStream());
  EXPECT_TRUE(valid(pdfsig(result.bytes).at(0)));

  // With no page in the request, the widget goes on page 1 behind the text field's, at index 1,
  // with an empty rectangle and no appearance.
  auto hidden = sign(form_pdf(), rsa());
  ASSERT_EQ(hidden.status, 0);
  auto unseen = open(hidden.bytes);
  QPDFObjectHandle first = unseen->getAllPages()[0];
  QPDFObjectHandle invisible = first.getKey("/Annots").getArrayItem(1);
  EXPECT_EQ(invisible.getKey("/Rect").unparse(), "[ 0 0 0 0 ]");
  EXPECT_FALSE(invisible.hasKey("/AP"));
}

// Each case alters one valid request and must get no session, the right status and a message that
// says what was wrong. The calls after the table cover missing arguments, encrypted files and a
// file that is no PDF.
TEST(Signing, RequestChecksComeInOrder) {
  std::string pdf = form_pdf();
  Signer ca = Signer::make(false, "Autoridad");
  std::string junk = "no es un certificado";
  const uint8_t* two[] = {ptr(ca.der), ptr(ca.der)};
  // The second entry has a pointer but length 0, which counts as empty. Messages number the chain
  // from 1, so it is certificate 2.
  size_t two_lens[] = {ca.der.size(), 0};
  const uint8_t* junk_chain[] = {ptr(junk)};
  size_t junk_lens[] = {junk.size()};
  struct Case {
    const char* what;
    std::function<void(PdfSignRequest&)> change;
    int status;
    std::string message;
  } cases[] = {
      {"no certificate", [](PdfSignRequest& r) { r.cert_der = nullptr; }, 1,
       "cert_der es NULL o está vacío: sin el certificado no se pueden generar los atributos que "
       "se firman"},
      {"chain arrays", [](PdfSignRequest& r) { r.chain_count = 1; }, 1,
       "chain_count > 0 pero chain_der o chain_lens es NULL"},
      {"empty chain entry",
       [&](PdfSignRequest& r) {
         r.chain_der = two;
         r.chain_lens = two_lens;
         r.chain_count = 2;
       },
       1, "el certificado 2 de la cadena es NULL o está vacío"},
      {"algorithm 2", [](PdfSignRequest& r) { r.algorithm = 2; }, 1,
       "algorithm fuera de rango (0=RSA PKCS#1 v1.5+SHA-256, 1=ECDSA+SHA-256, recibido 2)"},
      {"algorithm -1", [](PdfSignRequest& r) { r.algorithm = -1; }, 1,
       "algorithm fuera de rango (0=RSA PKCS#1 v1.5+SHA-256, 1=ECDSA+SHA-256, recibido -1)"},
      {"gap too small", [](PdfSignRequest& r) { r.contents_size = 2047; }, 1,
       "contents_size fuera de rango: 2047 (debe estar entre 2048 y 262144)"},
      {"gap too large", [](PdfSignRequest& r) { r.contents_size = 262145; }, 1,
       "contents_size fuera de rango: 262145 (debe estar entre 2048 y 262144)"},
      {"not finite",
       [](PdfSignRequest& r) {
         r.page = 1;
         r.rect_width = NAN;
       },
       1, "el rectángulo de la firma tiene coordenadas no finitas"},
      {"signer DER",
       [&](PdfSignRequest& r) {
         r.cert_der = ptr(junk);
         r.cert_len = junk.size();
       },
       1, "el certificado del firmante no es un certificado X.509 DER válido: "},
      {"chain DER",
       [&](PdfSignRequest& r) {
         r.chain_der = junk_chain;
         r.chain_lens = junk_lens;
         r.chain_count = 1;
       },
       1, "el certificado 1 de la cadena no es un certificado X.509 DER válido: "},
      {"page beyond", [](PdfSignRequest& r) { r.page = 3; }, 1,
       "la página 3 no existe en el PDF (tiene 2)"},
  };
  for (auto& c : cases) {
    PdfSignRequest request = request_for(rsa());
    c.change(request);
    Session session(pdf, request);
    EXPECT_EQ(session.handle, nullptr) << c.what;
    EXPECT_EQ(session.begun.status, c.status) << c.what;
    // rfind from position 0 tests for a prefix: the two messages about bad DER end in a colon, and
    // the detail that follows is left open.
    EXPECT_EQ(session.begun.message.rfind("argumento inválido: " + c.message, 0), 0u)
        << c.what << ": " << session.begun.message;
  }

  PdfSignRequest request = request_for(rsa());
  // Length 0 goes with a valid request, and the full length goes with a null one, so each round
  // has one missing argument.
  for (size_t length : {size_t{0}, pdf.size()}) {
    PdfBuffer error{};
    const PdfSignRequest* params = length ? nullptr : &request;
    EXPECT_EQ(pdfcore_sign_begin(ptr(pdf), length, params, &error), nullptr);
    EXPECT_EQ(take(error).message, length ? "argumento inválido: params es NULL"
                                          : "argumento inválido: input es NULL o está vacío");
  }
  // The error buffer is optional: without it the caller learns of the failure only from the null
  // handle.
  EXPECT_EQ(pdfcore_sign_begin(ptr(pdf), 0, &request, nullptr), nullptr);

  // A file with an empty user password opens without asking for one, yet it is refused just the
  // same.
  for (const char* user : {"u", ""}) {
    Session encrypted(fixture::encrypt(pdf, user, "o"), request);
    EXPECT_EQ(encrypted.begun.status, 4);
    EXPECT_EQ(
        encrypted.begun.message,
        "PDF cifrado: no se puede firmar un PDF cifrado: desbloquéalo primero (usa `unlock`)");
  }
  Session garbage("%PDF-1.4 basura", request);
  EXPECT_EQ(garbage.begun.status, 2);
}

// Size 0 selects the default of 16384 bytes. The other two sizes are the ends of the allowed
// range.
TEST(Signing, TheGapHasTheRequestedSize) {
  for (size_t size : {size_t{0}, size_t{2048}, size_t{262144}}) {
    auto request = request_for(ec());
    request.contents_size = size;
    auto result = sign(form_pdf(), ec(), request);
    ASSERT_EQ(result.status, 0) << size << ": " << result.message;
    auto range = last_signature(result.bytes).value.getKey("/ByteRange");
    // The first range starts at 0, so its length is where the gap begins, and the second range's
    // offset is where it ends.
    size_t gap = static_cast<size_t>(range.getArrayItem(2).getIntValue() -
                                     range.getArrayItem(1).getIntValue());
    // Each byte takes two hex digits, and the angle brackets around the string add two: 2048 gives
    // 4098 and the default gives 32770.
    EXPECT_EQ(gap, 2 * (size ? size : 16384) + 2);
  }
}

// Walks one session through its stages and tries the wrong call at each. A refused call must not
// spoil the session, since the same one goes on to produce a valid document.
TEST(Signing, SessionStagesRefuseCallsOutOfOrder) {
  Session session(form_pdf(), request_for(rsa()));
  ASSERT_NE(session.handle, nullptr) << session.begun.message;
  EXPECT_EQ(session.begun.status, 0);
  EXPECT_EQ(session.begun.message, "");

  auto early = session.set("firma");
  EXPECT_EQ(early.message,
            "argumento inválido: hay que pedir el TBS con `tbs()` antes de entregar la firma: si "
            "no, no se sabe qué se ha firmado");
  auto unsigned_finish = session.finish();
  EXPECT_EQ(unsigned_finish.message,
            "argumento inválido: no se puede terminar la firma: falta entregar la firma de la "
            "plataforma con `set_signature`");
  auto tbs = session.tbs();
  ASSERT_EQ(tbs.status, 0);
  // Asking again must give the same bytes: a platform may already have signed the first answer.
  EXPECT_EQ(session.tbs().bytes, tbs.bytes);
  EXPECT_EQ(static_cast<unsigned char>(tbs.bytes[0]), 0x31) << "a DER SET";

  auto empty = take(pdfcore_sign_set_signature(session.handle, ptr(tbs.bytes), 0));
  EXPECT_EQ(empty.message, "argumento inválido: signature es NULL o está vacía");
  // The session does not check the signature when it receives it: any bytes that are not empty are
  // accepted, and a later call replaces them while the session is unfinished.
  auto set = session.set("una firma que no vale");
  EXPECT_EQ(set.status, 0);
  EXPECT_EQ(set.bytes, "");
  ASSERT_EQ(session.set(rsa().sign(tbs.bytes)).status, 0);  // replaces the first
  auto signed_pdf = session.finish();
  ASSERT_EQ(signed_pdf.status, 0) << signed_pdf.message;
  EXPECT_TRUE(valid(pdfsig(signed_pdf.bytes).at(0)));

  EXPECT_EQ(session.tbs().message, "argumento inválido: la sesión de firma ya está terminada");
  EXPECT_EQ(session.set("x").message, "argumento inválido: la sesión de firma ya está terminada");
  // A finished session holds no signature any more, so a second finish gets the same message as
  // one that came too early.
  EXPECT_EQ(session.finish().message, unsigned_finish.message);

  EXPECT_EQ(take(pdfcore_sign_tbs(nullptr)).message, "argumento inválido: session es NULL");
  EXPECT_EQ(take(pdfcore_sign_finish(nullptr)).message, "argumento inválido: session es NULL");
  EXPECT_EQ(take(pdfcore_sign_set_signature(nullptr, nullptr, 0)).message,
            "argumento inválido: session es NULL");
  // Freeing a null session is allowed; the Session destructor relies on it when begin has failed.
  pdfcore_sign_free(nullptr);
}

// Three RSA certificates do not fit into the smallest gap. The size is known only once the CMS is
// built, so the failure comes from finish, after the platform has signed.
TEST(Signing, ACmsLargerThanTheGapAsksForMoreRoomAndStaysSigned) {
  Signer ca = Signer::make(false, "Autoridad");
  Signer other = Signer::make(false, "Otra autoridad");
  Signer leaf = Signer::make(false, "Hoja", &ca);
  const uint8_t* chain[] = {ptr(ca.der), ptr(other.der)};
  size_t chain_lens[] = {ca.der.size(), other.der.size()};
  auto request = request_for(leaf);
  request.chain_der = chain;
  request.chain_lens = chain_lens;
  request.chain_count = 2;
  request.contents_size = 2048;
  Session session(form_pdf(), request);
  ASSERT_NE(session.handle, nullptr) << session.begun.message;
  auto tbs = session.tbs();
  ASSERT_EQ(session.set(leaf.sign(tbs.bytes)).status, 0);
  auto full = session.finish();
  EXPECT_EQ(full.status, 1);
  std::smatch sizes;
  // The CMS size depends on the certificates made in this run, so the numbers are captured instead
  // of being spelled out.
  ASSERT_TRUE(std::regex_search(full.message, sizes,
                                std::regex("el CMS ocupa (\\d+) bytes y solo se reservaron 2048: "
                                           "repite la firma con contents_size >= (\\d+)")))
      << full.message;
  // The advice leaves 1024 bytes to spare: a CMS of 3000 bytes would ask for 4024.
  EXPECT_EQ(std::stoul(sizes[2]), std::stoul(sizes[1]) + 1024);
  // The failed finish has not used up the session: tbs still answers with the same bytes, and a
  // second finish fails for the same lack of room.
  EXPECT_EQ(session.tbs().bytes, tbs.bytes) << "still signed, not finished";
  EXPECT_EQ(session.finish().status, 1);
}

TEST(Signing, AnEcdsaValueGivenAsRawRAndSIsEncodedForTheCms) {
  Session session(form_pdf(), request_for(ec()));
  ASSERT_NE(session.handle, nullptr) << session.begun.message;
  // The test signer returns the DER form, so r and s are taken out of it to build the raw form
  // some platforms deliver.
  std::string der = ec().sign(session.tbs().bytes);
  const auto* p = reinterpret_cast<const unsigned char*>(der.data());
  ECDSA_SIG* parsed = d2i_ECDSA_SIG(nullptr, &p, static_cast<long>(der.size()));
  ASSERT_NE(parsed, nullptr);
  std::string raw(64, '\0');
  // BN_bn2binpad pads with zeros on the left, so r always fills bytes 0 to 31 and s bytes 32 to
  // 63. Without padding, a number with a leading zero byte would come out short and shift the
  // other.
  BN_bn2binpad(ECDSA_SIG_get0_r(parsed), reinterpret_cast<unsigned char*>(raw.data()), 32);
  BN_bn2binpad(ECDSA_SIG_get0_s(parsed), reinterpret_cast<unsigned char*>(raw.data()) + 32, 32);
  // r and s belong to parsed, so it is freed only after both have been copied.
  ECDSA_SIG_free(parsed);
  ASSERT_EQ(session.set(raw).status, 0);
  auto result = session.finish();
  ASSERT_EQ(result.status, 0) << result.message;
  EXPECT_TRUE(valid(pdfsig(result.bytes).at(0)));
}

TEST(Signing, ThePageWrittenAnewKeepsNamesThatHoldAHash) {
  // The font "F#41", written /F#2341: read back as /F#41 it would be the font "FA".
  std::string pdf = fixture::build_pdf({
      "<< /Type /Catalog /Pages 2 0 R >>",
      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
      "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 300] /Resources << /Font << /F#2341 4 0 R"
      " /#23Sqt#20x 4 0 R >> >> >>",
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
  });
  // A visible signature on page 1 adds a widget to that page, so the update has to write the page
  // object again with all its names.
  auto request = request_for(rsa());
  request.page = 1;
  request.rect_width = 50;
  request.rect_height = 20;
  auto result = sign(pdf, rsa(), request);
  ASSERT_EQ(result.status, 0) << result.message;
  auto document = open(result.bytes);
  QPDFObjectHandle page = document->getAllPages().at(0);
  // The new /Annots shows that the page read here is the rewritten one, not the original that
  // never had any.
  ASSERT_TRUE(page.hasKey("/Annots"));
  // qpdf returns names decoded: #23 is a hash and #20 a space, so /#23Sqt#20x reads as "/#Sqt x".
  EXPECT_EQ(page.getKey("/Resources").getKey("/Font").getKeys(),
            (std::set<std::string>{"/F#41", "/#Sqt x"}));
  EXPECT_TRUE(valid(pdfsig(result.bytes).at(0)));
}
