/*
 * Moves values between a SaveData and the game's statics by walking the element table, one
 * function for each direction; rows with a null mirror are skipped.
 */
#include "game/state/save_data.h"

#include "game/state/save_data_elements.h"

void CopyStaticsToSave(SaveData& save) {
  for (const auto& element : kSaveDataElements)
    std::visit(
        [&](const auto& field) {
          if (field.mirror) save.*field.member = *field.mirror;
        },
        element.field);
}

void CopySaveToStatics(const SaveData& save) {
  for (const auto& element : kSaveDataElements)
    std::visit(
        [&](const auto& field) {
          if (field.mirror) *field.mirror = save.*field.member;
        },
        element.field);
}
