#pragma once

#include "engine/Names.h"

class Fader;
class GameCore;
class GameUI;
class LevelSelection;
class PopupOpening;
class ResultMedal;
class SimpleProgressBar;

// The level popup. On the map it previews a level and takes the entry fee; in the play scene it presents the result.
// In both it pays a finished track's purse. Lives with its scene.
//
// Coins are credited in the same frame as the stars or the purse that earn them, and only shown later, so that leaving
// early neither loses nor repeats them.
class GameOverPopup : public engine::Component {
public:
    Ref<GameUI> gameUI;                  // in the play scene
    Ref<GameCore> gameCore;              // in the play scene
    Ref<LevelSelection> levelSelection;  // on the map
    Ref<PopupOpening> opening;
    Ref<Object> faderBackground, contentHolder;
    Ref<Object> uiCanvas;  // of the flying coins
    Template CoinTemplate, AddCoinsLabelTemplate;

    Ref<Text> roundNumberText, starsText, coinsText, costsPlayText, costsPlay2Text;
    Ref<RichText> trackNameText, trackIDPurse1Text, trackIDPurse2Text, trackIDSponsorshipText;
    Ref<Object> labelGoodLuck, labelGreatJob1, labelGreatJob2, labelGreatJob3;
    Ref<Object> star1, star2, star3;
    Ref<ResultMedal> medal1, medal2;
    Ref<Object> medalBackground;
    Ref<SimpleProgressBar> progressBar;
    Ref<Button> closeButton, playButton, nextButton, nextButton2, replayButton, replayPurseButton, purseButton;
    Ref<Button> playButton2, purseButto2;  // the preview's pair while a purse is due
    Ref<Fader> fader;
    Ref<Object> tutorialHolder, tutorialHolderLarge;
    Ref<Object> purse1Icon, purse2Icon, sponsorshipIcon;
    Ref<Object> costsHolderPlay, costsHolderPlay2;
    Ref<Object> purseOverlay, purseOverlayFader, purseOverlayIcon, checkIcon, sponsorshipOverlay;
    Ref<Object> topHolder1, topHolder2;  // the second has room for the challenge
    Ref<Object> challengeGlow, challengeCheckmark, challengeRewardHolder1, challengeRewardHolder2;
    Ref<Text> challengeDescriptionText, challengeRewardText1, challengeRewardText2;

    // The preview at a level's start, or else its result.
    void Show(int levelID, bool levelStart);
    void Hide();
    void CloseButtonPressed();
    void PlayButtonPressed();

    void NextButtonPressed();
    void ReplayButtonPressed();
    void ClaimPursePressed();
    void GotItPressed();
    void ShowTutorial();

    void OnCreate() override;
    void LateUpdate() override;

private:
    static constexpr int starsPerLevel = 3;
    static const int starsPerTrack;

    int FullLevelID() const;
    Object& Star(int number) const;
    Object& Headline(int stars) const;
    Button& FittingNextButton() const;
    void ShowChallenge();
    void ResetView();
    void ShowTrack();
    void UpdateRewardBox(int stars, bool animate);
    void ShowStoredStars();
    void ShowButtons(bool levelStart);

    void ShowResult();
    void ShowUnlockAnimation(int levelID, bool unlockPurse, int prevStars);
    void RevealMedal(int stars);
    void RevealStar(int number, float delay, int trackStars);
    void PayStar(int number, float delay);
    void RevealButtons(bool unlockPurse, float delay);
    void LeaveForMap();

    void ReportPurse() const;
    void ShowPurseOverlay();
    void ExplainSponsorship();
    void ClosePurseOverlay();
    void SwitchToSponsorshipState();

    void Credit(int amount);
    void ShowCreditedCoins(int amount, const Object& source, bool purse);
    void ShowGetCoinsLabel(int amount, Vec3 position, bool purse);
    void CountUpCreditedCoins();

    bool buttonPressed = false;
    int currentTrackID = 0;
    int currLevelID = 0;  // as shown: without the bonus offset
    bool isBonusLevel = false;
    bool levelIsReplayed = false;
    int uncountedCoins = 0;  // credited, but not yet on the counter
};
