/*
 * Tests that recognising a return finds its form code, assessment year and root node, or fails
 * with the expected message. Each case is built as a string by Return and passed through
 * ReturnDocument::Parse and RecogniseReturn. Outcome holds either the recognised fields or the
 * error text, so one table can mix good and bad returns. The last test reads a return from a file
 * and checks the helpers that turn codes back into form names and year ranges.
 */
#include <gtest/gtest.h>

#include "Error.h"
#include "mapping/Recognition.h"
#include "support/TempDir.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// A return with the given leading nodes, form element, form name and year.
std::string Return(std::string_view leading, std::string_view form_name, std::string_view year,
                   std::string_view form_element = "ITR1FORM:ITR1") {
    // The leading text comes before the root element, so a declaration or comments can precede it.
    // The form name and year sit in ITRForm:Form_ITR under the form element, which is where
    // recognition looks for them.
    return std::string(leading) +
           "<ITRETURN:ITR xmlns:ITRETURN=\"urn:main\" xmlns:ITR1FORM=\"urn:itr1\" "
           "xmlns:ITRForm=\"urn:master\"><" +
           std::string(form_element) +
           "><ITRForm:CreationInfo/><ITRForm:Form_ITR><ITRForm:FormName>" + std::string(form_name) +
           "</ITRForm:FormName><ITRForm:AssessmentYear>" + std::string(year) +
           "</ITRForm:AssessmentYear></ITRForm:Form_ITR></" + std::string(form_element) +
           "></ITRETURN:ITR>";
}

struct Outcome {
    std::string message;  // empty when recognised
    int form_code = 0;
    int year = 0;
    int year_end = 0;
    std::string root;
};

// Only Error is caught. On failure the numeric fields stay 0, root stays empty and message holds
// what(). On success message stays empty, which is what the tests check first.
Outcome Recognise(const std::string& xml) {
    Outcome outcome;
    try {
        const ReturnContext context = RecogniseReturn(ReturnDocument::Parse(xml), "RETURN.XML");
        outcome.form_code = context.FormCode;
        outcome.year = context.AssessmentYear;
        outcome.year_end = context.AssessmentYearEnd;
        outcome.root = NodeName(context.ReturnRoot);
    } catch (const Error& error) {
        outcome.message = error.what();
    }
    return outcome;
}

// ITR-4S gets its own code, 45, not 4. The year's end is always the next year: 2011 gives 2011 and
// 2012.
TEST(Recognition, FormCodesAndYears) {
    struct Case {
        const char* form_name;
        const char* year;
        int form_code;
        int year_code;
    };
    const Case cases[] = {
        {"ITR-1", "2008", 1, 2008}, {"ITR-2", "2009", 2, 2009},   {"ITR-3", "2010", 3, 2010},
        {"ITR-4", "2011", 4, 2011}, {"ITR-4S", "2011", 45, 2011}, {"ITR-5", "2009", 5, 2009},
        {"ITR-6", "2010", 6, 2010}, {"ITR-8", "2008", 8, 2008},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Recognise(Return("", c.form_name, c.year));
        EXPECT_EQ(outcome.message, "") << c.form_name;
        EXPECT_EQ(outcome.form_code, c.form_code) << c.form_name;
        EXPECT_EQ(outcome.year, c.year_code) << c.form_name;
        EXPECT_EQ(outcome.year_end, c.year_code + 1) << c.form_name;
    }
}

TEST(Recognition, Messages) {
    struct Case {
        const char* name;
        std::string xml;
        std::string message;
    };
    const std::string year_message(kAssessmentYearInvalid);
    // Built with append: GCC 12 takes a chain of + here for an overflow.
    const auto form = [](const char* found) {
        // The message is kItrNoMissing followed by a line quoting the form name exactly as the
        // return gives it.
        std::string message(kItrNoMissing);
        message.append("\nThe return gives the form name '").append(found).append("'");
        return message;
    };
    const auto year = [&](const char* found) {
        std::string message = year_message;
        message.append("\nThe return gives the assessment year '").append(found).append("'");
        return message;
    };
    // Form names must match exactly, so a lower-case s or a trailing blank is rejected. When both
    // the form and the year are bad, only the year message appears. The year must be four bare
    // digits, so a range or a leading blank fails. With a declaration and three comments, only
    // three leading nodes are trimmed, so the third comment becomes the root. A FormName that
    // holds an element instead of text fails with the element's path and line.
    const Case cases[] = {
        {"lower-case s", Return("", "ITR-4s", "2011"), form("ITR-4s")},
        {"form name with a blank", Return("", "ITR-1 ", "2011"), form("ITR-1 ")},
        {"no form name", Return("", "", "2011"),
         std::string(kItrNoMissing) +
             "\nThe return has no ITRForm:FormName below its form element"},
        {"unknown form and year: only the year message", Return("", "ITR-7", "2012"), year("2012")},
        {"year as a range", Return("", "ITR-1", "2008-09"), year("2008-09")},
        {"year with a leading blank", Return("", "ITR-1", " 2009"), year(" 2009")},
        {"another document", "<?xml version=\"1.0\"?><html><body><p>x</p></body></html>",
         year_message + "\nThe return has no ITRForm:AssessmentYear below its form element"},
        {"declaration and three comments: a comment becomes the root",
         Return("<?xml version=\"1.0\"?><!--1--><!--2--><!--3-->", "ITR-1", "2009"),
         "The return element #comment holds no form"},
        {"container read as text",
         "<ITR><F><B><ITRForm:FormName><x/></ITRForm:FormName></B></F></ITR>",
         "Element does not contain a single text node\nB/ITRForm:FormName, line 1"},
    };
    for (const Case& c : cases) EXPECT_EQ(Recognise(c.xml).message, c.message) << c.name;
}

// A declaration and up to two comments are skipped to reach the root. A first element whose name
// starts with ITR is itself the root, and the form fields are found in its nested children.
TEST(Recognition, LeadingNodesAreTrimmedThreeTimesAtMost) {
    struct Case {
        const char* name;
        std::string xml;
        const char* root;
    };
    const Case cases[] = {
        {"declaration", Return("<?xml version=\"1.0\"?>", "ITR-1", "2009"), "ITRETURN:ITR"},
        {"declaration and two comments",
         Return("<?xml version=\"1.0\"?><!--a--><!--b-->", "ITR-1", "2009"), "ITRETURN:ITR"},
        {"leading ITR element stays",
         "<ITRX><F><B><ITRForm:FormName>ITR-1</ITRForm:FormName>"
         "<ITRForm:AssessmentYear>2009</ITRForm:AssessmentYear></B></F></ITRX>",
         "ITRX"},
    };
    for (const Case& c : cases) EXPECT_EQ(Recognise(c.xml).root, c.root) << c.name;
}

// The file path given is kept in the context. AssessmentYearText joins the year and the next
// year's last two digits, so 2009 gives "2009-10". A missing file throws Error.
TEST(Recognition, ReadsFilesAndNamesYears) {
    const test::TempDir dir;
    test::WriteFile(dir / "r.xml", Return("", "ITR-4S", "2011"));
    const ReturnContext context = RecogniseReturn(dir / "r.xml");
    EXPECT_EQ(context.File, dir / "r.xml");
    EXPECT_EQ(FormName(context.FormCode), "ITR-4S");
    EXPECT_EQ(AssessmentYearText(2009), "2009-10");
    EXPECT_EQ(AssessmentYearText(2011), "2011-12");
    EXPECT_THROW(RecogniseReturn(dir / "absent.xml"), Error);
}

}  // namespace
}  // namespace orvane
