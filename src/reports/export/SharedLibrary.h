#pragma once

#include <string>

namespace orvane {

// A library of the system opened when an export first needs it, and kept
// open for the rest of the run: the prints that do not use it load neither it
// nor the libraries it needs.
class SharedLibrary {
  public:
    // Opens the library by its file name ("libcurl.so.4"); throws Error
    // starting with `failure` ("The mail was not sent") when it cannot.
    SharedLibrary(std::string file_name, std::string failure);

    // Sets `function` to the library's function `name`; throws Error when
    // the library has none of that name.
    template <typename Function>
    void Resolve(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(Symbol(name));
    }

  private:
    void* Symbol(const char* name) const;
    [[noreturn]] void ThrowNotLoaded() const;

    std::string file_name_;
    std::string failure_;
    void* handle_;
};

}  // namespace orvane
