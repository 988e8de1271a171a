/*
 * Keeps one loaded template per pair of resource store and file name, and hands out references to
 * it.
 */
#include "reports/engine/TemplateCache.h"

#include "reports/engine/TemplateLoader.h"

namespace orvane {

const Template& TemplateCache::Load(const ResourceStore& resources, std::string_view file,
                                    const std::function<FieldCheck()>& check_of) const {
    // The lock is held through the load itself, so a second caller for the same file waits and
    // then finds it instead of loading it again.
    const std::lock_guard lock(mutex_);
    Key key{&resources, std::string(file)};
    auto found = templates_.find(key);
    if (found == templates_.end()) {
        // The check is only built for a load that actually happens.
        const FieldCheck check = check_of ? check_of() : FieldCheck{};
        // Each template lives in its own allocation, so references that were returned earlier stay
        // valid as the map grows.
        auto loaded = std::make_unique<const Template>(LoadTemplateFile(resources, file, check));
        found = templates_.emplace(std::move(key), std::move(loaded)).first;
    }
    return *found->second;
}

}  // namespace orvane
