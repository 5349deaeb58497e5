#include "engine/render/Snapshot.h"

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureSource.h"
#include "engine/render/TreeWalk.h"
#include "engine/scene/Camera.h"

namespace engine {

Sprite Snapshot(const Camera& camera, Vec2 size) {
    DrawList seen;
    TreeWalk::Draw(seen, camera.orthographicSize);
    // The picture may outlive what it shows, so it holds on to their textures.
    std::vector<std::shared_ptr<const TextureSource>> textures;
    for (const DrawList::Batch& batch : seen.batches()) textures.push_back(batch.state.texture->shared_from_this());
    return Sprite::Painted(size, [seen, textures](Painter& painter) { painter.Replay(seen); });
}

}  // namespace engine
