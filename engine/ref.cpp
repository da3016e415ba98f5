#include "engine/ref.h"

namespace engine::detail {
namespace {
std::vector<std::shared_ptr<void>>& sinks() {
    static std::vector<std::shared_ptr<void>> s;
    return s;
}
}  // namespace

void keep_sink(std::shared_ptr<void> sink) { sinks().push_back(std::move(sink)); }

void clear_sinks() {
    // Sinks can own sinks (a sink object's lookups); swap first so that frees
    // that make new sinks do not touch the vector being cleared.
    while (!sinks().empty()) {
        std::vector<std::shared_ptr<void>> old;
        old.swap(sinks());
        old.clear();
    }
}

}  // namespace engine::detail
