#pragma once
// The XML form of SaveData: root `SaveData`, one child element per field in file order.

#include <optional>
#include <string>
#include <string_view>

#include "game/state/save_data.h"

std::string SaveDataToXml(const SaveData& save);

// Missing elements keep the new-record value; unknown elements and attributes are ignored.
// Text that is not XML, another root, or a value that does not parse as its type gives
// nothing, with the reason in `error`. Integers are held to ±kSaveIntLimit: clamped, or with
// `ints` = Refuse (a recorded battle's record, which the game wrote itself) refused.
enum class OutOfRangeInts { Clamp, Refuse };
std::optional<SaveData> SaveDataFromXml(std::string_view text, std::string* error = nullptr,
                                        OutOfRangeInts ints = OutOfRangeInts::Clamp);
