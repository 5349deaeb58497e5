// Opening the level popup, its still picture, and starting a level from it.

#include "gamescreen/popups/GameOverPopup.h"

#include <array>

#include <fmt/core.h>

#include "cardtable/GameCore.h"
#include "challenges/Challenge.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "gamescreen/popups/ResultMedal.h"
#include "map/LevelSelection.h"
#include "map/SponsorshipHandler.h"
#include "profile/CoinAmounts.h"
#include "profile/UserData.h"
#include "toolkit/ColorTool.h"
#include "toolkit/PopupOpening.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/widgets/SimpleProgressBar.h"

using engine::FormatNumber;

// Defined here because the header only declares LevelSelection forward and cannot read its
// levelsPerTrack.
const int GameOverPopup::starsPerTrack = starsPerLevel * LevelSelection::levelsPerTrack;

void GameOverPopup::OnCreate() {
    UserData::InitIfNeeded();
}

void GameOverPopup::LateUpdate() {
    // Back closes the popup on the map only; in the play scene levelSelection is not set. The key
    // may be held over several frames, and buttonPressed lets just the first of them through.
    if (levelSelection && Input::backHeld()) CloseButtonPressed();
}

void GameOverPopup::Show(int levelID, bool levelStart) {
    // Compared with the full ID, before the bonus offset is taken off.
    levelIsReplayed = levelID != LevelSelection::showLevelDoneFirstTimeAnimationForID;
    isBonusLevel = levelID > ChallengeHandler::bonusIDOffset;
    // Bonus level 5 arrives as bonusIDOffset + 5 and is kept as 5 with isBonusLevel set;
    // FullLevelID puts the two together again.
    currLevelID = isBonusLevel ? levelID - ChallengeHandler::bonusIDOffset : levelID;
    buttonPressed = false;
    SetActive(true);

    // The order matters. ResetView switches everything off, so the later steps mostly switch on
    // what they need. ShowTrack sets currentTrackID, which ShowButtons reads. ShowResult comes
    // last because it replaces the stored stars and the buttons with their animated versions.
    ResetView();
    ShowChallenge();
    ShowTrack();
    ShowStoredStars();
    ShowButtons(levelStart);
    opening->Play();
    if (!levelStart) ShowResult();
}

void GameOverPopup::Hide() {
    // Credited coins whose display is still to come go onto the counter now. A delayed
    // ShowCreditedCoins would then find nothing left to count.
    CountUpCreditedCoins();
    SetActive(false);
}

void GameOverPopup::CloseButtonPressed() {
    if (buttonPressed) return;
    PlayButtonSound();
    buttonPressed = true;
    Hide();
}

void GameOverPopup::PlayButtonPressed() {
    constexpr int kFee = CoinAmounts::costsPerLevel;
    if (buttonPressed) return;
    // The shop opens before buttonPressed is set, so the player can buy coins, come back and press
    // play again.
    if (UserData::coins < kFee) {
        LevelSelection::instance->OpenCoinShop(false);
        return;
    }
    PlayButtonSound();
    LevelSelection::lastMapScene = Scene::activeName();
    // Set before the fee is taken; a second press, or the back key through CloseButtonPressed, now
    // returns at once.
    buttonPressed = true;
    LevelSelection::ResetHandOver();
    if (gameCore) {
        gameCore->RemoveCoins(kFee);
    } else if (levelSelection) {
        levelSelection->RemoveCoins(kFee);
        UserData::RemoveCoins(kFee);
    }
    // The offset goes back in here, so that the game knows a bonus level from the normal level of
    // the same number.
    GameCore::levelID = FullLevelID();
    GameCore::challengeWasCompletedThisRound = false;
    LevelSelection::instance->LoadLevel();
}

int GameOverPopup::FullLevelID() const {
    return isBonusLevel ? ChallengeHandler::bonusIDOffset + currLevelID : currLevelID;
}

Object& GameOverPopup::Star(int number) const {
    // Stars are numbered from 1 to 3; any other number makes at() throw.
    return std::array{star1, star2, star3}.at(number - 1);
}

Object& GameOverPopup::Headline(int stars) const {
    // The star count is the index itself: 0 gives the good luck label and 3 the last of the great
    // job labels.
    return std::array{labelGoodLuck, labelGreatJob1, labelGreatJob2, labelGreatJob3}.at(stars);
}

Button& GameOverPopup::FittingNextButton() const {
    // The first button is kept for a normal level that has just been done for the first time;
    // replays and bonus levels get the second.
    return levelIsReplayed || isBonusLevel ? nextButton2 : nextButton;
}

