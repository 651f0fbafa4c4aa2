#include "pdfutil/writer.h"

#include <bits/hash_bytes.h>
#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <deque>

#include "error.h"
#include "pdfutil/parallel.h"
#include "pdfutil/raw_file.h"
#include "pdfutil/syntax.h"

namespace pdfcore::pdfutil {

namespace {

constexpr uint32_t kSynthetic = UINT32_MAX;
constexpr size_t kObjectsPerStream = 100;
// Object streams are made side by side when there are this many to make.
constexpr size_t kBatchesPerThread = 2;
// How many templates the walk makes ahead of where it is, and how many a thread makes: a
// waiting helper is worth waking for a few dozen objects.
constexpr size_t kTemplatesAhead = 2048;
constexpr size_t kTemplatesPerThread = 64;
// Templates of files read as text kept from the walk for writing while they come to no more
// than this much text: a few pages' objects are made once, and a long file's are all let go
// and made again when written, so that they are never all held beside the file being written.
constexpr size_t kHeldTemplateText = 256u << 10;

// The most room a template's text takes written: each reference numbered, and the object's
// header around it.
size_t written_bound(const Template& t) { return t.text.size() + t.slots.size() * 12 + 24; }

template <class Out>
void append_number(Out& out, long long value) {
  char text[24];
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, static_cast<size_t>(end - text));
}

// Template text: every reference becomes a slot, filled in once the numbering is known.
struct TemplateLeaves {
  Template& t;
  uint32_t source;

  void reference(std::string& out, QPDFObjectHandle value, bool element) const {
    t.slots.push_back({static_cast<uint32_t>(out.size()), {source, value.getObjGen()}, element});
  }
  void scalar(std::string& out, QPDFObjectHandle value) const {
    switch (value.getTypeCode()) {
      case ::ot_boolean:
        out += value.getBoolValue() ? "true" : "false";
        return;
      case ::ot_integer:
        append_number(out, value.getIntValue());
        return;
      case ::ot_real:
        out += value.getRealValue();
        return;
      case ::ot_name:
        append_name(out, value.getName());
        return;
      case ::ot_string: {
        const size_t at = out.size();
        // The body of a string that is an object of its own, not a reference to it.
        out += value.unparseResolved();
        if (t.stream)
          t.strings.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(out.size() - at),
                               value.getStringValue()});
        return;
      }
      default:
        out += "null";
        return;
    }
  }
};

constexpr DictionaryForm kTemplateDictionary{true, "", true};

void append_item(Template& t, uint32_t source, QPDFObjectHandle value, bool element) {
  append_member(t.text, value, TemplateLeaves{t, source}, kTemplateDictionary, element);
}

void append_body(Template& t, uint32_t source, QPDFObjectHandle value) {
  append_contents(t.text, value, TemplateLeaves{t, source}, kTemplateDictionary);
}

bool has_filter(QPDFObjectHandle dict) {
  QPDFObjectHandle filter = dict.getKey("/Filter");
  if (filter.isName()) return true;
  return filter.isArray() && filter.getArrayNItems() > 0;
}

// A reference numbered n: 0 is written null, -1 is left out of arrays (null elsewhere).
void append_reference(std::string& out, long long n, bool element) {
  if (n > 0) {
    append_number(out, n);
    out += " 0 R";
  } else if (n == 0 || !element) {
    out += "null";
  }
}

// Text of a template with each reference numbered by `number`.
template <class Number>
void render(const Template& t, const Number& number, std::string& out) {
  size_t at = 0;
  for (const auto& slot : t.slots) {
    out.append(t.text, at, slot.at - at);
    at = slot.at;
    append_reference(out, number(slot.key), slot.element);
  }
  out.append(t.text, at, std::string::npos);
}

void append_hex(std::string& out, std::string_view bytes) {
  static const char* digits = "0123456789ABCDEF";
  out += '<';
  for (unsigned char ch : bytes) {
    out += digits[ch >> 4];
    out += digits[ch & 15];
  }
  out += '>';
}

