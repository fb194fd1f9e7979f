/*
 * Builds the list of quick messages from the profile's favourites and the preset table, then shows
 * and hides its window. Start makes the buttons once; OnOpen and OnClose each raise their event
 * before they change the window's visibility.
 */
#include "match/MessageMenu.h"

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Table.h"
#include "foundation/QZDebug.h"
#include "match/MessageButton.h"
#include "online/PredefinedMessages.h"
#include "profile/QZPlayerSettings.h"
#include "ui/UITools.h"

void MessageMenu::Start() {
    BuildMessageList();
    rebuild = false;
}

void MessageMenu::AddButton(int& count, const std::string& text, bool favourite) {
    engine::SceneObject* parent = table ? table->gameObject() : gameObject();
    engine::SceneObject* made = engine::SceneObject::Instantiate(*buttonTemplate, parent);
    made->SetActive(true);
    // Objects are named by a running number from 0, which goes on from the favourites into the
    // presets.
    made->SetName(std::to_string(count++));
    if (auto* button = made->GetComponent<MessageButton>()) {
        // BindParts finds the copy's own label and star, which Init then fills, so the order
        // matters.
        button->BindParts();
        button->Init(text, favourite);
    }
}

void MessageMenu::BuildMessageList() {
    if (!buttonTemplate) return;
    const PredefinedMessages* presets = PredefinedMessages::instance();
    // Stands in for the presets when there is no table. It is declared out here because entries
    // refers to it until the end of the method.
    const std::vector<PredefinedMessages::MultiplayerMessage> none;
    const auto& entries = presets ? presets->messages : none;
    std::vector<bool> listed(entries.size(), false);
    int count = 0;
    if (const auto& favourites = QZPlayerSettings::instance().Model().multiplayerMessages) {
        for (const std::string& text : *favourites) {
            AddButton(count, text, true);
            // Ticks off the one preset this favourite stands for, so it is not listed again below.
            // With presets A, B, C and favourite B the buttons read B, A, C. A favourite that
            // matches no preset still gets its button.
            for (size_t i = 0; i < entries.size(); ++i) {
                if (!listed[i] && entries[i].message == text) {
                    listed[i] = true;
                    break;
                }
            }
        }
    }
    for (size_t i = 0; i < entries.size(); ++i)
        if (!listed[i]) AddButton(count, entries[i].message, false);
    if (table) table->repositionNow = true;
}

void MessageMenu::OnOpen() {
    onMessage.Invoke();
    if (rebuild) {
        QZDebug::DebugLog("Rebuilding Message List");
        rebuild = false;
    }
    UITools::SetActive(window.get(), true);
}

void MessageMenu::OnClose() {
    onResume.Invoke();
    UITools::SetActive(window.get(), false);
}
