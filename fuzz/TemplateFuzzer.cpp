// Fuzzes the template loader: the bytes are a report template, read with the
// program's own fragments and artwork at hand, then laid out without data. An
// Error (naming the template's line) is an expected end; anything else is a
// finding.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "Error.h"
#include "reports/engine/ReportEngine.h"
#include "reports/engine/TemplateLoader.h"
#include "reports/engine/TextExport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvane;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    try {
        const Template report = LoadTemplate(xml, "fuzz.xml", EmbeddedResources());
        try {
            const ApproximateTextMeasurer measurer;
            (void)DocumentText(PrepareReport(report, {}, measurer));
        } catch (const Error&) {
            // A template that reads datasets: none are given here.
        }
    } catch (const Error&) {
        // The template's fault, reported with its place.
    } catch (const std::exception& error) {
        std::fprintf(stderr, "failure without the system's message: %s\n", error.what());
        std::abort();
    }
    return 0;
}
