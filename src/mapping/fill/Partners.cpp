#include "mapping/fill/Partners.h"

#include "mapping/fill/NumberedTable.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Below ITRForm:PartnerOrMemberInfo; the share is written as the return holds it.
constexpr TableColumn kPartnerColumns[] = {
    {{"Name", "ITRForm:PartnerOrMemberName"}},
    {{"Address", "ITRForm:AddressDetail/ITRForm:AddrDetail"}},
    {{"Percentage", "ITRForm:SharePercentage"}},
    {{"PAN", "ITRForm:PAN"}},
};

// The partner's city, state and pin code are printed under the address line.
constexpr NumberedTable kPartners{"PART-A-PARTNERS", "ITRForm:PartnerOrMemberInfo", kPartnerColumns,
                                  Continuation{std::span(kAddressParts).subspan(1), "Address"}};

}  // namespace

void FillPartners(TIniControl& ini, const ReturnContext& context) {
    const XmlNode general = FindChild(context.FormElement(), "ITRForm:PartA_GEN2");
    WriteTableOrPlaceholder(ini, general, kPartners, nullptr);
}

}  // namespace orvane
