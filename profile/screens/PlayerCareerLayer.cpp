/*
 * Rebuilds the career map from the stage asset and the player's progress, and handles the back
 * button, leaving the app and the greeting messages. OnEnable runs Init, which places the buttons,
 * joins them through DrawLine, sets up the region frames and then calls Center and ScaleToWidth. A
 * button is known by its place in Init's build order, and the pools carry it over from one rebuild
 * to the next. Center stops the layer's running routines, so a routine that has to survive a
 * rebuild must be started after Init.
 */
#include "profile/screens/PlayerCareerLayer.h"

#include <cmath>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "foundation/ConfigBase.h"
#include "foundation/QZApplication.h"
#include "platform/Ads.h"
#include "platform/Notifications.h"
#include "profile/screens/CareerLine.h"
#include "profile/screens/CoachMessageBoard.h"
#include "profile/PlayerCareer.h"
#include "profile/screens/PlayerCareerButton.h"
#include "profile/PlayerCareerStages.h"
#include "profile/QZPlayerSettings.h"
#include "profile/screens/StageGroupLine.h"
#include "screens/TopPanel.h"
#include "ui/NavigationManager.h"
#include "ui/UIDialog.h"
#include "ui/UITools.h"

using engine::SceneObject;
using engine::Vector3;
using StageDefinition = PlayerCareerStageDefinition::StageDefinition;

namespace {

// The pooled item `index`, made from the template under the container when the pool is shorter; null
// (nothing made) without a template.
template <class T>
T* Pooled(std::vector<engine::Ref<T>>& pool, size_t index, const engine::Prefab* prefab,
          SceneObject* parent) {
    // An existing entry is returned whichever prefab is passed, so a position should need the same
    // template at each rebuild.
    if (index < pool.size()) return pool[index].get();
    if (!prefab) return nullptr;
    SceneObject* made = prefab->Instantiate(parent);
    made->SetActive(true);
    T* item = made->template GetComponentInChildren<T>(true);
    // New items go on the end, not at `index`, so callers have to ask for the positions in
    // ascending order.
    if (item) pool.emplace_back(item);
    return item;
}

}  // namespace

// The exception from loading is turned into null here, so callers test a pointer and need no try
// block.
PlayerCareerStages* PlayerCareerLayer::stageDefinition() const {
    try {
        return PlayerCareerStages::instance();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The career map has no stages: ") + e.what());
        return nullptr;
    }
}

// Safe to repeat: positions, colours and lines are set again on the pooled objects. `center` also
// scrolls to the current stage and may bring up the coach.
void PlayerCareerLayer::Init(bool center) {
    engine::Time::SetTimeScale(1);
    PlayerCareer::instance();
    PlayerCareerStages* asset = stageDefinition();
    // Hidden before the early returns, so a hint from the last build does not stay over an empty
    // map; Center shows it again when it applies.
    if (coachBoard) coachBoard->Hide();
    if (!asset) return;

    // Normal stages come first, then the optional ones, and this order gives the pool index: with
    // 10 normal stages the first optional one is buttons[10].
    std::vector<StageDefinition*> order;
    for (StageDefinition& stage : asset->stages) order.push_back(&stage);
    for (StageDefinition& stage : asset->optionalStages) order.push_back(&stage);
    if (order.empty()) return;

    SceneObject* parent = container.get();
    // The range starts at the first stage instead of 0, so a map lying wholly to one side of the
    // origin is not stretched to it.
    int minx = static_cast<int>(order.front()->position.x);
    int maxx = minx;
    // The colour carries over from stage to stage until a stage with a previous group changes it.
    engine::Color colour = engine::Color::white();
    PlayerCareerButton* previous = nullptr;
    int lineIndex = 0;
    int mainCounter = 0;
    // These two lists are what an optional stage's prevStage.index counts in, each numbered from
    // 0.
    std::vector<PlayerCareerButton*> mainButtons;
    std::vector<PlayerCareerButton*> optionalButtons;
    for (size_t i = 0; i < order.size(); ++i) {
        StageDefinition& stage = *order[i];
        PlayerCareerButton* button =
            Pooled(buttons, i, stage.subStages.empty() ? buttonTemplate : tournamentTemplate, parent);
        if (!button) continue;

        const auto* prevGroup = stage.prevGroup.group(*asset);
        const auto* nextGroup = stage.nextGroup.group(*asset);
        if (prevGroup) colour = prevGroup->color;
        button->transform().SetLocalPosition(stage.position);
        (stage.isOptional ? optionalButtons : mainButtons).push_back(button);
        if (stage.isOptional) {
            // The anchor must come earlier in the map's order; a later one leaves the line out.
            const auto& anchors = stage.prevStage.listType == PlayerCareerStages::ListType::NormalStages
                                      ? mainButtons
                                      : optionalButtons;
            const int at = stage.prevStage.index;
            // Index 3 with NormalStages gives mainButtons[3]. The current button is already in its
            // own list, so an index that names the stage itself is turned down too.
            previous =
                at >= 0 && at < static_cast<int>(anchors.size()) && anchors[static_cast<size_t>(at)] != button
                    ? anchors[static_cast<size_t>(at)]
                    : nullptr;
            // The branch takes its anchor's colour, even over the one from its own previous group.
            if (previous) colour = previous->buttonActiveColor;
        }
        // Set before button->Init runs, and read again later when an optional stage takes this
        // button as its anchor.
        button->buttonActiveColor = colour;
        minx = std::min(minx, static_cast<int>(stage.position.x));
        maxx = std::max(maxx, static_cast<int>(stage.position.x));
        // Optional stages do not advance the counter and come last, so after 10 normal stages,
        // numbered 0 to 9, they are all given 10.
        button->Init(stage, mainCounter, this);

        const bool active = stage.isActive();
        const bool passed = stage.isPassed();
        engine::Transform* space = button->transform().parent();
        // Group positions share the buttons' parent space, while DrawLine expects world points.
        auto toWorld = [space](Vector3 p) { return space ? space->TransformPoint(p) : p; };
        if (nextGroup)
            lineIndex = DrawLine(lineIndex, active, passed, colour, button->bottomPosition(),
                                 toWorld(nextGroup->position));
        // A line from the group point replaces the direct one from the previous button. If stage A
        // has a next group and stage B the same one as its previous group, the path runs from A to
        // the group point and on to B.
        if (prevGroup)
            lineIndex = DrawLine(lineIndex, active, passed, colour, toWorld(prevGroup->position),
                                 button->bottomPosition());
        else if (previous)
            lineIndex = DrawLine(lineIndex, active, passed, colour, previous->bottomPosition(),
                                 button->bottomPosition());

        if (!stage.isOptional) ++mainCounter;
        previous = button;
    }

    const auto& groups = asset->stageGroups;
    for (size_t j = 0; j < groups.size(); ++j) {
        StageGroupLine* frame = Pooled(groupLines, j, groupTemplate, parent);
        if (!frame) break;
        // The height is the distance to the next region, and 0 for the last: regions at y 0, 900
        // and 2000 get 900, 1100 and 0.
        const float height =
            j + 1 < groups.size() ? std::fabs(groups[j + 1].position.y - groups[j].position.y) : 0;
        frame->Init(groups[j], minx, maxx, height);
    }

    if (center) Center(mainButtons);
    ScaleToWidth();
}

