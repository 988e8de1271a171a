#pragma once

#include <ctime>
#include <string>

namespace orvane {

// The document properties of a PDF file (Windows-1252 texts).
struct PdfDocumentInfo {
    std::string title;
    std::string author;
    std::string subject;
    std::string creator;
    std::time_t created = 0;  // the creation date; 0: none
};

// The information dictionary of a PDF file that holds them.
std::string PdfInfoDictionary(const PdfDocumentInfo& info);

}  // namespace orvane
