// The holder each platform layer keeps its installed implementation in: the one it starts with,
// or whatever a test or the screens installed over it.
#pragma once

#include <memory>

namespace platform {

template <class Interface, class Initial> struct Slot {
    std::unique_ptr<Interface> impl = std::make_unique<Initial>();
    // nullptr puts back a fresh initial implementation.
    void set(std::unique_ptr<Interface> next) { impl = next ? std::move(next) : std::make_unique<Initial>(); }
};

} // namespace platform
