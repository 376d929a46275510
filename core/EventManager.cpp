/*
 * Keeps one list of handlers per event id and calls it directly from Raise.
 */
#include "core/EventManager.h"

void EventManager::Register(EventId eventId, Handler handler) { eventListeners[eventId].Add(std::move(handler)); }

void EventManager::Unregister(EventId eventId, const Handler& handler) {
    const auto listeners = eventListeners.find(eventId);
    // An emptied list stays until the next Raise; erasing it here would destroy it mid-Invoke when
    // its last handler unregisters itself.
    if (listeners != eventListeners.end()) listeners->second.Remove(handler);
}

void EventManager::Raise(EventId eventId, const std::any& parameter) {
    const auto listeners = eventListeners.find(eventId);
    if (listeners == eventListeners.end()) return;
    if (listeners->second.Empty()) {
        eventListeners.erase(listeners);
    } else {
        listeners->second.Invoke(parameter);
    }
}

void EventManager::Clear() { eventListeners.clear(); }
