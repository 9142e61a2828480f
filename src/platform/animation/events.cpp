/*
 * Stores handlers by event name and holds incoming events in a queue until dispatch runs them in
 * arrival order. A name that is neither bound nor ignored is logged, then remembered so that it is
 * not logged again.
 */
#include "platform/animation/events.h"

#include "platform/log/log.h"

namespace tov {

void EventRelay::bind(const std::string& name, std::function<void()> handler) {
    if (!handler) return;
    bind(name, std::function<void(const ClipEvent&)>([h = std::move(handler)](const ClipEvent&) { h(); }));
}

void EventRelay::bind(const std::string& name, std::function<void(const ClipEvent&)> handler) {
    if (handler) handlers_[name].push_back(std::move(handler));
}

void EventRelay::ignore(const std::string& name) { ignored_.insert(name); }

void EventRelay::unbind(const std::string& name) { handlers_.erase(name); }

void EventRelay::queue(const ClipEvent& event, const std::string& clipName) {
    queued_.push_back(Queued{event, clipName});
}

void EventRelay::dispatch(const std::string& owner) {
    std::vector<Queued> batch;
    // Events that a handler queues land in the emptied queue and wait for the next dispatch, so
    // the loop never walks a vector that is growing.
    batch.swap(queued_);
    for (const Queued& q : batch) {
        auto it = handlers_.find(q.event.name);
        if (it == handlers_.end()) {
            // The insert succeeds only the first time a name is seen, which limits the log to one
            // error per name.
            if (!ignored_.count(q.event.name) && reported_.insert(q.event.name).second)
                log::error("{}: nothing handles the event '{}' of clip '{}'", owner, q.event.name, q.clip);
            continue;
        }
        // A handler may bind more handlers: call the ones bound when the event came.
        auto handlers = it->second;
        for (auto& h : handlers) h(q.event);
    }
}

}  // namespace tov
