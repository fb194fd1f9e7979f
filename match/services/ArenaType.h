/*
 * Numbers the arenas; StageConfig compares these values as plain ints.
 */
#pragma once
#include <cstdint>

enum class ArenaType : int32_t { OldArena = 0, DockArena = 1, ParkArena = 2 };
