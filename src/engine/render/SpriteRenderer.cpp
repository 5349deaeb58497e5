#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/TextureSource.h"

namespace engine {

void SpriteRenderer::Draw(const DrawContext& context) {
    // Pixels count downwards, so an object that faces the camera has a negative determinant.
    const bool facesCamera = context.toPixels.determinant() < 0;
    if (!sprite || (side == Side::Front && !facesCamera) || (side == Side::Back && facesCamera)) return;
    Rect uv = sprite.data()->uv;
    if (side == Side::Back) std::swap(uv.min.x, uv.max.x);
    AppendQuad(context.scratch, context.toPixels, Rect::Around({}, size), uv, Premultiplied(color * context.tint));
    context.Flush(sprite.data()->texture.get());
}

}  // namespace engine
