// A file carried whole inside the program: placed in read-only data between two hidden symbols
// at build time, so that it is mapped with the binary and used without a copy.
#pragma once

// Declares `symbol_begin` and `symbol_end` (const unsigned char[]) around the file at `path`,
// a string literal.
// clang-format off
#define TESSARY_EMBED_FILE(symbol, path)                             \
  __asm__(".pushsection .rodata.tessary_" #symbol ",\"a\",@progbits\n" \
          ".balign 16\n"                                             \
          ".globl " #symbol "_begin\n"                               \
          ".hidden " #symbol "_begin\n"                              \
          #symbol "_begin:\n"                                        \
          ".incbin \"" path "\"\n"                                   \
          ".globl " #symbol "_end\n"                                 \
          ".hidden " #symbol "_end\n"                                \
          #symbol "_end:\n"                                          \
          ".popsection\n");                                          \
  extern "C" const unsigned char symbol##_begin[];                   \
  extern "C" const unsigned char symbol##_end[]
// clang-format on
