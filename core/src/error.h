// The engine's one error type: a kind with its payload text, mapped to a C status.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace pdfcore::error {

enum class Kind { Parse, InvalidArgument, Write, Encrypted, WrongPassword, LimitExceeded };

class PdfCoreError : public std::exception {
 public:
  PdfCoreError(Kind kind, std::string payload);

  static PdfCoreError parse(std::string payload) { return {Kind::Parse, std::move(payload)}; }
  static PdfCoreError invalid_argument(std::string payload) {
    return {Kind::InvalidArgument, std::move(payload)};
  }
  static PdfCoreError write(std::string payload) { return {Kind::Write, std::move(payload)}; }
  static PdfCoreError encrypted(std::string payload) {
    return {Kind::Encrypted, std::move(payload)};
  }
  static PdfCoreError wrong_password() { return {Kind::WrongPassword, {}}; }
  static PdfCoreError limit_exceeded(std::string payload) {
    return {Kind::LimitExceeded, std::move(payload)};
  }
  // The refusal every tool gives for a document it cannot read without a password.
  static PdfCoreError encrypted_input();
  // An error of the PDF-reading layer: a decoding limit becomes LimitExceeded, the rest Parse.
  static PdfCoreError from(const std::exception& failure);

  Kind kind() const { return kind_; }
  int32_t status() const;
  const std::string& payload() const { return payload_; }
  // The prefix of the kind followed by the payload.
  const std::string& display() const { return display_; }
  const char* what() const noexcept override { return display_.c_str(); }

 private:
  Kind kind_;
  std::string payload_;
  std::string display_;
};

int32_t status_of(Kind kind);

}  // namespace pdfcore::error
