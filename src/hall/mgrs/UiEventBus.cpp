/*
 * Keeps subscriptions by owner and event, and publishes in two steps: `collect` copies the
 * matching handlers, then `deliver` calls the copies. A callback may therefore subscribe or
 * unsubscribe without disturbing the publication under way. Destroyed owners are cleared out at
 * the next subscription or publication.
 */
#include "hall/mgrs/UiEventBus.h"

#include <algorithm>

namespace veruvu {

void UiEventBus::subscribe(int eventId, const Tracked& owner, std::type_index payload, EventHandler handler) {
    cclog("HallEventMgr.registerUiHandler {}", eventId);
    forgetDestroyedOwners();
    auto& entry = _owners[&owner];
    // A newly made entry has an empty lifetime, which counts as expired, so it is filled in here.
    if (entry.lifetime.expired())
        entry = Owner{owner.lifetime(), {}};
    // `try_emplace` leaves an existing subscription to the event untouched.
    entry.byEvent.try_emplace(eventId, Subscription{payload, std::move(handler)});
}

void UiEventBus::removeUiHandler(const Tracked& owner, std::optional<int> eventId) {
    if (eventId)
        cclog("HallEventMgr.removeUiHandler {}", *eventId);
    else
        cclog("HallEventMgr.removeUiHandler all");
    const auto found = _owners.find(&owner);
    if (found == _owners.end())
        return;
    if (eventId)
        found->second.byEvent.erase(*eventId);
    if (!eventId || found->second.byEvent.empty())
        _owners.erase(found);
}

void UiEventBus::deliver(int eventId, std::type_index payload, const Delivery& callEach) {
    // The lifetime is tested right before each call, since an earlier callback may have destroyed
    // a later owner.
    for (const auto& subscriber : collect(eventId, payload))
        if (!subscriber.owner.expired())
            callEach(subscriber.handler);
}

std::size_t UiEventBus::subscriberCount(int eventId) const {
    return std::ranges::count_if(_owners, [&](const auto& entry) {
        return !entry.second.lifetime.expired() && entry.second.byEvent.contains(eventId);
    });
}

std::vector<UiEventBus::Subscriber> UiEventBus::collect(int eventId, std::type_index payload) {
    cclog("HallEventMgr.sendUiHandler {}", eventId);
    forgetDestroyedOwners();
    std::vector<Subscriber> subscribers;
    // The map is sorted by address, so the calling order does not follow the order of
    // subscription.
    for (const auto& [address, owner] : _owners) {
        const auto found = owner.byEvent.find(eventId);
        if (found == owner.byEvent.end())
            continue;
        // The types have to match exactly: a subscriber for an `int` is skipped when a `long` is
        // published, while the others are still called.
        if (found->second.payload != payload) {
            logError("HallEventMgr.sendUiHandler {}: the payload differs from the subscription's", eventId);
            continue;
        }
        subscribers.push_back({owner.lifetime, found->second.handler});
    }
    if (subscribers.empty())
        cclog("HallEventMgr.sendUiHandler ui messange eventid is not register {}", eventId);
    return subscribers;
}

void UiEventBus::forgetDestroyedOwners() {
    std::erase_if(_owners, [](const auto& entry) { return entry.second.lifetime.expired(); });
}

} // namespace veruvu
