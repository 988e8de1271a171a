/*
 * Checks that template fields match keys the mapping writes. A keys file lists, under [section]
 * headers, the keys written to each staging section. StagingKeys stores them with case-insensitive
 * lookup while keeping each section's first spelling and key order for Text and Differences.
 * KnownFieldsCheck wraps a parsed set and a form class into a FieldCheck. That check returns a
 * message for each field a template reads but the mapping never writes, except fields listed as
 * unwritten.
 */
#include "reports/catalogue/StagingKeys.h"

#include <algorithm>
#include <array>
#include <memory>

namespace orvane {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast through unsigned char keeps bytes above 127 in the range std::tolower accepts.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Drops trailing carriage returns and spaces, so files with CRLF endings parse, and drops leading
// spaces; tabs stay.
std::string_view TrimLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return line;
}

// Fields that the printed forms carry although no mapping writes them, so
// they print blank: the office's receipt number and date, and the courtesy
// keys of the one-page forms of 2011-12, whose drivers write no general part;
// row 0 column d of Schedule CYLA in ITR-2 and column i of the carried-forward
// losses in ITR-6 of 2011-12; the detail rows of Schedule S and of the profit
// and loss account, and Schedule S of ITR-1 of 2008-09 and 2009-10, which no
// return fills. A trailing * stands for the rest
// of a name, a lone * for every field of the dataset.
struct UnwrittenField {
    std::string_view dataset;
    std::string_view field;
};
constexpr std::array<UnwrittenField, 18> kUnwrittenFields = {{
    {"dsPartA_Gen", "Last1"},
    {"dsPartA_Gen", "Last2"},
    {"dsPartA_Gen", "User"},
    {"dsPartA_Gen", "SoftwareBy"},
    {"dsSchedule_CYLA", "cyla_0d"},
    {"dsSchedule_CYLA", "cfl_*i"},
    {"dsDetail", "LineID"},
    {"dsDetail", "Description"},
    {"dsDetail", "Amount1"},
    {"dsDetail", "Amount2"},
    {"dsDetail", "Amount3"},
    {"dsDetail", "Amount4"},
    {"dsSchedule_PNL1", "GroupName"},
    {"dsSchedule_PNL1", "Description"},
    {"dsSchedule_PNL1", "Amount1"},
    {"dsSchedule_PNL1", "Amount2"},
    {"dsSchedule_S", "*"},
    {"dsMain", "*"},
}};

// Only the first * is a wildcard. "cfl_*i" gives head "cfl_" and tail "i", so "cfl_3i" (6
// characters, at least the 5 needed) matches, and a lone "*" matches any field. The length test
// keeps head and tail from overlapping.
bool Matches(std::string_view pattern, std::string_view field) {
    const auto star = pattern.find('*');
    if (star == std::string_view::npos) return Lower(pattern) == Lower(field);
    const std::string_view head = pattern.substr(0, star);
    const std::string_view tail = pattern.substr(star + 1);
    return field.size() >= head.size() + tail.size() &&
           Lower(field.substr(0, head.size())) == Lower(head) &&
           Lower(field.substr(field.size() - tail.size())) == Lower(tail);
}

// The dataset name must match exactly, while the field matches without regard to case.
bool IsUnwritten(std::string_view dataset, std::string_view field) {
    return std::any_of(kUnwrittenFields.begin(), kUnwrittenFields.end(),
                       [&](const UnwrittenField& unwritten) {
                           return unwritten.dataset == dataset && Matches(unwritten.field, field);
                       });
}

}  // namespace

// Keys before any header fall under the empty section name. A last line without a newline is still
// read, since find returns npos and the whole rest is consumed.
StagingKeys StagingKeys::Parse(std::string_view text) {
    StagingKeys keys;
    std::string section;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = TrimLine(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        keys.Add(section, line);
    }
    return keys;
}

// A key already present under the same section, ignoring case, is dropped. The section keeps the
// spelling it first had, and its keys keep their order of first appearance.
void StagingKeys::Add(std::string_view section, std::string_view key) {
    const std::string lower_section = Lower(section);
    if (!lower_[lower_section].insert(Lower(key)).second) return;
    Section& entry = sections_[lower_section];
    if (entry.name.empty()) entry.name = std::string(section);
    entry.keys.emplace_back(key);
}