// The same with each string of the template encrypted.
template <class Number>
void render_encrypted(const Template& t, const Number& number, const Encryption& encryption,
                      std::string& out) {
  if (t.strings.empty()) return render(t, number, out);
  size_t at = 0;
  size_t next_string = 0;
  auto strings_before = [&](size_t limit) {
    for (; next_string < t.strings.size() && t.strings[next_string].at < limit; ++next_string) {
      const auto& string = t.strings[next_string];
      out.append(t.text, at, string.at - at);
      append_hex(out, aes256_encrypt(encryption.file_key, string.value));
      at = string.at + string.length;
    }
  };
  for (const auto& slot : t.slots) {
    strings_before(slot.at);
    out.append(t.text, at, slot.at - at);
    at = slot.at;
    append_reference(out, number(slot.key), slot.element);
  }
  strings_before(t.text.size());
  out.append(t.text, at, std::string::npos);
}

struct Deflater {
  explicit Deflater(int level) : compressor(libdeflate_alloc_compressor(level)) {
    if (!compressor) throw std::bad_alloc();
  }
  ~Deflater() { libdeflate_free_compressor(compressor); }
  std::string operator()(const char* data, size_t size) const {
    std::string out(libdeflate_zlib_compress_bound(compressor, size), '\0');
    size_t n = libdeflate_zlib_compress(compressor, data, size, out.data(), out.size());
    out.resize(n);
    return out;
  }
  libdeflate_compressor* compressor;
};

// The thread's compressor at `level` (6 or 9), made when first needed: each holds large tables,
// which a few small object streams and the cross-reference stream can share.
const Deflater& thread_deflater(int level) {
  thread_local std::unique_ptr<Deflater> normal, dense;
  auto& held = level == 9 ? dense : normal;
  if (!held) held = std::make_unique<Deflater>(level);
  return *held;
}

std::string hex_id(uint64_t a, uint64_t b) {
  static const char* digits = "0123456789ABCDEF";
  std::string out = "<";
  for (uint64_t part : {a, b})
    for (int shift = 60; shift >= 0; shift -= 4) out += digits[(part >> shift) & 15];
  return out + ">";
}

}  // namespace

std::shared_ptr<const Template> TemplateCache::find(QPDFObjGen og) const {
  auto found = templates_.find(og);
  return found == templates_.end() ? nullptr : found->second;
}

void TemplateCache::add(QPDFObjGen og, std::shared_ptr<const Template> object) {
  templates_.emplace(og, std::move(object));
}

void append_value(Template& out, uint32_t source, QPDFObjectHandle value, bool element) {
  append_item(out, source, value, element);
}

std::shared_ptr<const Template> make_template(uint32_t source, QPDFObjectHandle object) {
  auto t = std::make_shared<Template>();
  if (object.isStream()) {
    QPDFObjectHandle dict = object.getDict();
    t->stream = true;
    t->has_filter = has_filter(dict);
    t->text = "<<";
    for (auto& [key, item] : dict.ditems()) {
      if (key == "/Length" || (!item.isIndirect() && item.isNull())) continue;
      append_name(t->text, key);
      if (starts_regular(item)) t->text += ' ';
      append_item(*t, source, item, false);
    }
    t->data = object.getRawStreamData();
  } else {
    append_body(*t, source, object);
  }
  return t;
}

struct Writer::Part {
  struct Kept {
    QPDFObjGen og;
    // Null for an object of a file read as text, fetched again when it is written: a file
    // that reads on demand then never holds every template at once.
    std::shared_ptr<const Template> held;
    bool stream = false;
    size_t bound = 0;  // the most its text can take, numbered
  };
  uint32_t source = 0;
  std::vector<ObjectKey> roots;
  std::vector<Kept> kept;
  // index + 1 of kept objects; 0 null; -1 left out of arrays
  std::unordered_map<QPDFObjGen, long long, ObjGenHash> state;
  long long offset = 0;
};

Writer::Writer(std::vector<QPDF*> sources) : sources_(std::move(sources)) {}

Writer::Writer(std::vector<const RawFile*> files)
    : sources_(files.size(), nullptr), raw_(std::move(files)) {}

ObjectKey Writer::add_synthetic(Template object) {
  synthetic_.push_back(std::make_shared<const Template>(std::move(object)));
  return {kSynthetic, QPDFObjGen(static_cast<int>(synthetic_.size()), 0)};
}

Fate Writer::decide(const ObjectKey& key, QPDFObjectHandle object) const {
  return fate_ ? fate_(key.source, object) : Fate::Keep;
}

