/*
 * pdfcore: the Tessary PDF engine.
 *
 * Ownership
 *   Inputs are borrowed for the duration of a call and never freed or kept.
 *   Every PdfBuffer the engine hands out (also through a report pointer) is
 *   released exactly once with pdfcore_buffer_free; every PdfBufferList with
 *   pdfcore_buffer_list_free (never its items one by one). An empty result has
 *   len 0 and a non-NULL placeholder in data that owns nothing.
 *
 * Threading
 *   Any entry point may be called from any thread, concurrently. Each call
 *   runs on a worker thread of its own ("pdfcore", 64 MiB stack) and blocks
 *   the caller until it ends. A document must not change while a call reads it.
 *
 * Errors
 *   error_code 0 is success; otherwise error_message holds a NUL-terminated
 *   UTF-8 text. Codes: 1 invalid argument, 2 unreadable PDF, 3 write error,
 *   4 encrypted input, 5 wrong password, 6 size or resource limit, 99 internal
 *   fault. Entry points that return an integer return the negated code on
 *   failure. Decoding inside one call is limited to 1 GiB in all and 256 MiB
 *   for any one stream.
 *
 * Conventions
 *   Documents and texts are (pointer, length) pairs; texts are UTF-8 without
 *   terminator, except the language code and the strings of PdfSignRequest.
 *   Lists are (pointers, lengths, count). Page lists are 1-based page numbers;
 *   a NULL pointer or a count of 0 means every page. Booleans are int32_t,
 *   nonzero meaning true. Geometry is in PDF points.
 */
#ifndef PDFCORE_H
#define PDFCORE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(PDFCORE_BUILDING)
#define PDFCORE_API __attribute__((visibility("default")))
#else
#define PDFCORE_API
#endif

enum {
  PDFCORE_OK = 0,
  PDFCORE_INVALID_ARGUMENT = 1,
  PDFCORE_PARSE_ERROR = 2,
  PDFCORE_WRITE_ERROR = 3,
  PDFCORE_ENCRYPTED = 4,
  PDFCORE_WRONG_PASSWORD = 5,
  PDFCORE_LIMIT_EXCEEDED = 6,
  PDFCORE_INTERNAL_FAULT = 99
};

typedef struct PdfBuffer {
  uint8_t* data;
  size_t len;
  int32_t error_code;
  char* error_message;
} PdfBuffer;

typedef struct PdfBufferList {
  PdfBuffer* items;
  size_t count;
  int32_t error_code;
  char* error_message;
} PdfBufferList;

/* ---- release and version ------------------------------------------------ */

PDFCORE_API void pdfcore_buffer_free(PdfBuffer buffer);
PDFCORE_API void pdfcore_buffer_list_free(PdfBufferList list);
/* "0.1.0"; the same pointer on every call; never free it. */
PDFCORE_API const char* pdfcore_version(void);

/* ---- page structure ----------------------------------------------------- */

/* angle: a multiple of 90 degrees, clockwise, added to each page's /Rotate. */
PDFCORE_API PdfBuffer pdfcore_rotate(const uint8_t* input, size_t input_len, int32_t angle,
                                     const uint32_t* pages, size_t page_count);
/* Requires llx < urx and lly < ury, all finite. */
PDFCORE_API PdfBuffer pdfcore_crop(const uint8_t* input, size_t input_len, const uint32_t* pages,
                                   size_t page_count, float llx, float lly, float urx, float ury,
                                   int32_t also_media_box);
/* order[i] is the old number of the page that becomes page i + 1; a permutation. */
PDFCORE_API PdfBuffer pdfcore_reorder(const uint8_t* input, size_t input_len, const uint32_t* order,
                                      size_t order_len);
/* An empty list is refused; deleting every page is refused. */
PDFCORE_API PdfBuffer pdfcore_delete_pages(const uint8_t* input, size_t input_len,
                                           const uint32_t* pages, size_t page_count);
