#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class Table;
}  // namespace engine

// The quick-message menu of the match: the player's favourite lines first, in the order they were marked,
// then the remaining preset lines in the table's order, each a button that sends its line. The list is
// built once, before the first frame; marking a favourite changes that button's star at once, while the
// order stays until the scene loads again.
class MessageMenu : public engine::Component {
public:
    using OnCompleteDelegate = engine::Delegate<void()>;

    // Raised when the menu opens and when it closes.
    OnCompleteDelegate onMessage;
    OnCompleteDelegate onResume;
    // Parent of the message buttons.
    engine::Ref<engine::Table> table;
    // One message button (carries a MessageButton); kept inactive.
    engine::Ref<engine::SceneObject> buttonTemplate;
    // Shown while the menu is open.
    engine::Ref<engine::SceneObject> window;
    // A favourite changed since the list was built.
    bool rebuild = false;

    void OnOpen();
    virtual void OnClose();
    void MessageWasFavourited() { rebuild = true; }
    // The list keeps its order until the scene loads again.
    void RebuildMessageList() {}

protected:
    void Start() override;

private:
    void BuildMessageList();
    void AddButton(int& count, const std::string& text, bool favourite);
};
