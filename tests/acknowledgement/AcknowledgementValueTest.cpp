/*
 * Checks dsMainGetValue, which maps a field name of the acknowledgement report to a value read
 * through a StagingReader from the ACK.WIN staging file. AckFile builds one file with [Personal],
 * [TI] and [Other] sections, holding keys of both the table and the boxed layouts plus decoy keys.
 * Each test writes such a file into a fresh TempDir, opens a reader on it and compares field
 * values. Together they pin down which section each field reads, exact-case matching, the
 * rewriting of form code 45, the blanking of the file number by Other/FileNo, and a Heading
 * sentence that is built even when no file exists.
 */
#include <gtest/gtest.h>

#include "acknowledgement/AcknowledgementValue.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

using test::CrLf;

// An acknowledgement staging file holding keys of both layouts, some of them
// under names that dsMain must not mistake for its own fields.
std::string AckFile(std::string_view other_file_no) {
    // Each string is one line handed to test::CrLf. Decoys such as Personal's Last1, Agri1 and
    // SoftwareBy, and TI's ti1 and Heading, must be ignored, because the expected values for those
    // fields come from another section or are empty.
    return CrLf({"[Personal]",
                 "FileNo=AB/123",
                 "User=Printed with Orvane",
                 "Name=RAVI  NAIR",
                 "FormNo=45",
                 "AsstYear=2009-10",
                 "Add1=14/2",
                 "Add4=ERNAKULAM SOUTH",
                 "Pan=AFGPN7310Q",
                 "State=KERELA",
                 "Ward=WARD 1(2) KOCHI",
                 "FormType=Revised",
                 "StatusCode=01",
                 "Form4s=1",
                 "A4=A F G P N 7 3 1 0 Q",
                 "A5b=0",
                 "A14f=1",
                 "Last1=from Personal",
                 "SoftwareBy=from Personal",
                 "Agri1=from Personal",
                 "[TI]",
                 "1=15900",
                 "3a=-2500",
                 "7e=1500",
                 "14c=67980",
                 "16=Nil",
                 "B1a=-",
                 "B4b=2 5 0 0",
                 "B14=0",
                 "ti1=from TI",
                 "Heading=from TI",
                 "[Other]",
                 "FileNo=" + std::string(other_file_no),
                 "Last1=seen",
                 "Last2=by the officer"});
}

// One table runs over one file. A field whose key is missing, or whose name differs only in letter
// case, yields an empty string rather than an error.
TEST(dsMainGetValue, FieldsReadTheirSectionAndKeyCaseSensitively) {
    const test::TempDir dir;
    test::WriteFile(dir / "ACK.WIN", AckFile("N"));
    const StagingReader reader(dir / "ACK.WIN");
    struct Case {
        std::string_view field;
        std::string_view value;
    };
    // Heading is composed, not read: the Personal Name, the form number as printed (45 becomes 4S)
    // and AsstYear are spliced into a fixed sentence, so the double space inside the name survives
    // into it.
    const Case cases[] = {
        {"Heading",
         "Received with thanks from RAVI  NAIR a return of income and/or return of fringe benefits "
         "in Form No. ITR-4S for assessment year 2009-10, having the following particulars."},
        {"FileNo", ""},  // Other/FileNo "N": no file number, although Personal holds one
        {"Name", "RAVI  NAIR"},
        {"FormNo", "4S"},  // the staging file keeps the form code 45 of ITR-4S
        {"AsstYear", "2009-10"},
        {"Pan", "AFGPN7310Q"},
        {"Add1", "14/2"},
        {"Add2", ""},  // absent key
        {"Add4", "ERNAKULAM SOUTH"},
        {"State", "KERELA"},
        {"Ward", "WARD 1(2) KOCHI"},
        {"FormType", "Revised"},
        {"StatusCode", "01"},
        {"User", "Printed with Orvane"},
        // the numbered lines drop their "ti" prefix
        {"ti1", "15900"},
        {"ti3a", "-2500"},
        {"ti7e", "1500"},
        {"ti14c", "67980"},
        {"ti16", "Nil"},
        // the receipt box reads Other, not Personal
        {"Last1", "seen"},
        {"Last2", "by the officer"},
        // the boxed form of 2011-12
        {"Form4s", "1"},
        {"A4", "A F G P N 7 3 1 0 Q"},
        {"A5b", "0"},
        {"A14f", "1"},
        {"B1a", "-"},
        {"B4b", "2 5 0 0"},
        {"B14", "0"},
        // fields without a source print nothing, whatever the file holds
        {"Agri1", ""},
        {"Agri2", ""},
        {"SoftwareBy", ""},
        {"Surname", ""},
        // names match in their letter case only
        {"TI3a", ""},
        {"ti3A", ""},
        {"name", ""},
        {"heading", ""},
        {"fileno", ""},
        {"b1a", ""},
        {"form4S", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(dsMainGetValue(reader, c.field), c.value) << c.field;
}

TEST(dsMainGetValue, FormNumberPrintsAsTheFormIsNamed) {
    struct Case {
        std::string_view staged;
        std::string_view printed;
    };
    // Only the exact code "45" is rewritten. "4" and "1" print as staged, "450" is not rewritten
    // for starting with 45, and an empty code stays empty, which leaves "ITR- for" in the
    // sentence.
    const Case cases[] = {{"45", "4S"}, {"4", "4"}, {"1", "1"}, {"", ""}, {"450", "450"}};
    for (const Case& c : cases) {
        const test::TempDir dir;
        test::WriteFile(dir / "ACK.WIN", "[Personal]\r\nFormNo=" + std::string(c.staged) + "\r\n");
        const StagingReader reader(dir / "ACK.WIN");
        EXPECT_EQ(dsMainGetValue(reader, "FormNo"), c.printed) << c.staged;
        // The same printed number must appear in the Heading, so the sentence carries the
        // rewritten form code too.
        EXPECT_NE(dsMainGetValue(reader, "Heading")
                      .find("Form No. ITR-" + std::string(c.printed) + " for"),
                  std::string::npos)
            << c.staged;
    }
}

TEST(dsMainGetValue, FileNumberPrintsUnlessMarkedN) {
    struct Case {
        std::string_view other_file_no;
        std::string_view value;
    };
    // Only an upper-case "N" in Other/FileNo blanks the field. "Y", an empty value and a
    // lower-case "n" all print Personal's FileNo.
    const Case cases[] = {{"N", ""}, {"Y", "AB/123"}, {"", "AB/123"}, {"n", "AB/123"}};
    for (const Case& c : cases) {
        const test::TempDir dir;
        test::WriteFile(dir / "ACK.WIN", AckFile(c.other_file_no));
        EXPECT_EQ(dsMainGetValue(StagingReader(dir / "ACK.WIN"), "FileNo"), c.value)
            << c.other_file_no;
    }
}

TEST(dsMainGetValue, WithoutStagingFileEveryFieldIsEmptyButTheSentence) {
    const test::TempDir dir;
    // The reader is built over a path that was never written and must not throw; every read then
    // behaves as an absent key.
    const StagingReader reader(dir / "ACK.WIN");
    EXPECT_EQ(dsMainGetValue(reader, "Name"), "");
    EXPECT_EQ(dsMainGetValue(reader, "FileNo"), "");
    // With the name, form number and year all empty, only the fixed words remain, leaving a double
    // space after "from" and "ITR- for" in the sentence.
    EXPECT_EQ(dsMainGetValue(reader, "Heading"),
              "Received with thanks from  a return of income and/or return of fringe benefits in "
              "Form No. ITR- for assessment year , having the following particulars.");
}

}  // namespace
}  // namespace orvane
