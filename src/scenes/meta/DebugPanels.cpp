/*
 * Builds two columns of debug buttons on the options popup, one at the left edge and one at the
 * right, and ties each button to code of that popup. A fixed table drives most of the left column,
 * while the right one is put together in steps and stores several of its pieces in popup fields.
 * Every button gets its look from AddKey; AddTool adds the handler and AddSwitch, on top of that,
 * the on and off looks. The popup component must exist first, since the handlers are bound to it.
 */
#include "engine/ui/InputField.h"
#include "meta/options/OnOffButton.h"
#include "meta/options/OptionsPopup.h"
#include "scenes/meta/Pieces.h"

// No player sees these, so their words are not terms.
namespace scenes::meta {
namespace {

using Handler = void (OptionsPopup::*)();

constexpr Place kKey = At(0, 0, 250, 64);

// Both strings are turned into std::string on the way to AddKey, so neither pointer may be null.
struct Tool {
    const char *name, *label;
    Handler handler;
};

constexpr Tool kTestingTools[] = {
    {"addCoinsButton", "+10,000 coins", &OptionsPopup::AddDebugCoins},
    {"nextDayButton", "Next day", &OptionsPopup::NextDayButtonPressed},
    {"skipDayButton", "Skip a day", &OptionsPopup::SkipDayButtonPressed},
    {"clubDailyButton", "Club daily due", &OptionsPopup::SetJCDailyClaimable},
    {"clubWeeklyButton", "Club weekly due", &OptionsPopup::SetJCWeeklyClaimable},
    {"resetTutorialButton", "Reset tutorials", &OptionsPopup::ResetTutorial},
    {"resetLoginTutorialButton", "Reset login hint", &OptionsPopup::ResetLoginTutorial},
    {"resetAchievementsButton", "Reset awards", &OptionsPopup::ResetAchievements},
    {"resetChallengesButton", "No challenges", &OptionsPopup::ResetChallengesButtonPressed},
    {"completeChallengesButton", "All challenges", &OptionsPopup::CompleteChallengesButtonPressed},
    {"resetProgressButton", "Reset everything", &OptionsPopup::ResetProgress},
};

Button& AddKey(Object& panel, std::string name, std::string label) {
    Button& key = Panel(panel, std::move(name), "ui/button_blue", kKey).object().Add<Button>();
    RichLabel(key.object(), "Text", std::move(label), theme::Headline(theme::kSmallestText, theme::kCream), Fill(4, 0));
    return key;
}

Button& AddTool(OptionsPopup& popup, Object& panel, const Tool& tool) {
    Button& key = AddKey(panel, tool.name, tool.label);
    key.onClick.Add(&popup, tool.handler);
    return key;
}

// With the label "Ads" the two texts become "Ads on" and "Ads off". Off() comes last, when the
// sprites, the texts and the label it may need are in place.
OnOffButtonDebug& AddSwitch(OptionsPopup& popup, Object& panel, const Tool& tool) {
    Button& key = AddTool(popup, panel, tool);
    auto& look = key.object().Add<OnOffButtonDebug>();
    look.OnSprite = Sprite::Named("ui/button_green");
    look.OffSprite = Sprite::Named("ui/button_red");
    look.OnText = std::string(tool.label) + " on";
    look.OffText = std::string(tool.label) + " off";
    look.buttonText = LabelOf(key);
    look.Off();
    return look;
}

}  // namespace

void AddDebugPanels(OptionsPopup& popup) {
    // Keys are 250 wide, so a centre 135 from the screen side leaves a margin of 10.
    Object& testing = Column(popup.object(), "debugButtonsTesting", 4, At(anchor::kLeft, 135, 0));
    popup.debugButtonsTesting = testing;
    for (const Tool& tool : kTestingTools) AddTool(popup, testing, tool);
    popup.levelInputField = Field(testing, "levelInputField", kKey);
    AddTool(popup, testing, {"setLevelButton", "Set jockey level", &OptionsPopup::SetLevelButtonPressed});

    Object& internal = Column(popup.object(), "debugButtonsInternal", 4, At(anchor::kRight, -135, -70));
    popup.debugButtonsInternal = internal;
    for (const int level : {1, 18, 37, 180, 612}) {
        // The lambda copies the level, because the loop variable is gone by the time the button is
        // pressed. For 18 this gives "level18Button" with the text "Go to level 18".
        AddKey(internal, "level" + std::to_string(level) + "Button", "Go to level " + std::to_string(level))
            .onClick.Add(&popup, [level] { OptionsPopup::LoadLevelData1(level); });
    }
    popup.allCardsMatchButton =
        AddSwitch(popup, internal, {"allCardsMatchButton", "All match", &OptionsPopup::AllCardsMatchButtonPressed});
    popup.showAdsButton = AddSwitch(popup, internal, {"showAdsButton", "Ads", &OptionsPopup::ShowAdsButtonPressed});
    popup.holidayBundleButton =
        AddSwitch(popup, internal, {"holidayBundleButton", "Holiday", &OptionsPopup::SetHolidayBundle});
    popup.weekendBundleButton =
        AddSwitch(popup, internal, {"weekendBundleButton", "Weekend", &OptionsPopup::SetWeekendBundle});
    // Here the popup keeps the label and not the button, unlike the two country buttons below,
    // whose whole objects it keeps.
    popup.debugStockHelperButtonText =
        LabelOf(AddTool(popup, internal, {"cardLimitButton", "", &OptionsPopup::NonMatchCardLimitButtonPressed}));
    popup.chinaButton =
        AddTool(popup, internal, {"chinaButton", "Quit as CN", &OptionsPopup::DebugSwitchToChina}).object();
    popup.usaButton = AddTool(popup, internal, {"usaButton", "Quit as US", &OptionsPopup::DebugSwitchToUSA}).object();
}

}  // namespace scenes::meta
