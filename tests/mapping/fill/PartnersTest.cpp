/*
 * Tests FillPartners, which turns the PartnerOrMemberInfo elements under PartA_GEN2 into numbered
 * [PART-A-PARTNERS-n] sections, one per printed row. Partner builds one element with a fixed
 * street and PAN. The tests either compare the whole text or check whether a key is present.
 */
#include <gtest/gtest.h>

#include "mapping/fill/Partners.h"
#include "support/FilledSections.h"

namespace orvane {
namespace {

using test::CrLf;
using test::Fill;

// The pin code defaults to empty so a partner can be built with a city and no pin.
std::string Partner(std::string_view name, std::string_view city, std::string_view share,
                    std::string_view pin = "") {
    return "<ITRForm:PartnerOrMemberInfo><ITRForm:PartnerOrMemberName>" + std::string(name) +
           "</ITRForm:PartnerOrMemberName><ITRForm:AddressDetail><ITRForm:AddrDetail>12 MG ROAD"
           "</ITRForm:AddrDetail><ITRForm:CityOrTownOrDistrict>" +
           std::string(city) + "</ITRForm:CityOrTownOrDistrict><ITRForm:PinCode>" +
           std::string(pin) +
           "</ITRForm:PinCode></ITRForm:AddressDetail><ITRForm:SharePercentage>" +
           std::string(share) +
           "</ITRForm:SharePercentage><ITRForm:PAN>AAAPK1111A</ITRForm:PAN>"
           "</ITRForm:PartnerOrMemberInfo>";
}

// A partner's city and pin code go into a continuation row under it; the partners are
// numbered 1, 2, 3 whatever continuation rows stand between them.
TEST(Partners, CitiesTakeContinuationRows) {
    // The NatOfBus element between partners is ignored. A continuation row has SrNo "." and holds
    // the city and pin joined by a space. The second partner has neither city nor pin and gets no
    // continuation row. The third has a city and no pin and prints the city alone. A share of 0 is
    // still written.
    const auto filled = Fill(FillPartners, 5, 2009,
                             "<ITRForm:PartA_GEN2>" + Partner("KIRAN RAO", "PUNE", "50", "411001") +
                                 "<ITRForm:NatOfBus/>" + Partner("MEERA DAS", "", "0") +
                                 Partner("ARJUN SEN", "NASIK", "50") + "</ITRForm:PartA_GEN2>");
    EXPECT_EQ(filled.text, CrLf({"[PART-A-PARTNERS-1]", "SrNo=1",        "Name=KIRAN RAO",
                                 "Address=12 MG ROAD",  "Percentage=50", "PAN=AAAPK1111A",
                                 "[PART-A-PARTNERS-2]", "SrNo=.",        "Address=PUNE 411001",
                                 "[PART-A-PARTNERS-3]", "SrNo=2",        "Name=MEERA DAS",
                                 "Address=12 MG ROAD",  "Percentage=0",  "PAN=AAAPK1111A",
                                 "[PART-A-PARTNERS-4]", "SrNo=3",        "Name=ARJUN SEN",
                                 "Address=12 MG ROAD",  "Percentage=50", "PAN=AAAPK1111A",
                                 "[PART-A-PARTNERS-5]", "SrNo=.",        "Address=NASIK"}));
}

TEST(Partners, BlankCityTakesNoRow) {
    // A city of only spaces counts as blank, so no continuation row is written.
    const auto filled =
        Fill(FillPartners, 5, 2009,
             "<ITRForm:PartA_GEN2>" + Partner("KIRAN RAO", "   ", "100") + "</ITRForm:PartA_GEN2>");
    EXPECT_FALSE(filled.Has("PART-A-PARTNERS-2", "SrNo"));
}

TEST(Partners, WithoutPartnersOneRowHoldsADot) {
    // Both a return with no PartA_GEN2 and one whose PartA_GEN2 holds no partners give a single
    // row whose only key is SrNo=".".
    for (const char* body : {"", "<ITRForm:PartA_GEN2><ITRForm:NatOfBus/></ITRForm:PartA_GEN2>"}) {
        EXPECT_EQ(Fill(FillPartners, 5, 2010, body).text, CrLf({"[PART-A-PARTNERS-1]", "SrNo=."}));
    }
}

}  // namespace
}  // namespace orvane