/* Pages from_page to to_page, 1-based and inclusive, as a new document. */
PDFCORE_API PdfBuffer pdfcore_split(const uint8_t* input, size_t input_len, uint32_t from_page,
                                    uint32_t to_page);
/* At least two documents, joined in array order. */
PDFCORE_API PdfBuffer pdfcore_merge(const uint8_t* const* inputs, const size_t* lens, size_t count);

/* ---- size and compression ----------------------------------------------- */

/* Lossless; returns the input unchanged when the rewrite is not smaller. */
PDFCORE_API PdfBuffer pdfcore_compress(const uint8_t* input, size_t input_len);
PDFCORE_API PdfBuffer pdfcore_compress_images(const uint8_t* input, size_t input_len,
                                              uint32_t max_dpi, uint8_t jpeg_quality);
/* One complete PDF per part, in page order. report (may be NULL) receives
   {"totalPages","partCount","oversizedPages","parts":[{"start","end","size","oversized"}]}. */
PDFCORE_API PdfBufferList pdfcore_split_by_size(const uint8_t* input, size_t input_len,
                                                uint64_t max_bytes, PdfBuffer* report);

/* ---- text stamping ------------------------------------------------------ */

/* position: 0 top left, 1 top centre, 2 top right, 3 bottom left, 4 bottom
   centre, 5 bottom right, 6 page centre. */
PDFCORE_API PdfBuffer pdfcore_page_numbers(const uint8_t* input, size_t input_len,
                                           const uint8_t* template_text, size_t template_len,
                                           int32_t position, float font_size, const uint32_t* pages,
                                           size_t page_count);
/* align: 0 left, 1 centre, 2 right. An empty text leaves that band alone. */
PDFCORE_API PdfBuffer pdfcore_header_footer(const uint8_t* input, size_t input_len,
                                            const uint8_t* header, size_t header_len,
                                            int32_t header_align, const uint8_t* footer,
                                            size_t footer_len, int32_t footer_align,
                                            float font_size, const uint32_t* pages,
                                            size_t page_count);
PDFCORE_API PdfBuffer pdfcore_watermark(const uint8_t* input, size_t input_len, const uint8_t* text,
                                        size_t text_len, float font_size, float opacity,
                                        int32_t has_rotation, float rotation, const uint32_t* pages,
                                        size_t page_count);
/* A BCP 47 code, NUL-terminated; chooses the font for Han text. Never fails. */
PDFCORE_API void pdfcore_set_text_language(const char* language);

/* ---- layout -------------------------------------------------------------- */

/* orientation: 0 portrait, 1 landscape. A sheet size of 0 takes the first page's. */
PDFCORE_API PdfBuffer pdfcore_n_up(const uint8_t* input, size_t input_len, uint32_t pages_per_sheet,
                                   int32_t orientation, float margin, float gutter, int32_t border,
                                   float border_width, float sheet_width, float sheet_height);
PDFCORE_API PdfBuffer pdfcore_scale_pages(const uint8_t* input, size_t input_len, float width,
                                          float height, int32_t stretch);
/* JSON array of the named paper sizes. */
PDFCORE_API PdfBuffer pdfcore_page_presets(void);
/* JSON report of every page's displayed size. */
PDFCORE_API PdfBuffer pdfcore_read_page_sizes(const uint8_t* input, size_t input_len);
/* mode: 0 repeat first page, 1 sequential. position: 0 centre, 1 top left,
   2 top right, 3 bottom left, 4 bottom right. */
PDFCORE_API PdfBuffer pdfcore_overlay(const uint8_t* base, size_t base_len, const uint8_t* overlay,
                                      size_t overlay_len, int32_t mode, float opacity,
                                      int32_t behind, int32_t position, int32_t scale_to_fit,
                                      PdfBuffer* report);

/* ---- images and rendering ------------------------------------------------ */

