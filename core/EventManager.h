#pragma once

#include <any>
#include <map>

#include "core/EventId.h"
#include "core/Singleton.h"

// The synchronous event bus. A listener is `{this, &View::OnChange}` for `void OnChange(const std::any&)`.
class EventManager final : public Singleton<EventManager> {
public:
    using Handler = Delegate<const std::any&>;

    // A handler registered twice runs twice.
    void Register(EventId eventId, Handler handler);
    // Removes the handler's last registration, if any.
    void Unregister(EventId eventId, const Handler& handler);
    // A handler's failure stops the remaining ones and reaches the raiser.
    void Raise(EventId eventId, const std::any& parameter = {});
    void Clear();

private:
    std::map<EventId, Event<const std::any&>> eventListeners;
};
