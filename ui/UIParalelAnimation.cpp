#include "ui/UIParalelAnimation.h"

bool UIParalelAnimation::isPlaying() const {
    for (const auto& e : elements)
        if (e && e->isPlaying()) return true;
    return false;
}

void UIParalelAnimation::Play() {
    m_isPlaying = true;
    // Each element restarts itself. A copy, in case an element's Play changes the list.
    auto list = elements;
    for (auto& e : list)
        if (e) e->Play();
}

void UIParalelAnimation::Stop() {
    auto list = elements;
    for (auto& e : list)
        if (e) e->Stop();
}
