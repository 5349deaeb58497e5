// The coin, stock and medal displays.
#include "cardtable/GameCore.h"
#include "cardtable/LevelBuilder.h"
#include "engine/scene/Camera.h"
#include "engine/text/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamescreen/CoinCounter.h"
#include "gamescreen/GameUI.h"
#include "profile/UserData.h"
#include "toolkit/HapticFeedbackController.h"
#include "toolkit/QLTween.h"
#include "toolkit/layout/IPhoneXResize.h"

namespace {

// The ranks must stay consecutive and ascending: the medal code compares them and finds neighbours
// with medalID - 1 and medalID + 1.
constexpr int kNoMedal = 0, kBronze = 1, kSilver = 2, kGold = 3;
constexpr std::string_view kMedalEase = QLTween::EaseType_easeInOutQuad;

}  // namespace

void GameUI::AddCoins(int amount, float extraDelay) {
    // The caller's delay is added to a fixed 1, so an extraDelay of 0.5 is passed on as 1.5.
    coinCounter->AddCoins(amount, extraDelay + 1, 0.7f, false);
}

void GameUI::RemoveCoins(int amount) {
    coinCounter->RemoveCoins(amount);
}

void GameUI::UpdateCoins() {
    // A count that went on would end on the balance of before.
    coinCounter->StopCoinAnimation();
    coinsTotalText->SetText(engine::FormatNumber(UserData::coins));
    UpdateRewindButton();
    UpdateExtraCardsButton();
}

void GameUI::UpdateCoinsCountingUp(int coins) {
    coinCounter->AddCoins(coins, 0.8f, 1, false);
    UpdateRewindButton();
    UpdateExtraCardsButton();
}

// Finds the end of the stock from its origin plus one card offset for each card, then converts it
// to the canvas. With 10 cards the label moves ten offsets along x. Its own y is kept.
void GameUI::FollowStockTop(Object& label, float offset, float largeScreenOffset) {
    const Vec3 bottom = gameCore->levelBuilder->stockTransform->position();
    const Vec3 top{bottom.x + LevelBuilder::stockCardsOffset * float(gameCore->stock.size()), bottom.y, 0};
    const float x = WorldToCanvasPosition(object(), Camera::main(), top).x;
    const float shift = IPhoneXResize::IsLargeScreen() ? largeScreenOffset : offset;
    label.SetAnchoredPosition({x + shift, label.anchoredPosition().y});
}

void GameUI::UpdateStockCardCount(int amount) {
    if (!stockCardCounter->activeSelf()) return;
    cardsInStockText->SetText(std::to_string(amount));
    // An empty stock leaves the counter where it last stood. The text shows the amount passed in,
    // while the position depends on the stock's actual size.
    if (!gameCore->stock.empty()) FollowStockTop(stockCardCounter, 2, -10);
}

void GameUI::FadeInStockCardCounter() {
    QLTween::FadeIn(stockCardCounter, 0.5f, 0, QLTween::EaseType_linear, 1);
}

void GameUI::FadeStockCounter() {
    QLTween::FadeOut(stockCardCounter, 0.5f, 0.5f, QLTween::EaseType_linear, 0);
}

void GameUI::AddRemainingExtraCards() {
    FollowStockTop(remainingExtraStockCardText->object(), 0, -12);
    // Counted up before it is shown, so the first call displays 1.
    remainingExtraStockCardText->SetText(std::to_string(++remainingExtraStockCardsCounter));
}

void GameUI::RemoveRemainingExtraCards() {
    remainingExtraStockCardText->SetText("");
}

void GameUI::UpdateMedals(int cardsLeft, int medalID) {
    // The label's own text serves as the previous value, so it has to be read before it is
    // overwritten. The first update never pulses, as it only replaces what the scene had there.
    const bool changed = engine::ParseInt(cardsTillNextMedalText->text()) != cardsLeft;
    cardsTillNextMedalText->SetText(std::to_string(cardsLeft));
    if (changed && !isFirstMedalUpdate) {
        Object& label = cardsTillNextMedalText->object();
        QLTween::ScaleTo(label, {1.2f, 1.2f, 1.2f, 0.15f, 0, QLTween::EaseType_easeOutQuad, true});
        // Starts at 0.25, after the growth of 0.15 has finished, so the two tweens do not overlap.
        QLTween::ScaleTo(label, {1, 1, 1, 0.15f, 0.25f, QLTween::EaseType_easeOutQuad, true});
    }
    isFirstMedalUpdate = false;

    // The small medal shows the next one to win: bronze with none, silver with bronze, gold with
    // silver. With gold all three are off. An unknown ID changes nothing.
    if (medalID < kNoMedal || medalID > kGold) return;
    bronceMedalSmall->SetActive(medalID == kNoMedal);
    silverMedalSmall->SetActive(medalID == kBronze);
    goldMedalSmall->SetActive(medalID == kSilver);
}

// Null for "no medal" is relied on by ShowMedalWon: winning bronze looks up rank 0 and finds
// nothing to scale out.
Ref<Object> GameUI::BigMedal(int medalID) const {
    switch (medalID) {
        case kBronze: return bronceMedalBig;
        case kSilver: return silverMedalBig;
        case kGold: return goldMedalBig;
        default: return nullptr;
    }
}

void GameUI::ChangePlayersMedal(int medalID) {
    if (medalID > currPlayerMedalID) {
        ShowMedalWon(medalID);
    } else {
        ShowMedalLost(medalID);
    }
    currPlayerMedalID = medalID;
}

void GameUI::ShowMedalWon(int medalID) {
    bronceMedalBig->Get<Image>().color = Color{};
    Object& medal = BigMedal(medalID);
    // The medals rest at their parent's centre; one that is won again in mid-flight must still land there.
    medal.SetAnchoredPosition({});
    medal.SetLocalScale({0.6f, 0.6f, 1});
    // Takes x and y from the start marker but the medal's own z, so the flight does not change its
    // depth.
    const Vec3 from = engine::WithZ(medalStartPosition->position().xy(), medal.position().z);
    QLTween::MoveFrom(medal, {from, 0.7f, 0, kMedalEase, false});
    QLTween::ScaleIn(medal, 0.7f, 0, kMedalEase);
    if (const Ref<Object> replaced = BigMedal(medalID - 1)) QLTween::ScaleOut(replaced, 0.7f, 0, kMedalEase);
    TriggerHapticWithDelay(*this, HapticKind::Success, 0.5f);
}

// Expects a drop of one rank. From silver to bronze, bronze scales in and silver out; from bronze
// to none, bronze only scales out, and more slowly. Gold is refused, as no medal lies above it.
void GameUI::ShowMedalLost(int medalID) {
    if (medalID >= kGold) return;
    if (medalID != kNoMedal) QLTween::ScaleIn(BigMedal(medalID), 0.5f, 0, kMedalEase);
    QLTween::ScaleOut(BigMedal(medalID + 1), medalID == kNoMedal ? 0.5f : 0.25f, 0, kMedalEase);
}

// Brings the background up to the place that Start recorded before lowering it, so Start must have
// run.
void GameUI::ShowCardBackground() {
    QLTween::MoveTo(cardBackground, {cardBackgroundStartPosition, 0.5f, 0.5f, QLTween::EaseType_easeOutQuad, false});
}
