/*
 * Fills a pool with inactive copies when its component is created, then hands out the first free
 * one, or a new one if the pool may grow. Neither pool records a copy as taken: until the caller
 * switches it on, the next request can return the same one. The multi pool stores each copy with
 * the number of its kind.
 */
#include "toolkit/ObjectPool.h"

#include "engine/base/Random.h"

namespace {

Object& MakeCopy(const Template& build, Ref<Object> holder) {
    return Instantiate(build, holder ? *holder : Scene::root());
}

// A copy that has been destroyed leaves an empty reference, which is skipped and stays in the
// list.
bool IsFree(const Ref<Object>& copy) {
    return copy && !copy->activeInHierarchy();
}

}  // namespace

void ObjectPool::OnCreate() {
    for (int i = 0; i < amount; ++i) AddCopy().SetActive(false);
}

Object& ObjectPool::AddCopy() {
    return pooledObjects.emplace_back(MakeCopy(pooledObject, holderObject));
}

Object* ObjectPool::GetPooledObject() {
    for (const Ref<Object>& copy : pooledObjects) {
        if (IsFree(copy)) return copy.get();
    }
    if (!willGrow) return nullptr;
    ++amount;
    return &AddCopy();
}

void ObjectMultiPool::OnCreate() {
    for (int i = 0; i < amount; ++i) AddCopy(SelectTemplate()).SetActive(false);
}

const ObjectPoolPropability& ObjectMultiPool::SelectTemplate() {
    // Rebuilt for each draw, so changed weights count at once. Weights 2, 0 and 1 give the list 0,
    // 0, 2: the first kind comes up two times in three, the second not at all.
    propabilityNumbers.clear();
    for (int kind = 0; kind < int(objectsToPool.size()); ++kind) {
        for (int i = 0; i < objectsToPool[kind].propabilityRatio; ++i) propabilityNumbers.push_back(kind);
    }
    return objectsToPool.at(Random::Pick(propabilityNumbers));
}

// Goes by name, so kinds need distinct names: a second kind with the same name would get the first
// one's number.
int ObjectMultiPool::GetObjectID(const Object& copy) const {
    for (int kind = 0; kind < int(objectsToPool.size()); ++kind) {
        if (objectsToPool[kind].name == copy.name()) return kind + 1;
    }
    return -1;
}

Object& ObjectMultiPool::AddCopy(const ObjectPoolPropability& kind) {
    Object& copy = MakeCopy(kind.template_, holderObject);
    copy.SetName(kind.name);
    pooledObjects.emplace_back(GetObjectID(copy), copy);
    return copy;
}

Object* ObjectMultiPool::GetPooledObject(int id) {
    for (const auto& [kind, copy] : pooledObjects) {
        // For id 0 this takes the first free copy whose kind has a weight other than 0; the size
        // of the weight matters only when a copy is made.
        if (IsFree(copy) && (id == 0 ? GetProbabilityNumber(kind) != 0 : kind == id)) return copy.get();
    }
    if (!willGrow) return nullptr;
    ++amount;
    return &AddCopy(id == 0 ? SelectTemplate() : objectsToPool.at(id - 1));
}
