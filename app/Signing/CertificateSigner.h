// Signs a whole PDF with one identity: completes the request from the identity, drives one
// engine session, has the identity sign, checks that signature against the certificate before
// the engine sees it, and tries once more with more reserved room when the signature container
// did not fit.
#pragma once

#include <QtGlobal>
#include <optional>

#include "Platform/EngineBytes.h"
#include "Signing/PadesSignSession.h"
#include "Signing/SigningIdentity.h"

namespace tessary {

class CertificateSigner {
 public:
  CertificateSigner() = delete;

  // The signed document. The request's certificate, chain and algorithm are always the
  // identity's; an absent signer name becomes the identity's subject. Throws PdfCoreError from
  // the engine and SigningIdentityError from the key and the self-check (`signatureMismatch`),
  // unchanged. Blocks: call it off the main thread.
  static EngineBytes sign(const EngineBytes& pdf, const SigningIdentity& identity,
                          const std::optional<PadesSignRequest>& request = std::nullopt);

  // Whether the engine would refuse this reserved size before preparing anything.
  static bool roomOutOfRange(qsizetype contentsSize);
  // The reserved size for the second attempt: twice the first (0 counting as 16384), or the
  // size the engine said it needs (0: none said) when that is larger.
  static qsizetype retrySize(qsizetype contentsSize, qsizetype neededByEngine);
};

}  // namespace tessary
