#pragma once
#include <string>

// The named skills of career opponents, read by the computer player. The match settings only carry a
// skill from the career stage to the match, so the skill's contents are declared with the computer player.
class BoccePlayerDefinition {
public:
    struct SkillDefinition;

    // The first skill of that name, letter case ignored; the first skill when none matches. Null while
    // there are no skills.
    static const SkillDefinition* GetPlayerSkill(const std::string& name);
};
