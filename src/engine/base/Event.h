#pragma once

#include <any>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

using Action = std::function<void()>;

// A callback that does nothing once its owner is gone: Bind(this, &Shop::Refresh) or Bind(this, [this] { ... }).
template <class Owner, class Function>
auto Bind(Owner* owner, Function function) {
    return [owner, life = owner->lifetime(), function = std::move(function)](auto&&... args) {
        if (!life.alive()) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            (owner->*function)(std::forward<decltype(args)>(args)...);
        } else {
            function(std::forward<decltype(args)>(args)...);
        }
    };
}

// Runs the action; an exception ends only that action and is logged as an error.
void Guarded(const Action& action);

// A list of handlers, called in the order in which they were added. A handler leaves the list with its owner.
// Changes made while the event is being raised count from the next time.
template <class... Args>
class Event {
public:
    // A method, which Remove finds again by owner and method, or a lambda.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        std::erase_if(handlers_, [](const Handler& handler) { return handler.orphaned(); });
        std::any method;
        if constexpr (std::is_member_function_pointer_v<Function>) method = function;
        handlers_.push_back({owner->lifetime(), std::move(method), Bind(owner, std::move(function))});
    }

    // A handler that stays for as long as the event does.
    void Add(std::function<void(Args...)> function) { handlers_.push_back({{}, {}, std::move(function)}); }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        std::erase_if(handlers_, [&](const Handler& handler) {
            const Method* stored = std::any_cast<Method>(&handler.method);
            return handler.owner == owner->lifetime() && stored && *stored == method;
        });
    }

    void Clear() { handlers_.clear(); }

    bool empty() const {
        for (const Handler& handler : handlers_) {
            if (!handler.orphaned()) return false;
        }
        return true;
    }

    void Raise(Args... args) const {
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& handler : snapshot) Guarded([&] { handler.call(args...); });
    }

private:
    struct Handler {
        Lifetime owner;
        std::any method;
        std::function<void(Args...)> call;

        bool orphaned() const { return owner != Lifetime{} && !owner.alive(); }
    };

    std::vector<Handler> handlers_;
};

}  // namespace engine
