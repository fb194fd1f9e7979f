#include "screens/PlayerDisplay.h"

#include "engine/ui/Label.h"
#include "foundation/GameConstants.h"
#include "profile/QZPlayerSettings.h"

namespace {
// Unchanged texts are not written again, so the labels don't rebuild for nothing.
void Write(engine::Label* label, const std::string& text) {
    if (label && label->text() != text) label->SetText(text);
}
}  // namespace

void PlayerDisplay::Init() {
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    Write(name.get(), profile.GetName());
    GameConstants::SetFlag(flag, profile.Model().flag);
    Write(levelLabel.get(), std::to_string(profile.Level()));
    Write(levelNameLabel.get(), profile.LevelName());
}
