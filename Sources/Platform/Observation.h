#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Lets a view depend on exactly the fields that it read while it was built. Main thread only.

namespace Platform {

/// Is told, once, when a field that it read in its latest track() changes.
class Observer {
public:
    explicit Observer(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
    Observer(const Observer&) = delete;
    Observer& operator=(const Observer&) = delete;

    /// Runs `build`, and depends on the fields that it reads in place of any earlier ones.
    void track(const std::function<void()>& build);

private:
    friend class ObservationRegistrar;

    std::function<void()> onChange_;

    /// Fields hold this weakly, so replacing it ends every earlier dependency.
    std::shared_ptr<Observer*> subscription_;
};

/// Records which observers have read one field.
class ObservationRegistrar {
public:
    ObservationRegistrar() = default;
    ObservationRegistrar(const ObservationRegistrar&) = delete;
    ObservationRegistrar& operator=(const ObservationRegistrar&) = delete;

    void access() const;
    void didChange();

private:
    mutable std::vector<std::weak_ptr<Observer*>> subscriptions_;
};

/// The rule of a field for which every write is a change.
struct NeverSame {
    bool operator()(const auto&, const auto&) const { return false; }
};

/// A field that observers can depend on. A write is a change unless `Same` holds for the values.
template <typename T, typename Same = std::equal_to<T>>
class Observed {
public:
    Observed() = default;
    explicit Observed(T value) : value_(std::move(value)) {}

    const T& get() const {
        registrar_.access();
        return value_;
    }

    void set(T value) {
        const bool changes = !Same()(value_, value);
        value_ = std::move(value);
        if (changes) {
            registrar_.didChange();
        }
    }

    /// Lets `change` alter the value where it stands, which always counts as a change.
    void modify(const std::function<void(T&)>& change) {
        registrar_.access();
        change(value_);
        registrar_.didChange();
    }

private:
    T value_{};
    ObservationRegistrar registrar_;
};

} // namespace Platform
