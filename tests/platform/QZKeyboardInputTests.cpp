/*
 * Follows typed text through the input dialog: ShowInput opens the engine's text box through the
 * textInputShower hook, and the box's answer comes back to the handlers of onInput.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/NativeTextBox.h"
#include "platform/QZKeyboardInput.h"
#include "tests/support/EngineTest.h"

namespace {

class QZKeyboardInputTest : public testsupport::EngineTest {};

TEST_F(QZKeyboardInputTest, TheEnginesBoxAnswersThroughOnInput) {
    ASSERT_TRUE(QZKeyboardInput::HasInputDialog());
    QZKeyboardInput::NotifyOfTextInput("nobody listens", true);  // no handler: nothing
    std::vector<std::string> heard;
    auto token = QZKeyboardInput::onInput.Add(
        [&](const std::string& text, bool ok) { heard.push_back(text + (ok ? "+" : "-")); });
    QZKeyboardInput::ShowInput("Input Dialog", "x");
    EXPECT_EQ(engine::NativeTextBox::header(), "Input Dialog");
    engine::NativeTextBox::Answer("typed", true);
    QZKeyboardInput::onInput.Remove(token);
    QZKeyboardInput::NotifyOfTextInput("after", true);
    EXPECT_EQ(heard, (std::vector<std::string>{"typed+"}));
}

TEST_F(QZKeyboardInputTest, WithoutAHookShowInputDoesNothing) {
    // The hook is static, so clearing it holds for the whole program until an engine reset
    // installs one again.
    QZKeyboardInput::textInputShower() = nullptr;
    EXPECT_FALSE(QZKeyboardInput::HasInputDialog());
    QZKeyboardInput::ShowInput("Input Dialog", "x");
    EXPECT_FALSE(engine::NativeTextBox::isOpen());
    engine::Engine::Reset();
    EXPECT_TRUE(QZKeyboardInput::HasInputDialog());  // the platform's hook again
}

}  // namespace
