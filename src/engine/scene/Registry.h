#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <typeindex>

#include "engine/scene/Object.h"

namespace engine {

// Finds live things by a key, in the order in which they were made.
template <class Key, class Item>
class Index {
public:
    using Items = std::map<std::uint64_t, Item*>;

    void Add(const Key& key, std::uint64_t serial, Item& item) { items_[key][serial] = &item; }

    void Remove(const Key& key, std::uint64_t serial) {
        const auto found = items_.find(key);
        if (found == items_.end()) return;
        found->second.erase(serial);
        if (found->second.empty()) items_.erase(found);
    }

    template <class Lookup>
    const Items& operator[](const Lookup& key) const {
        static const Items none;
        const auto found = items_.find(key);
        return found == items_.end() ? none : found->second;
    }

private:
    std::map<Key, Items, std::less<>> items_;
};

// Every object and component that exists, active or not. For the engine's own use.
struct Registry {
    static Registry& Get() {
        static Registry registry;
        return registry;
    }

    std::uint64_t lastSerial = 0;
    Index<std::string, Object> byName, byTag;
    Index<std::type_index, Component> byType;
};

// The active and enabled components of exactly this type, in the order in which they were made.
template <class T>
std::vector<T*> RunningComponents() {
    std::vector<T*> running;
    for (const auto& [serial, component] : Registry::Get().byType[std::type_index(typeid(T))]) {
        if (component->isActiveAndEnabled()) running.push_back(static_cast<T*>(component));
    }
    return running;
}

}  // namespace engine
