/*
 * Opens a system library with dlopen and looks up its functions with dlsym. Either failure becomes
 * an Error made of the caller's failure text, the file name and dlerror's reason.
 */
#include "reports/export/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

#include "Error.h"

namespace orvane {

SharedLibrary::SharedLibrary(std::string file_name, std::string failure)
    : file_name_(std::move(file_name)),
      failure_(std::move(failure)),
      handle_(dlopen(file_name_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    // RTLD_NOW binds every symbol here, so a library whose own dependencies are missing fails at
    // once.
    if (handle_ == nullptr) ThrowNotLoaded();
}

void* SharedLibrary::Symbol(const char* name) const {
    void* const symbol = dlsym(handle_, name);
    if (symbol == nullptr) ThrowNotLoaded();
    return symbol;
}

void SharedLibrary::ThrowNotLoaded() const {
    const char* const reason = dlerror();
    throw Error(failure_ + ": the library " + file_name_ + " could not be loaded" +
                (reason != nullptr ? std::string(" (") + reason + ")" : std::string()));
}

}  // namespace orvane
