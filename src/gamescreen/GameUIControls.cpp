// The controls that cost something, and the ways into the shop.
#include <algorithm>

#include "cardtable/Card.h"
#include "cardtable/GameCore.h"
#include "cardtable/powerups/GoldenHorseshoePowerupButton.h"
#include "cardtable/powerups/PowerUpIcon.h"
#include "cardtable/powerups/PowerUpPanel.h"
#include "cardtable/powerups/SprintPowerupButton.h"
#include "engine/settings/Settings.h"
#include "engine/text/Localization.h"
#include "engine/text/Strings.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"
#include "gamescreen/GameUI.h"
#include "gamescreen/PowerupUse.h"
#include "gamescreen/popups/RefillPopup.h"
#include "kitebridge/KTB.h"
#include "meta/login/LoginRewardPopup.h"
#include "meta/store/GlobalStoreHandler.h"
#include "profile/Achievements.h"
#include "profile/CoinAmounts.h"
#include "profile/PlayerPrefsKeys.h"
#include "profile/UserData.h"
#include "toolkit/ColorTool.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using engine::FormatNumber, engine::Translate;
using Events = AnalyticsHandlerAdjust;

constexpr int kExtraCards = 5;

// Lists the neighbours in value that a horseshoe may have. A 5 accepts 4 and 6, a 10 only 9, and
// the ace, stored as 14, only 2. Values 11 to 13 accept none, so the result is empty.
std::vector<int> HorseshoesAcceptedBy(int cardValue) {
    constexpr int kAce = 14;
    if (cardValue == 2) return {3};
    if (cardValue >= 3 && cardValue <= 9) return {cardValue - 1, cardValue + 1};
    if (cardValue == 10) return {9};
    if (cardValue == kAce) return {2};
    return {};
}

}  // namespace

// The first counted rewind costs nothing, the next three steps come from the tables for the
// current price band, and the last price then holds for all further ones. Both 0 and -1 mean free,
// so callers test for a price above 0.
int GameUI::GetRewindPrice() const {
    if (userGetsFreeRewind) return -1;
    const int band = PowerupUse::PriceBand();
    switch (rewindButtonPressedAmount) {
        case 0: return 0;
        case 1: return CoinAmounts::rewind1stUse.at(band);
        case 2: return CoinAmounts::rewind2ndUse.at(band);
        default: return CoinAmounts::rewind3rdUse.at(band);
    }
}

void GameUI::RewindButtonPressed() {
    PlayButtonSound();
    const int price = GetRewindPrice();
    const int held = Settings::GetInt(PlayerPrefsKeys::PurchasedRewinds);
    // Either enough coins or one held rewind is sufficient. At a price of 100 with 50 coins and
    // none held, the shop opens and the move stays.
    if (UserData::coins < price && held < 1) {
        OpenCoinShop(false);
        return;
    }
    PowerupUse::LogForLevel("rewind");
    ConsumeablesAchievements::UpdateRewindsAchievements();
    // Tracked with the count from before this press, so it must come ahead of the increment below.
    PowerupUse::Track(rewindButtonPressedAmount,
                      {Events::REWIND_1X, Events::REWIND_2X, Events::REWIND_3X, Events::REWIND_4X, Events::REWIND_5X});

    // A held rewind is used before coins, even when there are enough of them, but is never spent
    // on a free rewind.
    const bool useItem = price > 0 && held >= 1;
    gameCore->RewindLastMove(useItem);
    if (useItem) {
        Settings::SetInt(PlayerPrefsKeys::PurchasedRewinds, held - 1);
    } else {
        // Free rewinds count too, which is how the price climbs from 0 to the first table. One
        // paid with a held item leaves the price where it is.
        ++rewindButtonPressedAmount;
    }
    if (waitingForTutorialRewind) RewindTutorialDone();
    UpdateRewindButton();
    wildcardButton->UpdateButtonText();
}

