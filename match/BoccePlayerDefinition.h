#pragma once

// The named skills of career opponents, read by the computer player. The match settings only carry a
// skill from the career stage to the match, so the skill's contents are declared with the computer player.
class BoccePlayerDefinition {
public:
    struct SkillDefinition;
};
