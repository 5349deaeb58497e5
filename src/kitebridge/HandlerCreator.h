#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

namespace Kitebridge {

template <class T>
struct HandlerCreator {
    static std::unique_ptr<T> Create() { return std::make_unique<T>(); }
};

// A manager's creation functions, of which it calls one.
template <class Interface, class Key = std::string_view>
using HandlerTable = std::map<Key, std::function<std::unique_ptr<Interface>()>>;

}  // namespace Kitebridge