void PlayerCareerLayer::Center(const std::vector<PlayerCareerButton*>& mainButtons) {
    if (mainButtons.empty()) return;
    PlayerCareerButton* target = mainButtons.front();
    // There is no break, so the last active stage wins; with none active the first button stays
    // the target.
    for (PlayerCareerButton* button : mainButtons)
        if (button->stage && button->stage->isActive()) target = button;
    const StageDefinition* stage = target->stage;
    if (coachBoard && stage && !stage->coachSays.empty() && stage->isActive() && !stage->isPassed() &&
        stage->canShowCoach())
        coachBoard->Show(stage->coachSays, target->transform().localPosition() + target->offsetForCoach);
    // Ends an earlier scroll that would pull against the new one, along with any width passes
    // still running.
    StopAllRoutines();
    StartRoutine(UITools::DoCenterOnScroll(&target->transform(), scrollView.get(), 5));
}

int PlayerCareerLayer::DrawLine(int lineIndex, bool isActive, bool isPassed, engine::Color colour,
                                Vector3 from, Vector3 to) {
    engine::Sprite* line = Pooled(lines, static_cast<size_t>(lineIndex), lineTemplate, container.get());
    // The index advances even without a sprite, so the caller's count goes on.
    if (!line) return lineIndex + 1;
    engine::Transform* space = container ? &container->transform() : nullptr;
    auto toLocal = [space](Vector3 p) { return space ? space->InverseTransformPoint(p) : p; };
    UITools::LineLocalSpace(line, toLocal(from), toLocal(to));
    if (CareerLine* career = line->GetComponent<CareerLine>()) career->Init(isActive);
    // A passed stage's line has the region's colour and others are white; lines to inactive stages
    // fade to an alpha of 0.2.
    engine::Color c = isPassed ? colour : engine::Color::white();
    c.a = isActive ? 1.0f : 0.2f;
    line->SetColor(c);
    return lineIndex + 1;
}