ObjectKey Writer::final_key(ObjectKey key) const {
  for (int step = 0; step < 8; ++step) {
    auto found = aliases_.find(key);
    if (found == aliases_.end()) break;
    key = found->second;
  }
  return key;
}

Bytes Writer::write(ObjectKey root, QPDFObjectHandle info_object, QPDFObjectHandle id,
                    const std::string& version) {
  std::optional<ObjectKey> info;
  if (info_object.isInitialized() && info_object.isDictionary()) {
    info = info_object.isIndirect() ? ObjectKey{0, info_object.getObjGen()}
                                    : add_synthetic(*make_template(0, info_object));
  }
  std::string first_id;
  if (id.isArray() && id.getArrayNItems() >= 1 && id.getArrayItem(0).isString()) {
    std::string original = id.getArrayItem(0).getStringValue();
    if (!original.empty()) first_id = QPDFObjectHandle::newString(original).unparse();
  }
  return write(root, info, first_id, version);
}

Bytes Writer::write(ObjectKey root, std::optional<ObjectKey> info, const std::string& first_id,
                    const std::string& version) {
  std::vector<Part> parts(sources_.size());
  for (uint32_t s = 0; s < parts.size(); ++s) parts[s].source = s;
  auto add_root = [&](ObjectKey key) {
    key = final_key(key);
    if (key.source != kSynthetic) parts.at(key.source).roots.push_back(key);
  };
  add_root(root);
  if (info) add_root(*info);
  for (auto& object : synthetic_)
    for (auto& slot : object->slots) add_root(slot.key);
  for (auto& [from, to] : aliases_) add_root(to);

  // Walk each source from its roots; the sources are independent documents.
  auto raw_object = [this](const ObjectKey& key) {
    auto found = replaced_.find(key);
    return found != replaced_.end() ? found->second : raw_[key.source]->object(key.og);
  };
  auto raw_holds = [this](const ObjectKey& key) {
    return replaced_.count(key) || raw_[key.source]->holds(key.og);
  };
  parallel_for(
      parts.size(),
      [&](size_t index) {
        Part& part = parts[index];
        QPDF* document = sources_[part.source];
        TemplateCache* cache = caches_.count(part.source) ? caches_.at(part.source) : nullptr;
        std::deque<QPDFObjGen> queue;
        auto reach = [&](QPDFObjGen og) {
          if (part.state.count(og)) return;
          if (aliases_.count({part.source, og})) {
            part.state[og] = 0;  // written as the alias target, which is a root
            return;
          }
          Fate fate = Fate::Keep;
          if (!raw_.empty()) {
            ObjectKey key{part.source, og};
            fate = !raw_holds(key) ? Fate::Null : raw_fate_ ? raw_fate_(key) : Fate::Keep;
          } else {
            QPDFObjectHandle object = document->getObject(og);
            fate = object.isNull() ? Fate::Null : decide({part.source, og}, object);
          }
          if (fate != Fate::Keep) {
            part.state[og] = fate == Fate::Null ? 0 : -1;
            return;
          }
          part.kept.push_back({og, nullptr});
          part.state[og] = static_cast<long long>(part.kept.size());
          queue.push_back(og);
        };
        for (auto& key : part.roots) reach(key.og);
        // Objects of files read as text are made templates a part of a breadth of the walk at
        // a time, side by side: each was read when it was reached, so making one changes nothing
        // shared. The walk itself goes on in order, so the numbering stays as it is.
        std::deque<std::shared_ptr<const Template>> made;
        const size_t helpers = std::max<size_t>(1, 8 / parts.size());
        size_t held_text = 0;
        std::vector<size_t> held;  // kept objects whose template the walk holds
        bool holding = !raw_.empty();
        while (!queue.empty()) {
          if (!raw_.empty() && made.empty()) {
            made.resize(std::min(queue.size(), kTemplatesAhead));
            parallel_for((made.size() + kTemplatesPerThread - 1) / kTemplatesPerThread,
                         [&](size_t chunk) {
                           size_t end = std::min(made.size(), (chunk + 1) * kTemplatesPerThread);
                           for (size_t k = chunk * kTemplatesPerThread; k < end; ++k)
                             made[k] = raw_object({part.source, queue[k]});
                         },
                         helpers);
          }
          QPDFObjGen og = queue.front();
          queue.pop_front();
          std::shared_ptr<const Template> object;
          if (!raw_.empty()) {
            object = std::move(made.front());
            made.pop_front();
          } else if (cache) {
            object = cache->find(og);
          }
          if (!object) {
            object = make_template(part.source, document->getObject(og));
            if (cache) cache->add(og, object);
          }
          Part::Kept& kept = part.kept[part.state[og] - 1];
          kept.stream = object->stream;
          kept.bound = written_bound(*object);
          if (raw_.empty() || replaced_.count({part.source, og})) {
            kept.held = object;
          } else if (holding) {
            held_text += object->text.size();
            kept.held = object;
            held.push_back(static_cast<size_t>(part.state[og] - 1));
            if (held_text > kHeldTemplateText) {
              for (size_t index : held) part.kept[index].held.reset();
              std::vector<size_t>().swap(held);
              holding = false;
            }
          }
          for (auto& slot : object->slots) reach(slot.key.og);
        }
      },
      8);

  long long next = static_cast<long long>(synthetic_.size());
  for (auto& part : parts) {
    part.offset = next;
    next += static_cast<long long>(part.kept.size());
  }
  const long long object_count = next;
  auto number = [&](const ObjectKey& original) -> long long {
    ObjectKey key = final_key(original);
    if (key.source == kSynthetic) return key.og.getObj();
    const Part& part = parts[key.source];
    auto found = part.state.find(key.og);
    if (found == part.state.end()) return 0;
    return found->second > 0 ? part.offset + found->second : found->second;
  };

  // Every object in number order: where it comes from, and whether it is a stream.
  struct Written {
    const std::shared_ptr<const Template>* held;
    ObjectKey key;
    bool stream;
    size_t bound;
  };
  std::vector<Written> objects;
  objects.reserve(static_cast<size_t>(object_count));
  for (auto& object : synthetic_)
    objects.push_back({&object, {}, object->stream, written_bound(*object)});
  for (auto& part : parts)
    for (auto& kept : part.kept)
      objects.push_back({&kept.held, {part.source, kept.og}, kept.stream, kept.bound});
  auto fetch = [&](size_t i) {
    return *objects[i].held ? *objects[i].held : raw_object(objects[i].key);
  };

  // Texts and new data of the streams, by their place in `loose`.
  std::vector<std::string> texts;
  std::vector<std::string> packed_data;
  std::vector<size_t> loose;  // streams, by index
  std::vector<size_t> packed;
  for (size_t i = 0; i < objects.size(); ++i) (objects[i].stream ? loose : packed).push_back(i);
  texts.resize(loose.size());
  packed_data.resize(loose.size());
  std::vector<std::shared_ptr<Buffer>> loose_data(loose.size());

  const size_t batches = (packed.size() + kObjectsPerStream - 1) / kObjectsPerStream;
  parallel_for((loose.size() + 63) / 64, [&](size_t chunk) {
    for (size_t w = chunk * 64; w < std::min(loose.size(), chunk * 64 + 64); ++w) {
      std::shared_ptr<const Template> object = fetch(loose[w]);
      const Template& t = *object;
      loose_data[w] = t.data;
      if (encryption_) {
        render_encrypted(t, number, *encryption_, texts[w]);
      } else {
        render(t, number, texts[w]);
      }
      if (compress_plain_ && !t.has_filter && t.data && t.data->getSize() > 0) {
        auto* raw = reinterpret_cast<const char*>(t.data->getBuffer());
        std::string deflated = thread_deflater(9)(raw, t.data->getSize());
        if (deflated.size() + 19 < t.data->getSize()) {
          packed_data[w] = std::move(deflated);
          texts[w] += "/Filter/FlateDecode";
        }
      }
    }
  });
  // An object stream's header and data; made a window at a time while the file is laid out,
  // so that the deflated object streams are never all held beside it.
  auto make_batch = [&](size_t b, std::string& header, std::string& data) {
    std::string body;
    size_t end = std::min(packed.size(), (b + 1) * kObjectsPerStream);
    for (size_t k = b * kObjectsPerStream; k < end; ++k) {
      size_t i = packed[k];
      append_number(header, static_cast<long long>(i + 1));
      header += ' ';
      append_number(header, static_cast<long long>(body.size()));
      header += ' ';
      render(*fetch(i), number, body);
      body += '\n';
    }
    body.insert(0, header);
    data = thread_deflater(6)(body.data(), body.size());
    if (encryption_) data = aes256_encrypt(encryption_->file_key, data);
  };
  size_t packed_bound = 0;
  for (size_t i : packed) packed_bound += objects[i].bound;

  // Layout: header, streams, object streams, the encryption dictionary (never
  // inside an object stream), cross-reference stream.
  const long long after_packed = object_count + static_cast<long long>(batches) + 1;
  const long long encrypt_number = encryption_ ? after_packed : 0;
  const long long xref_number = encryption_ ? after_packed + 1 : after_packed;
  std::vector<uint64_t> offsets(static_cast<size_t>(xref_number) + 1, 0);
  std::vector<std::pair<uint32_t, uint32_t>> in_stream(objects.size(), {0, 0});
  // A stream's data as stored or deflated here; encrypted, it is written straight into the
  // file once the layout is done, so that no second copy of every stream is held.
  auto plain_data = [&](size_t w) -> std::string_view {
    if (!packed_data[w].empty()) return packed_data[w];
    const std::shared_ptr<Buffer>& data = loose_data[w];
    if (!data) return {};
    return {reinterpret_cast<const char*>(data->getBuffer()), data->getSize()};
  };
  auto written_length = [&](size_t w) {
    size_t plain = plain_data(w).size();
    return encryption_ ? aes256_encrypted_size(plain) : plain;
  };
  // Room for the whole file at once: growing it would hold the old and the new buffer.
  Bytes out;
  size_t estimate = 64 * 1024 + static_cast<size_t>(xref_number + 1) * 16;
  for (size_t w = 0; w < loose.size(); ++w) estimate += texts[w].size() + written_length(w) + 64;
  // Deflating object text never grows it by more than a small part.
  estimate += packed_bound + packed_bound / 64 + batches * 256;
  if (encryption_) estimate += encryption_->dictionary.size();
  out.reserve(estimate);
  std::vector<size_t> encrypted_at(encryption_ ? loose.size() : 0);
  out += "%PDF-";
  out += version;
  out += "\n%\xE2\xE3\xCF\xD3\n";
  auto open_object = [&](long long n) {
    offsets[static_cast<size_t>(n)] = out.size();
    append_number(out, n);
    out += " 0 obj\n";
  };
  for (size_t w = 0; w < loose.size(); ++w) {
    size_t i = loose[w];
    size_t length = written_length(w);
    open_object(static_cast<long long>(i + 1));
    out += texts[w];
    out += "/Length ";
    append_number(out, static_cast<long long>(length));
    out += ">>\nstream\n";
    if (encryption_) {
      encrypted_at[w] = out.extend(length);
    } else {
      out += plain_data(w);
      std::string().swap(packed_data[w]);
    }
    out += "\nendstream\nendobj\n";
    std::string().swap(texts[w]);
  }
  constexpr size_t kWindow = 64;
  std::vector<std::string> window_header(kWindow), window_data(kWindow);
  for (size_t first = 0; first < batches; first += kWindow) {
    size_t count = std::min(kWindow, batches - first);
    parallel_for(
        count, [&](size_t k) { make_batch(first + k, window_header[k], window_data[k]); },
        count < kBatchesPerThread ? 1 : 8);
    for (size_t k = 0; k < count; ++k) {
      size_t b = first + k;
      long long n = object_count + static_cast<long long>(b) + 1;
      size_t end = std::min(packed.size(), (b + 1) * kObjectsPerStream);
      for (size_t j = b * kObjectsPerStream; j < end; ++j)
        in_stream[packed[j]] = {static_cast<uint32_t>(n),
                                static_cast<uint32_t>(j - b * kObjectsPerStream)};
      open_object(n);
      out += "<</Type/ObjStm/N ";
      append_number(out, static_cast<long long>(end - b * kObjectsPerStream));
      out += "/First ";
      append_number(out, static_cast<long long>(window_header[k].size()));
      out += "/Filter/FlateDecode/Length ";
      append_number(out, static_cast<long long>(window_data[k].size()));
      out += ">>\nstream\n";
      out += window_data[k];
      out += "\nendstream\nendobj\n";
      std::string().swap(window_header[k]);
      std::string().swap(window_data[k]);
    }
  }
  if (encryption_) {
    open_object(encrypt_number);
    out += encryption_->dictionary;
    out += "\nendobj\n";
  }
  if (encryption_) {
    parallel_for((loose.size() + 15) / 16, [&](size_t chunk) {
      for (size_t w = chunk * 16; w < std::min(loose.size(), chunk * 16 + 16); ++w) {
        aes256_encrypt_to(encryption_->file_key, plain_data(w), out.data() + encrypted_at[w]);
        std::string().swap(packed_data[w]);
      }
    });
  }

  const uint64_t xref_offset = out.size();
  offsets[static_cast<size_t>(xref_number)] = xref_offset;
  int width = 1;
  while (width < 8 && (xref_offset >> (8 * width)) != 0) ++width;
  std::string table;
  table.reserve(static_cast<size_t>(xref_number + 1) * static_cast<size_t>(width + 3));
  auto entry = [&](int type, uint64_t field2, unsigned field3) {
    table += static_cast<char>(type);
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
      table += static_cast<char>((field2 >> shift) & 0xFF);
    table += static_cast<char>(field3 >> 8);
    table += static_cast<char>(field3 & 0xFF);
  };
  entry(0, 0, 65535);
  for (long long n = 1; n <= xref_number; ++n) {
    size_t i = static_cast<size_t>(n - 1);
    if (i < objects.size() && in_stream[i].first)
      entry(2, in_stream[i].first, in_stream[i].second);
    else
      entry(1, offsets[static_cast<size_t>(n)], 0);
  }
  std::string table_data = thread_deflater(6)(table.data(), table.size());

  uint64_t hash_a = std::_Hash_bytes(out.data(), out.size(), 0x9e3779b9);
  uint64_t hash_b = std::_Hash_bytes(out.data(), out.size(), 0x7f4a7c15);
  std::string fresh = hex_id(hash_a, hash_b);
  const std::string& first = first_id.empty() ? fresh : first_id;

  open_object(xref_number);
  out += "<</Type/XRef/Size ";
  append_number(out, xref_number + 1);
  out += "/W[1 ";
  append_number(out, width);
  out += " 2]/Root ";
  append_number(out, number(root));
  out += " 0 R";
  if (info) {
    long long n = number(*info);
    if (n > 0) {
      out += "/Info ";
      append_number(out, n);
      out += " 0 R";
    }
  }
  if (encryption_) {
    out += "/Encrypt ";
    append_number(out, encrypt_number);
    out += " 0 R";
  }
  out += "/ID[";
  out += first;
  out += fresh;
  out += "]/Filter/FlateDecode/Length ";
  append_number(out, static_cast<long long>(table_data.size()));
  out += ">>\nstream\n";
  out += table_data;
  out += "\nendstream\nendobj\nstartxref\n";
  append_number(out, static_cast<long long>(xref_offset));
  out += "\n%%EOF\n";
  return out;
}

std::string save_version(QPDF& document) { return save_version(document.getPDFVersion()); }

std::string save_version(const std::string& version, bool encrypted) {
  bool valid = version.size() >= 3 && std::isdigit(static_cast<unsigned char>(version[0])) &&
               version[1] == '.';
  if (!valid) return encrypted ? "1.7" : "1.5";
  if (version[0] != '1') return version;
  if (encrypted && version < "1.7") return "1.7";
  return version < "1.5" ? "1.5" : version;
}

Bytes standard_save(QPDF& document, bool compress_plain_streams, const Encryption* encryption) {
  Writer writer({&document});
  writer.compress_plain_streams(compress_plain_streams);
  writer.encrypt(encryption);
  QPDFObjectHandle trailer = document.getTrailer();
  QPDFObjectHandle root = trailer.getKey("/Root");
  ObjectKey root_key = root.isIndirect() ? ObjectKey{0, root.getObjGen()}
                                         : writer.add_synthetic(*make_template(0, root));
  std::string version = save_version(document.getPDFVersion(), encryption != nullptr);
  return writer.write(root_key, trailer.getKey("/Info"), trailer.getKey("/ID"), version);
}

}  // namespace pdfcore::pdfutil
