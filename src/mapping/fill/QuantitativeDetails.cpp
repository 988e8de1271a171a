/*
 * Maps three lists of ITRForm:QuantitDet rows below ITRForm:PARTA_QD to their own numbered tables:
 * trading goods, raw materials, and finished products. A fixed list pairs each path with its
 * table. Every table starts with the shared item and unit columns, followed by its own quantity
 * columns.
 */
#include "mapping/fill/QuantitativeDetails.h"

#include "mapping/fill/NumberedTable.h"
#include "xml/Lookups.h"

namespace orvane {
namespace {

// Quantities reuse the amount conversion rather than having one of their own.
constexpr Conv kQuantity = Conv::kAmountOrNil;

// The item and its unit (a code of the department's list), below each
// ITRForm:QuantitDet.
constexpr TableColumn kItem = {{"Item", "ITRForm:ItemName"}};
// kItem and kUnit are shared, so every table's rows begin with Item and Unit.
constexpr TableColumn kUnit = {{"Unit", "ITRForm:UnitOfMeasure"}};

// Trading goods have no consumption, yield or manufactured quantity.
constexpr TableColumn kTradingColumns[] = {
    kItem,
    kUnit,
    {{"Opening", "ITRForm:OpeningStock", kQuantity}},
    {{"Purchase", "ITRForm:PurchaseQty", kQuantity}},
    {{"Sales", "ITRForm:SaleQty", kQuantity}},
    {{"Closing", "ITRForm:ClgStock", kQuantity}},
    {{"Shortage", "ITRForm:AnyShortExces", kQuantity}},
};

// Raw materials add the consumption and the yield of finished product, as a quantity and a
// percentage.
constexpr TableColumn kRawMaterialColumns[] = {
    kItem,
    kUnit,
    {{"Opening", "ITRForm:OpeningStock", kQuantity}},
    {{"Purchase", "ITRForm:PurchaseQty", kQuantity}},
    {{"Consumption", "ITRForm:PrevYrConsum", kQuantity}},
    {{"Sales", "ITRForm:SaleQty", kQuantity}},
    {{"Closing", "ITRForm:ClgStock", kQuantity}},
    {{"Yield", "ITRForm:yldFinisProd", kQuantity}},
    {{"YieldPercent", "ITRForm:PercentYld", kQuantity}},
    {{"Shortage", "ITRForm:AnyShortExces", kQuantity}},
};

// Finished products add the quantity manufactured in place of consumption and yield.
constexpr TableColumn kFinishedProductColumns[] = {
    kItem,
    kUnit,
    {{"Opening", "ITRForm:OpeningStock", kQuantity}},
    {{"Purchase", "ITRForm:PurchaseQty", kQuantity}},
    {{"Manufactured", "ITRForm:PrevyrManfact", kQuantity}},
    {{"Sales", "ITRForm:SaleQty", kQuantity}},
    {{"Closing", "ITRForm:ClgStock", kQuantity}},
    {{"Shortage", "ITRForm:AnyShortExces", kQuantity}},
};

struct ItemTable {
    // The path may span two levels, as for the manufacturing concern's groups.
    std::string_view path;  // below ITRForm:PARTA_QD
    NumberedTable table;
};

// The order of the entries is the order in which the tables are written.
constexpr ItemTable kTables[] = {
    {"ITRForm:TradingConcern", {"PART-A-QD-TRADING", "ITRForm:QuantitDet", kTradingColumns}},
    {"ITRForm:ManfactrConcern/ITRForm:RawMaterial",
     {"PART-A-QD-RAW", "ITRForm:QuantitDet", kRawMaterialColumns}},
    {"ITRForm:ManfactrConcern/ITRForm:FinishrByProd",
     {"PART-A-QD-FINISHED", "ITRForm:QuantitDet", kFinishedProductColumns}},
};

}  // namespace

void FillPartAQD(TIniControl& ini, const ReturnContext& context) {
    const XmlNode details = FindChild(context.FormElement(), "ITRForm:PARTA_QD");
    for (const ItemTable& items : kTables) {
        // No totals are passed, so no quantity is added into ReturnContext. Each group goes
        // through the placeholder path, so a group without items still gets a row.
        WriteTableOrPlaceholder(ini, FindPath(details, items.path), items.table, nullptr);
    }
}

}  // namespace orvane
