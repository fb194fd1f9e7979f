#pragma once
#include "ui/UILayer.h"

// The tournament selection screen: one TournamentSelectButton per tournament type.
class TournamenSelectLayer : public UILayer {};
