// What holds for every template of every form and year: every sheet is A4.

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"

namespace orvane {
namespace {

// The templates of every report form class, each once.
std::vector<Template> EveryTemplate() {
    std::set<std::string_view> files;
    std::vector<Template> templates;
    for (const ReportFormClass& form_class : ReportFormClasses()) {
        for (const TemplateSpec& spec : form_class.templates) {
            if (files.insert(spec.file).second)
                templates.push_back(LoadTemplateFile(EmbeddedResources(), spec.file));
        }
    }
    return templates;
}

// Every page of every template is A4 portrait, so every sheet of every print
// is (a sheet takes the paper of the page that opens it).
TEST(EveryTemplate, PrintsOnA4) {
    for (const Template& report : EveryTemplate()) {
        for (const TemplatePage& page : report.pages) {
            EXPECT_DOUBLE_EQ(page.width, kA4.width) << report.file << " " << page.name;
            EXPECT_DOUBLE_EQ(page.height, kA4.height) << report.file << " " << page.name;
        }
    }
}

}  // namespace
}  // namespace orvane
