/*
 * Builds ITR-1 returns whose form element holds a given body after the form block and recognises
 * them. It then checks that ReturnTitle gives the form name, the year range and the assessee's
 * PAN, and that AcknowledgementTitle is that title after "ITR-V ".
 */
#include <gtest/gtest.h>

#include "mapping/Recognition.h"
#include "mapping/ReturnTitle.h"

namespace orvane {
namespace {

// A return of `form_name` and `year` whose form element holds `body` after
// its form block.
ReturnContext Return(std::string_view form_name, std::string_view year, std::string_view body) {
    // The body follows ITRForm:Form_ITR inside the form element, so any PAN it holds comes after
    // the form block.
    const std::string xml =
        "<ITRETURN:ITR xmlns:ITRETURN=\"urn:main\" xmlns:ITR1FORM=\"urn:itr1\" "
        "xmlns:ITRForm=\"urn:master\"><ITR1FORM:ITR1><ITRForm:Form_ITR><ITRForm:FormName>" +
        std::string(form_name) + "</ITRForm:FormName><ITRForm:AssessmentYear>" + std::string(year) +
        "</ITRForm:AssessmentYear></ITRForm:Form_ITR>" + std::string(body) +
        "</ITR1FORM:ITR1></ITRETURN:ITR>";
    return RecogniseReturn(ReturnDocument::Parse(xml, "RETURN.XML"), "RETURN.XML");
}

TEST(ReturnTitle, NamesTheFormTheYearAndTheAssesseesPan) {
    struct Case {
        std::string_view form, year, body, title;
    };
    // The PAN taken is the first one in document order. With no PAN, the title ends at the year
    // with no trailing blank. A PAN holding an element, not text, is left out, with no error.
    const Case cases[] = {
        {"ITR-1", "2009",
         "<ITRForm:PartA_GEN1><ITRForm:PersonalInfo><ITRForm:PAN>ABCDE1234F</ITRForm:PAN>"
         "</ITRForm:PersonalInfo></ITRForm:PartA_GEN1>",
         "ITR-1 2009-10 ABCDE1234F"},
        // the assessee's PAN comes first; a deductor's or company's later one is not taken
        {"ITR-6", "2010",
         "<ITRForm:PartA_GEN1><ITRForm:OrgFirmInfo><ITRForm:PAN>AAGCS7788J</ITRForm:PAN>"
         "</ITRForm:OrgFirmInfo></ITRForm:PartA_GEN1><ITRForm:TDS><ITRForm:PAN>ZZZZZ9999Z"
         "</ITRForm:PAN></ITRForm:TDS>",
         "ITR-6 2010-11 AAGCS7788J"},
        {"ITR-4S", "2011", "", "ITR-4S 2011-12"},
        {"ITR-2", "2008", "<ITRForm:PAN><ITRForm:Odd/></ITRForm:PAN>", "ITR-2 2008-09"},
    };
    for (const Case& c : cases) {
        const ReturnContext context = Return(c.form, c.year, c.body);
        EXPECT_EQ(ReturnTitle(context), c.title);
        EXPECT_EQ(AcknowledgementTitle(context), "ITR-V " + std::string(c.title));
    }
}

}  // namespace
}  // namespace orvane
