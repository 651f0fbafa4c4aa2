// PAdES baseline B signing in two halves: the engine prepares the document and
// the bytes to sign, the platform (which holds the private key) signs them,
// and the engine embeds the CMS signature it builds around that value.
#pragma once

#include <pdfcore.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.h"
#include "pades/cms.h"

namespace pdfcore::pades {

enum class SignatureAlgorithm { RsaPkcs1Sha256, EcdsaSha256 };

struct SignParams {
  std::string cert_der;
  std::vector<std::string> chain_der;
  std::optional<std::string> reason;
  std::optional<std::string> location;
  std::optional<std::string> contact_info;
  std::optional<std::string> signer_name;
  std::optional<std::string> field_name;
  std::optional<uint32_t> page;  // 1-based; absent: an invisible widget on page 1
  std::array<float, 4> rect{};   // x, y, width, height in points
  size_t contents_size = 0;      // bytes kept for the CMS; 0: the default
  int64_t signing_time = 0;      // Unix seconds; 0: now
  SignatureAlgorithm algorithm = SignatureAlgorithm::RsaPkcs1Sha256;
};

enum class Stage { Prepared, TbsIssued, Signed, Finished };

inline constexpr size_t kDefaultContentsSize = 16384;
inline constexpr size_t kMinContentsSize = PDFCORE_SIGN_CONTENTS_MIN;
inline constexpr size_t kMaxContentsSize = PDFCORE_SIGN_CONTENTS_MAX;

class SignSession {
 public:
  // The document followed by an incremental update that adds the signature
  // field with a zero-filled gap for the CMS.
  static SignSession begin(std::string_view document, const SignParams& params);

  // The DER SET OF signed attributes that the platform signs; the same bytes on every call.
  const std::string& tbs();
  // The platform's raw signature value over tbs(); a later one replaces it.
  void set_signature(std::string_view signature);
  // The signed document.
  Bytes finish();
  // Set when finish failed for want of room: the contents_size that would hold the signature.
  size_t needed_contents_size() const { return needed_contents_size_; }

 private:
  SignSession() = default;

  std::string document_;
  std::array<uint64_t, 4> byte_range_{};
  size_t gap_offset_ = 0;  // first hexadecimal digit of /Contents
  size_t contents_size_ = 0;
  size_t needed_contents_size_ = 0;
  std::string digest_;                     // SHA-256 of the byte range
  std::vector<Certificate> certificates_;  // the signer's first
  SignatureAlgorithm algorithm_ = SignatureAlgorithm::RsaPkcs1Sha256;
  Stage stage_ = Stage::Prepared;
  std::string signed_attributes_;
  std::string signature_;
};

}  // namespace pdfcore::pades
