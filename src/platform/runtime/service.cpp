#include "platform/runtime/service.h"

#include <vector>

namespace {

struct HeldService {
    void** slot;
    void* service;
    void (*destroy)(void*);
};

std::vector<HeldService>& HeldServices() {
    // Never freed, so that it is still there for whatever runs during exit.
    static auto* services = new std::vector<HeldService>;
    return *services;
}

}  // namespace

void detail::AdoptService(void** slot, void* service, void (*destroy)(void*)) {
    DropService(slot);
    *slot = service;
    HeldServices().push_back({slot, service, destroy});
}

void detail::DropService(void** slot) {
    auto& services = HeldServices();
    const auto found = std::find_if(services.begin(), services.end(), [&](auto& held) { return held.slot == slot; });
    if (found == services.end()) return;
    const HeldService held = *found;
    services.erase(found);
    // The slot stays filled meanwhile, so that what the service owns can still reach it while being destroyed.
    held.destroy(held.service);
    if (*slot == held.service) *slot = nullptr;
}

void ShutDownServices() {
    while (!HeldServices().empty()) detail::DropService(HeldServices().back().slot);
}
