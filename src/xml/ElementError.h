#pragma once

#include <pugixml.hpp>
#include <string>

#include "Error.h"

namespace orvane {

// An error about one element of the return (a container read as text, an
// amount that is not a whole number). Its message is the first line the
// practitioner sees; ReturnDocument::NamingPlaces adds the element's place.
class ElementError : public Error {
  public:
    ElementError(const std::string& message, pugi::xml_node element)
        : Error(message), element_(element) {}

    pugi::xml_node Element() const { return element_; }

  private:
    pugi::xml_node element_;
};

}  // namespace orvane
