// Any text given to the save loader: no crash, no undefined behaviour, and what it loads is
// written as well-formed XML that loads again to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/state/save_data_xml.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& written) {
  std::fprintf(stderr, "%s\n--- written ---\n%s\n", what, written.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto loaded = SaveDataFromXml(text);
  if (!loaded) return 0;
  const std::string written = SaveDataToXml(*loaded);
  for (const char c : written) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && u != '\t' && u != '\n') Fail("a control character in the written file", written);
  }
  if (written.find("&#") != std::string::npos) Fail("a character reference in the written file", written);
  std::string why;
  const auto again = SaveDataFromXml(written, &why);
  if (!again) Fail(("the written file does not load: " + why).c_str(), written);
  if (!(*again == *loaded)) Fail("the written file loads to another record", written);
  if (SaveDataToXml(*again) != written) Fail("the record is written differently the second time", written);
  return 0;
}
