"""Every card that is played by its rank: the pack, the coin cards and the silver horseshoe cards."""

from cards.blank import MIDDLE_X, PICTURE_Y, RANKS, card, corner_mark, field, rank
from cards.courts import HOUSES, SITTERS
from cards.suits import COLOURS, pip, polished_pip
from lib.colours import BLUE, CREAM, GOLD, SILVER, WHITE
from lib.draw import gradient, group, mix, place, shadowed
from lib.emblems import coin, horse_head, horseshoe, laurel, rays, sparkle
from lib.money import coin_stack


def picture(suit, number):
    if number in SITTERS:
        house = HOUSES[suit]
        backdrop = gradient(mix(house.cloth.light, WHITE, 0.82), mix(house.cloth.light, WHITE, 0.5))
        return field(backdrop, rays(12, 110, WHITE, 0.7), place(SITTERS[number](house), 0, -3, 1.04), top=66)
    if RANKS[number] == "A":
        ace = group(place(laurel(45, GOLD), 0, 2), place(polished_pip(suit), 0, -6, 0.76),
                    place(horse_head(CREAM, COLOURS[suit].base), 0.5, -8, 0.3))
        return place(ace, MIDDLE_X, PICTURE_Y)
    return place(polished_pip(suit), MIDDLE_X, PICTURE_Y, 0.94)


def coin_card(number):
    treasure = group(rays(12, 80, WHITE, 0.9), place(coin_stack(5), -28, 10, 0.9), place(coin_stack(3), 30, 10, 0.9),
                     shadowed(place(coin(), 0, 0, 0.8)), sparkle(38, -34, 9), sparkle(-40, -26, 6))
    return card(field("none", place(treasure, 0, 30)), rank(number, "#4a2a05"), corner_mark(coin()),
                paper=gradient("#fff3bd", "#fbd566", GOLD.base), rim=GOLD.edge)


def powerup_card(number):
    return card(field(BLUE.lit(), rays(12, 90, WHITE, 0.35), shadowed(place(horseshoe(SILVER), scale=0.88)), top=66),
                rank(number, BLUE.edge), corner_mark(horseshoe(SILVER)), paper=gradient(WHITE, SILVER.base),
                rim=SILVER.edge)


def sprites():
    for number in RANKS:
        for suit, ink in COLOURS.items():
            yield f"{suit}_{number}", card(picture(suit, number), rank(number, ink.base), corner_mark(pip(suit)))
        yield f"coin_{number}", coin_card(number)
    for number in range(2, 10):
        yield f"powerup_{number}", powerup_card(number)