void PlayerCareerLayer::ScaleToWidth() {
    engine::Panel* panel = scrollView ? scrollView->panel() : nullptr;
    if (!panel || !container) return;
    const auto corners = panel->worldCorners();
    const engine::WidgetBounds bounds = engine::Widget::CalculateAbsoluteWidgetBounds(container.get());
    engine::Transform& t = container->transform();
    const Vector3 scale = t.localScale();
    // Dividing by the current scale gives the unscaled width: bounds 720 wide at scale 0.5 give
    // 1440. The floor of 0.01 keeps a zero scale from dividing by zero.
    const float contentWidth = (bounds.max.x - bounds.min.x) / std::max(scale.x, 0.01f);
    // A map with nothing to show keeps its scale.
    if (!(contentWidth > 0) || !std::isfinite(contentWidth)) return;
    const float panelWidth = std::fabs(corners[2].x - corners[1].x);
    const float fit = std::fabs(panelWidth / contentWidth);
    t.SetLocalScale({fit, fit, scale.z});
    // Moved by the bounds from before the scaling, so repeated calls converge.
    const Vector3 p = t.position();
    // Moves the content's left edge towards the panel's and leaves y alone, so the scroll position
    // is kept.
    t.SetPosition({p.x + (corners[0].x - bounds.min.x), p.y, p.z});
}

// One pass per frame, because a pass shifts by the old bounds. Take content from -720 to 720 in a
// panel from -360 to 360: the first pass scales by 0.5 and shifts by 360, giving 0 to 720; the
// second shifts by -360 and fits it.
engine::Routine PlayerCareerLayer::DoScaleToWidth(int times) {
    for (int i = 0; i < times; ++i) {
        ScaleToWidth();
        co_yield engine::NextFrame{};
    }
}

void PlayerCareerLayer::PassStage() {
    PlayerCareerStages* asset = stageDefinition();
    if (!asset) return;
    PlayerCareer& career = PlayerCareer::instance();
    const int reached = career.maxStageReached();
    // Once every normal stage has been reached nothing is awarded, and the map is just rebuilt.
    if (reached >= 0 && reached < static_cast<int>(asset->stages.size())) {
        asset->stages[static_cast<size_t>(reached)].stageScore().stars = engine::Random::Range(1, 3);
        ++career.scoreDAO.maxStageReached;
    }
    Init(true);
}

void PlayerCareerLayer::ResetCareer() {
    PlayerCareer& career = PlayerCareer::instance();
    career.scoreDAO.stageScores.reset();
    career.progressDAO.stageProgress.reset();
    career.scoreDAO.maxStageReached = 0;
    // Career and profile are saved separately, and the rebuild comes last so the map shows the
    // cleared state.
    career.Save();
    QZPlayerSettings& profile = QZPlayerSettings::instance();
    profile.Model().coins = 25;
    profile.Save();
    Init(true);
}

// `index` counts in Init's build order, optional stages after the normal ones; null when out of
// range or when the button is gone.
engine::Transform* PlayerCareerLayer::GetTransformForStage(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(index)])
        return nullptr;
    return &buttons[static_cast<size_t>(index)]->transform();
}

void PlayerCareerLayer::OnBackPressed() {
    // Opened from another screen, the map goes back to it; only as the bottom screen does it offer to quit.
    NavigationManager* nav = NavigationManager::instance.get();
    if (nav && nav->HistorySize() > 1 && nav->history.front().layerObject.get() != gameObject()) {
        UILayer::OnBackPressed();
        return;
    }
    if (!UIDialog::instance) return;
    // The answer comes later, so the callback holds a Ref and does nothing if the layer is gone by
    // then.
    UIDialog::instance->ShowYesNo("Exit App?", "Exit This App?", "Yes", "No",
                                  UIDialog::Callback([ref = engine::Ref<PlayerCareerLayer>(this)](bool yes) {
                                      if (ref) ref->OnExit(yes);
                                  }));
}

void PlayerCareerLayer::OnExit(bool success) {
    if (success) {
        // Told before Quit is requested.
        if (Notifications* notifications = Notifications::instance()) notifications->OnExitApp();
        if (QZApplication* application = QZApplication::instance()) application->Quit();
    }
    if (NavigationManager::instance) NavigationManager::instance->Pop(false, true);
}

void PlayerCareerLayer::OnEnable() {
    Init(true);
    if (shouldShowFreeAppWelcome) {
        // Cleared even if ShowPromotion decides to show nothing, so the greeting is tried once per
        // setting of the flag.
        shouldShowFreeAppWelcome = false;
        ShowPromotion("Welcome!");
    }
    QZPlayerSettings::instance();
    UITools::SetActive(multiplayerArrow.get(), false);
    // Has to follow Init, whose Center call would stop these passes.
    StartRoutine(DoScaleToWidth(3));
    if (TopPanel* top = TopPanel::Default()) top->SetActive(true);
    if (isFirstTimeUser) {
        ShowPromotion("Congratulations");
        isFirstTimeUser = false;
    }
}

void PlayerCareerLayer::FixedUpdate() {
    if (!engine::Application::IsEditor() || !updateContinuously) return;
    // Without centring, the rebuild leaves the scroll position and the running routines alone.
    Init(false);
    ScaleToWidth();
}

void PlayerCareerLayer::ShowPromotion(const std::string& header) const {
    const ConfigBase* config = ConfigBase::TryInstance();
    if (!config || config->promotionMessage.empty() || !Ads::instance().isPromotedUser()) return;
    if (UIDialog::instance) UIDialog::instance->ShowOk(header, config->promotionMessage, "Ok");
}
