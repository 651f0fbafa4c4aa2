// Name trees, page resources and page content: what the stamping and layout
// tools add to pages, and the readers of name trees and annotation lists.
//
// Resources are changed copy-on-write: every dictionary level that is changed
// is first copied into the page, so that pages sharing resources (directly or
// by reference) never see each other's additions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "pdfutil/objgen.h"

namespace pdfcore::pdfutil {

// ---- Name trees

struct NameTreeEntry {
  std::string name;        // the key's bytes; empty when the key is not a string
  QPDFObjectHandle value;  // as stored: a reference stays a reference
};

struct NameTree {
  std::vector<NameTreeEntry> entries;  // in walk order
  std::vector<QPDFObjGen> node_ids;    // nodes reached through references, first reach first
};

using VisitedNodes = std::unordered_set<QPDFObjGen, ObjGenHash>;

// Depth first, a node's pairs before its kids'. Nodes at depths 0..max_depth
// are read; the walk ends once max_entries pairs are collected.
NameTree walk_name_tree(QPDFObjectHandle root, uint8_t max_depth, size_t max_entries);
void walk_name_tree_node(QPDFObjectHandle node, NameTree& tree, VisitedNodes& visited,
                         uint8_t depth, uint8_t max_depth, size_t max_entries);

// ---- Resources

// Resources of its own for a page that has none: a copy of the inherited
// ones, else an empty dictionary. An unusable value becomes an empty
// dictionary; usable resources, also by reference, are kept.
void ensure_own_resources(QPDFObjectHandle page);

// Whether an optional-content configuration shows a group: its base state, unless one of its
// lists names the group.
bool layer_shown(QPDFObjectHandle config, QPDFObjectHandle group);

// /Resources/Font/<name> = reference to `font`.
void add_font_resource(QPDF& document, QPDFObjectHandle page, QPDFObjGen font,
                       std::string_view name);

// A prefix that no dictionary key anywhere in the document begins with: the
// tag, else tag_2, tag_3, ... Names built by extending it cannot collide.
std::string unused_resource_prefix(QPDF& document, std::string_view tag);
// The same choice among the keys (without the slash) that begin with the tag.
std::string unused_prefix_among(const std::set<std::string, std::less<>>& keys,
                                std::string_view tag);

// A new graphics state with fill and stroke opacity (clamped to 0..1),
// registered as /Resources/ExtGState/<name>.
void add_alpha_gstate(QPDF& document, QPDFObjectHandle page, std::string_view name, float opacity);
// That graphics state alone, as a new object (for pages that share it).
QPDFObjectHandle new_alpha_gstate(QPDF& document, float opacity);

// /Resources/XObject/<name> = reference to `object`.
void add_xobject_resource(QPDFObjectHandle page, QPDFObjectHandle object, std::string_view name);
// /Resources/ExtGState/<name> = reference to an existing graphics state (one shared by many pages).
void add_gstate_resource(QPDFObjectHandle page, QPDFObjectHandle state, std::string_view name);

// ---- Content

struct ContentOperation {
  std::string op;
  std::vector<QPDFObjectHandle> operands;
};
using ContentOperations = std::vector<ContentOperation>;

// Operands for content operations. Reals are kept as 32-bit floats.
QPDFObjectHandle real_operand(float value);
QPDFObjectHandle integer_operand(long long value);
QPDFObjectHandle name_operand(std::string_view name);  // without the slash

// Content-stream text: each operand followed by a space, then the operator;
// one operation per line. Reals in their shortest 32-bit form, strings in
// upper-case hexadecimal. A non-finite real is an invalid argument; any other
// value that content cannot hold throws std::invalid_argument.
std::string encode_operations(const ContentOperations& operations);

// How content nests its graphics-state saves.
struct GraphicsBalance {
  bool decoded = false;  // false: the content did not tokenise, depths are 0
  int lowest = 0;        // lowest depth reached, counting q as +1 and Q as -1
  int final_depth = 0;
  // Every operation happens inside a q/Q pair that the content closes itself,
  // so nothing it sets outlives it.
  bool self_contained = false;

  // Lines to put before and after the content so that it is enclosed in a
  // q/Q pair that its unmatched Q's cannot reach and that closes what it leaves open.
  std::string opening() const;
  std::string closing() const;
};
GraphicsBalance graphics_balance(std::string_view content);

// The page's content streams in order: /Contents as one stream or an array
// (either possibly by reference); entries that are not streams are left out.
std::vector<QPDFObjectHandle> page_content_streams(QPDFObjectHandle page);

// Adds one stream's decoded content and the newline after it to a page's joined content.
// Content can be hundreds of megabytes: the first piece is taken, not copied, and room for each
// later one and its newline is made once.
void join_content(std::string& content, std::string&& piece);

// Adds the operations after the page's content. Existing content that could
// leave a changed matrix, clip or other state behind is first enclosed in
// q/Q, with extra saves for any unmatched Q in it.
void append_page_operations(QPDF& document, QPDFObjectHandle page,
                            const ContentOperations& operations);

// ---- Annotations

// The id of the page's /Annots array when the page refers to it (to edit it
// in place there); nothing for an inline array or none.
std::optional<QPDFObjGen> page_annots_array_id(QPDFObjectHandle page);
// The page's annotation entries as stored, or none.
std::vector<QPDFObjectHandle> annots_entries(QPDFObjectHandle page);

// ---- Shared with the form embedding

// The existing /Contents as a list of entries, a referenced array flattened.
std::vector<QPDFObjectHandle> contents_entries(QPDFObjectHandle page);
// A new stream holding `data` with no filter.
QPDFObjectHandle new_plain_stream(QPDF& document, const std::string& data);

}  // namespace pdfcore::pdfutil
