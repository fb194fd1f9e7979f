#include "match/BoccePlayerDefinition.h"

// The skill table comes with the computer player; until then career opponents play without a skill.
const BoccePlayerDefinition::SkillDefinition* BoccePlayerDefinition::GetPlayerSkill(const std::string&) {
    return nullptr;
}
