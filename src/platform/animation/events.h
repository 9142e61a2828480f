#pragma once
// Delivers the events of played clips to handlers bound by name. Events are gathered while a pose
// is worked out and delivered after it, so a handler may change parameters, play states or swap
// the controller without pulling the pose from under the player.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/animation/clip.h"

namespace tov {

class EventRelay {
public:
    void bind(const std::string& name, std::function<void()> handler);
    void bind(const std::string& name, std::function<void(const ClipEvent&)> handler);
    /// Marks an event as wanted by nobody here, so that it passes without an error.
    void ignore(const std::string& name);
    void unbind(const std::string& name);

    void queue(const ClipEvent& event, const std::string& clipName);
    /// Calls the handlers of every queued event in order. An event no handler is bound to logs an
    /// error, once per name; `owner` says where, for the log.
    void dispatch(const std::string& owner);
    void clearQueue() { queued_.clear(); }

private:
    struct Queued {
        ClipEvent event;
        std::string clip;
    };
    std::map<std::string, std::vector<std::function<void(const ClipEvent&)>>> handlers_;
    std::set<std::string> ignored_, reported_;
    std::vector<Queued> queued_;
};

}  // namespace tov
