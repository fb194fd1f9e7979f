/*
 * Small test components: two write to the log on a click, one sets the active state of its object
 * in Awake.
 */
#include "ui/DebugWidgets.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "foundation/ConfigBase.h"
#include "platform/QZFacebook.h"

void ButtonClickTest::OnClick() {
    engine::Log::Info(gameObject()->name());
}

void DebugOnlyActive::Awake() {
    // A missing configuration counts as debug off, so the object is hidden then too.
    const ConfigBase* config = ConfigBase::TryInstance();
    gameObject()->SetActive(config && config->debug);
}

void ShowAccessToken::OnClick() {
    QZFacebook* facebook = QZFacebook::instance();
    bool present = facebook && !facebook->GetAccessToken().empty();
    engine::Log::Info(std::string("AT: ") + (present ? "True" : "False"));
}
