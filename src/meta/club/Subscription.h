/*
 * Declares a screen whose button handlers each buy one plan by its id, with a private refresh that
 * keeps all plans in step with the store's availability.
 */
#pragma once

#include "engine/Names.h"

class PopupOpening;

// The club's three plans. Lives as long as the store router.
class Subscription : public engine::Component {
public:
    // These ids go to the store router unchanged, so they must be the ones it knows. On FIREOS,
    // Show buys the weekly one directly.
    static constexpr char weeklyID[] = "subWeekly";
    static constexpr char monthlyID[] = "subMonthly";
    static constexpr char yearlyID[] = "subYearly";

    Ref<Button> weeklyButton, monthlyButton, yearlyButton, closeButton;
    Ref<Text> weeklyText, monthlyText, yearlyText;
    Ref<Text> weeklyValueText, monthlyValueText, yearlyValueText;
    Ref<Text> termsText;
    Ref<PopupOpening> opening;
    Ref<Object> contentHolder, fader;

    void Show();
    void WeeklyButtonPressed();
    void MonthlyButtonPressed();
    void YearlyButtonPressed();
    void TermsAndConditionsButtonPressed();
    void PrivacyPolicy();
    void CloseButtonPressed();

    void OnCreate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void RefreshPlans();
    void Hide();
};
