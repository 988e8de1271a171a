/*
 * Fills the numbered staging sections for a company's key persons, principal shareholders and
 * subsidiaries from the return's form element. Each list is described by one ParticularsTable
 * constant, and the three public fillers hand that table to the shared WriteParticulars. That
 * writer numbers the row elements from 1 and writes SrNo first. It then writes the table's columns
 * before the address, the address joined into one text, and the columns after it. Subsidiaries are
 * written only for a nature-of-company flag of "1" or "3"; any other flag, like an empty list,
 * gives the placeholder row.
 */
#include "mapping/fill/CompanyParticulars.h"

#include <span>
#include <string>

#include "mapping/fill/KeyTable.h"
#include "mapping/fill/NumberedTable.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Describes one list: where its row elements lie below the form element, and its columns in
// printed order split around the Address column.
struct ParticularsTable {
    // The stem of the section names; the writer appends "-n" for each row.
    std::string_view section;
    std::string_view parent;  // below the form element
    std::string_view row_element;
    // Empty for key persons and shareholders. For subsidiaries every column and the address are
    // read below ITRForm:CompDetails inside each ITRForm:SubsidiaryCompDetail.
    std::string_view below;                  // the child of a row that holds its columns, if any
    std::span<const KeyRow> before_address;  // columns before Address
    std::span<const KeyRow> after_address;   // columns after Address
};

constexpr KeyRow kKeyPersonNames[] = {
    {"Name", "ITRForm:PersonName"},
    {"Designation", "ITRForm:Designation"},
};
constexpr KeyRow kKeyPersonPan[] = {{"PAN", "ITRForm:KeyPerPAN"}};

constexpr KeyRow kShareholderNames[] = {{"Name", "ITRForm:ShareHolderInfoName"}};
constexpr KeyRow kShareholderShares[] = {
    {"Percentage", "ITRForm:PercentageOfShare"},
    {"PAN", "ITRForm:ShareHolderPAN"},
};

constexpr KeyRow kCompanyName[] = {{"Name", "ITRForm:CompName"}};
constexpr KeyRow kCompanyPan[] = {{"PAN", "ITRForm:CompPAN"}};

constexpr std::string_view kGeneral = "ITRForm:PartA_GEN2For6";
constexpr std::string_view kHoldingStatus = "ITRForm:PartA_GEN2For6/ITRForm:HoldingStatus";

constexpr ParticularsTable kKeyPersons{"PART-A-KEYPERSON", kGeneral,     "ITRForm:KeyPersons", {},
                                       kKeyPersonNames,    kKeyPersonPan};
constexpr ParticularsTable kShareholders{"PART-A-SHAREHOLDER",      kGeneral,
                                         "ITRForm:ShareHolderInfo", {},
                                         kShareholderNames,         kShareholderShares};
// The parent is a two-step path, the holding status below the general part, which FillSubsidiaries
// also reads for the nature flag.
constexpr ParticularsTable kSubsidiaries{
    "PART-A-SUBSIDIARY",   kHoldingStatus, "ITRForm:SubsidiaryCompDetail",
    "ITRForm:CompDetails", kCompanyName,   kCompanyPan};

// Writes one row per row element; the Address column holds the whole address.
void WriteParticulars(TIniControl& ini, const ReturnContext& context,
                      const ParticularsTable& table) {
    const XmlNode parent = FindPath(context.FormElement(), table.parent);
    int n = 0;
    for (XmlNode row : ChildrenNamed(parent, table.row_element)) {
        // From here on the row's columns and address are read below this child, not the row
        // element.
        if (!table.below.empty()) row = FindChild(row, table.below);
        // n is incremented before use, so the first row is "-1". For example, the third
        // shareholder goes into "PART-A-SHAREHOLDER-3" with SrNo "3".
        const std::string section = std::string(table.section) + "-" + std::to_string(++n);
        ini.WriteValue(section, "SrNo", std::to_string(n));
        for (const KeyRow& column : table.before_address) WriteRow(ini, section, row, column);
        ini.WriteValue(section, "Address", JoinedText(row, kAddressParts));
        for (const KeyRow& column : table.after_address) WriteRow(ini, section, row, column);
    }
    // n stays 0 only when no row element was found.
    if (n == 0) WritePlaceholderRow(ini, table.section);
}

}  // namespace

void FillKeyPersons(TIniControl& ini, const ReturnContext& context) {
    WriteParticulars(ini, context, kKeyPersons);
}

void FillShareholders(TIniControl& ini, const ReturnContext& context) {
    WriteParticulars(ini, context, kShareholders);
}

void FillSubsidiaries(TIniControl& ini, const ReturnContext& context) {
    // Read below the same holding-status node that kSubsidiaries uses as its parent.
    const std::string nature =
        GetPathValue(FindPath(context.FormElement(), kHoldingStatus), "ITRForm:NatOfCompFlg");
    // Only these two flag values list subsidiaries; an empty or other value falls to the
    // placeholder.
    if (nature == "1" || nature == "3") {
        WriteParticulars(ini, context, kSubsidiaries);
    } else {
        WritePlaceholderRow(ini, kSubsidiaries.section);
    }
}

}  // namespace orvane
