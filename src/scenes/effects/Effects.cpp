/*
 * Assembles reward effects from the scene kit's pieces. The templates return functions that dress
 * an object when one is instantiated, while the Add functions build at once under a parent and
 * return the component to be driven later. The particle styles are plain data that Particles hands
 * to a new ParticleSystem. A counter must exist before its plus button, which takes its
 * measurements from it.
 */
#include "scenes/effects/Effects.h"

#include "gamescreen/CoinCounter.h"
#include "gamescreen/FlyingRewards.h"
#include "gamescreen/RewardAnimation.h"

namespace scenes {

using namespace theme;
using engine::ParticleStyle;

Template FlyingCoin() {
    return [](Object& coin) {
        coin.SetName("Coin");
        Put(coin, At(0, 0, 64, 64));
        coin.Add<Image>(Sprite::Named("fx/coin1"));
        Flipbook(coin, "CoinAnimation", "fx/coin", 6, 0.5f);
        coin.Add<UICoin>();
    };
}

Template CoinsLabel() {
    return [](Object& label) {
        label.SetName("AddCoinsLabel");
        // Not gold: it rises out of heaps of coins.
        Text& text = Label(label, "textLabel", "", Outlined(Headline(64, kCream)), At(0, 0, 320, 90));
        label.Add<AddCoinsLabel>().textLabel = text;
    };
}

Template FlyingHorseshoe(std::string_view sprite) {
    // The picture is looked up when the template is made and kept in the function, so the name
    // passed in need not outlive this call.
    return [picture = Sprite::Named(sprite)](Object& item) {
        item.SetName("FlyingItem");
        Put(item, At(0, 0, 120, 120));
        item.Add<Image>(picture);
        item.Add<UIHorseshoeGame>();
    };
}

CoinCounter& AddCoinCounter(Object& parent, std::string name, const Place& place, std::string_view icon) {
    Place sized = place;
    // A place without a size gets the standard one; a size set by the caller is kept.
    if (sized.size == Vec2{}) sized.size = {340, 76};
    Object& pill = Panel(parent, std::move(name), "ui/pill", sized).object();
    // The rest is derived from the height, so that a pill of another size keeps its proportions.
    // At 76, the icon is 80 square and centred 38 from the left end, where the target for flying
    // coins sits too.
    const float height = pill.size().y;
    Picture(pill, "icon", icon, At(anchor::kLeft, height / 2, 0, height + 4, height + 4));
    Group(pill, "CoinTargetPosition", At(anchor::kLeft, height / 2, 0));

    Text& number = Label(pill, "coinsText", "0", Headline(38, kCream), Fill(height + 4, 8));
    auto& counter = pill.Add<CoinCounter>();
    counter.coinsText = number;
    return counter;
}

Button& AddPlusButton(CoinCounter& counter, std::string name) {
    const float height = counter.object().size().y;
    // The area to press has a fixed size, independent of the pill's, so a low counter still has a
    // button that is easy to hit. The face follows the pill: at a height of 76 it is 76 square,
    // with a plus of about 41.
    Button& button = PressArea(counter.object(), std::move(name),
                               At(anchor::kRight, -height / 2, 0, kSmallestTarget, kSmallestTarget));
    Picture(button.object(), "face", "ui/round_green", At(0, -1, height, height));
    Picture(button.object(), "Icon", "icons/plus", At(0, 1, 0.54f * height, 0.54f * height));
    return button;
}

RewardAnimation& AddRewardLabel(Object& parent, std::string name, const Place& place) {
    // Must come before the next line, which moves the name away. As a sibling with the same place,
    // it stays put when the label is moved.
    Object& start = Group(parent, name + "Start", place);
    Object& label = Group(parent, std::move(name), place);
    label.SetActive(false);
    RichLabel(label, "Text", "", Outlined(Headline(60, kGold)), At(0, 0, 520, 90));
    auto& animation = label.Add<RewardAnimation>();
    animation.startPosition = start;
    return animation;
}

ParticleSystem& Particles(Object& parent, std::string name, ParticleStyle style, const Place& place) {
    return Group(parent, std::move(name), place).Add<ParticleSystem>(std::move(style));
}

ParticleStyle StarBurst() {
    // No direction is given, unlike in the confetti. The negative gravity pulls the stars down as
    // they fly.
    return {.sprite = Sprite::Named("fx/star"),
            .colors = {kGold, kCream},
            .burst = 22,
            .life = {0.6f, 1},
            .size = {26, 50},
            .speed = {260, 620},
            .spin = {-240, 240},
            .gravity = {0, -260},
            .drag = 0.9f,
            .endScale = 0.2f};
}

ParticleStyle ConfettiBurst() {
    // The directions are angles around 90, straight up, with 60 to either side. The stronger
    // gravity then brings the pieces down again within their longer life.
    return {.sprite = Sprite::Named("fx/confetti"),
            .colors = {kGold, kCream, kRed, Color::Hex(0x3d86d6), Color::Hex(0x4caf50)},
            .burst = 70,
            .area = {240, 40},
            .life = {1.6f, 2.6f},
            .size = {22, 36},
            .speed = {500, 1200},
            .direction = {30, 150},
            .spin = {-420, 420},
            .gravity = {0, -760},
            .drag = 0.75f};
}

ParticleStyle Sparkles(Vec2 area) {
    // Has a rate where the two bursts have a number, so it keeps emitting. The area comes from the
    // caller, to suit the thing that is to glitter.
    return {.sprite = Sprite::Named("fx/spark"),
            .colors = {kGold, kCream},
            .rate = 9,
            .area = area,
            .life = {0.6f, 1.1f},
            .size = {22, 44},
            .speed = {10, 40},
            .spin = {-90, 90},
            .endScale = 0.1f};
}

}  // namespace scenes
