/*
 * Looks pictures up by name in a table that is built from the content index at the first lookup,
 * then shared by every later one. A painted sprite bypasses the table and gets a texture source of
 * its own. Only descriptions are made here: a page is just a name and a painting just a size and a
 * function.
 */
#include "engine/render/Sprite.h"

#include "engine/base/ContentIndex.h"
#include "engine/base/Log.h"
#include "engine/render/TextureSource.h"

namespace engine {
namespace {

using Sprites = ContentIndex::ByName<std::shared_ptr<const SpriteData>>;

Sprites ReadSprites() {
    const ContentIndex::Art& art = ContentIndex::art();
    std::vector<std::shared_ptr<AtlasPage>> pages;
    // One AtlasPage for each page, in the index's order, because placements refer to pages by
    // position. Sprites on the same page share its texture.
    for (const ContentIndex::Page& page : art.pages)
        pages.emplace_back(std::make_shared<AtlasPage>())->name = page.name;

    Sprites sprites;
    for (const auto& [name, placement] : art.sprites) {
        const Vec2 pageSize = art.pages.at(placement.page).size;
        // On a page 1024 wide, an area from x 512 to 768 gets u from 0.5 to 0.75.
        const Vec2 texel{1 / pageSize.x, 1 / pageSize.y};
        SpriteData sprite{name,
                          placement.area.size(),
                          pages.at(placement.page),
                          {placement.area.min * texel, placement.area.max * texel}};
        // Without exactly four numbers the border stays zero.
        if (const auto& slice = placement.slice; slice.size() == 4) {
            sprite.border = {slice[0], slice[1], slice[2], slice[3]};
        }
        sprites[name] = std::make_shared<const SpriteData>(std::move(sprite));
    }
    return sprites;
}

const Sprites& AllSprites() {
    static const Sprites sprites = ReadSprites();
    return sprites;
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    if (const auto found = AllSprites().find(name); found != AllSprites().end()) return Sprite(found->second);
    Log::Error("Missing sprite: " + std::string(name));
    return {};
}

bool Sprite::Exists(std::string_view name) {
    return AllSprites().contains(name);
}

Sprite Sprite::Painted(Vec2 size, std::function<void(Painter&)> paint) {
    auto painting = std::make_shared<Painting>();
    painting->size = size;
    painting->paint = std::move(paint);
    // Each call makes new data, so two painted sprites are never equal, even with the same size
    // and function.
    return Sprite(std::make_shared<const SpriteData>(SpriteData{.size = size, .texture = painting, .opaque = true}));
}

const std::string& Sprite::name() const {
    // Static, since an empty sprite must still return a reference that stays valid.
    static const std::string none;
    return data_ ? data_->name : none;
}

Vec2 Sprite::size() const {
    return data_ ? data_->size : Vec2{};
}

}  // namespace engine
