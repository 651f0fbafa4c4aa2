/*
 * Opens the PDFium shared library at run time, fills a table with its functions and initialises
 * it, once per process. The first bind runs load and keeps the outcome, success or failure, for
 * every later call. A failed load is reported through the failure text rather than thrown. Lock
 * objects, whichever table they are given, share one process-wide mutex.
 */
#include <dlfcn.h>

#include <cstdlib>
#include <mutex>

#include "tessary/pdfium.h"

namespace tessary::pdfium {

namespace {

// Recursive, so a thread already holding a Lock can take another without deadlocking.
std::recursive_mutex& the_lock() {
  static std::recursive_mutex mutex;
  return mutex;
}

bool valid_utf8(std::string_view text) {
  auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  for (size_t i = 0; i < text.size();) {
    unsigned char lead = bytes[i];
    size_t extra = lead < 0x80             ? 0
                   : (lead & 0xE0) == 0xC0 ? 1
                   : (lead & 0xF0) == 0xE0 ? 2
                   : (lead & 0xF8) == 0xF0 ? 3
                                           : 4;
    // Rejects stray continuation bytes, which get 4 above, and sequences cut off by the end of the
    // text.
    if (extra == 4 || i + extra >= text.size()) return false;
    // The mask keeps the lead's payload bits: E2 82 AC has extra 2, mask 0x0F, and builds 0x2,
    // 0x82, then 0x20AC.
    uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
      if ((bytes[i + k] & 0xC0) != 0x80) return false;
      code = code << 6 | (bytes[i + k] & 0x3F);
    }
    static const uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Overlong forms fail here: C0 80 decodes to 0, below the 0x80 a two-byte sequence must reach.
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

// The sanitizers must see every allocation, which they cannot through a deep-bound library.
bool under_address_sanitizer() { return dlsym(RTLD_DEFAULT, "__asan_init") != nullptr; }

Binding load(const std::string& path) {
  Binding outcome;
  outcome.path = path;
  // PDFium carries its own FreeType: deep binding keeps its calls off any other copy in the
  // process.
  int flags = RTLD_NOW | RTLD_LOCAL | (under_address_sanitizer() ? 0 : RTLD_DEEPBIND);
  void* library = dlopen(path.c_str(), flags);
  if (!library) {
    const char* why = dlerror();
    outcome.failure = why ? why : "error desconocido del cargador";
    return outcome;
  }
  auto api = std::make_unique<Api>();
  bool complete = true;
// Clearing dlerror first ties the message to this lookup. After one missing symbol the remaining
// lookups are skipped, so failure names the first.
#define TESSARY_PDFIUM_RESOLVE(result, name, parameters)                       \
  if (complete) {                                                              \
    dlerror();                                                                 \
    api->name = reinterpret_cast<result(*) parameters>(dlsym(library, #name)); \
    if (!api->name) {                                                          \
      const char* why = dlerror();                                             \
      outcome.failure = why ? why : "símbolo ausente: " #name;                 \
      complete = false;                                                        \
    }                                                                          \
  }
  TESSARY_PDFIUM_FUNCTIONS(TESSARY_PDFIUM_RESOLVE)
#undef TESSARY_PDFIUM_RESOLVE
  if (!complete) {
    dlclose(library);
    return outcome;
  }
  {
    Lock lock(*api);
    api->FPDF_InitLibrary();
  }
  // Bound for the life of the process: neither the library nor the table is ever released.
  outcome.api = api.release();
  return outcome;
}

}  // namespace

std::string default_path() {
  if (const char* value = std::getenv("PDFCORE_PDFIUM_PATH"); value && valid_utf8(value))
    return value;
  return library_file();
}

const char* library_file() {
#ifdef __APPLE__
  return "libpdfium.dylib";
#else
  return "libpdfium.so";
#endif
}

const Binding& bind(const std::string& path) {
  // Only the first call's path counts; concurrent first calls wait for that one load.
  static const Binding binding = load(path);
  return binding;
}

Lock::Lock(const Api& api) : api_(api) { the_lock().lock(); }
Lock::~Lock() { the_lock().unlock(); }

}  // namespace tessary::pdfium
