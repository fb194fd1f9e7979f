/*
 * Fills one row of the league table from plain values and tints its widget by place, using the
 * widget on its own object when none was assigned.
 */
#include "screens/LeagueListItem.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/GameConstants.h"
#include "ui/UITools.h"

void LeagueListItem::Awake() {
    if (!mWidget) mWidget = GetComponent<engine::Widget>();
}

void LeagueListItem::SetParams(int placeNumber, const std::string& memberName, int memberWins, int points,
                               int memberFlag) {
    UITools::ChangeText(place.get(), placeNumber);
    UITools::ChangeText(name.get(), memberName);
    if (wins) UITools::ChangeText(wins.get(), memberWins);
    UITools::ChangeText(pts.get(), points);
    // Place 1 takes the first colour, 2 and 3 the finals colour, and 4 onwards the normal one.
    const engine::Color colour = placeNumber <= 1   ? firstPlaceColor
                                 : placeNumber <= 3 ? finalsColor
                                                    : normalColor;
    UITools::SetColor(mWidget.get(), colour);
    SetFlag(memberFlag);
}

void LeagueListItem::SetFlag(int memberFlag) {
    if (memberFlag < 0) {
        UITools::SetActive(flag.get(), false);
        return;
    }
    // Turned on again because an earlier negative flag may have hidden the sprite. Negative values
    // have returned by now and never reach the country lookup.
    UITools::SetActive(flag.get(), true);
    UITools::ChangeSprite(flag.get(), GameConstants::Instance().CountryForFlag(memberFlag).spriteName);
}