void GameUI::UpdateRewindButton() {
    const int price = GetRewindPrice();
    const int held = Settings::GetInt(PlayerPrefsKeys::PurchasedRewinds);
    // While the next rewind is free, the button says so even if the player holds some; the number
    // left appears only once a price is due.
    const bool usesItem = price > 0 && held > 0;
    if (usesItem) {
        priceForRewindText->SetText(Translate("gameplay_text_rewindLeft", "$x", std::to_string(held)));
    } else {
        priceForRewindText->SetText(price > 0 ? FormatNumber(price) : Translate("gameplay_text_rewindFree"));
    }
    rewindCoinIcon->SetActive(!usesItem);
    rewindItemIcon->SetActive(usesItem);
    // The power-up and daily-reward tutorials keep this button locked even when a move could be
    // taken back.
    const bool lockedByTutorial = isPowerupTutorial || waitingForTutorialDailyReward;
    rewindButton->SetInteractable(gameCore->RewindPossible() && !lockedByTutorial);
}

void GameUI::ShowRewindButton() {
    UpdateRewindButton();
}

void GameUI::HideRewindButton() {
    rewindButton->SetInteractable(false);
}

// Unlike the rewind, the first purchase already has a price. From the third on the price stays the
// same within a band.
int GameUI::GetMoreCardsPrice() const {
    const int band = PowerupUse::PriceBand();
    switch (extraCardsPurchaseAmount) {
        case 0: return CoinAmounts::extraCards1stUse.at(band);
        case 1: return CoinAmounts::extraCards2ndUse.at(band);
        default: return CoinAmounts::extraCards3rdUse.at(band);
    }
}

void GameUI::MoreCardsButtonPressed() {
    PlayButtonSound();
    const int price = GetMoreCardsPrice();
    const int held = Settings::GetInt(PlayerPrefsKeys::PurchasedMoreCards);
    // Tested before anything is logged, counted or paid, so a press that only leads to the shop
    // leaves no trace.
    if (UserData::coins < price && held <= 0) {
        OpenCoinShop(false);
        return;
    }
    PowerupUse::LogForLevel("plus_5s");
    ConsumeablesAchievements::UpdateAddFifeCardsAchievements();
    PowerupUse::Track(extraCardsPurchaseAmount,
                      {Events::EXTRA_CARDS_1X, Events::EXTRA_CARDS_2X, Events::EXTRA_CARDS_3X});

    // Held items go first, whatever the coin balance. Only a purchase with coins raises the next
    // price.
    if (held > 0) {
        Settings::SetInt(PlayerPrefsKeys::PurchasedMoreCards, held - 1);
    } else {
        gameCore->RemoveCoins(price);
        ++extraCardsPurchaseAmount;
    }
    gameCore->AddExtraCards(kExtraCards);
    // The new cards may have started the power-up tutorial, whose arrow must stay.
    if (!waitingForTutorialPowerup) HideTutorial();
    // The table is blocked for one second while the cards arrive. If the level has ended by then,
    // the blocker stays.
    ActivateTouchBlocker();
    RemoveTouchBlockerWithDelay(1);
}

// Exactly one of the two buttons is active: the item button with the number left, or the coin
// button with the price. The active one is also made fully opaque.
void GameUI::UpdateExtraCardsButton() {
    const int held = Settings::GetInt(PlayerPrefsKeys::PurchasedMoreCards);
    priceForExtraCardsText->SetText(held > 0 ? Translate("gameplay_text_5cardsXleft", "$x", FormatNumber(held))
                                             : FormatNumber(GetMoreCardsPrice()));
    moreCardsItemButton->SetActive(held > 0);
    moreCardsCoinButton->SetActive(held <= 0);
    ColorTool::SetAlpha(held > 0 ? moreCardsItemButton : moreCardsCoinButton, 1);
}

void GameUI::CoinsSpent(int price) {
    gameCore->RemoveCoins(price);
}

void GameUI::ShowOverlay() {
    gameCore->DisableInputs();
    // The tutorial's form closes only by laying a horseshoe. Once one is laid, the player may have no coins for
    // another.
    powerUpPanel->Show(isPowerupTutorial && !AStandardCardFits());
    HideTutorial();
    waitingForTutorialPowerup = false;
}

void GameUI::HideOverlay() {
    // Hidden before input is resumed, because an open panel counts as a popup and would hold the
    // input back.
    powerUpPanel->Hide();
    ResumeBoardInput();
}

