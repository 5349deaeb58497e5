/*
 * Shows one of three medals with its sunburst and particles, or none, with an optional sound and
 * entrance. Show turns everything off before it turns the chosen look on, so it can follow an
 * earlier Show without a Hide between them. It also remembers the particles of the current medal,
 * which ShowParticles and HideParticles then switch without touching the medal itself.
 */
#include "gamescreen/popups/ResultMedal.h"

#include <array>

#include "toolkit/PopupMotion.h"
#include "toolkit/QLTween.h"
#include "toolkit/sound/SoundManager.h"

void ResultMedal::Show(int medalID, bool animation, float delay) {
    struct Look {
        Ref<Object> medal, sunburst, particles, starParticles;
    };
    // The order must follow the medal IDs, since medalID - 1 is the index.
    const std::array<Look, 3> looks{{{BronzeMedal, BronzeSunburst, BronzeParticles, BronzeStarParticles},
                                     {SilverMedal, SilverSunburst, SilverParticles, SilverStarParticles},
                                     {GoldMedal, GoldSunburst, GoldParticles, GoldStarParticles}}};
    SetActive(true);
    for (Object& caption : {LooseText, BronzeText, SilverText, GoldText}) caption.SetActive(false);
    for (const Look& look : looks) {
        for (Object& part : {look.medal, look.sunburst, look.particles, look.starParticles}) part.SetActive(false);
    }
    // Without this reset, ShowParticles would bring back an earlier medal's particles after a Show
    // with medal 0.
    tempParticles = tempStarParticles = nullptr;
    tweenDelay = delay;
    if (animation) {
        const std::string_view sound =
            medalID == 0 ? SoundManager::snd_gameover_no_medal : SoundManager::snd_gameover_medal;
        SoundManager::instance->PlaySoundWithDelay(sound, delay);
    }
    if (medalID == 0) return;

    const Look& look = looks.at(medalID - 1);
    tempParticles = look.particles;
    tempStarParticles = look.starParticles;
    // Particles are switched on at once; the delay applies only to the sound and to Reveal.
    ShowParticles();
    look.sunburst->SetActive(true);
    look.medal->SetActive(true);
    if (animation) Reveal(look.medal, look.sunburst);
}

// The medal drops in from 1.8 * 1.2 = 2.16 to its final scale of 1.2 while it fades in, and the
// sunburst follows 0.15 seconds behind. The large scale has to be set before the tween, which
// starts from it.
void ResultMedal::Reveal(Object& medal, Object& sunburst) {
    PopupMotion::ScaleIn(sunburst, 0.5f, tweenDelay + 0.15f);
    PopupMotion::FadeIn(medal, 0.25f, 1, tweenDelay);
    medal.SetLocalScale(1.8f * targetScale);
    QLTween::ScaleTo(medal,
                     {targetScale, targetScale, targetScale, 0.25f, tweenDelay, QLTween::EaseType_easeOutBack, true});
}

void ResultMedal::Hide() {
    SetActive(false);
}

void ResultMedal::ShowParticles() {
    if (tempParticles) tempParticles->SetActive(true);
    if (tempStarParticles) tempStarParticles->SetActive(true);
}

void ResultMedal::HideParticles() {
    if (tempParticles) tempParticles->SetActive(false);
    if (tempStarParticles) tempStarParticles->SetActive(false);
}