/* format: 0 PNG, 1 JPEG, 2 WebP. */
PDFCORE_API PdfBuffer pdfcore_image_convert(const uint8_t* input, size_t input_len, int32_t format,
                                            int32_t quality, float svg_scale);
/* 0 PNG, 1 JPEG, 2 WebP, 3 SVG, -1 anything else. */
PDFCORE_API int32_t pdfcore_image_source_format(const uint8_t* input, size_t input_len);
PDFCORE_API PdfBuffer pdfcore_images_to_pdf(const uint8_t* const* inputs, const size_t* lens,
                                            size_t count);
PDFCORE_API int32_t pdfcore_page_count(const uint8_t* input, size_t input_len);
/* page_index is 0-based. format: 0 PNG, 1 JPEG. */
PDFCORE_API PdfBuffer pdfcore_render_page(const uint8_t* input, size_t input_len,
                                          uint32_t page_index, float scale, int32_t format);
PDFCORE_API PdfBufferList pdfcore_render_pages(const uint8_t* input, size_t input_len,
                                               uint32_t first, uint32_t count, float scale,
                                               int32_t format);

/* ---- cleanup and security ------------------------------------------------ */

PDFCORE_API PdfBuffer pdfcore_sanitize(const uint8_t* input, size_t input_len,
                                       int32_t keep_attachments);
/* JSON counts of active content; the input is not changed. */
PDFCORE_API PdfBuffer pdfcore_inspect_active_content(const uint8_t* input, size_t input_len);
PDFCORE_API PdfBuffer pdfcore_remove_annotations(const uint8_t* input, size_t input_len,
                                                 int32_t comments, int32_t marks, int32_t stamps,
                                                 int32_t links);
/* Ink annotations and notes shown on screen whose normal appearance is not a stream get one
 * drawn from their own entries, as readers and printers otherwise draw them each their own way
 * or leave them out; without any, the input comes back unchanged. Encrypted input: status 4. */
PDFCORE_API PdfBuffer pdfcore_draw_missing_appearances(const uint8_t* input, size_t input_len);
/* JSON counts of annotations by category. */
PDFCORE_API PdfBuffer pdfcore_count_annotations(const uint8_t* input, size_t input_len);
PDFCORE_API PdfBuffer pdfcore_flatten(const uint8_t* input, size_t input_len, int32_t forms,
                                      int32_t annotations, PdfBuffer* report);
PDFCORE_API PdfBuffer pdfcore_count_flatten_targets(const uint8_t* input, size_t input_len);
/* An empty owner password means the user password. */
PDFCORE_API PdfBuffer pdfcore_protect(const uint8_t* input, size_t input_len,
                                      const uint8_t* user_password, size_t user_password_len,
                                      const uint8_t* owner_password, size_t owner_password_len);
PDFCORE_API PdfBuffer pdfcore_unlock(const uint8_t* input, size_t input_len,
                                     const uint8_t* password, size_t password_len);
/* 1 when the password is the user password, 0 when only the owner's. */
PDFCORE_API int32_t pdfcore_password_opens_as_user(const uint8_t* input, size_t input_len,
                                                   const uint8_t* password, size_t password_len);
/* Draws an image at (x, y) with the given size on a 1-based page. */
PDFCORE_API PdfBuffer pdfcore_sign(const uint8_t* input, size_t input_len, const uint8_t* signature,
                                   size_t signature_len, uint32_t page, float x, float y,
                                   float width, float height);

/* ---- inspection ---------------------------------------------------------- */

PDFCORE_API PdfBuffer pdfcore_pdf_info(const uint8_t* input, size_t input_len);
/* fields: "title", "author", "subject", "keywords", "creator", "producer",
   "dates", "annotation-authors" or "none"; no list means the seven
   information fields. */
