// The application's side of the engine's two-phase signing: the request that describes one
// signature and the session that holds the engine's handle from begin to release.
//
// The engine never sees a private key. It prepares the document and hands out the bytes to be
// signed (the DER of the CMS signed attributes); the signature value computed here goes back
// in, and the signed document comes out. The order on one session is fixed: begin, tbs,
// setSignature, finish; the handle is freed when the session is destroyed, whatever step failed.
#pragma once

#include <pdfcore.h>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/EngineBytes.h"

namespace tessary {

// The engine's algorithm numbers; they travel unchanged in the request record.
enum class PadesAlgorithm : int32_t {
  rsaPkcs1Sha256 = 0,  // RSA PKCS#1 v1.5 with SHA-256
  ecdsaSha256 = 1,     // ECDSA with SHA-256
};
// Accepts only the engine's two numbers.
std::optional<PadesAlgorithm> padesAlgorithmFromRaw(int32_t raw);

// One signature to make. Texts that are absent or empty reach the engine as absent.
struct PadesSignRequest {
  QByteArray certificateDER;   // the signer's certificate; must not be empty
  QList<QByteArray> chainDER;  // further chain certificates in order, the signer's excluded
  std::optional<QString> reason;
  std::optional<QString> location;
  std::optional<QString> contactInfo;
  std::optional<QString> signerName;
  std::optional<QString> fieldName;  // absent lets the engine name the field
  uint32_t page = 0;                 // 1-based; 0 puts an invisible widget on the first page
  float rectX = 0;                   // the widget's rectangle on `page`, in PDF points
  float rectY = 0;
  float rectWidth = 0;
  float rectHeight = 0;
  qsizetype contentsSize = 0;            // bytes reserved for the signature; 0 = the engine's 16384
  std::optional<QDateTime> signingTime;  // absent lets the engine take the current time
  PadesAlgorithm algorithm = PadesAlgorithm::rsaPkcs1Sha256;
};

// The C copy of a request for one begin call; owns every block the record points to.
class NativeSignRequest {
 public:
  explicit NativeSignRequest(const PadesSignRequest& request);
  ~NativeSignRequest();
  NativeSignRequest(const NativeSignRequest&) = delete;
  NativeSignRequest& operator=(const NativeSignRequest&) = delete;

  const PdfSignRequest& record() const { return record_; }

 private:
  const uint8_t* bytes(const QByteArray& bytes);
  const char* string(const std::optional<QString>& text);
  void* allocate(size_t size);

  std::vector<void*> buffers_;
  PdfSignRequest record_{};
};

// One signing attempt in the engine. Every failure is a PdfCoreError of the `ffi` kind.
// Used on one thread at a time; the retry of a signer begins a new session.
class PadesSignSession {
 public:
  // Begins the session; throws when the certificate is empty (the engine is not called) or
  // the engine refuses the document or the request.
  PadesSignSession(const EngineBytes& pdf, const PadesSignRequest& request);
  ~PadesSignSession();
  PadesSignSession(const PadesSignSession&) = delete;
  PadesSignSession& operator=(const PadesSignSession&) = delete;

  // The bytes the signer's key must sign.
  QByteArray tbs();
  // Hands the raw signature value over; an empty one is refused before the engine.
  void setSignature(const QByteArray& signature);
  // The complete signed document: the input unchanged, then an incremental update.
  EngineBytes finish();
  // After finish failed because the signature did not fit: the room a new session needs.
  // 0 after any other outcome.
  qsizetype neededContentsSize() const;

 private:
  PdfSignSession* session_ = nullptr;
};

}  // namespace tessary
