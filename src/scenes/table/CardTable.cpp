/*
 * Assembles the world side of the play scene: cards, their pictures, the piles and the controller
 * that runs the game. Cards are delivered as a template, a function that equips an empty object,
 * which LevelBuilder receives for making them. AddCardTable creates GameCore and LevelBuilder on
 * one object and links them before the fireworks fill in further fields of GameCore. Everything
 * inside a card is measured in card units, which the root's scale turns into world units.
 */
#include "scenes/table/CardTable.h"

#include <fmt/core.h>

#include "cardtable/Card.h"
#include "cardtable/CardBlur.h"
#include "cardtable/CardFaces.h"
#include "cardtable/CardRanks.h"
#include "cardtable/GameCore.h"
#include "cardtable/LevelBuilder.h"
#include "cardtable/LevelLayouts.h"
#include "cardtable/TouchRayCaster.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "scenes/kit/Kit.h"
#include "scenes/table/Fireworks.h"

namespace scenes {
namespace {

using Side = SpriteRenderer::Side;

// A card's hops are measured in its own units, which this makes a quarter of the world's.
constexpr float kCardScale = 0.25f;
// Four times the world size, which the root's scale of 0.25 brings back to Card::kSize.
constexpr Vec2 kCardSize = Card::kSize / kCardScale;
// The highlight, the blur and the shadow reach beyond the card.
constexpr Vec2 kHaloSize = kCardSize * Vec2{162.0f / 122, 229.0f / 189};
// Shared by the blur on the card and the separate puff, so that both glow alike.
constexpr Color kStreakGlow = Color::Hex(0xffe58f);

Object& AddPart(Object& parent, std::string name, std::string_view sprite, Vec2 size, Side side) {
    Object& part = parent.AddChild(std::move(name));
    part.Add<SpriteRenderer>(Sprite::Named(sprite), size, side);
    return part;
}

// For parts that must not be seen on a new card; the card's references are the way to switch them
// on.
Object& AddHiddenPart(Object& parent, std::string name, std::string_view sprite, Vec2 size, Side side) {
    Object& part = AddPart(parent, std::move(name), sprite, size, side);
    part.SetActive(false);
    return part;
}

// A shadow is an object of its own and does not inherit the card's scale, so its size is
// multiplied by kCardScale here.
void BuildShadow(Object& shadow) {
    shadow.SetName("card shadow");
    // Faint, because those of a whole stack fall on one another.
    shadow.Add<SpriteRenderer>(Sprite::Named("cards/shadow"), kHaloSize * kCardScale).color.a = 0.45f;
}

void BuildCard(Object& root) {
    root.SetName("card");
    root.SetLocalScale(kCardScale);
    root.Add<engine::AreaCollider>(kCardSize);
    auto& card = root.Add<Card>();
    // The function itself is stored; no shadow is created at this point.
    card.shadowTemplate = BuildShadow;

    card.back = AddPart(root, "back", "cards/back", kCardSize, Side::Back);
    card.back->SetLocalPosition(Card::backDefaultPosition);
    // A child of the back, so it moves and hides with that side. The face's highlight and blur
    // hang on the face for the same reason.
    card.highlightBack = AddHiddenPart(card.back, "highlightBack", "cards/highlight", kHaloSize, Side::Back);

    // The wild picture is what a card shows until its face is given another sprite.
    card.face = AddPart(root, "face", "cards/wild", kCardSize, Side::Front);
    card.face->SetLocalPosition(Card::faceDefaultPosition);
    card.highlightFace = AddHiddenPart(card.face, "highlightFace", "cards/highlight", kHaloSize, Side::Front);
    card.streakBlur = AddHiddenPart(card.face, "streakBlur", "cards/blur", kHaloSize, Side::Front);
    card.streakBlur->Get<SpriteRenderer>().color = kStreakGlow;

    card.sprintEffect = AddHiddenPart(root, "CardSprintEffect", "cards/sprint_marker", kCardSize, Side::Front);
    // This hangs on the root and not on the face, so it needs an offset of its own.
    card.sprintEffect->SetLocalPosition(Card::faceDefaultPosition - Card::backDefaultPosition);

    card.tapArea = root.AddChild("tapArea");
    card.tapArea->Add<engine::RayCollider>(kCardSize);
    // Leads from the collider that is hit back to the card, as the tap area is a child object.
    card.tapArea->Add<CardCollider>().card = card;
}

void AddCardPictures(Object& root) {
    // The order must match the suits of FieldsBySuit, because the names are picked by index. A
    // seventh suit would make at() throw.
    constexpr std::array<std::string_view, 6> kSuitNames{"spade", "heart", "diamond", "club", "coin", "powerup"};
    Object& pictures = root.AddChild("CardPictures");

    auto& faces = pictures.Add<CardFaces>();
    faces.WildCard = Sprite::Named("cards/wild");
    // The rows hold pointers to the sprite fields of faces, so writing through them fills the
    // component itself.
    const auto fields = faces.FieldsBySuit();
    for (std::size_t suit = 0; suit < fields.size(); ++suit) {
        // Every suit starts again at the two, and each further field takes the next rank. The
        // fields of a row must therefore follow the ranks without gaps.
        int rank = ranks::kTwo;
        for (Sprite* field : fields.at(suit))
            *field = Sprite::Named(fmt::format("cards/{}_{}", kSuitNames.at(suit), rank++));
    }

    auto& backs = pictures.Add<CardBacks>();
    backs.standardBack = Sprite::Named("cards/back");
    backs.specialBack = Sprite::Named("cards/back_special");
    backs.coinCardBack = Sprite::Named("cards/back_coin");
}

// An empty object that marks a place; LevelBuilder gets it as the transform of a pile.
Object& AddAnchor(Object& table, std::string name, Vec2 position) {
    Object& anchor = table.AddChild(std::move(name));
    anchor.SetLocalPosition(WithZ(position));
    return anchor;
}

}  // namespace

Template PlayingCard() {
    return BuildCard;
}

Template CardBlurPuff() {
    return [](Object& puff) {
        puff.SetName("CardBlur");
        Picture(puff, "Image", "cards/blur").color = kStreakGlow;
        puff.Add<CardBlur>();
    };
}

LevelLayouts& AddLevelLayouts(Object& root) {
    // The name comes from the class, so the object and any code using that constant agree.
    auto& layouts = root.AddChild(std::string(LevelLayouts::kObjectName)).Add<LevelLayouts>();
    layouts.RunFirst();
    return layouts;
}

GameCore& AddCardTable(Object& root) {
    MainCamera(root).object().Add<TouchRayCaster>();
    root.AddChild("TouchInput").Add<TouchInput>();
    AddLevelLayouts(root);
    AddCardPictures(root);

    // The cards become its children too.
    Object& table = root.AddChild("Table");
    Object& controller = table.AddChild(std::string(GameCore::kObjectName));
    auto& gameCore = controller.Add<GameCore>();
    auto& builder = controller.Add<LevelBuilder>();
    builder.cardTemplate = PlayingCard();
    // The pile centres are world units but are set as local positions, which is the same as long
    // as "Table" is neither moved nor scaled.
    builder.stockTransform = AddAnchor(table, "stockTransform", kStockPosition);
    builder.wastePileTransform = AddAnchor(table, "wastePileTransform", kWastePilePosition);
    gameCore.levelBuilder = builder;
    // Needs the finished controller, because it stores each burst in one of its fields.
    AddFireworks(table, gameCore);
    return gameCore;
}

}  // namespace scenes
