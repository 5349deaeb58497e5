/*
 * Builds the popup that ends a level: medal, stars, headline, track progress, prize, buttons and
 * the overlay for a won purse. AddGameOverPopup creates the frame and the GameOverPopup component
 * first, then passes both through helpers that add one region each and store references in the
 * component. Many regions hold alternatives in the same place, which the component has to choose
 * between. Small components defined here handle what follows from the state of the scene: label
 * widths, bursts, the player's horse and its gallop. Later siblings are drawn in front, so the
 * order of the helper calls matters.
 */
#include "engine/ui/Animator.h"
#include "gamescreen/popups/ResultMedal.h"
#include "scenes/effects/Effects.h"
#include "scenes/effects/Horses.h"
#include "scenes/popups/PopupParts.h"
#include "scenes/popups/Popups.h"
#include "toolkit/widgets/SimpleProgressBar.h"

namespace scenes {
namespace {

using namespace theme;
using namespace popups;

// Heights count from the panel's middle, so its bottom edge is at -465. The buttons reach from
// -298 down to -414, which leaves 51 below them.
constexpr Vec2 kPanelSize{1240, 930};
constexpr float kInnerWidth = 1130;
constexpr float kWingX = 392;  // of the medal on the left, and the horse or the challenge on the right
constexpr float kMedalY = 4, kMedalSize = 236;
constexpr float kButtonsY = -356, kButtonHeight = 116;

// Keeps a label as wide as its words, so that a row can centre several as one line.
class HugText : public engine::Component {
public:
    // Measured again on each update, because the words are set after the label is built. The
    // height stays as it was, and the 2 extra units give the words a little slack.
    void Update() override { object().SetSizeDelta({object().Get<Text>().preferredWidth() + 2, object().size().y}); }
};

// Sets off an effect at the moment when its object begins to grow from nothing.
class BurstOnArrival : public engine::Component {
public:
    // The effect is switched off here, so that it waits for the object's arrival instead of
    // playing as soon as the scene starts.
    explicit BurstOnArrival(ParticleSystem& effect) : effect(effect) { effect.SetActive(false); }

    // Compares this frame's scale with the last one's, after the updates that may have changed it.
    // With scales of 0, 0.2 and 0.5 in three frames, the effect starts in the second, and the
    // third changes nothing because wasAway is false again.
    void LateUpdate() override {
        const bool isAway = object().localScale().x == 0;
        if (wasAway && !isAway) effect->SetActive(true);
        wasAway = isAway;
    }

private:
    Ref<ParticleSystem> effect;
    // Starts false, so an object that is at full size from the beginning sets off nothing. It has
    // to be seen at scale zero first.
    bool wasAway = false;
};

// The player's horse, which is grander after a login reward claimed while the scene lasts.
class CurrentHorse : public engine::Component {
public:
    // Builds the horse anew each time the object is enabled, since JockeyLevel may have risen
    // meanwhile. The old horse is destroyed first, or two would stand in the same place; on the
    // first call there is none.
    void OnEnable() override {
        if (horse) horse->Destroy();
        horse = StandingHorse(object(), "horse", JockeyLevel(), Fill()).object();
    }

private:
    Ref<Object> horse;
};

// Sends the player's horse galloping through the place of the buttons, when those are kept back for the stars.
class LapOfHonour : public engine::Component {
public:
    explicit LapOfHonour(Button& replayButton) : replayButton(replayButton) {}