// Considers only face-up, uncovered standard cards and keeps each value once, in the order of its
// first find. An uncovered 4 followed by a 6 gives 3, 5, 7: the 5 fits both but is listed once.
std::vector<int> GameUI::CheckPossiblePowerups() const {
    std::vector<int> values;
    for (const Card& card : gameCore->board) {
        if (!card.isFaceUp || !card.isOnTop || card.cardType != CardType::Type::Standard) continue;
        for (int value : HorseshoesAcceptedBy(card.value)) {
            if (std::ranges::find(values, value) == values.end()) values.push_back(value);
        }
    }
    return values;
}

void GameUI::SelectPowerup(int value) {
    ConsumeablesAchievements::UpdateSilverHorseshoesAchievements();
    HideOverlay();
    gameCore->CreatePowerUpCard(value);
    // Must come before UpdatePowerups, so that using the last horseshoe of a value shows its icon
    // as empty.
    UserData::RemoveHorseShoe(value);
    UpdatePowerups();
}

// Icons carry no value of their own here: the first stands for kLowestValue and each following one
// for the next value. The array has to be kept in ascending order.
void GameUI::UpdatePowerups() {
    int value = PowerUpPanel::kLowestValue;
    for (PowerUpIcon& icon : powerUpIcons) icon.Init(UserData::GetNumberOfHorseShoes(value++) > 0);
}

void GameUI::UpdatePowerupsWithDelay(float delay) {
    After(delay, [this] { UpdatePowerups(); });
}

// The horseshoe is stored at once; only the icons are refreshed through After.
void GameUI::AddHorseshoe(int id) {
    UserData::AddHorseShoe(id);
    UpdatePowerupsWithDelay(0);
}

void GameUI::SprintButtonPresssed() {
    sprintButton->ButtonPresssed();
}

void GameUI::WildcardButtonPressed() {
    wildcardButton->ButtonPressed();
}

void GameUI::AddCoinsButtonPressed() {
    PlayButtonSound();
    if (!gameEnded) OpenCoinShop(false);
}

// Opening the reward is itself the step that the daily-reward tutorial waits for, so the tutorial
// ends here and not when the popup closes.
void GameUI::HorseIconPressed() {
    PlayButtonSound();
    gameCore->DisableInputs();
    loginRewardPopup->Show(Bind(this, &GameUI::UpdateCoins));
    if (!waitingForTutorialDailyReward) return;
    DailyRewardTutorialDone();
    HideTutorial();
}

// Common way into the shop. It passes UpdateCoins along as a callback, which refreshes the balance
// and the priced buttons. With both section flags false it is the coin shop.
void GameUI::OpenShop(bool opendedFromOverlay, bool showHorseshoeSection, bool showSprintSection) {
    gameCore->DisableInputs();
    GlobalStoreHandler::instance->ShowMainShop(Bind(this, &GameUI::UpdateCoins), opendedFromOverlay,
                                               showHorseshoeSection, showSprintSection);
}

void GameUI::OpenCoinShop(bool opendedFromOverlay) {
    OpenShop(opendedFromOverlay, false, false);
}

void GameUI::OpenHorseshoeShop(bool opendedFromOverlay) {
    OpenShop(opendedFromOverlay, true, false);
}

void GameUI::OpenSprintShop(bool opendedFromOverlay) {
    OpenShop(opendedFromOverlay, false, true);
}

void GameUI::OpenCoinShopGlobal() {
    OpenCoinShop(false);
    GlobalStoreHandler::instance->ShowLoader();
}

void GameUI::OpenCoinShopForFreeCoins(bool opendedFromOverlay) {
    OpenCoinShop(opendedFromOverlay);
}

// Purchases may have changed what the player holds, so both button texts are set again. The refill
// popup is told only if it is open while the shop still reports an open screen.
void GameUI::ShopClosedWithOverlay() {
    sprintButton->UpdateButtonText();
    wildcardButton->UpdateButtonText();
    if (IsShopOpen() && refillPopup->activeSelf()) refillPopup->ShopClosed();
}
