#pragma once
#include <string_view>

#include "savedata/records/ProtoRecord.h"

// Story-mission progress ("storyachivements.bytes", also field 95 of the player record). Entry i belongs
// to the i-th mission of the missions configuration.
struct AchivementDAO final {
#define FIELDS(F)                    \
    F(1, numStepsCompleted, I32)     \
    F(2, numStepsReported, I32)      \
    F(3, name, NStr)                 \
    F(4, numStepsSync, I32)          \
    F(5, numTimesCompleted, I32)
    PROTO_RECORD(Annotated, AchivementDAO, "AchivementDAO", FIELDS)
#undef FIELDS
};

struct AchivementsDAO final {
    static constexpr std::string_view FileName = "storyachivements.bytes";
#define FIELDS(F) F(1, achivements, NVec<AchivementDAO>)
    PROTO_RECORD(Annotated, AchivementsDAO, "AchivementsDAO", FIELDS)
#undef FIELDS
};
