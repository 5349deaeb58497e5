/*
 * Holds the table of places from which the map parts take their look, and blends light and terrain
 * between neighbours. PlacesOf cuts the rows of one part out of the table with the help of an
 * index of first rows, so adding or removing a row means changing that index too. The two Mix
 * functions work field by field and take no account of the table. The lights are defined above the
 * table because it copies them at compile time.
 */
#include "scenes/scenery/Places.h"

#include <array>

namespace scenes::scenery {
namespace {

constexpr Color Hex(std::uint32_t rgb) {
    return Color::Hex(rgb);
}

}  // namespace

// clang-format off
namespace light {
//                        zenith         sky            horizon        tint           cloud          sun    dark
constexpr Light kDawn    {Hex(0x7f9fd8), Hex(0xe6c0d4), Hex(0xffe2b8), Hex(0xfff4f2), Hex(0xfff0ec), 0.34f, 0};
// The extern declarations in the header give these constants external linkage; without them a
// constexpr at namespace scope would be private to this file.
constexpr Light kMorning {Hex(0x62b4e4), Hex(0xb4e2f0), Hex(0xfdf4d4), Hex(0xfffef6), Hex(0xffffff), 0.62f, 0};
constexpr Light kNoon    {Hex(0x3f9ade), Hex(0x8cd0f0), Hex(0xe4f5f0), Hex(0xffffff), Hex(0xffffff), 0.74f, 0};
constexpr Light kBlaze   {Hex(0x3aa8cc), Hex(0x9cdcdc), Hex(0xffecbc), Hex(0xfffaec), Hex(0xfffaee), 0.68f, 0};
constexpr Light kMist    {Hex(0x8cacc8), Hex(0xc8d8e0), Hex(0xf2eee2), Hex(0xf0f3f6), Hex(0xf6f8fa), 0.55f, 0};
constexpr Light kGolden  {Hex(0x64a8cc), Hex(0xf0dcb0), Hex(0xffd488), Hex(0xfff2d8), Hex(0xfff2d8), 0.46f, 0};
constexpr Light kSunset  {Hex(0x6a68b0), Hex(0xf0908c), Hex(0xffcc7c), Hex(0xffe6d0), Hex(0xffd0b4), 0.26f, 0.3f};
// Above a darkness of 0.6 Stage::Sun draws a moon, so here and in kNight the sun height is the
// height of the moon.
constexpr Light kDusk    {Hex(0x303c84), Hex(0x8468b4), Hex(0xf4a898), Hex(0xdcccec), Hex(0xd8a8c8), 0.60f, 0.85f};
constexpr Light kNight   {Hex(0x121c4c), Hex(0x24407c), Hex(0x5480b0), Hex(0xa4b4e8), Hex(0x5a70ac), 0.64f, 1};
}  // namespace light

namespace {

using namespace light;

// Colours for the course, shared by several places. They go into the third field of a terrain.
constexpr Color kDirt = Hex(0xe6bc84), kPaleSand = Hex(0xf4dcac), kClay = Hex(0xdc9c6c), kLoam = Hex(0xb98058);
// kPackedSnow is a course colour as well, while kLagoon goes into the water field at the end of a
// terrain.
constexpr Color kPackedSnow = Hex(0x9cb8e4), kLagoon = Hex(0x22b8c8);

// The order of the rows is the order of the tracks, and the blank lines mark where a part ends:
// 10, 10, 10, 4 and 2 rows. A country may return with another landmark, light and terrain, as
// "snow" does three times; it then shares its local sprites, since Stage::Local builds their names
// from the country alone. Terrain values left out at the end of a row keep their defaults: relief
// 1, sea 0 and the standard water. The rows marked afloat also have a sea of 1.
constexpr Place kPlaces[] = {
    {"downs",    "stables",         kNoon,    {Hex(0x9ed06c), Hex(0x3c9848), kDirt}},
    {"orchard",  "watermill",       kMorning, {Hex(0xbcdc7c), Hex(0x58a850), kDirt, 0.7f}, Air::Petals},
    {"coast",    "lighthouse",      kNoon,    {Hex(0xc4d888), Hex(0x64a864), kPaleSand, 0.6f, 1}, Air::Clear, true},
    {"polder",   "windmill",        kMorning, {Hex(0xa4d478), Hex(0x48a058), kDirt, 0.1f}},
    {"lavender", "hill_abbey",      kGolden,  {Hex(0xd0d084), Hex(0x84a458), kPaleSand}},
    {"maple",    "covered_bridge",  kMorning, {Hex(0xdcc870), Hex(0xa09440), kLoam}, Air::Leaves},
    {"moor",     "castle",          kMist,    {Hex(0xb8cc84), Hex(0x649c5c), Hex(0xd0b490), 1.2f}},
    {"alps",     "mountain_church", kNoon,    {Hex(0xa8d870), Hex(0x44a050), Hex(0xdcc8a4), 1.4f}},
    {"snow",     "stave_hall",      kDawn,    {Hex(0xfafcff), Hex(0xcfdff6), kPackedSnow, 0.8f, 1, Hex(0x94c8e8)}, Air::Snow},
    {"city",     "palace",          kMorning, {Hex(0x94cc74), Hex(0x34904c), kClay, 0.2f}, Air::Balloons},

    {"coast",    "pier",            kSunset,  {Hex(0xecdca4), Hex(0x98b46c), kPaleSand, 0.4f, 1}, Air::Clear, true},
    {"vineyard", "aqueduct",        kBlaze,   {Hex(0xdcd07c), Hex(0x98a448), kClay, 1.2f}},
    {"desert",   "pyramids",        kBlaze,   {Hex(0xfeecc0), Hex(0xf0c078), Hex(0xc07c50)}},
    {"savanna",  "tree_lodge",      kSunset,  {Hex(0xecd078), Hex(0xc0a044), Hex(0xcc7c50), 0.3f}},
    {"tropics",  "galleon",         kNoon,    {Hex(0xe4e49c), Hex(0x48b468), Hex(0xfae8bc), 0.5f, 1, kLagoon}, Air::Clear, true},
    {"blossom",  "pagoda",          kDawn,    {Hex(0xb8dc8c), Hex(0x5cac68), Hex(0xecd8b4), 0.8f}, Air::Petals},
    {"canyon",   "rock_arch",       kNoon,    {Hex(0xfadcac), Hex(0xe09858), Hex(0xfae8c4), 0.5f}},
    {"prairie",  "granary",         kGolden,  {Hex(0xe8d878), Hex(0xa8ac48), kLoam, 0.5f}},
    {"snow",     "cable_car",       kNoon,    {Hex(0xfafdff), Hex(0xc8def6), kPackedSnow, 1.5f}},
    {"city",     "harbour_bridge",  kNight,   {Hex(0x8cc484), Hex(0x3c9064), Hex(0xf8d4a0), 0.2f, 1}, Air::Clear, true},

    {"fen",      "canal_houses",    kMist,    {Hex(0xd4d888), Hex(0x8ca850), kDirt, 0.1f}, Air::Leaves},
    {"moor",     "stone_circle",    kDawn,    {Hex(0xc4cc84), Hex(0x78a05c), kDirt, 1, 1, Hex(0x6c9cc8)}},
    {"forest",   "viaduct",         kMorning, {Hex(0x90c878), Hex(0x2f8450), kClay, 1.3f}},
    {"vineyard", "temple",          kNoon,    {Hex(0xdcdc98), Hex(0x88ac5c), Hex(0xf6e6c4), 0.8f, 1, Hex(0x2484d0)}},
    {"desert",   "domed_palace",    kDusk,    {Hex(0xffdc9c), Hex(0xecac68), Hex(0xbc7850), 1.2f}},
    {"savanna",  "waterfall",       kMorning, {Hex(0xc8d474), Hex(0x80a444), Hex(0xd48c58), 0.6f}},
    {"terraces", "moon_bridge",     kMist,    {Hex(0xa0d49c), Hex(0x3c9c74), Hex(0xe4d0a8), 1.1f}, Air::Leaves},
    {"tropics",  "jungle_steps",    kGolden,  {Hex(0x88cc6c), Hex(0x248c54), kClay, 1.3f}, Air::Fireflies},
    {"canyon",   "frontier_street", kSunset,  {Hex(0xf0d098), Hex(0xcc9c5c), Hex(0xb87048), 0.4f}},
    {"snow",     "ice_palace",      kNight,   {Hex(0xffffff), Hex(0xd4e8fc), kPackedSnow, 0.7f}, Air::Aurora},

    {"alps",     "observatory",     kDusk,    {Hex(0xa8d08c), Hex(0x4c9868), Hex(0xecd4ac), 1.4f}, Air::Fireflies},
    {"orchard",  "chateau",         kDawn,    {Hex(0xacd884), Hex(0x489c58), kPaleSand, 0.4f}},
    {"tropics",  "palm_house",      kGolden,  {Hex(0xf4e8b4), Hex(0x68bc80), Hex(0xfcecc8), 0.4f, 1, kLagoon}},
    {"city",     "victory_arch",    kSunset,  {Hex(0xa4d06c), Hex(0x389448), Hex(0xf4cc84), 0.3f}, Air::Balloons},

    // The bonus map returns to the first two tracks, on fair day.
    {"downs",    "big_wheel",       kDusk,    {Hex(0xa4d878), Hex(0x44a058), Hex(0xf8d098)}, Air::Fireflies},
    {"orchard",  "balloons",        kGolden,  {Hex(0xbcdc7c), Hex(0x58a850), kDirt, 0.7f}, Air::Balloons},
};
// clang-format on

constexpr std::array<std::size_t, 6> kFirstPlaceOfPart{0, 10, 20, 30, 34, std::size(kPlaces)};

}  // namespace

// An amount of 0 gives `a` and 1 gives `b`. Halfway from kSunset to kDusk the darkness is 0.575,
// enough for lamps along the course, and the sun height is 0.43.
Light Mix(const Light& a, const Light& b, float amount) {
    const auto mix = [&](auto field) { return engine::Lerp(a.*field, b.*field, amount); };
    // The values are matched by position, so they have to follow the order of the fields in Light.
    // A field added at its end but not here would silently fall back to its default.
    return {mix(&Light::zenith), mix(&Light::sky),       mix(&Light::horizon), mix(&Light::tint),
            mix(&Light::cloud),  mix(&Light::sunHeight), mix(&Light::darkness)};
}

// The sea blends like the rest, so near a coast it takes values between 0 and 1. Stage sets its
// own thresholds for these: above 0.1 it uses another crest as the shore, and from 0.99 on it lets
// boats sail.
Terrain Mix(const Terrain& a, const Terrain& b, float amount) {
    const auto mix = [&](auto field) { return engine::Lerp(a.*field, b.*field, amount); };
    // Here too the order is that of the fields, with the water last.
    return {mix(&Terrain::far),    mix(&Terrain::near), mix(&Terrain::course),
            mix(&Terrain::relief), mix(&Terrain::sea),  mix(&Terrain::water)};
}

std::span<const Place> PlacesOf(int mapPart) {
    // The index has one entry more than there are parts, which marks the end of the last one. Part
    // 3 gets rows 30 to 33. Part 5 would pass this line with 36 and throw std::out_of_range on the
    // next; a negative part throws here, as it turns into a huge index.
    const std::size_t first = kFirstPlaceOfPart.at(mapPart);
    // The span points into the constant table, so it stays valid for the whole run of the program.
    return std::span(kPlaces).subspan(first, kFirstPlaceOfPart.at(mapPart + 1) - first);
}

}  // namespace scenes::scenery
