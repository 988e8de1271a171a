#pragma once

// The coverage check of a printed return: every value the filer put in the
// return XML (amounts, names, addresses, codes that print as text) against
// the texts of the laid-out form. A value counts as printed when some text of
// the sheets shows it whole in one of the forms the paper gives it: a date as
// dd-mm-yyyy or in its day-month-year boxes, a state code as the state's name,
// a zero amount as "Nil", a value in letter boxes one letter a box. A value
// that two elements share must print as often as they hold it, so that one
// printed amount does not stand in for another that is lost. A text the
// layout had to cut does not count.

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "convert/Conversions.h"
#include "convert/StateName.h"
#include "mapping/ReturnContext.h"
#include "reports/engine/PreparedDocument.h"
#include "xml/Lookups.h"

namespace orvane::test {

// A value of the return: its element, named by the local names from below the
// form element joined by "/", an element that has siblings of its name with
// its position among them ("ScheduleDDT/DDT[2]/IntPayUs115P"), and its text.
struct FiledValue {
    std::string element;
    std::string value;
};

inline std::string LocalName(XmlNode node) {
    const std::string name = NodeName(node);
    const auto colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The path without the positions of repeated elements.
inline std::string WithoutPositions(std::string_view element) {
    std::string out;
    bool inside = false;
    for (const char c : element) {
        if (c == '[') inside = true;
        if (!inside) out += c;
        if (c == ']') inside = false;
    }
    return out;
}

// The local name of a value's element, without its position.
inline std::string ElementName(const FiledValue& filed) {
    const std::string path = WithoutPositions(filed.element);
    return path.substr(path.rfind('/') + 1);
}

// Every element of the return below its form element that holds a text of its
// own, in document order, blanks trimmed.
inline std::vector<FiledValue> FiledValues(const ReturnContext& context) {
    std::vector<FiledValue> values;
    const auto walk = [&](const auto& self, XmlNode node, const std::string& path) -> void {
        std::map<std::string, int> count;
        for (const XmlNode child : node.children())
            if (child.type() == pugi::node_element) ++count[NodeName(child)];
        std::map<std::string, int> seen;
        for (const XmlNode child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            std::string step = LocalName(child);
            if (count[NodeName(child)] > 1)
                step += "[" + std::to_string(++seen[NodeName(child)]) + "]";
            self(self, child, path.empty() ? step : path + "/" + step);
        }
        const bool leaf = count.empty();
        if (!leaf || path.empty()) return;
        const std::string text = ElementText(node);
        const std::string_view trimmed = TrimBlanks(text);
        if (!trimmed.empty()) values.push_back({path, std::string(trimmed)});
    };
    walk(walk, context.FormElement(), "");
    return values;
}

// Upper case, every run of blanks and line breaks one blank, trimmed.
inline std::string Normalised(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

inline std::string WithoutBlanks(std::string_view text) {
    std::string out;
    for (const char c : text)
        if (c != ' ') out += c;
    return out;
}

// A code that the form prints as a word or a number of its own.
struct PrintedCode {
    std::string_view element;  // local name
    std::string_view code;
    std::string_view printed;
};

inline constexpr PrintedCode kPrintedCodes[] = {
    {"MethodOfAcct", "MERC", "1"},       {"MethodOfAcct", "CASH", "2"},
    {"ChangeInAcctMethFlg", "Y", "Yes"}, {"ChangeInAcctMethFlg", "N", "No"},
    {"ChngStockValMetFlg", "Y", "Yes"},  {"ChngStockValMetFlg", "N", "No"},
};

// The forms in which the paper may show a value of an element, normalised.
inline std::vector<std::string> PrintedForms(const FiledValue& filed,
                                             const ReturnContext& context) {
    const std::string name = ElementName(filed);
    const std::string& value = filed.value;
    std::vector<std::string> forms = {value};
    static const std::regex date(R"((\d{4})-(\d\d)-(\d\d))");
    std::smatch parts;
    if (std::regex_match(value, parts, date)) {
        forms.push_back(parts.str(3) + "-" + parts.str(2) + "-" + parts.str(1));
        forms.push_back(parts.str(3) + parts.str(2) + parts.str(1));
    }
    if (name.ends_with("StateCode") && !StateName(value).empty()) forms.push_back(StateName(value));
    if (value.find_first_not_of("0") == std::string::npos) forms.push_back("Nil");
    // The one-page forms print a negative amount's sign in a box of its own.
    const bool boxes =
        context.AssessmentYear >= 2011 && (context.FormCode == 1 || context.FormCode == 45);
    if (boxes && value.starts_with('-')) forms.push_back(value.substr(1));
    if (name == "AssessmentYear" && value.size() == 4 && filed.element.starts_with("Form_")) {
        const int year = std::stoi(value);
        forms.push_back(value + "-" + std::to_string(year + 1));
        forms.push_back(value + "-" + std::to_string(year + 1).substr(2));
    }
    for (const PrintedCode& code : kPrintedCodes)
        if (name == code.element && value == code.code) forms.emplace_back(code.printed);
    for (std::string& form : forms) form = Normalised(form);
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

// The texts of the sheets as the paper shows them, normalised, each with its
// copy without blanks: a value cut at its box is left out, and letter boxes
// keep only the letters they have boxes for. A cut text prints the part of it
// that fits, its lines broken where the box had room: the first text of its
// sheet that prints its field and begins it stands for it.
struct PrintedText {
    std::string text;
    std::string without_blanks;
};

inline std::vector<PrintedText> PrintedTexts(const PreparedDocument& document) {
    std::multimap<std::size_t, const CutText*> cut;  // by sheet, from 1
    for (const CutText& text : document.cut_texts) cut.emplace(text.sheet, &text);
    std::vector<PrintedText> texts;
    for (std::size_t sheet = 0; sheet < document.pages.size(); ++sheet) {
        const PreparedPage& page = document.pages[sheet];
        for (const PreparedObject& object : page.objects) {
            if (object.kind != PreparedKind::kText) continue;
            std::string text(page.Text(object));
            std::string printed = Normalised(text);
            const auto [first, last] = cut.equal_range(sheet + 1);
            const auto was_cut = std::find_if(first, last, [&](const auto& at) {
                const CutText& whole = *at.second;
                return !printed.empty() && whole.field == document.FieldOf(object) &&
                       Normalised(whole.text).starts_with(printed);
            });
            if (was_cut != last) {
                cut.erase(was_cut);
                continue;
            }
            if (object.cell > 0) {
                const auto boxes = static_cast<std::size_t>(object.w / object.cell + 0.5);
                if (text.size() > boxes) printed = Normalised(text.substr(0, boxes));
            }
            if (printed.empty()) continue;
            std::string without_blanks = WithoutBlanks(printed);
            texts.push_back({std::move(printed), std::move(without_blanks)});
        }
    }
    return texts;
}

inline bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// How many times a printed text shows a value's form (`form`, and
// `form_without_blanks` the same without its blanks): once when it is the
// value (letter spacing aside), else once for every place where the value
// stands in it as a whole word or number (a name in the verification, an
// address with its city).
inline int Occurrences(const PrintedText& printed, const std::string& form,
                       const std::string& form_without_blanks) {
    const std::string& text = printed.text;
    if (text == form || printed.without_blanks == form_without_blanks) return 1;
    int count = 0;
    for (auto at = text.find(form); at != std::string::npos; at = text.find(form, at + 1)) {
        const bool starts = at == 0 || !IsWordCharacter(text[at - 1]) || !IsWordCharacter(form[0]);
        const std::size_t end = at + form.size();
        const bool ends =
            end == text.size() || !IsWordCharacter(text[end]) || !IsWordCharacter(form.back());
        if (starts && ends) ++count;
    }
    return count;
}

// Values that the sheets show fewer times than the elements holding them: the
// value, how often it prints, and its elements in the order of the return.
struct Shortfall {
    std::string value;
    int printed = 0;
    std::vector<FiledValue> elements;
};

// The shortfalls of a return's values on its sheets, in the order of the return.
inline std::vector<Shortfall> ValuesNotPrinted(std::span<const FiledValue> values,
                                               const ReturnContext& context,
                                               const PreparedDocument& document) {
    const std::vector<PrintedText> texts = PrintedTexts(document);
    std::map<std::vector<std::string>, std::vector<std::size_t>> by_forms;
    for (std::size_t i = 0; i < values.size(); ++i)
        by_forms[PrintedForms(values[i], context)].push_back(i);
    std::vector<std::pair<std::size_t, Shortfall>> shortfalls;
    for (const auto& [forms, holders] : by_forms) {
        std::vector<std::string> forms_without_blanks;
        for (const std::string& form : forms) forms_without_blanks.push_back(WithoutBlanks(form));
        // Counted until the value is found as often as it is filed: the
        // count is told only when it falls short.
        const int needed = static_cast<int>(holders.size());
        int printed = 0;
        for (std::size_t t = 0; t < texts.size() && printed < needed; ++t)
            for (std::size_t f = 0; f < forms.size(); ++f)
                printed += Occurrences(texts[t], forms[f], forms_without_blanks[f]);
        if (printed >= needed) continue;
        Shortfall shortfall{values[holders.front()].value, printed, {}};
        for (const std::size_t i : holders) shortfall.elements.push_back(values[i]);
        shortfalls.emplace_back(holders.front(), std::move(shortfall));
    }
    std::sort(shortfalls.begin(), shortfalls.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Shortfall> out;
    for (auto& [first, shortfall] : shortfalls) out.push_back(std::move(shortfall));
    return out;
}

}  // namespace orvane::test