bool StagingKeys::Has(std::string_view section, std::string_view key) const {
    const auto found = lower_.find(Lower(section));
    return found != lower_.end() && found->second.contains(Lower(key));
}

// Writes a comment line, then each section's header and keys, in the layout that Parse reads.
std::string StagingKeys::Text(std::string_view comment) const {
    std::string text = "# " + std::string(comment) + "\n";
    for (const auto& [lower, section] : sections_) {
        text += "[" + section.name + "]\n";
        for (const std::string& key : section.keys) text += key + "\n";
    }
    return text;
}

// Lists, in both directions, each key that one set has and the other lacks, with lowercased
// section and key names, such as "only there: [part-b] total".
std::vector<std::string> StagingKeys::Differences(const StagingKeys& other) const {
    std::vector<std::string> differences;
    const auto compare = [&](const StagingKeys& a, const StagingKeys& b, std::string_view lacks) {
        for (const auto& [section, keys] : a.lower_) {
            for (const std::string& key : keys) {
                if (!b.Has(section, key)) {
                    differences.push_back(std::string(lacks) + " [" + section + "] " + key);
                }
            }
        }
    };
    compare(*this, other, "only here:");
    compare(other, *this, "only there:");
    return differences;
}

// Drops the last extension, so "sITR1.WIN" maps to "staging-keys/sITR1.keys"; a name without a dot
// keeps its whole text.
std::string StagingKeysFile(std::string_view staging_file) {
    std::string name(staging_file);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return "staging-keys/" + name + ".keys";
}

std::optional<StagingKeys> KnownStagingKeys(const ResourceStore& resources,
                                            std::string_view staging_file) {
    const auto text = resources.Find(StagingKeysFile(staging_file));
    if (!text) return std::nullopt;
    return StagingKeys::Parse(*text);
}

// Maps a numbered row section to its prefix, comparing without regard to case. "SCHEDULE-IT-3"
// gives "SCHEDULE-IT-" when the class declares that prefix. "SCHEDULE-IT-3A" (not all digits) and
// "SCHEDULE-HP" (no longer than the prefix "SCHEDULE-HP-") come back unchanged.
std::string SectionOfDatasets(const ReportFormClass& form_class, std::string_view section) {
    for (const DatasetSpec& dataset : form_class.datasets) {
        if (dataset.kind != DatasetKind::kNumbered) continue;
        const std::string_view prefix = dataset.section;
        if (section.size() <= prefix.size() ||
            Lower(section.substr(0, prefix.size())) != Lower(prefix)) {
            continue;
        }
        const std::string_view number = section.substr(prefix.size());
        if (std::all_of(number.begin(), number.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            return std::string(prefix);
        }
    }
    return std::string(section);
}

FieldCheck KnownFieldsCheck(const ReportFormClass& form_class, StagingKeys keys) {
    // The keys live in a shared_ptr, so every copy of the returned check shares one set.
    // form_class is captured by reference and must outlive the check.
    auto known = std::make_shared<const StagingKeys>(std::move(keys));
    return [&form_class, known](std::string_view dataset,
                                std::string_view field) -> std::optional<std::string> {
        if (IsUnwritten(dataset, field)) return std::nullopt;
        const auto declared = std::find_if(form_class.datasets.begin(), form_class.datasets.end(),
                                           [&](const DatasetSpec& d) { return d.name == dataset; });
        // Fields of undeclared datasets and of custom ones are not checked.
        if (declared == form_class.datasets.end() || declared->kind == DatasetKind::kCustom) {
            return std::nullopt;
        }
        if (declared->kind == DatasetKind::kEmpty) {
            return std::string(dataset) + " has no fields to print in " +
                   std::string(form_class.class_name);
        }
        // Numbered datasets are checked under their prefix, so a keys file lists their row keys
        // under a section such as [SCHEDULE-IT-].
        if (known->Has(declared->section, field)) return std::nullopt;
        return std::string(dataset) + " reads '" + std::string(field) +
               "', which the mapping never writes to " + std::string(declared->section) + " of " +
               std::string(form_class.staging_file);
    };
}

}  // namespace orvane
