/*
 * Pins down what a caller sees across the C boundary: status codes, message texts, ownership of
 * returned buffers and the thread that runs the work. A body goes through ffi::guarded, which
 * turns its return value or exception into an outcome, and ffi::finish turns that outcome into a
 * PdfBuffer. Tests that need only status and message pass the buffer to fixture::take; those that
 * inspect raw pointers release it themselves with the matching free call.
 */
#include "ffi/frame.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstring>

#include "support/pdf_builder.h"

using namespace pdfcore;
using fixture::take;

TEST(Frame, VersionIsOneStableText) {
  const char* first = pdfcore_version();
  EXPECT_STREQ(first, "0.1.0");
  // Compares addresses, not text, so a version string built anew on each call would fail here.
  EXPECT_EQ(first, pdfcore_version());
}

TEST(Frame, NullDocumentIsRefused) {
  auto result = take(pdfcore_rotate(nullptr, 0, 90, nullptr, 0));
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.message, "argumento inválido: input es NULL");
}

TEST(Frame, BodyRunsOnANamedWorkerWithADeepStack) {
  std::string name;
  size_t stack = 0;
  auto outcome = ffi::guarded([&] {
    // Linux thread names take at most 16 bytes with the NUL, and pthread_getname_np fails on a
    // smaller buffer.
    char text[16] = {};
    pthread_getname_np(pthread_self(), text, sizeof text);
    name = text;
    pthread_attr_t attr;
    pthread_getattr_np(pthread_self(), &attr);
    pthread_attr_getstacksize(&attr, &stack);
    pthread_attr_destroy(&attr);
    return 7;
  });
  EXPECT_EQ(outcome.value, 7);
  EXPECT_EQ(name, "pdfcore");
  EXPECT_GE(stack, size_t{64} << 20);
}

TEST(Frame, EmptyResultHasAPlaceholderThatOwnsNothing) {
  PdfBuffer buffer = ffi::finish(ffi::guarded([] { return Bytes(); }));
  EXPECT_EQ(buffer.error_code, 0);
  EXPECT_EQ(buffer.len, 0u);
  EXPECT_NE(buffer.data, nullptr);
  EXPECT_EQ(buffer.error_message, nullptr);
  pdfcore_buffer_free(buffer);
}

TEST(Frame, MessagesWithNulAreReplacedKeepingTheStatus) {
  // The explicit length 3 keeps the NUL and the b; built from the bare literal, the string would
  // end after the a.
  PdfBuffer buffer = ffi::finish(
      ffi::guarded([]() -> Bytes { throw error::PdfCoreError::write(std::string("a\0b", 3)); }));
  auto result = take(buffer);
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.message, "pdfcore: mensaje de error inválido (NUL embebido)");
}

TEST(Frame, InternalFaultIsStatus99AndTheNextCallWorks) {
  // An int is not a std::exception, so only a catch-all handler can stop it at the boundary.
  auto fault = take(ffi::finish(ffi::guarded([]() -> Bytes { throw 42; })));
  EXPECT_EQ(fault.status, 99);
  EXPECT_EQ(fault.message, "panic dentro de pdfcore, capturado en la frontera FFI");
  std::string pdf = fixture::pages_pdf(1);
  auto next = take(pdfcore_rotate(fixture::ptr(pdf), pdf.size(), 90, nullptr, 0));
  EXPECT_EQ(next.status, 0) << next.message;
}

TEST(Frame, ErrorKindsShowTheirTexts) {
  struct Case {
    error::PdfCoreError error;
    int32_t status;
    const char* text;
  } cases[] = {
      {error::PdfCoreError::parse("x"), 2, "error de parseo PDF: x"},
      {error::PdfCoreError::invalid_argument("x"), 1, "argumento inválido: x"},
      {error::PdfCoreError::write("x"), 3, "error al escribir PDF: x"},
      {error::PdfCoreError::encrypted_input(), 4,
       "PDF cifrado: el PDF de entrada está cifrado: desbloquéalo primero (usa `unlock`)"},
      {error::PdfCoreError::wrong_password(), 5, "contraseña incorrecta"},
      {error::PdfCoreError::limit_exceeded("x"), 6, "límite superado: x"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.error.status(), c.status);
    EXPECT_EQ(c.error.display(), c.text);
  }
}

TEST(Frame, ListsAndReportsCarryTheSameOutcome) {
  PdfBuffer report{};
  PdfBufferList list = pdfcore_split_by_size(nullptr, 0, 1000, &report);
  EXPECT_EQ(list.error_code, 1);
  EXPECT_EQ(list.items, nullptr);
  EXPECT_STREQ(list.error_message, "argumento inválido: input es NULL");
  EXPECT_EQ(report.error_code, 1);
  EXPECT_STREQ(report.error_message, list.error_message);
  // Same text but separate allocations, because the list and the report are each freed by their
  // own call below.
  EXPECT_NE(report.error_message, list.error_message);
  pdfcore_buffer_list_free(list);
  pdfcore_buffer_free(report);

  PdfBufferList empty = ffi::ok_buffer_list({});
  EXPECT_EQ(empty.items, nullptr);
  EXPECT_EQ(empty.count, 0u);
  EXPECT_EQ(empty.error_code, 0);
  pdfcore_buffer_list_free(empty);
}
