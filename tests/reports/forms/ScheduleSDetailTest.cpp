// The printed ITR-2 and ITR-3 forms, from staging files to prepared sheets.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/engine/PreparedDocument.h"
#include "support/PrintedForms.h"
#include "support/TempDir.h"

namespace orvane {
namespace {

constexpr Colour kBlue = 0xFF0000FF;
constexpr Colour kGreen = 0xFF008000;
constexpr Colour kMaroon = 0xFF800000;
constexpr double kLeftMargin = 10 * 3.7795;  // the detail page's margin, in units

struct FoundText {
    const PreparedObject* object = nullptr;
    FontSpec font;
};

// The one text of the document that prints exactly `text`.
FoundText FindText(const PreparedDocument& document, const std::string& text) {
    FoundText found;
    for (const PreparedPage& page : document.pages) {
        for (const PreparedObject& object : page.objects) {
            if (object.kind != PreparedKind::kText || page.Text(object) != text) continue;
            EXPECT_EQ(found.object, nullptr) << text << " prints twice";
            found = {&object, document.fonts.at(object.font)};
        }
    }
    EXPECT_NE(found.object, nullptr) << text << " does not print";
    return found;
}

std::size_t CountText(const PreparedDocument& document, const std::string& text) {
    std::size_t count = 0;
    for (const PreparedPage& page : document.pages) {
        for (const PreparedObject& object : page.objects) {
            if (object.kind == PreparedKind::kText && page.Text(object) == text) ++count;
        }
    }
    return count;
}

// How many sheets hold a text that starts with `prefix`.
std::size_t SheetsHolding(const PreparedDocument& document, const std::string& prefix) {
    std::size_t sheets = 0;
    for (const PreparedPage& page : document.pages) {
        sheets += std::any_of(page.objects.begin(), page.objects.end(), [&](const auto& object) {
            return object.kind == PreparedKind::kText && page.Text(object).starts_with(prefix);
        });
    }
    return sheets;
}

// The detail rows of Schedule S are styled by their line codes: the style of
// each description and the colour of its amounts, where the codes GF ("as
// before") carry the colours of the row above on.
TEST(ITR2Forms, TheScheduleSDetailRowsAreStyledByTheirLineCodes) {
    struct Row {
        std::string code;
        bool bold, italic, underline;
        Colour colour;
        double left;  // of the description, from the band's left edge
        Colour amounts;
    };
    const std::vector<Row> rows = {
        {"GH", true, false, true, kBlue, 2, kBlack},
        {"SGH", true, false, true, kGreen, 2, kBlack},
        {"SGF", true, false, false, kGreen, 2, kGreen},
        {"GF", true, false, false, kGreen, 2, kGreen},  // colours of the SGF row kept
        {"SSGH", true, true, true, kMaroon, 20, kBlack},
        {"SSGF", true, false, false, kGreen, 20, kBlack},
        {"L", false, false, false, kBlack, 20, kBlack},
    };
    std::string staged = "[PART-A-GEN]\nAssessmentYear=2010-2011\nIsVerification=0\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        staged += "[DETAIL-" + n + "]\nSrNo=" + n + "\nLineID=" + rows[i].code +
                  "\nDescription=Line " + rows[i].code + "\n";
        for (int a = 1; a <= 4; ++a) {
            staged += "Amount" + std::to_string(a) + "=" + n + "00" + std::to_string(a) + "\n";
        }
    }
    struct Form {
        std::string store;
        int year;
        std::vector<std::string> title;
    };
    const std::vector<Form> forms = {
        {"ITR2", 2010, {"Schedule-S (In Detail)"}},
        {"ITR3", 2011, {"Schedule-S\n(In Detail)"}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.store + " " + std::to_string(form.year));
        const test::TempDir dir;
        const auto staging = dir / (form.store + ".WIN");
        test::WriteFile(staging, staged);
        const PreparedDocument document = test::BuildStaged(staging, form.store, form.year);
        // the title heads every sheet the rows print on (the rows may start at the
        // foot of a sheet, after the schedules that go before them), followed by
        // "(continued)" on the sheets after the first
        const std::size_t sheets = SheetsHolding(document, "Line ");
        EXPECT_GE(sheets, 1u);
        for (const std::string& title : form.title) {
            EXPECT_EQ(CountText(document, title), 1u);
            EXPECT_EQ(CountText(document, title + " (continued)"), sheets - 1);
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            SCOPED_TRACE(row.code);
            const FoundText description = FindText(document, "Line " + row.code);
            if (description.object == nullptr) continue;
            EXPECT_EQ(description.font.bold, row.bold);
            EXPECT_EQ(description.font.italic, row.italic);
            EXPECT_EQ(description.font.underline, row.underline);
            EXPECT_EQ(description.object->colour, row.colour);
            EXPECT_NEAR(description.object->x, kLeftMargin + row.left, 0.01);
            for (int a = 1; a <= 4; ++a) {
                const FoundText amount =
                    FindText(document, std::to_string(i + 1) + "00" + std::to_string(a));
                if (amount.object == nullptr) continue;
                EXPECT_EQ(amount.object->colour, row.amounts) << "amount " << a;
                EXPECT_FALSE(amount.font.bold) << "amount " << a;
                // the amounts stand right of the description, whatever its indent
                EXPECT_GE(amount.object->x, description.object->x + description.object->w);
            }
        }
    }
}

}  // namespace
}  // namespace orvane
