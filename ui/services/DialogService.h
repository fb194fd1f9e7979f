#pragma once
#include <functional>
#include <string>

#include "foundation/Services.h"

// The loaded scene's message box (ui/UIDialog), for the services that ask or tell the player something.
class DialogService {
public:
    static constexpr const char* kServiceName = "DialogService";
    // The player's answer: true for ok or yes. With one the box stays open until the answer closes it;
    // without one (empty) the answer closes the box.
    using Answer = std::function<void(bool)>;

    virtual ~DialogService() = default;

    // Whether the scene has the message box; the Show calls do nothing without one.
    virtual bool HasDialog() = 0;
    virtual void ShowOk(const std::string& header, const std::string& text, const std::string& ok,
                        Answer answer) = 0;
    virtual void ShowYesNo(const std::string& header, const std::string& text, const std::string& yes,
                           const std::string& no, Answer answer) = 0;
    // Asks the player to rate the game; "Rate" opens the store's rating page and records it in the profile.
    virtual void ShowRate() = 0;
};
BOCCE_SERVICE(DialogService);
