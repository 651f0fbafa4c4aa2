// The engine error a call throws, for checking its kind and text.
#pragma once

#include <gtest/gtest.h>

#include "error.h"

namespace fixture {

template <class Call>
pdfcore::error::PdfCoreError error_of(Call&& call) {
  try {
    call();
  } catch (const pdfcore::error::PdfCoreError& failure) {
    return failure;
  }
  ADD_FAILURE() << "no error was thrown";
  return pdfcore::error::PdfCoreError::parse("(none)");
}

}  // namespace fixture
