#include "screens/UIBocceBall.h"

#include "engine/ui/Sprite.h"

void UIBocceBall::SetBocceBall(const BocceShopConfig::BocceConfig* bocce) {
    if (!bocce) return;
    if (engine::Sprite* s = ball.get()) s->SetColor(bocce->bocceColor);
    if (engine::Sprite* s = pattern.get()) {
        s->SetSpriteName(bocce->patternSpriteName);
        s->SetColor(bocce->patternColor);
    }
    if (engine::Sprite* s = background.get()) s->SetSpriteName(bocce->bckSpriteName);
}
