#pragma once

#include "engine/Names.h"

// Copies of one template, made ahead of time. A copy is free while it is inactive; whoever takes one switches it on.
class ObjectPool : public engine::Component {
public:
    Template pooledObject;
    int amount = 0;
    bool willGrow = false;
    Ref<Object> holderObject;  // the copies' parent; the top level when empty
    std::vector<Ref<Object>> pooledObjects;

    // Null when all are in use and the pool may not grow. A copy that is made on demand comes switched on.
    Object* GetPooledObject();

    void OnCreate() override;

private:
    Object& AddCopy();
};

// One kind of object in an ObjectMultiPool.
struct ObjectPoolPropability {
    std::string name;
    Template template_;
    int propabilityRatio = 0;
};

// The same for several kinds, mixed by weight. Kinds are numbered from 1; 0 means any.
class ObjectMultiPool : public engine::Component {
public:
    std::vector<ObjectPoolPropability> objectsToPool;
    int amount = 0;
    bool willGrow = false;
    Ref<Object> holderObject;
    std::vector<std::pair<int, Ref<Object>>> pooledObjects;

    // Throws std::out_of_range when every weight is 0.
    const ObjectPoolPropability& SelectTemplate();
    int GetObjectID(const Object& copy) const;  // -1 for a stranger
    Object* GetPooledObject(int id = 0);
    int GetProbabilityNumber(int id) const { return objectsToPool.at(id - 1).propabilityRatio; }

    void OnCreate() override;

private:
    Object& AddCopy(const ObjectPoolPropability& kind);

    std::vector<int> propabilityNumbers;
};
