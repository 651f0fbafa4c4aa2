/*
 * Converts file names between raw bytes and QString without loss, and builds the URL, panel and
 * folder helpers on that pair of conversions. Decoding tries a strict UTF-8 reader at each
 * position and turns a byte it rejects into an escape unit; encoding turns that unit back into the
 * byte. Both directions must agree on the escape range, or a name read from a folder would open
 * another file.
 */
#include "Platform/FilePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <memory>
#include <optional>

namespace tessary::platform {

namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // + the byte, for bytes 0x80..0xFF

bool isEscape(char32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

// The length of the valid UTF-8 sequence at `p` (strict: no overlong forms, no surrogates, at
// most U+10FFFF) and its code point; 0 when the byte starts none.
int utf8Sequence(const unsigned char* p, qsizetype left, char32_t* point) {
  // The lead byte gives the length, the first payload bits and the least code point that needs
  // that length.
  const unsigned char b = p[0];
  int length = 0;
  char32_t c = 0, minimum = 0;
  if (b < 0x80) {
    *point = b;
    return 1;
  } else if ((b & 0xE0) == 0xC0) {
    length = 2, c = b & 0x1F, minimum = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3, c = b & 0x0F, minimum = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4, c = b & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the input does not count as one.
  if (left < length) return 0;
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (p[i] & 0x3F);
  }
  // C0 80 would give 0, below the minimum of 0x80, and is refused. Accepting it would lose the
  // name, since 0 is written back as a single byte.
  if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  *point = c;
  return length;
}

// Expects a whole code point; `nativePath` joins or replaces surrogates first. U+00E9 gives C3 A9.
void appendUtf8(QByteArray& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

QByteArray nativePath(const QString& path) {
  QByteArray out;
  out.reserve(path.size());
  const char16_t* p = reinterpret_cast<const char16_t*>(path.utf16());
  const qsizetype n = path.size();
  for (qsizetype i = 0; i < n; ++i) {
    char32_t c = p[i];
    // Pairs come before escapes, because the low half of a real pair may lie in the escape range:
    // U+1F480 is D83D DC80 and must become F0 9F 92 80, not end in a lone byte 80.
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
      appendUtf8(out, QChar::surrogateToUcs4(char16_t(c), p[++i]));
    } else if (isEscape(c)) {
      out += char(c - kEscapeBase);
    } else if (QChar::isSurrogate(c)) {
      appendUtf8(out, 0xFFFD);  // a lone surrogate no name of ours can hold
    } else {
      appendUtf8(out, c);
    }
  }
  return out;
}

QString pathFromNative(const QByteArray& native) {
  QString out;
  out.reserve(native.size());
  const auto* p = reinterpret_cast<const unsigned char*>(native.constData());
  const qsizetype n = native.size();
  for (qsizetype i = 0; i < n;) {
    char32_t c = 0;
    const int length = utf8Sequence(p + i, n - i, &c);
    // Escapes one byte and tries again at the next. In "caf" followed by E9, that byte announces
    // three bytes but is the last, so it becomes U+DCE9.
    if (length == 0) {
      out += QChar(char16_t(kEscapeBase + p[i]));
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      out += QChar(QChar::highSurrogate(c));
      out += QChar(QChar::lowSurrogate(c));
    } else {
      out += QChar(char16_t(c));
    }
    i += length;
  }
  return out;
}

QString pathFromNative(const char* native) { return pathFromNative(QByteArray(native)); }

QString displayPath(const QString& path) {
  QString out = path;
  for (QChar& c : out) {
    if (isEscape(c.unicode())) c = QChar(QChar::ReplacementCharacter);
  }
  return out;
}

QString pathFromUrl(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  // The encoded path, decoded byte by byte: QUrl's own decoding would replace bytes that are
  // not UTF-8.
  const QByteArray encoded = url.path(QUrl::FullyEncoded).toLatin1();
  QString path = pathFromNative(QByteArray::fromPercentEncoding(encoded));
  const QString host = url.host();
  // A host other than this machine leads the path: host "server" with path "/a" gives
  // "//server/a".
  if (!host.isEmpty() && host != QLatin1String("localhost")) path = "//" + host + path;
  return path;
}

// A relative path is first joined to the current folder. The characters ?, # and % are not among
// those kept, so they are encoded and cannot start a query, a fragment or another escape.
QUrl urlFromPath(const QString& path) {
  const QString absolute = QDir::isAbsolutePath(path) ? path : QDir::current().filePath(path);
  // As QUrl writes a path: the separators and sub-delimiters stay as they are.
  const QByteArray encoded = nativePath(absolute).toPercentEncoding("/!$&'()*+,;=:@");
  return QUrl::fromEncoded("file://" + encoded, QUrl::StrictMode);
}

// Rebuilds the path from the root, one part at a time, so that each folder searched already has
// its real name.
QString recoverPanelPath(const QString& path) {
  if (!path.contains(QChar(QChar::ReplacementCharacter)) || !path.startsWith('/')) return path;
  const QStringList parts = path.split('/', Qt::SkipEmptyParts);
  QString recovered;
  for (const QString& part : parts) {
    const QString direct = recovered + '/' + part;
    // A part really named with U+FFFD exists as it stands and is kept. lstat does not follow
    // links, so a dangling link counts as well.
    struct stat info {};
    if (!part.contains(QChar(QChar::ReplacementCharacter)) ||
        ::lstat(nativePath(direct).constData(), &info) == 0) {
      recovered = direct;
      continue;
    }
    const QByteArray folder = recovered.isEmpty() ? QByteArray("/") : nativePath(recovered);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()), ::closedir);
    if (!dir) return path;
    std::optional<QString> match;
    while (const dirent* entry = ::readdir(dir.get())) {
      // Compares names as Qt shows them but keeps the lossless form: an entry "caf" plus byte E9
      // matches "caf" plus U+FFFD and is stored with U+DCE9.
      if (QFile::decodeName(entry->d_name) != part) continue;
      if (match) return path;  // two names that look alike: no guessing
      match = pathFromNative(entry->d_name);
    }
    if (!match) return path;
    recovered += '/' + *match;
  }
  return recovered;
}

// The search starts at 1 to pass over a leading slash: "/a/b" makes "/a", then "/a/b". Parts that
// exist are accepted, another mkdir error ends the loop, and the closing stat alone decides the
// result.
bool makeFolders(const QString& path) {
  const QByteArray native = nativePath(path);
  struct stat info {};
  for (qsizetype slash = native.indexOf('/', 1);; slash = native.indexOf('/', slash + 1)) {
    const QByteArray prefix = slash < 0 ? native : native.left(slash);
    if (!prefix.isEmpty() && ::mkdir(prefix.constData(), 0777) != 0 && errno != EEXIST) break;
    if (slash < 0) break;
  }
  return ::stat(native.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

QStringList argumentsFromNative(int argc, const char* const* argv) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << pathFromNative(argv[i]);
  return arguments;
}

}  // namespace tessary::platform
