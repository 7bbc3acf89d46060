/*
 * Links fields to the observer whose track() is running, through one global pointer and weakly
 * held subscriptions.
 */
#include <Platform/Observation.h>

#include <QScopedValueRollback>

namespace Platform {
namespace {

Observer* tracking = nullptr;

} // namespace

void Observer::track(const std::function<void()>& build) {
    subscription_ = std::make_shared<Observer*>(this);
    // The previous observer returns when the scope ends, even by an exception, so tracks can nest.
    const QScopedValueRollback scope(tracking, this);
    build();
}

void ObservationRegistrar::access() const {
    if (!tracking) {
        return;
    }
    std::erase_if(subscriptions_, [](const std::weak_ptr<Observer*>& subscription) {
        return subscription.expired() || *subscription.lock() == tracking;
    });
    subscriptions_.emplace_back(tracking->subscription_);
}

void ObservationRegistrar::didChange() {
    // The list is emptied first, because a callback may read this field and subscribe again.
    for (const std::weak_ptr<Observer*>& subscription : std::exchange(subscriptions_, {})) {
        if (!subscription.expired()) {
            Observer& observer = **subscription.lock();
            // Reset before the call, or a track() inside it would lose its new subscription.
            observer.subscription_.reset();
            observer.onChange_();
        }
    }
}

} // namespace Platform
