/*
 * Tests the two MAT fillers through test::Fill. FillScheduleMAT writes the book-profit section
 * from ScheduleMAT. FillScheduleMATC writes the credit rows and three assessment-year labels from
 * ScheduleMATC. Both write under the SCHEDULE-MAT section name, and each reads only its own
 * element. The checks cover entry counts, fixed positions, the recoding of the yes/no answers and
 * the labels derived from the year.
 */
#include <gtest/gtest.h>

#include "mapping/fill/ScheduleMAT.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::Fill;

TEST(ScheduleMAT, BookProfitAndTax) {
    const auto section =
        Fill(FillScheduleMAT, 6, 2009,
             "<ITRForm:ScheduleMAT><ITRForm:PLAcntPrepSchedVICompAct>Y</"
             "ITRForm:PLAcntPrepSchedVICompAct>"
             "<ITRForm:PLAcntPrepAsperAGM>N</ITRForm:PLAcntPrepAsperAGM>"
             "<ITRForm:ProfBeforeTaxPLAcnt>1250000</ITRForm:ProfBeforeTaxPLAcnt>"
             "<ITRForm:Deducts><ITRForm:Others>0</ITRForm:Others></ITRForm:Deducts>"
             "<ITRForm:TaxPayableUs115JB>191250</ITRForm:TaxPayableUs115JB></ITRForm:ScheduleMAT>")
            .Section("SCHEDULE-MAT");
    // Twenty-one entries are written even though the return fills only a few of them. Fields that
    // are not filed print Nil, as mat_5f at index 17 shows.
    ASSERT_EQ(section.size(), 21U);
    EXPECT_EQ(section[0], "mat_1=Y");
    EXPECT_EQ(section[1], "mat_2=N");
    EXPECT_EQ(section[2], "mat_3=1250000");
    EXPECT_EQ(section[17], "mat_5f=Nil");
    EXPECT_EQ(section[20], "mat_7=191250");
}

// The two questions about the accounts take Y or N on the form; the return
// codes the answers 1 and 2.
TEST(ScheduleMAT, TheAnswersAboutTheAccountsPrintAsYOrN) {
    struct Case {
        const char* filed;
        const char* printed;
    };
    // "1" prints Y and "2" prints N. A value already given as "Y" passes through unchanged, and an
    // empty answer stays empty rather than becoming Nil.
    for (const Case& c : {Case{"1", "Y"}, Case{"2", "N"}, Case{"Y", "Y"}, Case{"", ""}}) {
        const auto filled =
            Fill(FillScheduleMAT, 6, 2010,
                 std::string("<ITRForm:ScheduleMAT><ITRForm:PLAcntPrepSchedVICompAct>") + c.filed +
                     "</ITRForm:PLAcntPrepSchedVICompAct>"
                     "<ITRForm:PLAcntPrepAsperAGM>" +
                     c.filed + "</ITRForm:PLAcntPrepAsperAGM></ITRForm:ScheduleMAT>");
        EXPECT_EQ(filled.Read("SCHEDULE-MAT", "mat_1"), c.printed) << c.filed;
        EXPECT_EQ(filled.Read("SCHEDULE-MAT", "mat_2"), c.printed) << c.filed;
    }
}

TEST(ScheduleMAT, CreditAndTheLabelsOfItsYears) {
    struct Case {
        int year;
        const char* ay1;
        const char* ay2;
        const char* ay3;
    };
    // The labels run from the year two before the given one. For 2011, ay1 is 2009-2010 and ay3 is
    // 2011-2012. For 2010, every label shifts back by one year.
    for (const Case& c : {Case{2011, "2009-2010", "2010-2011", "2011-2012"},
                          Case{2010, "2008-2009", "2009-2010", "2010-2011"}}) {
        const auto section = Fill(FillScheduleMATC, 6, c.year,
                                  "<ITRForm:ScheduleMATC><ITRForm:TaxUs115JBPrevAssYr>40000</"
                                  "ITRForm:TaxUs115JBPrevAssYr>"
                                  "</ITRForm:ScheduleMATC>")
                                 .Section("SCHEDULE-MAT");
        // There are twelve entries: matc_1 to matc_9, with unfiled ones printed as Nil, then the
        // three year labels at indexes 9 to 11.
        ASSERT_EQ(section.size(), 12U);
        EXPECT_EQ(section[0], "matc_1=40000");
        EXPECT_EQ(section[8], "matc_9=Nil");
        EXPECT_EQ(section[9], std::string("matc_ay1=") + c.ay1);
        EXPECT_EQ(section[10], std::string("matc_ay2=") + c.ay2);
        EXPECT_EQ(section[11], std::string("matc_ay3=") + c.ay3);
    }
}

TEST(ScheduleMAT, AbsentSchedulesWriteNothingNotEvenTheYearLabels) {
    // Each filler is given only the other's element, which is empty. The year labels are derived
    // from the year alone, yet they are not written without the filler's own schedule.
    EXPECT_EQ(Fill(FillScheduleMAT, 6, 2011, "<ITRForm:ScheduleMATC/>").text, "");
    EXPECT_EQ(Fill(FillScheduleMATC, 6, 2011, "<ITRForm:ScheduleMAT/>").text, "");
}

}  // namespace
}  // namespace orvane
