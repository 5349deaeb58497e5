"""The countrysides. Each has an atlas of its own with the same slots, which src/scenes/scenery fills a scene from."""
from functools import partial as a  # a(p.pine, lean=24) is a drawing with its options filled in

from lib.landscape import animals, buildings as b, plants as p, props, ranges as r
from lib.landscape.canvas import BLUE, BRICK, COPPER, CREAM, GOLD, GREEN, RED, SLATE, STONE, TILE, WHITE, drawn

SIZES = {"range": (1100, 300), "stand": (570, 296), "tree": (220, 250), "house": (260, 200), "patch": (520, 160),
         "prop": (150, 180), "bush": (130, 90), "tuft": (64, 60)}

RUST, AMBER, SCARLET, HEATHER, LAVENDER, DRY = "#e0782c", "#eab03a", "#cf4a30", "#a56cab", "#9a7cd8", "#b5a552"
LAGOON, SNOW = "#3fc4cc", "#f1f5fd"
grazing = a(animals.horse, grazing=True)
vines = a(props.crop, colours=("#7fb34e",), soil="#b58a58")
wild_grass = a(p.flowers, petals=None, colour=DRY)
snowy_fir = a(p.fir, snow=True)

# A countryside has one range, stand, bush and tuft, two houses, patches and props, and three trees (the commonest first).
COUNTRIES = {
    "downs": dict(
        range=r.patchwork,
        stand=b.grandstand,
        bush=a(p.bush, colour="#5aa84c"),
        tuft=p.flowers,
        tree=(p.oak, a(p.lime, colour="#6aae4a"), p.poplar),
        house=(b.cottage, b.marquee),
        patch=(props.paddock, props.pond),
        prop=(animals.sheep, props.hay)),
    "orchard": dict(
        range=a(r.woods, colours=("#86bc7c", "#a5cf84", "#74b07c", "#c4dc94")),
        stand=a(b.grandstand, roof="#3f8f6c", style="gables"),
        bush=a(p.bush, colour="#6cb052", bloom="#f7b3c6"),
        tuft=a(p.flowers, petals="#ffd84a"),
        tree=(a(p.oak, colour="#7fbc52", fruit="#fdeaf0"), p.willow, p.birch),
        house=(a(b.cottage, walls="#f6d8c8", paint=BLUE), a(b.marquee, colours=(GREEN, CREAM))),
        patch=(props.pond, a(props.crop, colours=("#f6dc48",), soil="#7fa848", leaves="#6a9c44")),
        prop=(grazing, animals.sheep)),
    "coast": dict(
        range=r.headland,
        stand=a(b.grandstand, walls=WHITE, roof="#3d7fc1", style="awning"),
        bush=a(p.bush, colour="#6a9c58", bloom=GOLD),
        tuft=a(p.flowers, petals="#f49ac0", colour="#8cae64"),
        tree=(a(p.pine, lean=24), a(p.lime, colour="#5f9c5c"), p.pine),
        house=(b.beach_huts, a(b.cottage, walls=WHITE, roof=SLATE, paint=BLUE)),
        patch=(a(props.pond, bank="#f5e2b0", visitor=a(props.sailboat, colour=GOLD)), props.outcrop),
        prop=(props.parasol, props.boulders)),
    "polder": dict(
        range=r.flatland,
        stand=a(b.grandstand, roof="#e07a2c", style="gables"),
        bush=p.bush,
        tuft=a(p.flowers, petals="#ee5040"),
        tree=(a(p.poplar, colour="#62a850"), p.willow, p.lime),
        house=(a(b.townhouses, roof=TILE), a(b.barn, walls="#2f7a5c", roof=TILE)),
        patch=(a(props.crop, colours=("#e8483c", "#ffd040", "#f48fb1"), soil="#6f8c48", leaves="#4c9048"),
               a(props.crop, colours=("#9a6ad0", WHITE, "#f58a30"), soil="#6f8c48", leaves="#4c9048")),
        prop=(animals.cow, props.hay)),
    "fen": dict(
        range=a(r.flatland, colour="#a8a688"),
        stand=a(b.grandstand, walls="#e8d4b0", roof=SLATE),
        bush=a(p.bush, colour="#b0a048"),
        tuft=wild_grass,
        tree=(a(p.willow, colour="#c0b852"), a(p.poplar, colour=AMBER), a(p.birch, colour=AMBER)),
        house=(a(b.cottage, walls=BRICK, bloom=None), a(b.barn, walls="#4d7590", roof=TILE)),
        patch=(a(props.pond, colour="#7cb0c0", reeds=DRY), props.paddock),
        prop=(a(animals.cow, patches="#9a5a32"), props.hay)),
    "lavender": dict(
        range=a(r.patchwork, colours=("#b8c07c", "#a892d0", "#e0d08a", "#9cb474"), hedge="#78946c"),
        stand=a(b.grandstand, walls="#f5e2b8", roof=TILE, style="gables"),
        bush=a(p.bush, colour=LAVENDER),
        tuft=a(p.flowers, petals=LAVENDER, colour="#7c9c5c"),
        tree=(p.cypress, p.olive, p.pine),
        house=(b.villa, a(b.cottage, walls="#f0dcb0", roof=TILE, paint="#7f9cd0", bloom=LAVENDER)),
        patch=(a(props.crop, colours=(LAVENDER,), soil="#c0a070"),
               a(props.crop, colours=(LAVENDER, "#b090e4"), soil="#c0a070")),
        prop=(props.hay, props.barrels)),
    "vineyard": dict(
        range=a(r.patchwork, colours=("#c8bc74", "#dcc880", "#a5b06c", "#d0a870"), hedge="#7c9064"),
        stand=a(b.grandstand, walls="#f3cf8a", roof=TILE),
        bush=a(p.bush, colour="#7c9c4c", bloom="#ec5f9a"),
        tuft=a(p.flowers, petals="#e8483c", colour="#94a450"),
        tree=(p.cypress, p.pine, p.olive),
        house=(a(b.villa, walls="#eeb08a"), a(b.adobe, walls=WHITE, cupola="#3d7fc1")),
        patch=(vines, a(props.crop, colours=("#f8c830",), soil="#8c8c44", leaves="#5f8c3c")),
        prop=(props.barrels, grazing)),
    "maple": dict(
        range=a(r.woods, colours=("#d89050", "#e0b458", "#c86a48", "#a8a058")),
        stand=a(b.grandstand, walls=WHITE, roof="#8f3a34", style="gables"),
        bush=a(p.bush, colour=SCARLET),
        tuft=a(p.flowers, petals=RUST, colour=DRY),
        tree=(a(p.oak, colour=RUST), a(p.lime, colour=SCARLET), a(p.birch, colour=AMBER)),
        house=(a(b.cottage, walls=WHITE, roof=SLATE, paint=RED, bloom=None), b.barn),
        patch=(a(props.pond, reeds=DRY), a(props.crop, colours=("#f08428",), soil="#8c6844", leaves="#6f8440")),
        prop=(props.pumpkins, animals.deer)),
    "prairie": dict(
        range=a(r.patchwork, colours=("#e4c870", "#f0dc90", "#d0a860", "#bcc070"), hedge="#a0a060"),
        stand=a(b.grandstand, walls=WHITE, style="awning"),
        bush=a(p.bush, colour="#8ca444"),
        tuft=a(p.flowers, petals="#e8483c", colour=DRY),
        tree=(a(p.oak, colour="#7fa040", fruit=RED), a(p.poplar, colour="#9cac40"), a(p.lime, colour=AMBER)),
        house=(b.barn, a(b.cottage, walls=WHITE, roof=GREEN, paint=RED, bloom=GOLD)),
        patch=(props.crop, props.paddock),
        prop=(props.hay, props.wagon)),
    "forest": dict(
        range=a(r.woods, pointed=True),
        stand=a(b.grandstand, walls="#dcb880", roof=GREEN, style="gables"),
        bush=a(p.bush, colour="#3f8a50", bloom=RED),
        tuft=a(p.flowers, petals="#8fb0f0"),
        tree=(p.fir, p.birch, a(p.fir, colour="#4a9058")),
        house=(a(b.chalet, roof=GREEN), a(b.barn, walls="#a8683c")),
        patch=(props.pond, props.outcrop),
        prop=(animals.deer, props.boulders)),
    "moor": dict(
        range=r.fells,
        stand=a(b.grandstand, walls=STONE, roof=SLATE, style="gables"),
        bush=a(p.bush, colour=HEATHER),
        tuft=a(p.flowers, petals="#c080d0", colour="#7c9458"),
        tree=(p.pine, p.birch, p.fir),
        house=(a(b.cottage, walls=WHITE, roof=SLATE, paint=RED, bloom=None), a(b.barn, walls=STONE)),
        patch=(a(props.outcrop, plant=a(p.bush, colour=HEATHER)),
               a(props.pond, colour="#5d9cc0", reeds=DRY, visitor=None)),
        prop=(animals.sheep, animals.deer)),
    "alps": dict(
        range=r.peaks,
        stand=a(b.grandstand, walls="#dcb880", roof="#a8503c", style="gables"),
        bush=a(p.bush, bloom="#f0708a"),
        tuft=a(p.flowers, petals="#6f94f0"),
        tree=(p.fir, a(p.fir, colour="#4a9058"), p.lime),
        house=(b.chalet, a(b.chalet, roof=SLATE, paint=GREEN)),
        patch=(a(props.pond, colour="#48c0d0", visitor=None), props.outcrop),
        prop=(a(animals.cow, patches="#9a5a32"), props.boulders)),
    "snow": dict(
        range=a(r.peaks, colour="#9fb4dc", snow=0.3),
        stand=a(b.grandstand, walls="#c08c58", roof=WHITE, style="gables"),
        bush=a(p.bush, colour="#e4edfb", bloom=RED),
        tuft=a(p.flowers, petals=None, colour="#b8c8dc"),
        tree=(snowy_fir, a(snowy_fir, colour="#3f7880"), a(p.birch, colour="#e4edfb")),
        house=(a(b.chalet, roof=SNOW), a(b.cottage, walls="#b8443a", roof=SNOW, paint=CREAM, bloom=None)),
        patch=(a(props.pond, colour="#a8dcf4", bank=WHITE, reeds=None, visitor=None),
               a(props.outcrop, stone="#c0cde4", plant=a(p.bush, colour="#e4edfb"))),
        prop=(props.snowman, animals.deer)),
    "desert": dict(
        range=r.dunes,
        stand=a(b.grandstand, walls="#f8e2bc", roof="#2fa8b0", style="domes"),
        bush=p.agave,
        tuft=wild_grass,
        tree=(a(p.palm, colour="#5c9848"), a(p.palm, lean=-18, height=130), a(p.palm, lean=8, height=178)),
        house=(b.adobe, a(b.marquee, colours=("#8f3a48", "#f0d8a8"))),
        patch=(a(props.pond, colour=LAGOON, bank="#8cb45c", visitor=None),
               a(props.outcrop, stone="#dca468", plant=p.agave)),
        prop=(animals.camel, a(props.boulders, colour="#dca468"))),
    "canyon": dict(
        range=r.mesas,
        stand=a(b.grandstand, walls="#dcb078", roof="#4f8f94", style="awning"),
        bush=p.agave,
        tuft=wild_grass,
        tree=(p.saguaro, a(p.saguaro, colour="#7ca45c"), p.olive),
        house=(a(b.barn, walls="#a8683c", roof="#8c8c94"), a(b.adobe, walls="#e8a878")),
        patch=(a(props.outcrop, stone="#d0703f", plant=p.agave), a(props.paddock, coats=("#5a4038", "#e8c890"))),
        prop=(props.wagon, a(props.boulders, colour="#d0703f"))),
    "savanna": dict(
        range=a(r.volcano, colour="#b0a890", cap=WHITE),
        stand=a(b.grandstand, walls="#e0b078", roof=b.THATCH, style="gables"),
        bush=a(p.bush, colour="#98a048"),
        tuft=wild_grass,
        tree=(p.acacia, a(p.acacia, colour="#9aa648"), p.baobab),
        house=(b.round_huts, a(b.marquee, colours=("#c8b080", CREAM))),
        patch=(a(props.pond, bank="#b08850", reeds=DRY, visitor=animals.flamingo),
               a(props.outcrop, stone="#bc9470", plant=p.agave)),
        prop=(animals.giraffe, animals.elephant)),
    "tropics": dict(
        range=r.volcano,
        stand=a(b.grandstand, walls=WHITE, roof="#f07a68", style="awning"),
        bush=a(p.bush, colour="#2f9a58", bloom="#ff6a7a"),
        tuft=a(p.flowers, petals="#ff8a3c"),
        tree=(p.palm, a(p.palm, lean=-24, height=140), p.banana),
        house=(b.stilt_house, a(b.cottage, walls="#8fdcd4", roof="#f07a68", paint=WHITE)),
        patch=(a(props.pond, colour=LAGOON, bank="#faecc0", visitor=animals.flamingo),
               a(props.outcrop, stone="#7c8088", plant=p.banana)),
        prop=(animals.flamingo, a(props.parasol, colours=("#2fa8b0", CREAM)))),
    "blossom": dict(
        range=a(r.volcano, colour="#8fa8c4", cap=WHITE),
        stand=a(b.grandstand, walls="#d8543c", roof="#4a6478", style="swept"),
        bush=a(p.bush, bloom="#f48fb1"),
        tuft=a(p.flowers, petals="#fbd0dc"),
        tree=(p.cherry, a(p.cherry, colour="#fbdce4"), p.pine),
        house=(b.tea_house, a(b.tea_house, roof="#8f5a4c")),
        patch=(props.pond, a(props.crop, colours=("#5cac54",), soil="#8c7c50")),
        prop=(props.stone_lantern, animals.deer)),
    "terraces": dict(
        range=r.karst,
        stand=a(b.grandstand, roof="#3f8f7c", style="swept"),
        bush=a(p.bush, colour="#3f9468"),
        tuft=a(p.flowers, petals=None),
        tree=(p.bamboo, a(p.cherry, colour="#dd5234"), p.pine),
        house=(a(b.tea_house, roof="#3f8f7c"), b.stilt_house),
        patch=(a(props.crop, colours=("#a5d060",), soil="#8fccc8"), a(props.pond, colour="#58b8b8")),
        prop=(props.stone_lantern, props.boulders)),
    "city": dict(
        range=r.skyline,
        stand=a(b.grandstand, walls=WHITE, roof=COPPER, style="domes"),
        bush=a(p.bush, colour="#3f8a50", bloom=RED),
        tuft=a(p.flowers, petals=GOLD),
        tree=(p.lime, p.oak, p.poplar),
        house=(b.townhouses, a(b.marquee, colours=(BLUE, CREAM))),
        patch=(props.flower_beds, props.pond),
        prop=(props.fountain, a(props.parasol, colours=(GREEN, CREAM)))),
}


def sprites():
    for country, slots in COUNTRIES.items():
        for slot, drawings in slots.items():
            several = isinstance(drawings, tuple)
            for number, draw in enumerate(drawings if several else [drawings], 1):
                name = f"country_{country}/{slot}{number if several else ''}"
                canvas = drawn(draw, *SIZES[slot])
                yield name, canvas.svg()
                if canvas.has_glass():
                    yield f"lit_{name}", canvas.lights_svg()
