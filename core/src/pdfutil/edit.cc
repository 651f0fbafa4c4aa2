/*
 * Collects new objects and changes to dictionaries of a loaded document, then hands everything to
 * a Writer in one go. Until save, nothing is written and the loaded objects stay untouched: new
 * objects wait as templates under provisional keys, and edits wait in a list of holders. save adds
 * the templates, rebuilds each edited dictionary with its changes merged in, and registers aliases
 * that lead from the provisional and old keys to the new ones. It moves the templates out, so it
 * is meant to be called once, after every reserved key has been defined.
 */
#include "pdfutil/edit.h"

#include <stdexcept>

namespace pdfcore::pdfutil {

namespace {

// Keys of objects made here before the writer numbers them; the writer sees them only as
// aliases of its own synthetic objects.
constexpr uint32_t kPending = UINT32_MAX - 1;

// The space keeps the key apart from a value that starts with a regular character: /Length and 12
// would otherwise read as the single name /Length12.
void append_key(Template& t, const std::string& key) {
  append_value(t, 0, QPDFObjectHandle::newName(key), false);
  t.text += ' ';
}

}  // namespace

DocumentEdit::DocumentEdit(std::vector<QPDF*> sources) : sources_(std::move(sources)) {}

// The object number is the position in objects_ plus one, so the first key has number 1; define
// and save rely on this to get back to the slot.
ObjectKey DocumentEdit::reserve() {
  objects_.emplace_back();
  return {kPending, QPDFObjGen(static_cast<int>(objects_.size()), 0)};
}

void DocumentEdit::define(ObjectKey key, Template object) {
  if (key.source != kPending) throw std::logic_error("not a reserved key");
  objects_.at(static_cast<size_t>(key.og.getObj() - 1)) = std::move(object);
}

ObjectKey DocumentEdit::add(Template object) {
  ObjectKey key = reserve();
  define(key, std::move(object));
  return key;
}

// Finds or creates the one record of a holder, so that edits made through different handles to an
// object add up. The reference lasts only until another holder is added, since holders_ may then
// reallocate.
DocumentEdit::Holder& DocumentEdit::holder_of(QPDFObjectHandle object) {
  if (!object.isIndirect() || !object.isDictionary())
    throw std::logic_error("an edited holder must be an indirect dictionary");
  for (auto& holder : holders_)
    if (holder.object.getObjGen() == object.getObjGen()) return holder;
  holders_.push_back({object, {}});
  return holders_.back();
}

void DocumentEdit::set_entry(QPDFObjectHandle holder, const std::string& key, ObjectKey value) {
  holder_of(holder).entries[key] = {value, 0, {}};
}

void DocumentEdit::set_entry(QPDFObjectHandle holder, const std::string& key, uint32_t source,
                             QPDFObjectHandle value) {
  holder_of(holder).entries[key] = {std::nullopt, source, value};
}

void DocumentEdit::remove_entry(QPDFObjectHandle holder, const std::string& key) {
  // An entry with neither a key nor a value hides the stored one when save rebuilds the
  // dictionary.
  holder_of(holder).entries[key] = {};
}

bool DocumentEdit::edits(QPDFObjectHandle holder) const {
  for (auto& h : holders_)
    if (h.object.getObjGen() == holder.getObjGen()) return true;
  return false;
}

Bytes DocumentEdit::save() {
  QPDF& document = *sources_.at(0);
  Writer writer(sources_);
  if (fate_) writer.set_fate(fate_);
  for (size_t i = 0; i < objects_.size(); ++i) {
    // A reserved key may already be referred to by other templates, so an undefined one stops the
    // save.
    if (!objects_[i]) throw std::logic_error("a reserved object was never defined");
    ObjectKey made = writer.add_synthetic(std::move(*objects_[i]));
    writer.alias({kPending, QPDFObjGen(static_cast<int>(i + 1), 0)}, made);
  }
  for (auto& holder : holders_) {
    Template t;
    t.text = "<<";
    for (auto& [key, item] : holder.object.ditems()) {
      // Entries with an edit are left to the second loop, so no key is written twice. A direct
      // null equals an absent entry and is dropped, while a reference is kept even if it leads to
      // null.
      if (holder.entries.count(key) || (!item.isIndirect() && item.isNull())) continue;
      append_key(t, key);
      append_value(t, 0, item, false);
    }
    for (auto& [key, entry] : holder.entries) {
      if (entry.key) {
        append_key(t, key);
        // The slot notes the current end of the text, just after the key and its space, together
        // with the object to refer to there.
        t.slots.push_back({static_cast<uint32_t>(t.text.size()), *entry.key, false});
      } else if (entry.value.isInitialized()) {
        append_key(t, key);
        append_value(t, entry.source, entry.value, false);
      }
    }
    t.text += ">>";
    writer.alias({0, holder.object.getObjGen()}, writer.add_synthetic(std::move(t)));
  }
  for (auto& [from, to] : aliases_) writer.alias(from, to);

  QPDFObjectHandle trailer = document.getTrailer();
  QPDFObjectHandle root = trailer.getKey("/Root");
  // The writer takes the root by key, so a catalog stored directly in the trailer is first made an
  // object of its own.
  ObjectKey root_key = root.isIndirect() ? ObjectKey{0, root.getObjGen()}
                                         : writer.add_synthetic(*make_template(0, root));
  return writer.write(root_key, trailer.getKey("/Info"), trailer.getKey("/ID"),
                      save_version(document));
}

}  // namespace pdfcore::pdfutil
