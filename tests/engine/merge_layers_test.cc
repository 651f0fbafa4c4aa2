// Merging keeps every input's layers as that input shows them, whatever its default state.
#include <gtest/gtest.h>
#include <pdfcore.h>

#include <map>
#include <string>

#include "pdfutil/content.h"
#include "support/pdf_builder.h"

using fixture::ptr;
using fixture::take;

namespace {

// One page and the layers `names` (objects 4, 5, ...) under the default configuration `config`.
std::string layered(const std::vector<std::string>& names, const std::string& config) {
  // The catalog, page tree and page take objects 1 to 3, so layer i is object 4 + i and a
  // configuration can name it by number: with {"a", "b"}, "/OFF [5 0 R]" hides b. Reordering the
  // objects would break the configuration strings in the cases.
  std::string groups;
  for (size_t i = 0; i < names.size(); ++i) groups += std::to_string(4 + i) + " 0 R ";
  std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R /OCProperties << /OCGs [" +
                                          groups + "] /D << " + config + " >> >> >>",
                                      "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                                      "<< /Type /Page /Parent 2 0 R >>"};
  for (const std::string& name : names) objects.push_back("<< /Type /OCG /Name (" + name + ") >>");
  return fixture::build_pdf(objects);
}

// Each layer of the merged document by name, and whether it shows.
std::map<std::string, bool> layers_of(const std::vector<std::string>& inputs) {
  std::vector<const uint8_t*> data;
  std::vector<size_t> lens;
  for (const std::string& input : inputs) {
    data.push_back(ptr(input));
    lens.push_back(input.size());
  }
  auto merged = take(pdfcore_merge(data.data(), lens.data(), inputs.size()));
  // ASSERT_EQ needs a void function, so a failed merge is recorded here and an empty map returned,
  // which matches none of the cases below.
  EXPECT_EQ(merged.status, 0) << merged.message;
  if (merged.status != 0) return {};
  auto document = fixture::load(merged.bytes);
  QPDFObjectHandle properties = document->getRoot().getKey("/OCProperties");
  // Keyed by name, so the layers within a case need distinct names; two alike would collapse into
  // one entry. A layer lost or added by the merge changes the map and fails the comparison.
  std::map<std::string, bool> shown;
  for (auto& group : properties.getKey("/OCGs").aitems())
    shown[group.getKey("/Name").getUTF8Value()] =
        pdfcore::pdfutil::layer_shown(properties.getKey("/D"), group);
  return shown;
}

// Every layer's state is read from the merged file's one default configuration, so the inputs'
// differing /BaseState values have to be reconciled there. In the first case "plain" is in no list
// and must stay on although the second input is off by default. Object numbers are local to an
// input: 4 0 R names a different layer in each.
TEST(MergeLayers, EachInputsDefaultStateDecidesItsOwnLayers) {
  struct Case {
    const char* name;
    std::vector<std::string> inputs;
    std::map<std::string, bool> shown;
  } cases[] = {
      {"a later input hides all but one",
       {layered({"plain"}, ""), layered({"shown", "draft"}, "/BaseState /OFF /ON [4 0 R]")},
       {{"plain", true}, {"shown", true}, {"draft", false}}},
      {"the first hides all but one",
       {layered({"kept", "hidden"}, "/BaseState /OFF /ON [4 0 R]"), layered({"later"}, "")},
       {{"kept", true}, {"hidden", false}, {"later", true}}},
      {"lists of hidden layers in both",
       {layered({"a", "b"}, "/OFF [5 0 R]"), layered({"c", "d"}, "/BaseState /ON /OFF [4 0 R]")},
       {{"a", true}, {"b", false}, {"c", false}, {"d", true}}},
      {"an input without layers between",
       {layered({"x"}, "/OFF [4 0 R]"), fixture::pages_pdf(1), layered({"y"}, "/BaseState /OFF")},
       {{"x", false}, {"y", false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(layers_of(c.inputs), c.shown);
  }
}

}  // namespace
