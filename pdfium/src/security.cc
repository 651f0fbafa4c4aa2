/*
 * Works out the file key of an encrypted document from its encryption dictionary and a password,
 * then decrypts single streams with it. Key::find first settles the cipher and key length, then
 * tries the password as the user's and after that as the owner's. Revisions 2 to 4 rest on MD5 and
 * RC4 and mix the object number into each stream's key; revisions 5 and up check salted hashes and
 * unwrap a stored 32-byte key that serves all streams as it is. The Key that find returns holds
 * the cipher, the file key and whether keys differ by object, and Key::stream reads these without
 * changing them.
 */
#include "security.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <memory>

namespace tessary::pdfium::security {

namespace {

using syntax::Value;

// Fills passwords shorter than 32 bytes, and is also the known text that legacy_user_matches
// encrypts to test a key.
constexpr unsigned char kPadding[32] = {
    0x28, 0xBF, 0x4E, 0x5E, 0x4E, 0x75, 0x8A, 0x41, 0x64, 0x00, 0x4E, 0x56, 0xFF, 0xFA, 0x01, 0x08,
    0x2E, 0x2E, 0x00, 0xB6, 0xD0, 0x68, 0x3E, 0x80, 0x2F, 0x0C, 0xA9, 0xFE, 0x64, 0x53, 0x69, 0x7A};

// An empty result means that the digest failed; otherwise the length is that of the chosen hash,
// 16 bytes for MD5 and up to 64 for SHA-512.
std::string digest(const EVP_MD* kind, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (!EVP_Digest(data.data(), data.size(), out, &size, kind, nullptr)) return {};
  return std::string(reinterpret_cast<char*>(out), size);
}

std::string md5(std::string_view data) { return digest(EVP_md5(), data); }

// RC4 XORs the data with a key stream, so the same call encrypts and decrypts and the size stays
// the same. An empty key returns the data unchanged, which also keeps the key.size() remainder
// below from dividing by zero.
std::string rc4(std::string_view key, std::string_view data) {
  std::array<unsigned char, 256> state;
  for (int i = 0; i < 256; ++i) state[i] = static_cast<unsigned char>(i);
  if (key.empty()) return std::string(data);
  for (size_t i = 0, j = 0; i < 256; ++i) {
    j = (j + state[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
    std::swap(state[i], state[j]);
  }
  std::string out(data);
  for (size_t n = 0, i = 0, j = 0; n < out.size(); ++n) {
    i = (i + 1) & 0xFF;
    j = (j + state[i]) & 0xFF;
    std::swap(state[i], state[j]);
    out[n] = static_cast<char>(out[n] ^ state[(state[i] + state[j]) & 0xFF]);
  }
  return out;
}

// AES in CBC mode without padding of its own; `encrypt` false decrypts.
std::string aes_cbc(std::string_view key, std::string_view iv, std::string_view data,
                    bool encrypt) {
  const EVP_CIPHER* kind = key.size() == 32 ? EVP_aes_256_cbc() : EVP_aes_128_cbc();
  if ((key.size() != 16 && key.size() != 32) || iv.size() != 16) return {};
  std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                     EVP_CIPHER_CTX_free);
  // Only whole blocks are handled: of 40 bytes the first 32 are used and the last 8 dropped. With
  // padding off and whole blocks given, the update call yields everything, so no final call is
  // needed.
  const size_t whole = data.size() / 16 * 16;
  std::string out(whole + 16, '\0');
  int written = 0;
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  if (!context ||
      !EVP_CipherInit_ex(context.get(), kind, nullptr,
                         reinterpret_cast<const unsigned char*>(key.data()),
                         reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) ||
      !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
      !EVP_CipherUpdate(context.get(), bytes, &written,
                        reinterpret_cast<const unsigned char*>(data.data()),
                        static_cast<int>(whole)))
    return {};
  out.resize(static_cast<size_t>(written));
  return out;
}

// A size of 0 keeps the string as long as it is; any other size cuts it or fills it with zero
// bytes. A missing or non-string value gives an empty string whatever the size.
std::string text_of(const Value* value, size_t size) {
  if (!value || !value->is(Value::Kind::string)) return {};
  std::string text = value->text;
  if (size) text.resize(size, '\0');
  return text;
}

double number_of(const Value& dictionary, std::string_view key, double fallback) {
  const Value* value = dictionary.find(key);
  return value && value->is(Value::Kind::number) ? value->number : fallback;
}

// The password padded or cut to 32 bytes, as revisions 2 to 4 take it.
std::string padded(std::string_view password) {
  // A three-byte password is followed by the first 29 padding bytes; one of 32 bytes or more gets
  // none.
  std::string out(password.substr(0, 32));
  out.append(reinterpret_cast<const char*>(kPadding), 32 - out.size());
  return out;
}

// Revisions 2 to 4: the file key a user password makes.
std::string legacy_key(std::string_view password, const Value& encryption, std::string_view id,
                       int revision, size_t length, bool metadata_encrypted) {
  // The number may be negative, so it goes through a signed 64-bit integer before its low 32 bits
  // are kept: -4 becomes 0xFFFFFFFC.
  const uint32_t permissions =
      static_cast<uint32_t>(static_cast<int64_t>(number_of(encryption, "P", 0)));
  std::string input = padded(password) + text_of(encryption.find("O"), 32);
  // Lowest byte first, whatever the machine's byte order: 0xFFFFFFFC is added as FC FF FF FF.
  for (int shift = 0; shift < 32; shift += 8) input += static_cast<char>(permissions >> shift);
  input += id;
  if (revision >= 4 && !metadata_encrypted) input += std::string(4, '\xFF');
  std::string key = md5(input);
  // Each extra round hashes only the first `length` bytes of the digest before it, so a wrong
  // length gives a wrong key and not just a shorter or longer one.
  if (revision >= 3)
    for (int i = 0; i < 50; ++i) key = md5(std::string_view(key).substr(0, length));
  key.resize(std::min(length, key.size()));
  return key;
}

bool legacy_user_matches(const std::string& key, const Value& encryption, std::string_view id,
                         int revision) {
  const std::string stored = text_of(encryption.find("U"), 0);
  if (revision == 2) return stored.size() >= 32 && rc4(key, padded("")) == stored.substr(0, 32);
  std::string check =
      rc4(key, md5(std::string(reinterpret_cast<const char*>(kPadding), 32) + std::string(id)));
  // Nineteen more passes, each with every key byte XORed with the pass number.
  for (int i = 1; i <= 19; ++i) {
    std::string turned = key;
    for (char& c : turned) c = static_cast<char>(c ^ i);
    check = rc4(turned, check);
  }
  // The check value comes from an MD5 digest and RC4 keeps its size, so only 16 bytes can be
  // compared; what follows them in the stored string is ignored.
  return stored.size() >= 16 && check.substr(0, 16) == stored.substr(0, 16);
}

// The user password an owner password unlocks, in revisions 2 to 4.
std::string legacy_user_from_owner(std::string_view owner, const Value& encryption, int revision,
                                   size_t length) {
  std::string key = md5(padded(owner));
  if (revision >= 3)
    for (int i = 0; i < 50; ++i) key = md5(key);
  key.resize(std::min(length, key.size()));
  std::string user = text_of(encryption.find("O"), 32);
  if (revision == 2) return rc4(key, user);
  // Undoes twenty RC4 passes; the one with i = 0 uses the key unaltered. The result is a user
  // password already padded to 32 bytes, which legacy_key's own padding leaves as it is.
  for (int i = 19; i >= 0; --i) {
    std::string turned = key;
    for (char& c : turned) c = static_cast<char>(c ^ i);
    user = rc4(turned, user);
  }
  return user;
}

// Revisions 5 and 6: the hash of a password with a salt (and the user key, for the owner).
std::string modern_hash(std::string_view password, std::string_view salt, std::string_view user,
                        int revision) {
  std::string hash =
      digest(EVP_sha256(), std::string(password) + std::string(salt) + std::string(user));
  // Revision 5 stops at the plain SHA-256; the rounds below are for revision 6.
  if (revision < 6 || hash.size() != 32) return hash;
  for (int round = 0;; ++round) {
    std::string once = std::string(password) + hash + std::string(user);
    std::string repeated;
    repeated.reserve(once.size() * 64);
    // Sixty-four copies make the length a multiple of 16 whatever the password's length, so
    // aes_cbc drops nothing.
    for (int i = 0; i < 64; ++i) repeated += once;
    // The hash is 32, 48 or 64 bytes long depending on the round before; its first 16 bytes are
    // the key and the next 16 the initial vector.
    std::string encrypted = aes_cbc(std::string_view(hash).substr(0, 16),
                                    std::string_view(hash).substr(16, 16), repeated, true);
    if (encrypted.size() < 16) return {};
    int sum = 0;
    // 256 leaves 1 when divided by 3, so the sum of the bytes has the same remainder as the 16
    // bytes read as one big number.
    for (int i = 0; i < 16; ++i) sum += static_cast<unsigned char>(encrypted[i]);
    const EVP_MD* next = sum % 3 == 0 ? EVP_sha256() : sum % 3 == 1 ? EVP_sha384() : EVP_sha512();
    hash = digest(next, encrypted);
    // At least 64 rounds run. The 64th (round 63) ends the loop if the last encrypted byte is at
    // most 32, the next if it is at most 33, and so on, so the loop must end once the limit
    // reaches 255.
    if (round >= 63 && static_cast<unsigned char>(encrypted.back()) <= round - 31) break;
  }
  // The last round may have used SHA-384 or SHA-512; only the first 32 bytes count.
  hash.resize(32);
  return hash;
}

std::optional<std::string> modern_key(std::string_view password, const Value& encryption,
                                      int revision) {
  password = password.substr(0, 127);
  // Both strings are laid out alike: 32 bytes of hash, 8 bytes of salt for checking the password,
  // then 8 bytes of salt for the key that unwraps the file key.
  const std::string user = text_of(encryption.find("U"), 48);
  const std::string owner = text_of(encryption.find("O"), 48);
  const std::string zero_iv(16, '\0');
  std::string_view u(user), o(owner);
  if (modern_hash(password, u.substr(32, 8), "", revision) == u.substr(0, 32)) {
    std::string wrapped = text_of(encryption.find("UE"), 32);
    return aes_cbc(modern_hash(password, u.substr(40, 8), "", revision), zero_iv, wrapped, false);
  }
  // The owner's hashes also take in the whole 48-byte user string, so both the check and the
  // unwrapping must pass it.
  if (modern_hash(password, o.substr(32, 8), u, revision) == o.substr(0, 32)) {
    std::string wrapped = text_of(encryption.find("OE"), 32);
    return aes_cbc(modern_hash(password, o.substr(40, 8), u, revision), zero_iv, wrapped, false);
  }
  return std::nullopt;
}

}  // namespace

std::optional<Key> Key::find(const Value& encryption, std::string_view id,
                             std::string_view password) {
  const Value* filter = encryption.find("Filter");
  if (!filter || !filter->is(Value::Kind::name) || filter->text != "Standard") return std::nullopt;
  const int version = static_cast<int>(number_of(encryption, "V", 0));
  const int revision = static_cast<int>(number_of(encryption, "R", 0));
  Key key;
  key.streams_ = Cipher::rc4;
  // Given in bits and kept in bytes: 40 becomes 5 and 128 becomes 16. The branches below may
  // replace it.
  size_t length =
      static_cast<size_t>(std::clamp(number_of(encryption, "Length", 40), 40.0, 128.0)) / 8;
  if (version >= 4) {
    // The crypt filter the streams name; Identity leaves them plain.
    const Value* named = encryption.find("StmF");
    // Without a named filter the streams count as plain.
    const std::string stream_filter =
        named && named->is(Value::Kind::name) ? named->text : std::string("Identity");
    const Value* filters = encryption.find("CF");
    const Value* chosen =
        filters && filters->is(Value::Kind::dictionary) ? filters->find(stream_filter) : nullptr;
    if (stream_filter == "Identity") {
      key.streams_ = Cipher::none;
    } else if (!chosen || !chosen->is(Value::Kind::dictionary)) {
      return std::nullopt;
    } else {
      const Value* method = chosen->find("CFM");
      const std::string name = method && method->is(Value::Kind::name) ? method->text : "None";
      if (name == "AESV2" || name == "AESV3") {
        key.streams_ = Cipher::aes;
        length = name == "AESV3" ? 32 : 16;
      } else if (name == "V2") {
        double bits = number_of(*chosen, "Length", 128);
        // A 16 here is taken as bytes and becomes 128 bits, so a length of 16 bytes; 40 and above
        // is taken as bits.
        if (bits < 40) bits *= 8;  // some writers give it in bytes
        length = static_cast<size_t>(std::clamp(bits, 40.0, 128.0)) / 8;
      } else if (name != "None") {
        return std::nullopt;
      } else {
        key.streams_ = Cipher::none;
      }
    }
  } else if (version == 1 || revision == 2) {
    // Always a 40-bit key here, whatever length the dictionary states.
    length = 5;
  } else if (version != 2 && version != 3) {
    return std::nullopt;
  }
  // Metadata counts as encrypted unless a boolean says otherwise; this feeds into the legacy key
  // from revision 4 on.
  const Value* metadata = encryption.find("EncryptMetadata");
  const bool metadata_encrypted =
      !metadata || !metadata->is(Value::Kind::boolean) || metadata->number != 0;
  key.metadata_encrypted_ = version < 4 || metadata_encrypted;
  // Streams left plain need no key: only embedded files may be locked behind a password.
  if (key.streams_ == Cipher::none) return key;
  if (revision >= 5) {
    auto found = modern_key(password, encryption, revision);
    // A failed unwrapping comes back as an empty string, and stream() needs all 32 bytes for
    // aes_cbc to choose AES-256.
    if (!found || found->size() != 32) return std::nullopt;
    key.file_key_ = std::move(*found);
    key.per_object_ = false;
    return key;
  }
  if (revision < 2) return std::nullopt;
  for (const std::string& user :
       {std::string(password), legacy_user_from_owner(password, encryption, revision, length)}) {
    std::string file_key = legacy_key(user, encryption, id, revision, length, metadata_encrypted);
    if (legacy_user_matches(file_key, encryption, id, revision)) {
      key.file_key_ = std::move(file_key);
      return key;
    }
  }
  return std::nullopt;
}

std::string Key::stream(std::string_view data, uint32_t number, uint32_t generation) const {
  if (streams_ == Cipher::none) return std::string(data);
  std::string key = file_key_;
  if (per_object_) {
    std::string input = file_key_;
    // The low three bytes of the object number and the low two of the generation, lowest first.
    for (int shift = 0; shift < 24; shift += 8) input += static_cast<char>(number >> shift);
    for (int shift = 0; shift < 16; shift += 8) input += static_cast<char>(generation >> shift);
    if (streams_ == Cipher::aes) input += "sAlT";
    // Five bytes longer than the file key, but at most the 16 that MD5 gives: a 5-byte file key
    // makes a 10-byte one, a 16-byte key stays at 16.
    key = md5(input).substr(0, std::min<size_t>(file_key_.size() + 5, 16));
  }
  if (streams_ == Cipher::rc4) return rc4(key, data);
  // AES data starts with its 16-byte initial vector; anything shorter holds no stream data.
  if (data.size() < 16) return {};
  std::string plain = aes_cbc(key, data.substr(0, 16), data.substr(16), false);
  // PKCS#7 padding, when it is well formed.
  if (!plain.empty()) {
    // The last byte tells how many bytes to drop: 32 bytes ending in 5 become 27. A value of 0 or
    // above 16 leaves the data whole.
    const auto pad = static_cast<unsigned char>(plain.back());
    if (pad >= 1 && pad <= 16 && pad <= plain.size()) plain.resize(plain.size() - pad);
  }
  return plain;
}

}  // namespace tessary::pdfium::security
