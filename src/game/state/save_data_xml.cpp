#include "game/state/save_data_xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "game/state/save_data_elements.h"
#include "game/state/save_value_text.h"

namespace {

constexpr const char* kRootName = "SaveData";

// A record that overflowed to infinity in play is saved as the nearest value that loads again.
float Finite(float value) {
  // Handled first because ordered comparisons with NaN are false, so the clamp below would not
  // replace it.
  if (std::isnan(value)) return 0.0f;
  return std::clamp(value, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

std::string ValueText(const SaveData& save, const SaveElement& element) {
  return std::visit(
      [&](const auto& field) -> std::string {
        const auto& value = save.*field.member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) return XmlSafeSaveString(value);
        if constexpr (std::is_same_v<T, float>) return FormatSaveFloat(Finite(value));
        if constexpr (std::is_same_v<T, bool>) return value ? "true" : "false";
        if constexpr (std::is_same_v<T, int>) return std::to_string(value);
      },
      element.field);
}

bool ReadValue(SaveData& save, const SaveElement& element, std::string_view text, OutOfRangeInts ints) {
  return std::visit(
      [&](const auto& field) {
        auto& value = save.*field.member;
        using T = std::decay_t<decltype(value)>;
        std::optional<T> parsed;
        if constexpr (std::is_same_v<T, std::string>) parsed = XmlSafeSaveString(text);
        if constexpr (std::is_same_v<T, float>) {
          parsed = ParseSaveFloat(text);
          // The game never writes one, and NaN or INF coins would stick for good.
          if (parsed && !std::isfinite(*parsed)) return false;
        }
        if constexpr (std::is_same_v<T, bool>) parsed = ParseSaveBool(text);
        if constexpr (std::is_same_v<T, int>) {
          parsed = ParseSaveInt(text);
          if (parsed && ints == OutOfRangeInts::Refuse && (*parsed < -kSaveIntLimit || *parsed > kSaveIntLimit))
            return false;
          if (parsed) parsed = std::clamp(*parsed, -kSaveIntLimit, kSaveIntLimit);
        }
        if (!parsed) return false;
        value = *parsed;
        return true;
      },
      element.field);
}

const SaveElement* FindElement(std::string_view name) {
  for (const auto& element : kSaveDataElements)
    if (element.name == name) return &element;
  return nullptr;
}

}  // namespace

std::string SaveDataToXml(const SaveData& save) {
  pugi::xml_document doc;
  auto decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  auto root = doc.append_child(kRootName);
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  for (const auto& element : kSaveDataElements) {
    auto child = root.append_child(std::string(element.name).c_str());
    const std::string text = ValueText(save, element);
    // An empty string leaves the element without text; the reader sees empty text and restores the
    // empty string.
    if (!text.empty()) child.text().set(text.c_str());
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::optional<SaveData> SaveDataFromXml(std::string_view text, std::string* error, OutOfRangeInts ints) {
  auto fail = [&](std::string why) -> std::optional<SaveData> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) return fail(std::string("not an XML document (") + parsed.description() + ")");
  const auto root = doc.document_element();
  if (std::string_view(root.name()) != kRootName) return fail("the root element is not " + std::string(kRootName));

  SaveData save;
  for (const auto& child : root.children()) {
    if (child.type() != pugi::node_element) continue;
    const SaveElement* element = FindElement(child.name());
    if (!element) continue;
    if (!ReadValue(save, *element, child.text().get(), ints))
      return fail("element " + std::string(element->name) + " holds \"" + child.text().get() + "\"");
  }
  return save;
}