PDFCORE_API PdfBuffer pdfcore_strip_metadata(const uint8_t* input, size_t input_len,
                                             const uint8_t* const* fields, const size_t* field_lens,
                                             size_t field_count, int32_t strip_xmp);
PDFCORE_API PdfBuffer pdfcore_extract_text(const uint8_t* input, size_t input_len,
                                           const uint32_t* pages, size_t page_count);
/* Replaces the outline by one entry per (title, 1-based page). */
PDFCORE_API PdfBuffer pdfcore_bookmarks(const uint8_t* input, size_t input_len,
                                        const uint8_t* const* titles, const size_t* title_lens,
                                        const uint32_t* bookmark_pages, size_t count);
/* original with every page's annotations taken from edited. */
PDFCORE_API PdfBuffer pdfcore_carry_annotations(const uint8_t* original, size_t original_len,
                                                const uint8_t* edited, size_t edited_len);

/* ---- attachments --------------------------------------------------------- */

PDFCORE_API PdfBuffer pdfcore_add_attachments(
    const uint8_t* input, size_t input_len, const uint8_t* const* names, const size_t* name_lens,
    const uint8_t* const* files, const size_t* file_lens, const uint8_t* const* mime_types,
    const size_t* mime_type_lens, const uint8_t* const* descriptions,
    const size_t* description_lens, size_t count, PdfBuffer* report);
PDFCORE_API PdfBuffer pdfcore_list_attachments(const uint8_t* input, size_t input_len);
PDFCORE_API PdfBuffer pdfcore_extract_attachment(const uint8_t* input, size_t input_len,
                                                 const uint8_t* name, size_t name_len);
PDFCORE_API PdfBuffer pdfcore_remove_attachments(const uint8_t* input, size_t input_len,
                                                 const uint8_t* const* names,
                                                 const size_t* name_lens, size_t count,
                                                 PdfBuffer* report);

/* ---- signing session ----------------------------------------------------- */

typedef struct PdfSignRequest {
  const uint8_t* cert_der;
  size_t cert_len;
  const uint8_t* const* chain_der;
  const size_t* chain_lens;
  size_t chain_count;
  const char* reason;
  const char* location;
  const char* contact_info;
  const char* signer_name;
  const char* field_name;
  uint32_t page; /* 1-based; 0 = not given (page 1) */
  float rect_x;
  float rect_y;
  float rect_width;
  float rect_height;
  size_t contents_size; /* 0 = 16384, else PDFCORE_SIGN_CONTENTS_MIN..PDFCORE_SIGN_CONTENTS_MAX */
  int64_t signing_time; /* Unix seconds; 0 = now */
  int32_t algorithm;    /* 0 RSA PKCS#1 v1.5 SHA-256, 1 ECDSA SHA-256 */
} PdfSignRequest;

#define PDFCORE_SIGN_CONTENTS_MIN 2048
#define PDFCORE_SIGN_CONTENTS_MAX 262144

typedef struct PdfSignSession PdfSignSession;

/* Calls on one handle: begin, tbs, set_signature, finish; always free. */
PDFCORE_API PdfSignSession* pdfcore_sign_begin(const uint8_t* input, size_t input_len,
                                               const PdfSignRequest* params, PdfBuffer* error_out);
PDFCORE_API PdfBuffer pdfcore_sign_tbs(PdfSignSession* session);
PDFCORE_API PdfBuffer pdfcore_sign_set_signature(PdfSignSession* session, const uint8_t* signature,
                                                 size_t signature_len);
PDFCORE_API PdfBuffer pdfcore_sign_finish(PdfSignSession* session);
/* After a finish that failed because the signature did not fit its reserved room: the
   contents_size a new session needs. 0 otherwise, and for a NULL session. */
PDFCORE_API size_t pdfcore_sign_contents_needed(const PdfSignSession* session);
PDFCORE_API void pdfcore_sign_free(PdfSignSession* session);

#ifdef __cplusplus
}
#endif

#endif /* PDFCORE_H */
