#include "mapping/ReturnTitle.h"

#include "mapping/Recognition.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// The assessee's PAN: the first ITRForm:PAN of the return, which stands in its
// personal information ahead of every deductor's, partner's or company's PAN.
std::string AssesseePan(const ReturnContext& context) {
    const XmlNode pan = context.FormElement().find_node(
        [](const XmlNode node) { return NodeName(node) == "ITRForm:PAN"; });
    if (!pan) return {};
    try {
        return ElementText(pan);
    } catch (const std::exception&) {
        return {};  // not a plain value: the title goes without it
    }
}

}  // namespace

std::string ReturnTitle(const ReturnContext& context) {
    std::string title(FormName(context.FormCode));
    const std::string year = AssessmentYearText(context.AssessmentYear);
    if (!year.empty()) title += " " + year;
    const std::string pan = AssesseePan(context);
    if (!pan.empty()) title += " " + pan;
    return title;
}

std::string AcknowledgementTitle(const ReturnContext& context) {
    return "ITR-V " + ReturnTitle(context);
}

}  // namespace orvane
