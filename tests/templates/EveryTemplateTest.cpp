// What holds for every template of every form and year: every sheet is A4,
// and every reference "(X of Schedule Y)" that a printed form makes names an
// item that the same form prints for Schedule Y.
//
// A schedule's printed items are known from the sheets as the reader sees
// them: from a schedule's title ("Schedule-CG", "Sch TDS2") to the next title
// of a schedule or Part, every item number, sub-item mark, reference box,
// grid row number and column number ("(7)", "4=1-2-3", "(v = iii - iv)")
// counts. An item "2vii" is printed where its band prints "2vii" itself, or
// its parts: the number or column "2" and the row or sub-item "vii".

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/TemplateLoader.h"

namespace orvane {
namespace {

// "Schedule-VI-A", "Schedule VIA" and "Sch VIA" name one schedule.
std::string ScheduleKey(std::string name) {
    std::string key;
    for (const char c : name) {
        if (c != '-' && c != ' ')
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return key;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \n") - first + 1);
}

// A schedule's name after "Schedule" or "Sch": "CG", "VI-A", "80-IC/IE".
const std::string kName = R"(([A-Z0-9][A-Za-z0-9/]*(?:-[A-Z0-9][A-Za-z0-9/]*)*))";
const std::regex kTitle("^(?:Schedule|SCHEDULE|Sch|SCH)[ -]?" + kName);
const std::regex kPartTitle(R"(^(?:Part|PART)[ -][A-Z])");
// A printed label: an item number ("5", "A37"), a sub-item mark or row number
// ("a", "vii"), a reference ("3aii").
const std::regex kLabel(R"(^[A-Z]?[0-9]{0,3}[a-z]{0,6}$)");
// One item a reference names, perhaps said to be an item, a column, a row or
// a serial number: "3aii", "A5", "e", "column (7)", "vii(4)" (row vii,
// column 4).
const std::string kOneItem =
    R"((?:(?:item|column|row|Sl\.? ?No\.?) )?(?:\(([0-9]+)\)|\b([A-Z]?[0-9]+[a-z]*|[a-z]|[ivx]+)(?:\(([0-9]+)\))?))";
const std::regex kItem(kOneItem);
const std::regex kItemSeparator(R"( ?(?:,|and|/|\+) ?)");
// "(X of Schedule Y)", "(total of 2vii, 3vii and 4vii of Schedule CYLA)".
const std::regex kReference("(" + kOneItem + R"((?: ?(?:,|and|/|\+) ?)" + kOneItem +
                            ")*) of (?:Schedules?|Sch)[ -]?" + kName);
// Any other naming of a schedule: "(from Schedule-IT)", "Ensure to fill "Sch TDS2"";
// not a schedule of an Act ("Schedule VI to the Companies Act").
const std::regex kMention(R"(\b(?:Schedule|SCHEDULE|Sch|SCH)[ -]?)" + kName + R"(\b(?! to the ))");

// The label a text prints, if it is one; a column heading's last line
// numbers its column: "(7)", "4=1-2-3", "(4) = (3) - (2)", "(v = iii - iv)".
const std::regex kLabelLine(R"(^\(?([A-Za-z0-9]{1,8})\)? *(?:=.*)?$)");

std::optional<std::string> LabelOf(const std::string& text) {
    const std::size_t line = text.rfind('\n');
    const std::string last = Trimmed(line == std::string::npos ? text : text.substr(line + 1));
    std::smatch match;
    if (!std::regex_match(last, match, kLabelLine) || !std::regex_match(match[1].str(), kLabel))
        return std::nullopt;
    return match[1].str();
}

struct Reference {
    std::string item;      // empty where a text names the schedule only
    std::string schedule;  // as ScheduleKey gives it
    std::string text;      // the whole text that makes it
};

// What one template prints: the labels of each schedule, band by band, and
// the references its texts make.
struct PrintedSchedules {
    std::map<std::string, std::vector<std::set<std::string>>> labels;
    std::vector<Reference> references;
};

std::string LiteralText(const TemplateObject& object) {
    std::string text;
    for (const TextPart& part : object.text) {
        if (part.kind == TextPart::Kind::kLiteral) text += part.text;
    }
    return text;
}

// The references of a text, and the schedules it names beyond its own title
// (the first `title` characters).
void ReadReferences(const std::string& text, std::size_t title,
                    std::vector<Reference>& references) {
    std::vector<std::pair<std::ptrdiff_t, std::ptrdiff_t>> spans;  // of the references
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kReference);
         it != std::sregex_iterator(); ++it) {
        spans.emplace_back(it->position(), it->position() + it->length());
        const std::string list = (*it)[1];
        const std::string schedule = ScheduleKey((*it)[it->size() - 1]);
        for (auto piece = std::sregex_token_iterator(list.begin(), list.end(), kItemSeparator, -1);
             piece != std::sregex_token_iterator(); ++piece) {
            const std::string one = *piece;
            std::smatch item;
            if (!std::regex_match(one, item, kItem)) continue;
            std::string named = item[1].matched ? item[1].str() : item[2].str();
            if (item[3].matched) named += "(" + item[3].str() + ")";
            references.push_back({named, schedule, text});
        }
    }
    for (auto it = std::sregex_iterator(text.begin() + static_cast<std::ptrdiff_t>(title),
                                        text.end(), kMention);
         it != std::sregex_iterator(); ++it) {
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(title) + it->position();
        const bool in_reference = std::any_of(spans.begin(), spans.end(), [&](const auto& span) {
            return span.first <= at && at < span.second;
        });
        if (!in_reference) references.push_back({"", ScheduleKey((*it)[1]), text});
    }
}

PrintedSchedules ReadSchedules(const Template& report) {
    PrintedSchedules printed;
    std::string schedule;
    for (const TemplatePage& page : report.pages) {
        for (const Band& band : page.bands) {
            if (band.kind == BandKind::kPageFooter) continue;
            std::set<std::string>* labels = nullptr;
            for (const TemplateObject& object : band.objects) {
                if (object.kind != ObjectKind::kText) continue;
                const std::string text = Trimmed(LiteralText(object));
                std::smatch match;
                if (std::regex_search(text, match, kTitle)) {
                    schedule = ScheduleKey(match[1]);
                    labels = &printed.labels[schedule].emplace_back();
                } else if (std::regex_search(text, kPartTitle)) {
                    schedule.clear();
                    labels = nullptr;
                }
                std::string flat = text;
                std::replace(flat.begin(), flat.end(), '\n', ' ');
                ReadReferences(flat, match.empty() ? 0 : match.length(0), printed.references);
                if (schedule.empty()) continue;
                if (labels == nullptr) labels = &printed.labels[schedule].emplace_back();
                if (const auto label = LabelOf(text)) labels->insert(*label);
            }
        }
    }
    return printed;
}

bool IsRoman(const std::string& text) {
    return !text.empty() && text.find_first_not_of("ivx") == std::string::npos;
}

// Whether a band's labels make the item: whole, or as a number followed by
// a letter and a roman numeral ("6" "vi", "2" "a" "ii"), or as a row and a
// column ("vii(4)").
bool Makes(const std::set<std::string>& labels, const std::string& item) {
    if (labels.contains(item)) return true;
    if (const auto open = item.find('('); open != std::string::npos) {  // "vii(4)"
        return labels.contains(item.substr(0, open)) &&
               labels.contains(item.substr(open + 1, item.size() - open - 2));
    }
    for (std::size_t cut = 1; cut < item.size(); ++cut) {
        const std::string head = item.substr(0, cut);
        const std::string rest = item.substr(cut);
        if (!labels.contains(head) || std::islower(static_cast<unsigned char>(rest[0])) == 0)
            continue;
        if (labels.contains(rest) && (rest.size() == 1 || IsRoman(rest))) return true;
        if (rest.size() > 1 && labels.contains(rest.substr(0, 1)) &&
            labels.contains(rest.substr(1)) && IsRoman(rest.substr(1)))
            return true;
    }
    return false;
}

// What a form's references name that the form does not print, one line each.
std::vector<std::string> UnprintedReferences(const Template& report, int& items) {
    std::vector<std::string> unprinted;
    const PrintedSchedules printed = ReadSchedules(report);
    for (const Reference& reference : printed.references) {
        const auto found = printed.labels.find(reference.schedule);
        if (found == printed.labels.end()) {
            unprinted.push_back("\"" + reference.text + "\" names Schedule " + reference.schedule +
                                ", which the form does not print");
            continue;
        }
        if (reference.item.empty()) continue;
        ++items;
        const bool made = std::any_of(
            found->second.begin(), found->second.end(),
            [&](const std::set<std::string>& band) { return Makes(band, reference.item); });
        if (!made) {
            unprinted.push_back("\"" + reference.text + "\" names " + reference.item +
                                " of Schedule " + reference.schedule +
                                ", which the schedule does not print");
        }
    }
    return unprinted;
}

// The templates of every report form class, each once.
std::vector<Template> EveryTemplate() {
    std::set<std::string_view> files;
    std::vector<Template> templates;
    for (const ReportFormClass& form_class : ReportFormClasses()) {
        for (const TemplateEntry& entry : form_class.templates) {
            if (files.insert(entry.file).second)
                templates.push_back(LoadTemplateFile(EmbeddedResources(), entry.file));
        }
    }
    return templates;
}

// Every page of every template is A4 portrait, so every sheet of every print
// is (a sheet takes the paper of the page that opens it).
TEST(EveryTemplate, PrintsOnA4) {
    for (const Template& report : EveryTemplate()) {
        for (const TemplatePage& page : report.pages) {
            EXPECT_DOUBLE_EQ(page.width, kA4.width) << report.file << " " << page.name;
            EXPECT_DOUBLE_EQ(page.height, kA4.height) << report.file << " " << page.name;
        }
    }
}

TEST(EveryTemplate, EveryReferenceNamesAnItemItsSchedulePrints) {
    int items = 0;
    for (const Template& report : EveryTemplate()) {
        for (const std::string& unprinted : UnprintedReferences(report, items))
            ADD_FAILURE() << report.file << ": " << unprinted;
    }
    EXPECT_GT(items, 200);
}

// A form whose set-off grid ends at row vii, with a title, items and a grid
// as the returns print them; its references to rows, columns, items and
// schedules that it does not print are found, the others pass.
TEST(EveryTemplate, TheReferenceCheckFindsWhatAFormDoesNotPrint) {
    const std::string xml = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<report>
  <page name="Page1">
    <band kind="data">
      <bar no="Part-B-TI">Computation of Total Income</bar>
      <items>
        <item no="1" caption="Losses set off" note="(total of 2vii and 3vii of Schedule CYLA)" value="a"/>
        <item no="2" caption="Balance" note="(total of column 4 of Schedule CYLA)" value="b"/>
        <item no="3" caption="Losses set off" note="(total of 2ix and 3ix of Schedule CYLA)" value="c"/>
        <item no="4" caption="Balance" note="(also 5vii of Schedule CYLA)" value="d"/>
        <item no="5" caption="Capital gains" note="(A5 of Schedule CG)" value="e"/>
        <item no="6" caption="Advance tax" note="(from Schedule-IT)" value="f"/>
      </items>
    </band>
    <band kind="data">
      <bar no="Schedule-CYLA">Details of Income After Setoff Current Year Losses</bar>
      <grid columns="30 * * * * *">
        <row><c/><c/><c>1</c><c>2</c><c>3</c><c>4=1-2-3</c></row>
        <row><c>i</c><c>Salaries</c><c/><c/><c/><c/></row>
        <row><c>vi</c><c>Total loss set-off</c><c/><c/><c/><c/></row>
        <row><c>vii</c><c>Loss remaining after set-off</c><c/><c/><c/><c/></row>
      </grid>
    </band>
    <band kind="data">
      <bar no="Schedule-CG">Capital Gains</bar>
      <items>
        <item no="4" ref="A4" caption="Total short-term capital gain" value="g"/>
        <item no="5" ref="A5" caption="Under section 111A" value="h"/>
      </items>
    </band>
  </page>
</report>)xml";
    const DirectoryResources none(".");
    int items = 0;
    const std::vector<std::string> unprinted =
        UnprintedReferences(LoadTemplate(xml, "form.xml", none), items);
    EXPECT_EQ(items, 7);
    EXPECT_EQ(unprinted,
              (std::vector<std::string>{
                  "\"(total of 2ix and 3ix of Schedule CYLA)\" names 2ix of Schedule CYLA, which "
                  "the schedule does not print",
                  "\"(total of 2ix and 3ix of Schedule CYLA)\" names 3ix of Schedule CYLA, which "
                  "the schedule does not print",
                  "\"(also 5vii of Schedule CYLA)\" names 5vii of Schedule CYLA, which the "
                  "schedule does not print",
                  "\"(from Schedule-IT)\" names Schedule IT, which the form does not print"}));
}

}  // namespace
}  // namespace orvane