    // A replay button at scale zero is the sign that the buttons are being kept back. At any other
    // scale the method leaves at once and no runner is made, so the scale must be set before Start
    // runs.
    void Start() override {
        if (replayButton->object().localScale().x != 0) return;
        using Property = engine::Animation::Property;
        constexpr float kSeconds = 3.8f, kReach = 480;
        Object& runner = Group(object(), "runner");
        GallopingHorse(runner, "horse", JockeyLevel(), At(0, 4, 180, 140));
        // The runner crosses 960 units in 3.8 seconds, about 253 a second. It stays opaque until
        // 3.4 seconds and fades to nothing in the last 0.4, so it is already invisible when it is
        // destroyed.
        runner.Add<Animator>().Define("Lap",
                                      {.duration = kSeconds,
                                       .loop = false,
                                       .tracks = {{Property::X, {{0, -kReach}, {kSeconds, kReach}}, false},
                                                  {Property::Alpha, {{0, 1}, {kSeconds - 0.4f, 1}, {kSeconds, 0}}}}});
        runner.Destroy(kSeconds);
    }

private:
    Ref<Button> replayButton;
};

// Fills the frame's empty headline with two labels in its own style, so that the translated word
// and the number can be set apart. The widths of 140 and 100 last only until HugText fits each
// label to its words; the row then centres the two with a gap of 14.
void AddLevelNumber(GameOverPopup& popup, RichText& headline) {
    Object& line = Row(headline.object(), "line", 14, Fill());
    Label(line, "level", Translate("gameOver_text_level"), headline.style, At(0, 0, 140, 80)).object().Add<HugText>();
    popup.roundNumberText = Label(line, "roundNumberText", "", headline.style, At(0, 0, 100, 80));
    popup.roundNumberText->object().Add<HugText>();
}

// Makes three complete looks, one for each metal, on top of each other in one group, and stores
// their parts in the ResultMedal, which has to pick among them. It is called twice, so each top
// holder has a medal of its own.
ResultMedal& AddMedal(Object& parent, std::string name) {
    Object& view = Group(parent, std::move(name), At(-kWingX, kMedalY));
    auto& medal = view.Add<ResultMedal>();
    const auto addLook = [&view](const std::string& metal, std::string_view sprite, Ref<Object>& picture,
                                 Ref<Object>& sunburst, Ref<Object>& particles, Ref<Object>& starParticles,
                                 Ref<Object>& caption) {
        // Made before the picture so that the rays turn behind the medal; both kinds of particles
        // come after it and fall in front.
        sunburst = Sunburst(view, metal + "Sunburst", At(0, -30, 440, 440));
        picture = Picture(view, metal + "Medal", sprite, At(0, 0, kMedalSize, kMedalSize)).object();
        // The picture rests at the scale that ResultMedal aims for, so it is larger or smaller
        // than kMedalSize by that factor.
        picture->SetLocalScale(ResultMedal::targetScale);
        particles = Particles(view, metal + "Particles", Sparkles({260, 280})).object();
        engine::ParticleStyle stars = Sparkles({300, 200});
        stars.sprite = Sprite::Named("fx/star");
        stars.rate = 3;
        starParticles = Particles(view, metal + "StarParticles", stars).object();
        // The captions are empty groups, as is LooseText below: they give the component objects to
        // switch without putting words on the stage.
        caption = Group(view, metal + "Text");
    };
    addLook("Bronze", "prizes/medal_bronze", medal.BronzeMedal, medal.BronzeSunburst, medal.BronzeParticles,
            medal.BronzeStarParticles, medal.BronzeText);
    addLook("Silver", "prizes/medal_silver", medal.SilverMedal, medal.SilverSunburst, medal.SilverParticles,
            medal.SilverStarParticles, medal.SilverText);
    addLook("Gold", "prizes/medal_gold", medal.GoldMedal, medal.GoldSunburst, medal.GoldParticles,
            medal.GoldStarParticles, medal.GoldText);
    medal.LooseText = Group(view, "LooseText");
    return medal;
}

// The card carries two pills for the same reward. The first is centred; the second sits further
// left to make room for the check mark. It spans -126 to 54 and the mark 56 to 132, inside the
// card's half width of 145.
void AddChallengeCard(GameOverPopup& popup, Object& holder) {
    const Place place = At(kWingX + 6, -14, 290, 356);
    // A child of the holder and made before the card, so that it shines from behind it. At 560 it
    // reaches well past the card's 290 by 356.
    Object& glow =
        Picture(holder, "challengeGlow", "ui/glow", At(place.position.x, place.position.y, 560, 560)).object();
    glow.Get<Image>().color = kGold;
    Pulse(glow, 1.12f, 1.8f);
    popup.challengeGlow = glow;
    Object& card = Panel(holder, "challengeCard", "ui/tile_gold", place).object();
    Label(card, "title", Translate("gameOver_text_challenge"), Headline(36, kRed), At(0, 130, 240, 50));
    popup.challengeDescriptionText = Label(card, "challengeDescriptionText", "", Body(30), At(0, 16, 246, 168));
    popup.challengeRewardText1 =
        TrophyPill(card, "challengeRewardHolder1", "challengeRewardText1", At(0, -116, 190, 76));
    popup.challengeRewardText2 =
        TrophyPill(card, "challengeRewardHolder2", "challengeRewardText2", At(-36, -116, 180, 76));
    // The holders are the pills themselves, which TrophyPill makes the parents of the numbers.
    popup.challengeRewardHolder1 = popup.challengeRewardText1->object().parent();
    popup.challengeRewardHolder2 = popup.challengeRewardText2->object().parent();
    popup.challengeCheckmark = Picture(card, "challengeCheckmark", "items/check", At(94, -116, 76, 76)).object();
}

void AddWings(GameOverPopup& popup, Object& stage) {
    // The empty medal lies straight on the stage without a scale of its own, so the factor is
    // multiplied into its size. Otherwise it would not match the outline of the scaled medal that
    // lands on it.
    constexpr float kPlaceholderSize = kMedalSize * ResultMedal::targetScale;
    popup.medalBackground = Picture(stage, "medalBackground", "popups/medal_empty",
                                    At(-kWingX, kMedalY, kPlaceholderSize, kPlaceholderSize))
                                .object();

    popup.topHolder1 = Group(stage, "topHolder1");
    popup.medal1 = AddMedal(popup.topHolder1, "medal1");
    Object& horse = Group(popup.topHolder1, "jockey", At(kWingX + 4, -66, 360, 280));
    // Mirrors the horse to face the other way. The scale is on the group, so it also holds for
    // each horse that CurrentHorse builds inside it later.
    horse.SetLocalScale({-1, 1, 1});
    horse.Add<CurrentHorse>();

    popup.topHolder2 = Group(stage, "topHolder2");
    popup.medal2 = AddMedal(popup.topHolder2, "medal2");
    AddChallengeCard(popup, popup.topHolder2);
}

// Puts an empty star and a full one in the same place at the same tilt, so the full one covers the
// other exactly when it has grown. The burst is a child of the stage and not of the star, so the
// star's scale does not shrink it. Returns the full star, which the popup scales.
Object& AddStar(Object& stage, const std::string& name, const Place& place, float angle) {
    Picture(stage, name + "Empty", "popups/star_empty", place).object().SetLocalEulerAngles({0, 0, angle});
    Object& star = Picture(stage, name, "prizes/star", place).object();
    star.SetLocalEulerAngles({0, 0, angle});
    star.Add<BurstOnArrival>(Particles(stage, name + "Burst", StarBurst(), place));
    return star;
}

void AddStarsAndHeadlines(GameOverPopup& popup, Object& stage) {
    // The middle star is made last to lie in front of its neighbours. Even without the tilt they
    // meet: star1 reaches to x -91 and star2 begins at -95.
    popup.star1 = AddStar(stage, "star1", At(-166, 44, 150, 150), 14);
    popup.star3 = AddStar(stage, "star3", At(166, 44, 150, 150), -14);
    popup.star2 = AddStar(stage, "star2", At(0, 84, 190, 190), 0);

    // The four headlines share one place, and each has its own confetti that waits for that label
    // to grow from scale zero. Only the one being shown should leave zero.
    const auto addHeadline = [&stage](const std::string& name, std::string_view term) -> Object& {
        Object& label = Label(stage, name, Translate(term), Outlined(Headline(66, kCream), Color::Hex(0x0b2a1f)),
                              At(0, -96, 440, 96))
                            .object();
        label.Add<BurstOnArrival>(Particles(stage, name + "Confetti", ConfettiBurst(), At(0, -60)));
        return label;
    };
    popup.labelGoodLuck = addHeadline("labelGoodLuck", "gameOver_text_goodLuck");
    popup.labelGreatJob1 = addHeadline("labelGreatJob1", "gameOver_text_greatJob1");
    popup.labelGreatJob2 = addHeadline("labelGreatJob2", "gameOver_text_greatJob2");
    popup.labelGreatJob3 = addHeadline("labelGreatJob3", "gameOver_text_greatJob3");
}

// What the track pays, as a picture and a word, with the track's number at the far end of the box.
RichText& AddPrizeLook(Object& box, std::string name, std::string captionName, std::string_view sprite,
                       std::string_view term) {
    // The group is only a handle for switching picture, title and caption together. AddTrackBox
    // reaches it as the caption's parent, so the caption must stay its direct child.
    Object& look = Group(box, std::move(name));
    Picture(look, "picture", sprite, At(176, 0, 116, 116));
    Label(look, "title", Translate(term), Headline(32, kGreen, Align::Left), At(390, 30, 290, 46));
    return RichLabel(look, std::move(captionName), "", Body(28, kGreen, Align::Right), At(-24, 34, 200, 40));
}

// The left part of the box shows the track's name and the progress in stars; the right part shows
// the prize. Three prize looks lie on one tile, while the coin and the amount beside it are built
// once and serve all three.
void AddTrackBox(GameOverPopup& popup, Object& content) {
    Object& box = Panel(content, "trackBox", "ui/inset", At(0, -194, kInnerWidth, 168)).object();
    popup.trackNameText = RichLabel(box, "trackNameText", "", Headline(38, kInk, Align::Left), At(-334, 36, 400, 52));

    Object& bar = Panel(box, "bar", "ui/bar_track", At(-268, -32, 432, 40)).object();
    Object& fill = Panel(bar, "progressBar", "ui/bar_fill", At(anchor::kLeft, 4, 0, 424, 32)).object();
    // With the pivot on the left edge, the fill keeps that edge in place when its width changes.
    // It starts 4 in from the track's end, and 4 + 424 leaves the same 4 of the 432 at the right.
    fill.SetPivot(anchor::kLeft);
    popup.progressBar = fill.Add<SimpleProgressBar>();
    Picture(box, "star", "items/star", At(-506, -28, 72, 72));
    popup.starsText = Label(box, "starsText", "", Headline(36, kInk, Align::Right), At(18, -31, 116, 50));

    // Added before the prize looks and the coin, which would otherwise be hidden behind it.
    Panel(box, "prize", "ui/tile", At(328, -1, 446, 144));
    popup.trackIDPurse1Text =
        AddPrizeLook(box, "purse1Icon", "trackIDPurse1Text", "items/purse_small", "gameOver_text_purse");
    popup.trackIDPurse2Text =
        AddPrizeLook(box, "purse2Icon", "trackIDPurse2Text", "prizes/purse_open", "gameOver_text_purse");
    popup.trackIDSponsorshipText = AddPrizeLook(box, "sponsorshipIcon", "trackIDSponsorshipText", "items/cheque_small",
                                                "gameOver_text_sponsorship");
    popup.purse1Icon = popup.trackIDPurse1Text->object().parent();
    popup.purse2Icon = popup.trackIDPurse2Text->object().parent();
    popup.sponsorshipIcon = popup.trackIDSponsorshipText->object().parent();
    Picture(box, "coin", "items/coin", At(267, -24, 46, 46));
    popup.coinsText = Label(box, "coinsText", "", Headline(38, kInk, Align::Left), At(418, -24, 240, 52));
}

// Puts all the alternatives into one row, in the order in which they stand from left to right.
// They cannot all show together: a narrow and a wide button take 340 + 30 + 460 = 830 of the 1130,
// but a second wide one makes 1320. The component has to hide the rest.
void AddButtons(GameOverPopup& popup, Object& content) {
    const Place line = At(0, kButtonsY, kInnerWidth, kButtonHeight);
    Object& row = Row(content, "buttons", 30, line);
    constexpr Place kNarrow = At(0, 0, 340, kButtonHeight), kWide = At(0, 0, 460, kButtonHeight);
    popup.replayButton =
        GlyphButton(row, "replayButton", "gameOver_button_replay", "icons/replay", Tone::Blue, kNarrow);
    popup.replayPurseButton =
        GlyphButton(row, "replayPurseButton", "gameOver_button_replay", "icons/replay", Tone::Blue, kNarrow);

    const std::string play = Translate("gameOver_button_play");
    popup.playButton = TextButton(row, "playButton", play, Tone::Green, kWide);
    popup.playButton2 = TextButton(row, "playButton2", play, Tone::Green, kWide);
    popup.costsPlayText = AddFee(popup.playButton, "costsHolderPlay", "costsPlayText");
    popup.costsPlay2Text = AddFee(popup.playButton2, "costsHolderPlay2", "costsPlay2Text");
    // AddFee returns the price; its parent is the pill with the coin, so hiding the holder removes
    // both.
    popup.costsHolderPlay = popup.costsPlayText->object().parent();
    popup.costsHolderPlay2 = popup.costsPlay2Text->object().parent();
    for (Button& button : {popup.playButton, popup.playButton2})
        button.onClick.Add(&popup, &GameOverPopup::PlayButtonPressed);

    const auto addPurse = [&](std::string name) -> Button& {
        Button& button =
            GlyphButton(row, std::move(name), "gameOver_button_purse", "items/purse_small", Tone::Gold, kWide);
        // GlyphButton tints its glyph like the label and sizes it 52. The purse is a coloured
        // picture, so the tint is taken off again and the size raised to 80. The child is found by
        // the name "Icon" that GlyphButton gives it.
        Object& purse = button.object().Child("Icon");
        purse.Get<Image>().color = {};
        purse.SetSizeDelta({80, 80});
        Pulse(purse, 1.12f, 0.9f);
        button.onClick.Add(&popup, &GameOverPopup::ClaimPursePressed);
        return button;
    };
    popup.purseButto2 = addPurse("purseButto2");
    popup.purseButton = addPurse("purseButton");

    popup.nextButton = GlyphButton(row, "nextButton", "gameOver_button_next", "icons/play", Tone::Green, kWide);
    popup.nextButton2 = GlyphButton(row, "nextButton2", "gameOver_button_map", "icons/flag", Tone::Green, kWide);
    for (Button& button : {popup.replayButton, popup.replayPurseButton})
        button.onClick.Add(&popup, &GameOverPopup::ReplayButtonPressed);
    for (Button& button : {popup.nextButton, popup.nextButton2})
        button.onClick.Add(&popup, &GameOverPopup::NextButtonPressed);
    // Each replay button gets a runner's group over the whole row. The groups belong to the
    // content and not to the row, which would otherwise count them as buttons when it lays out its
    // line.
    for (Button& button : {popup.replayButton, popup.replayPurseButton})
        Group(content, "lapOfHonour", line).Add<LapOfHonour>(button);
}

// Both bubbles have exactly the place and size of the track box and are made after it, so a bubble
// that shows covers the box. They differ only in the size of the text.
Object& AddTutorial(Object& content, std::string name, float textSize) {
    Object& bubble = Panel(content, std::move(name), "ui/bubble", At(0, -194, kInnerWidth, 168)).object();
    Label(bubble, "Text", Translate("gameOver_text_tutorial"), Body(textSize), Fill(48, 24));
    return bubble;
}

// Hangs from the popup's root and not from the content holder, so it can cover the whole popup and
// does not move with the panel. It is built last to lie in front. Its purse, explanation and
// cheque are separate objects, so that the component can bring them on one after another.
void AddPurseOverlay(GameOverPopup& popup) {
    Object& overlay = Group(popup.object(), "purseOverlay");
    popup.purseOverlay = overlay;
    popup.purseOverlayFader = Dimmer(overlay, "purseOverlayFader");

    Object& purse = Group(overlay, "purseOverlayIcon", At(0, 40));
    popup.purseOverlayIcon = purse;
    Sunburst(purse, "sunburst", At(0, 0, 1000, 1000));
    Picture(purse, "purse", "prizes/purse_open", At(0, 0, 460, 460));
    Ribbon(purse, "ribbon", Translate("gameOver_text_purseWon"), At(0, -300, 760, 130));

    Object& explanation = Panel(overlay, "sponsorshipOverlay", "ui/panel", At(0, -110, 1000, 620)).object();
    popup.sponsorshipOverlay = explanation;
    Ribbon(explanation, "title", Translate("gameOver_text_sponsorTitle"), At(0, 112, 780, 120));
    Label(explanation, "Text", Translate("gameOver_text_sponsorInfo"), Body(36), At(0, -36, 840, 150));
    TextButton(explanation, "gotItButton", Translate("gameOver_button_gotIt"), Tone::Green,
               At(0, -204, 360, kButtonHeight))
        .onClick.Add(&popup, &GameOverPopup::GotItPressed);

    // Made after the explanation because they overlap: the cheque spans heights 80 to 360 and the
    // panel's top edge is at 200. The title's ribbon ends at 62, just below the cheque.
    Object& cheque = Picture(overlay, "checkIcon", "prizes/cheque", At(0, 220, 600, 280)).object();
    popup.checkIcon = cheque;
    Label(cheque, "payee", Translate("gameOver_text_chequePayee"), {.font = Font::Script, .size = 60, .color = kBlue},
          At(0, 36, 520, 90));
    for (float x : {-70.0f, 0.0f, 70.0f}) Picture(cheque, "coin", "items/coin", At(x, -54, 84, 84));
}

}  // namespace

// The component must exist before the helpers run, since they store references in it and bind the
// buttons to it. The content is stacked in three bands: the stage from 374 to -94, the track box
// from -110 to -278 and the buttons from -298 to -414. A change to one height has to leave the
// other two clear.
GameOverPopup& AddGameOverPopup(Object& canvas) {
    const PopupFrame frame =
        Popup(canvas, "gameOverPopup", "", kPanelSize, {.fadeSeconds = 0.25f, .depth = PopupOpening::kLighterDepth});
    auto& popup = frame.root.Add<GameOverPopup>();
    popup.opening = frame.opening;
    popup.faderBackground = frame.backdrop;
    popup.contentHolder = frame.content;
    popup.uiCanvas = canvas;
    // These are templates and not objects of the scene: the component makes coins and labels from
    // them when it needs them.
    popup.CoinTemplate = FlyingCoin();
    popup.AddCoinsLabelTemplate = CoinsLabel();
    popup.closeButton = frame.closeButton;
    frame.closeButton.onClick.Add(&popup, &GameOverPopup::CloseButtonPressed);

    AddLevelNumber(popup, frame.headline);
    AddTrackBox(popup, frame.content);
    AddButtons(popup, frame.content);
    // After the track box, so that the confetti falls in front of it.
    Object& stage = Stage(frame.content, At(0, 140, kInnerWidth, 468));
    AddWings(popup, stage);
    AddStarsAndHeadlines(popup, stage);
    popup.tutorialHolder = AddTutorial(frame.content, "tutorialHolder", 34);
    popup.tutorialHolderLarge = AddTutorial(frame.content, "tutorialHolderLarge", 42);
    AddPurseOverlay(popup);
    return popup;
}

}  // namespace scenes
