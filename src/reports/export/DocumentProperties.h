#pragma once

#include <string>

namespace orvane {

// What an exported file says of itself in its properties.
struct DocumentProperties {
    std::string title;    // "ITR-1 2009-10 ABCDE1234F", Windows-1252 as the document's texts
    std::string author;   // UTF-8
    std::string subject;  // UTF-8
};

}  // namespace orvane