void GameOverPopup::ResetView() {
    // An earlier showing may have been closed in mid-animation.
    QLTween::Stop(object(), true);
    for (Object& part : {star1, star2, star3, topHolder1, topHolder2, tutorialHolder, tutorialHolderLarge,
                         labelGoodLuck, labelGreatJob1, labelGreatJob2, labelGreatJob3, purse1Icon, purse2Icon,
                         sponsorshipIcon, costsHolderPlay, costsHolderPlay2, purseOverlay}) {
        part.SetActive(false);
    }
    for (Button& button : {closeButton, playButton, nextButton, nextButton2, replayButton, replayPurseButton,
                           purseButton, playButton2, purseButto2}) {
        button.SetActive(false);
    }
    medal1->Hide();
    medal2->Hide();
    // RevealMedal fades this background to zero and ShowStoredStars switches it off, so both its
    // state and its alpha have to be restored for the next showing.
    medalBackground->SetActive(true);
    ColorTool::SetAlpha(medalBackground, 1);

    roundNumberText->SetText(std::to_string(currLevelID));
    for (Text& fee : {costsPlayText, costsPlay2Text}) fee.SetText(FormatNumber(CoinAmounts::costsPerLevel));
}

void GameOverPopup::ShowChallenge() {
    const ChallengeHandler& challenges = ChallengeHandler::EnsureInstance();
    const bool finished = challenges.IsChallengeFinished(currLevelID);
    for (Object& part : {challengeCheckmark, challengeRewardHolder2}) part.SetActive(finished);
    for (Object& part : {challengeGlow, challengeRewardHolder1}) part.SetActive(!finished);
    challengeDescriptionText->SetText(challenges.GetChallenge(currLevelID).description);
    for (Text& reward : {challengeRewardText1, challengeRewardText2}) {
        reward.SetText(engine::FormatCount(challenges.GetRewardAmount(currLevelID)));
    }
}

void GameOverPopup::ShowTrack() {
    // Levels count from 1 and tracks from 0, hence the minus one. If a track had 10 levels, level
    // 10 would give track 0 and level 11 track 1.
    const int track = (currLevelID - 1) / LevelSelection::levelsPerTrack;
    // Bonus tracks carry the same offset as bonus levels, which keeps their stars and purses apart
    // from those of normal tracks. The name and the captions use the plain track number.
    currentTrackID = isBonusLevel ? ChallengeHandler::bonusIDOffset + track : track;
    trackNameText->SetText(LevelSelection::GetTrackName(track));
    const std::string_view term = isBonusLevel ? "gameOver_text_bonusTrack" : "gameOver_text_track";
    for (RichText& caption : {trackIDPurse1Text, trackIDPurse2Text, trackIDSponsorshipText}) {
        caption.SetText(engine::Translate(term, "$x", std::to_string(track + 1)));
    }
    UpdateRewardBox(SponsorshipHandler::GetStarsForTrack(currentTrackID), false);
    (SponsorshipHandler::IsSponsored(currentTrackID) ? sponsorshipIcon : purse1Icon)->SetActive(true);
}

// The star count comes from the caller instead of being read here, because the result animation
// first shows the total from before the race and then steps it up star by star. Whether the track
// is sponsored decides both the coins reached and the most that can be reached.
void GameOverPopup::UpdateRewardBox(int stars, bool animate) {
    using Rules = SponsorshipHandler;
    const bool sponsored = Rules::IsSponsored(currentTrackID);
    const int coins = sponsored ? Rules::GetSponsorshipForStars(stars, currentTrackID)
                                : Rules::GetPurseForStars(stars, currentTrackID);
    const int mostCoins = sponsored ? Rules::coinsSponsorshipTrack : Rules::coinsPurseTrack;
    // Divided as floats; as integers the bar would stay at 0 until the track was complete.
    progressBar->SetProgress(float(stars) / float(starsPerTrack), animate, 0.25f);
    starsText->SetText(fmt::format("{}/{}", stars, starsPerTrack));
    coinsText->SetText(FormatNumber(coins) + "/" + FormatNumber(mostCoins));
}

void GameOverPopup::ShowStoredStars() {
    const int stars = UserData::GetStars(FullLevelID());
    Headline(stars).SetActive(true);
    // The holder with the challenge is for a normal level that already has all three stars; every
    // other case gets the plain one.
    const bool offersChallenge = stars == starsPerLevel && !isBonusLevel;
    (offersChallenge ? topHolder2 : topHolder1)->SetActive(true);
    // Without stars the medals stay hidden and the empty background stays on, as ResetView left
    // them.
    if (stars == 0) return;
    for (ResultMedal& medal : {medal1, medal2}) medal.Show(stars, false, 0);
    medalBackground->SetActive(false);
    for (int number = 1; number <= stars; ++number) Star(number).SetActive(true);
}

void GameOverPopup::ShowButtons(bool levelStart) {
    // Four cases exclude each other: preview or result, each with or without a purse due.
    // SwitchToSponsorshipState calls this again after a claim without a ResetView, so each button
    // named here is set either way and not just switched on.
    const bool purseIsDue = SponsorshipHandler::IsPurseDue(currentTrackID);
    const bool preview = levelStart, result = !levelStart;
    closeButton->SetActive(preview);
    playButton->SetActive(preview && !purseIsDue);
    costsHolderPlay->SetActive(preview && !purseIsDue);
    playButton2->SetActive(preview && purseIsDue);
    costsHolderPlay2->SetActive(preview && purseIsDue);
    purseButto2->SetActive(preview && purseIsDue);
    replayButton->SetActive(result && !purseIsDue);
    FittingNextButton().SetActive(result && !purseIsDue);
    replayPurseButton->SetActive(result && purseIsDue);
    purseButton->SetActive(result && purseIsDue);
}
