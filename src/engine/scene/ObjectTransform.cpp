/*
 * Works out where an object sits from its stored anchors, anchored position, size delta, pivot,
 * rotation and scale. World values are computed anew on each call by recursion up the parents, so
 * moving an ancestor needs no update of its children. The setters for world position and angles
 * convert into the parent's space and end in the local setters.
 */
#include "engine/scene/Object.h"

namespace engine {
namespace {

// A point inside an object that is scaled to nothing has no place of its own.
float Unscale(float value, float scale) {
    return scale == 0 ? 0 : value / scale;
}

}  // namespace

// Offset of the anchor from the parent's pivot. With both anchors at (1, 1) under a 200 by 100
// parent whose pivot is (0.5, 0.5), it is (100, 50). An anchor on the parent's pivot spares the
// walk up through size().
Vec2 Object::AnchorPoint() const {
    if (!parent_) return {};
    const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return anchor == parent_->pivot_ ? Vec2{} : (anchor - parent_->pivot_) * parent_->size();
}

Vec3 Object::localPosition() const {
    return anchoredPosition_ + WithZ(AnchorPoint());
}

void Object::SetLocalPosition(Vec3 position) {
    anchoredPosition_ = position - WithZ(AnchorPoint());
}

Vec3 Object::position() const {
    return parent_ ? parent_->LocalToWorld(localPosition()) : localPosition();
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void Object::SetLocalRotation(Quat rotation) {
    localRotation_ = rotation;
    // Angles given earlier no longer describe this rotation, so givenEulerAngles() goes back to
    // deriving them.
    givenEulerAngles_.reset();
}

Quat Object::rotation() const {
    const Quat above = parent_ ? parent_->rotation() : Quat{};
    return above == Quat{} ? localRotation_ : above * localRotation_;
}

Vec3 Object::localEulerAngles() const {
    return localRotation_.ToEuler();
}

void Object::SetLocalEulerAngles(Vec3 degrees) {
    localRotation_ = Quat::FromEuler(degrees);
    givenEulerAngles_ = degrees;
}

Vec3 Object::eulerAngles() const {
    return rotation().ToEuler();
}

void Object::SetEulerAngles(Vec3 degrees) {
    const Quat above = parent_ ? parent_->rotation() : Quat{};
    // Under an unrotated parent the world angles are also the local ones, so they can be kept as
    // given.
    if (above == Quat{}) {
        SetLocalEulerAngles(degrees);
    } else {
        SetLocalRotation(above.Inverse() * Quat::FromEuler(degrees));
    }
}

Vec3 Object::givenEulerAngles() const {
    return givenEulerAngles_ ? *givenEulerAngles_ : localEulerAngles();
}

void Object::Rotate(Vec3 degrees) {
    SetLocalRotation(localRotation_ * Quat::FromEuler(degrees));
}

Vec3 Object::LocalToWorld(Vec3 point) const {
    const Vec3 inParent = localPosition() + localRotation_ * (point * localScale_);
    return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

Vec3 Object::WorldToLocal(Vec3 point) const {
    // Undoes LocalToWorld from the outside in: ancestors first, then this object's position,
    // rotation and scale.
    const Vec3 inParent = parent_ ? parent_->WorldToLocal(point) : point;
    const Vec3 scaled = localRotation_.Inverse() * (inParent - localPosition());
    return {Unscale(scaled.x, localScale_.x), Unscale(scaled.y, localScale_.y), Unscale(scaled.z, localScale_.z)};
}

void Object::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

Vec2 Object::size() const {
    if (anchorMin_ == anchorMax_ || !parent_) return sizeDelta_;
    // Anchors from 0 to 1 across a 200 wide parent with a delta of -20 give 180.
    return sizeDelta_ + (anchorMax_ - anchorMin_) * parent_->size();
}

Rect Object::rect() const {
    const Vec2 extent = size();
    return {-extent * pivot_, extent - extent * pivot_};
}

Rect Object::worldRect() const {
    const Rect own = rect();
    // Once rotated, two opposite corners no longer bound the rectangle, so four are joined.
    const auto corner = [this](float x, float y) {
        const Vec2 point = LocalToWorld({x, y, 0}).xy();
        return Rect{point, point};
    };
    return corner(own.min.x, own.min.y)
        .Union(corner(own.max.x, own.min.y))
        .Union(corner(own.max.x, own.max.y))
        .Union(corner(own.min.x, own.max.y));
}

}  // namespace engine
