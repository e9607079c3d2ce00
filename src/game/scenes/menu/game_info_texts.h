#pragma once
// The words of the Game info page. Every number in them comes from the game's own tables and
// records (drop chances, effect and drop durations, the shield cycle, the skill durations of the
// player's upgrades), so the page says what the battle does.

#include <array>
#include <string>

#include "game/enemies/bubble_colours.h"

// "Black bubble", "Blue bubble", …
std::string GameInfoColourName(BubbleColour colour);
// How it moves or defends itself, what its smallest size leaves behind, its poison period.
std::string GameInfoColourLines(BubbleColour colour);

enum class GameInfoSkill { Red, Green, Shield, SecondLife };
inline constexpr std::array kGameInfoSkills{GameInfoSkill::Red, GameInfoSkill::Green, GameInfoSkill::Shield,
                                            GameInfoSkill::SecondLife};

std::string GameInfoSkillName(GameInfoSkill skill);
// How long the skill lasts with the player's upgrades now, in seconds.
float GameInfoSkillSeconds(GameInfoSkill skill);
std::string GameInfoSkillLines(GameInfoSkill skill);
