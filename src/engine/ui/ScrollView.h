#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

// Moves its content along one axis by drag, inertia and wheel, clipped to its own rectangle. The content is a child
// with anchor and pivot on its left edge (horizontal) or top edge (vertical), so that it starts at anchored 0. The game
// may move the content too.
class ScrollView : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    explicit ScrollView(Axis axis) : axis(axis) {}

    Axis axis;
    Ref<Object> content;
    bool snapsToPages = false;  // a page is as large as the view

    // In every frame in which the content has moved, whoever moved it; with the position from 0 (start) to 1 (end).
    Event<float> onScroll;
    Event<int> onPageChanged;

    float normalizedPosition() const;
    void StopMovement();
    int currentPage() const { return page_; }
    void GoToPage(int page, bool animate = true);

    void OnEnable() override;
    void OnDisable() override { StopMovement(); }
    void LateUpdate() override;

    // --- Called by the pointer router, with points in world units.

    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void EndDrag();
    void TurnWheel(float notches);

private:
    float Along(Vec2 worldPoint) const;
    float viewLength() const;
    float maxOffset() const;
    float offset() const;
    void SetOffset(float offset);

    bool dragging_ = false;
    float grip_ = 0;
    float velocity_ = 0;
    std::optional<float> goal_;
    std::optional<float> lastOffset_;
    int page_ = 0;
};

}  // namespace engine
