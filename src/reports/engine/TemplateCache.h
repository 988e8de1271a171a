#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "reports/engine/ResourceStore.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/engine/TemplateModel.h"

namespace orvane {

// The templates of a batch of returns, each read once and kept for every
// later report of the same form. A template is only read once loaded, so the
// cache may be shared between threads.
class TemplateCache {
  public:
    // The template file `file` of `resources` (see LoadTemplateFile), read
    // the first time it is asked for, with the check that `check_of` makes
    // then; throws Error as LoadTemplateFile does. The store must outlive the
    // cache.
    const Template& Load(const ResourceStore& resources, std::string_view file,
                         const std::function<FieldCheck()>& check_of = {}) const;

  private:
    using Key = std::pair<const ResourceStore*, std::string>;
    mutable std::mutex mutex_;
    mutable std::map<Key, std::unique_ptr<const Template>> templates_;
};

}  // namespace orvane
