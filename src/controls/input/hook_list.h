#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

/// Handlers that may change or swallow a value on its way, such as a key. They run in the order added, each with what
/// the ones before it left, and each lasts as long as its context object, as a connection does:
///
///     EventsOf(price)->onKeyDown.Add(this, [this](KeyStroke& key) { ... });
///
/// Unlike a signal's out-parameter, the value cannot be queued to another thread and lost.
template <typename Value>
class HookList {
public:
    using Hook = std::function<void(Value& value)>;

    HookList() = default;
    HookList(const HookList&) = delete;
    HookList& operator=(const HookList&) = delete;
    ~HookList() { state_->closed = true; }

    void Add(const QObject* context, Hook hook)
    {
        Q_ASSERT(context && hook);
        auto entry = std::make_shared<Entry>(Entry{context, std::move(hook)});
        state_->entries.push_back(entry);
        QObject::connect(context, &QObject::destroyed, context,
                         [state = std::weak_ptr<State>(state_), gone = entry.get()] {
                             if (const auto list = state.lock())
                                 std::erase_if(list->entries, [&](const auto& each) { return each.get() == gone; });
                         });
    }

    /// A hook added meanwhile waits for the next value, and a hook that destroys the list's owner ends the run.
    /// An exception from a hook ends it too, and goes on to the caller.
    void Run(Value& value) const
    {
        const std::shared_ptr<State> state = state_;
        const auto entries = state->entries;
        for (const auto& entry : entries) {
            if (state->closed)
                return;
            if (entry->context)
                entry->hook(value);
        }
    }

private:
    struct Entry {
        QPointer<const QObject> context;
        Hook hook;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        bool closed = false;
    };

    std::shared_ptr<State> state_ = std::make_shared<State>();
};
