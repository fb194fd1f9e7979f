/*
 * Drives a UIDialog inside a working navigation stack and checks the buttons and texts of each
 * form, what an answer does and when the dialog leaves the stack. The fixture builds a start
 * screen and a coin store, wires the dialog by hand and leaves it inactive until a Show call puts
 * it on top. Answers are given by calling OnOk and OnCancel directly. A rating is checked in three
 * places: the pages asked for, the live profile and the saved record. The last test does without
 * the fixture, to see how the dialog behaves with no stack at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "foundation/ConfigBase.h"
#include "platform/QZSupportMenu.h"
#include "profile/QZPlayerSettings.h"
#include "savedata/SaveFile.h"
#include "screens/CurrencyPurchaseLayer.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/NavigationTestSupport.h"
#include "ui/UIDialog.h"
#include "ui/UIScaleFromToAnimation.h"

using engine::SceneObject;

namespace {

// Records the rating pages it is asked to open.
class RatingSupportMenu : public QZSupportMenu {
public:
    // The menu is handed over to QZSupportMenu, so it writes into a vector owned by the fixture,
    // which the tests can still read. That vector has to outlive every call to the menu.
    explicit RatingSupportMenu(std::vector<std::string>& asked) : asked_(asked) {}
    void showRateApp(const std::string& rateProvider) override { asked_.push_back(rateProvider); }

private:
    std::vector<std::string>& asked_;
};

class UIDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::ResetWorld();
        testsupport::UseConfig([](ConfigBase& c) { c.rateProvider = "google"; });
        QZSupportMenu::SetInstanceForTests(std::make_unique<RatingSupportMenu>(ratePages));

        screen = scene.Layer("Screen");
        store = scene.Layer("Store")->gameObject()->AddComponent<CurrencyPurchaseLayer>();
        scene.Build([&](NavigationManager& nav) {
            nav.startLayer = screen->gameObject();
            // ShowNotEnoughCoins finds the store through this list: a test below empties it, and
            // the store then no longer opens.
            nav.objects.push_back({store->gameObject(), true});
        });
        nav = scene.nav;

        auto* object = SceneObject::Create("Dialog", scene.root);
        // Inactive from the start, so that the dialog is only seen once a Show call activates it,
        // with its labels, buttons and animation already wired.
        object->SetActive(false);
        dialog = object->AddComponent<UIDialog>();
        dialog->dialogObject = object;
        dialog->headerLabel = Label(object, "Header");
        dialog->textLabel = Label(object, "Text");
        dialog->yesObject = SceneObject::Create("Yes", object);
        dialog->yesLabel = Label(dialog->yesObject, "Label");
        dialog->noObject = SceneObject::Create("No", object);
        dialog->noLabel = Label(dialog->noObject, "Label");
        dialog->okObject = SceneObject::Create("Ok", object);
        dialog->okLabel = Label(dialog->okObject, "Label");
        dialog->signInObject = SceneObject::Create("SignIn", object);
        // The dialog has no field for this label. Its text is set once here, and the sign-in form
        // has to leave it as it is.
        signInLabel = Label(dialog->signInObject, "Label");
        signInLabel->SetText("Sign in");
        anim = object->AddComponent<UIScaleFromToAnimation>();
        anim->scaleFrom = {0, 0, 0};
        anim->scaleTo = {1, 1, 1};
        anim->duration = 0.5f;
        dialog->animIn = anim;
    }
    void TearDown() override { uitest::ResetWorld(); }

    static engine::Label* Label(SceneObject* parent, const char* name) {
        return SceneObject::Create(name, parent)->AddComponent<engine::Label>();
    }
    // Whether the profile, and its saved record, hold that the player rated the game.
    static bool Rated() { return QZPlayerSettings::instance().Model().playerRatedApp; }
    // Loads the record from disk again instead of asking the live model, so a rating that was set
    // but not saved reads as false. A missing record reads as false too.
    static bool StoredRated() {
        std::optional<PlayerModel> stored = SaveFile(QZPlayerSettings::PlayerFilename).Load<PlayerModel>();
        return stored && stored->playerRatedApp;
    }
    bool DialogOnTop() const { return nav->TopLayer() == dialog->dialogObject.get(); }
    // The order is yes, no, ok, sign-in: {false, false, true, false} means that only OK is shown.
    std::vector<bool> Buttons() const {
        return {dialog->yesObject->activeSelf(), dialog->noObject->activeSelf(),
                dialog->okObject->activeSelf(), dialog->signInObject->activeSelf()};
    }

    testsupport::TempDataDir dataDir;  // the profile's record
    uitest::NavigationScene scene;
    NavigationManager* nav = nullptr;
    uitest::CountingLayer* screen = nullptr;
    CurrencyPurchaseLayer* store = nullptr;
    UIDialog* dialog = nullptr;
    engine::Label* signInLabel = nullptr;
    UIScaleFromToAnimation* anim = nullptr;
    std::vector<std::string> ratePages;
};

TEST_F(UIDialogTest, FormsShowTheirButtonsAndTextsModally) {
    // The instance is already set although the dialog's object is still inactive and nothing has
    // been shown.
    EXPECT_EQ(UIDialog::instance.get(), dialog);

    dialog->ShowOk("Paused", "Game paused", "Resume");
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(dialog->headerLabel->text(), "Paused");
    EXPECT_EQ(dialog->textLabel->text(), "Game paused");
    EXPECT_EQ(dialog->okLabel->text(), "Resume");
    ASSERT_TRUE(DialogOnTop());
    EXPECT_TRUE(nav->history.back().isModal);
    // The screen below stays visible but has been left, so it ignores the back key.
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FALSE(screen->isEntered);
    EXPECT_TRUE(anim->isPlaying());

    // Shown over the OK form without closing it, so the OK button of the earlier form has to be
    // switched off again.
    dialog->ShowYesNo("Exit App?", "Really?", "Yes", "No");
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(dialog->yesLabel->text(), "Yes");
    EXPECT_EQ(dialog->noLabel->text(), "No");
    EXPECT_EQ(nav->HistorySize(), 2);  // already on top: not pushed again

    // The third text goes to the no button, which serves as the refusal here. The sign-in button
    // takes the place of yes.
    dialog->ShowSignIn("Sign in", "Save your progress", "Not now");
    EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(dialog->noLabel->text(), "Not now");
    EXPECT_EQ(signInLabel->text(), "Sign in");
    EXPECT_EQ(dialog->headerLabel->text(), "Sign in");
    EXPECT_EQ(nav->HistorySize(), 2);
}

TEST_F(UIDialogTest, ShowReplaysTheEntryAnimation) {
    dialog->ShowOk("a", "b", "c");
    // Two steps of 0.125 s reach the middle of the 0.5 s animation. The bound of 0.2 is loose on
    // purpose, as the test only needs the scale to have clearly left its start at 0.
    engine::Engine::Step(0.125f);
    engine::Engine::Step(0.125f);
    EXPECT_GT(dialog->dialogObject->transform().localScale().x, 0.2f);
    dialog->ShowOk("d", "e", "f");
    EXPECT_LT(dialog->dialogObject->transform().localScale().x, 0.3f);  // from the start again
    EXPECT_TRUE(anim->isPlaying());
}

TEST_F(UIDialogTest, OkWithACallbackRunsItOnceThenClosesByItself) {
    std::vector<bool> answers;
    dialog->ShowOk("h", "t", "OK", UIDialog::Callback([&](bool s) { answers.push_back(s); }));
    dialog->OnOk();
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_TRUE(DialogOnTop());  // the callback would close it
    // The first OnOk ran the callback and emptied it, but left the dialog open. The second one
    // finds no callback and therefore takes the closing path, so the count of answers stays at 1.
    EXPECT_TRUE(dialog->onDialogComplete.Empty());
    dialog->OnOk();
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(nav->TopLayer(), screen->gameObject());
    EXPECT_TRUE(screen->isEntered);
}

TEST_F(UIDialogTest, NoWithACallbackKeepsIt) {
    std::vector<bool> answers;
    dialog->ShowYesNo("h", "t", "Y", "N", UIDialog::Callback([&](bool s) { answers.push_back(s); }));
    // Unlike OnOk, OnCancel leaves the callback in place: both calls reach it with false, and
    // neither closes the dialog.
    dialog->OnCancel();
    dialog->OnCancel();
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_TRUE(DialogOnTop());
}

TEST_F(UIDialogTest, WithoutACallbackEitherAnswerCloses) {
    dialog->ShowYesNo("h", "t", "Y", "N");
    dialog->OnCancel();
    EXPECT_EQ(nav->TopLayer(), screen->gameObject());
    EXPECT_FALSE(dialog->dialogObject->activeSelf());

    // Force: even the only layer is popped.
    nav->Pop(true, true);
    ASSERT_EQ(nav->HistorySize(), 0);
    // With an empty history the dialog becomes the only layer. Closing it must still work with
    // nothing beneath it, so the size goes from 0 to 1 and back to 0.
    dialog->ShowOk("h", "t", "OK");
    EXPECT_EQ(nav->HistorySize(), 1);
    dialog->OnOk();
    EXPECT_EQ(nav->HistorySize(), 0);
}

TEST_F(UIDialogTest, CallbackThatShowsAgainLosesTheNewCallbackWhenOkReturns) {
    int second = 0;
    dialog->ShowOk("first", "t", "OK", UIDialog::Callback([&](bool) {
                       dialog->ShowOk("second", "again", "OK", UIDialog::Callback([&](bool) { ++second; }));
                   }));
    // OnOk runs the first callback, which shows the second form and stores a new callback. OnOk
    // then empties the callback after that call has returned, so the second form's texts stay but
    // its callback is lost. The next OnOk just closes, and the counter stays at 0.
    dialog->OnOk();
    EXPECT_EQ(dialog->headerLabel->text(), "second");
    EXPECT_TRUE(dialog->onDialogComplete.Empty());
    dialog->OnOk();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(nav->TopLayer(), screen->gameObject());
}

TEST_F(UIDialogTest, RatePromptPicksEveryTextAndLaterOnlyCloses) {
    // A fixed seed makes the 100 draws repeatable. Comparing whole sets checks both directions:
    // each text of the list turns up, and no other text does.
    engine::Random::Seed(8);
    std::set<std::string> texts;
    for (int i = 0; i < 100; ++i) {
        dialog->ShowRate();
        texts.insert(dialog->textLabel->text());
    }
    EXPECT_EQ(texts, std::set<std::string>(UIDialog::rateTexts.begin(), UIDialog::rateTexts.end()));
    EXPECT_EQ(dialog->headerLabel->text(), "Your Support Counts!");
    EXPECT_EQ(dialog->yesLabel->text(), "Rate");
    EXPECT_EQ(dialog->noLabel->text(), "Later");
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, true, false, false}));

    dialog->OnCancel();
    EXPECT_FALSE(Rated());
    EXPECT_FALSE(StoredRated());
    EXPECT_TRUE(ratePages.empty());
    EXPECT_EQ(nav->TopLayer(), screen->gameObject());
}

TEST_F(UIDialogTest, RateOpensTheRatingPageRecordsAndCloses) {
    dialog->ShowRate();
    dialog->OnOk();
    // The provider name comes from the configuration set in SetUp. Comparing the whole vector also
    // shows that the page was asked for just once.
    EXPECT_EQ(ratePages, std::vector<std::string>{"google"});
    EXPECT_TRUE(Rated());
    EXPECT_TRUE(StoredRated());
    EXPECT_EQ(nav->TopLayer(), screen->gameObject());
}

TEST_F(UIDialogTest, RateWithACallbackClosesFirstAndRecords) {
    // The second value is taken while the callback runs. False there means that the dialog had
    // already been popped, whereas the callback of ShowOk runs with its dialog still on top.
    std::vector<std::pair<bool, bool>> seen;  // answer, dialog still on top
    dialog->ShowRate(UIDialog::Callback([&](bool s) { seen.push_back({s, DialogOnTop()}); }));
    dialog->OnOk();
    EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_TRUE(Rated());
    EXPECT_TRUE(StoredRated());

    // Clears the rating in the live profile and on disk. Otherwise the one recorded above would
    // still be there, and the checks after OnCancel would fail.
    QZPlayerSettings::instance().Model().playerRatedApp = false;
    QZPlayerSettings::instance().Save();
    dialog->ShowRate(UIDialog::Callback([&](bool s) { seen.push_back({s, DialogOnTop()}); }));
    dialog->OnCancel();
    EXPECT_EQ(seen.back(), std::make_pair(false, false));
    EXPECT_FALSE(Rated());
    EXPECT_FALSE(StoredRated());
}

TEST_F(UIDialogTest, NotEnoughCoinsOpensTheCoinStore) {
    // An amount of 0 has to open the store just as 500 does.
    for (int needed : {500, 0}) {
        // Starts from the other currency and a leftover callback, so that the checks below prove
        // that both were replaced.
        store->selectedCurrency = CurrencyType::diamonds;
        store->onComplete = [](bool) {};
        dialog->ShowNotEnoughCoins(needed);
        ASSERT_EQ(nav->TopLayer(), store->gameObject()) << needed;
        EXPECT_TRUE(nav->history.back().isModal);
        EXPECT_EQ(store->selectedCurrency, CurrencyType::coins);
        EXPECT_FALSE(store->onComplete);
        EXPECT_EQ(dialog->textLabel->text(), "");  // no dialog text
        // Takes the store off again, so that the next round, and the part after the loop, start
        // with the screen on top.
        nav->Pop(true, true);
    }

    // With no registered store there is nothing to open, and the stack has to stay as it was, with
    // the screen as its single layer.
    nav->objects.clear();
    dialog->ShowNotEnoughCoins(500);
    EXPECT_EQ(nav->TopLayer(), screen->gameObject());
    EXPECT_EQ(nav->HistorySize(), 1);
}

TEST_F(UIDialogTest, InstanceIsNullOnceDestroyed) {
    // Destroying the object takes its component along, and the static reference must then read as
    // null instead of pointing at a dead dialog.
    engine::Object::DestroyImmediate(dialog->dialogObject.get());
    EXPECT_EQ(UIDialog::instance.get(), nullptr);
}

TEST(UIDialogWithoutScreenStack, LogsInsteadOfFailing) {
    uitest::ResetWorld();
    // Labels, buttons and animation are left unset here, so the calls below also have to cope
    // without them.
    auto* dialog = SceneObject::Create("Dialog")->AddComponent<UIDialog>();
    dialog->dialogObject = dialog->gameObject();
    engine::Log::Capture capture;
    dialog->ShowOk("h", "t", "OK");
    dialog->OnOk();
    dialog->ShowNotEnoughCoins(1);
    // One message for each of the three calls: ShowOk, OnOk and ShowNotEnoughCoins.
    EXPECT_EQ(capture.Count("UIDialog: no screen stack in the scene"), 3u);
    uitest::ResetWorld();
}

}  // namespace
