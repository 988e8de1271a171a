/*
 * Recognises a loaded return. It strips leading nodes that are not the return element, then reads
 * the form name and assessment year below the form element. It turns them into the numeric codes a
 * ReturnContext carries, and throws an Error with a two-line message when either one is unknown.
 * FormName and AssessmentYearText go the other way, from those codes back to printed text.
 */
#include "mapping/Recognition.h"

#include <array>
#include <utility>

#include "Error.h"
#include "xml/AnsiCodePage.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Form names as the return writes them, with their codes. ITR-4S takes 45, so it stays apart from
// ITR-4's 4. Lookups compare the whole text, so "ITR-4S" never matches the "ITR-4" row.
constexpr std::array<std::pair<std::string_view, int>, 8> kFormCodes = {{
    {"ITR-1", 1},
    {"ITR-2", 2},
    {"ITR-3", 3},
    {"ITR-4", 4},
    {"ITR-4S", 45},
    {"ITR-5", 5},
    {"ITR-6", 6},
    {"ITR-8", 8},
}};

// Only these four years are recognised; any other text gives 0 and so raises the assessment-year
// error.
constexpr std::array<std::pair<std::string_view, int>, 4> kYears = {{
    {"2008", 2008},
    {"2009", 2009},
    {"2010", 2010},
    {"2011", 2011},
}};

// Linear search by exact text. It returns 0 when nothing matches, and callers read 0 as
// unrecognised, so no table may use 0 as a code.
template <typename Table>
int CodeOf(const Table& table, std::string_view text) {
    for (const auto& [name, code] : table) {
        if (name == text) return code;
    }
    return 0;
}

// Drops leading declaration, comment and other nodes before the return
// element: three tests, each removing the first top-level node when there is
// more than one and its name does not begin with "ITR".
void TrimLeadingNodes(ReturnDocument& document) {
    for (int test = 0; test < 3; ++test) {
        const XmlNode first = document.Document().first_child();
        if (document.TopLevelNodeCount() > 1 && !NodeName(first).starts_with("ITR")) {
            document.RemoveFirstTopLevelNode();
        }
    }
}

// The second line of a recognition message: what the return holds instead.
std::string Found(std::string_view what, std::string_view element, std::string_view text) {
    if (text.empty())
        return "The return has no " + std::string(element) + " below its form element";
    return "The return gives " + std::string(what) + " '" + AnsiToUtf8(text) + "'";
}

}  // namespace

ReturnContext RecogniseReturn(const std::filesystem::path& file) {
    return RecogniseReturn(ReturnDocument::Load(file), file);
}

ReturnContext RecogniseReturn(std::shared_ptr<ReturnDocument> document,
                              const std::filesystem::path& file) {
    // Trimmed before ReturnRoot is taken, so the first child read below is the return element
    // rather than a leading declaration or comment.
    TrimLeadingNodes(*document);
    ReturnContext context;
    context.File = file;
    // Read through document before the move on the next line, which leaves document empty.
    context.ReturnRoot = document->Document().first_child();
    context.Document = std::move(document);

    const XmlNode form = context.FormElement();
    if (!form) throw Error("The return element " + NodeName(context.ReturnRoot) + " holds no form");
    const auto [form_name, year_text] = context.Document->NamingPlaces([&] {
        return std::pair(FindFormValue(form, "ITRForm:FormName"),
                         FindFormValue(form, "ITRForm:AssessmentYear"));
    });

    context.FormCode = CodeOf(kFormCodes, form_name);
    context.AssessmentYear = CodeOf(kYears, year_text);
    context.AssessmentYearEnd = context.AssessmentYear + 1;
    // The year is checked before the form name, so a return wrong in both reports only the year.
    if (context.AssessmentYear == 0) {
        throw Error(std::string(kAssessmentYearInvalid) + "\n" +
                    Found("the assessment year", "ITRForm:AssessmentYear", year_text));
    }
    if (context.FormCode == 0) {
        throw Error(std::string(kItrNoMissing) + "\n" +
                    Found("the form name", "ITRForm:FormName", form_name));
    }
    return context;
}

std::string_view FormName(int form_code) {
    for (const auto& [name, code] : kFormCodes) {
        if (code == form_code) return name;
    }
    return {};
}

std::string AssessmentYearText(int assessment_year) {
    // 2009 gives end 10 and so "2009-10"; 2008 gives 9, padded to "2008-09".
    const int end = (assessment_year + 1) % 100;
    return std::to_string(assessment_year) + "-" + (end < 10 ? "0" : "") + std::to_string(end);
}

}  // namespace orvane
