#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "reports/catalogue/ReportCatalogue.h"
#include "reports/engine/ResourceStore.h"
#include "reports/engine/TemplateLoader.h"

namespace orvane {

// The keys that the mapping writes into one staging file, section by section;
// the rows of a numbered section are kept under its prefix ("SCHEDULE-IT-").
// Keys and sections match without regard to letter case, as staging reads do.
class StagingKeys {
  public:
    // Reads a keys file: a "[SECTION]" line, then one key a line; lines
    // starting with "#" are comments.
    static StagingKeys Parse(std::string_view text);

    void Add(std::string_view section, std::string_view key);
    bool Has(std::string_view section, std::string_view key) const;

    // The keys file, with a comment line at its top; sections in name order,
    // keys in the order they were added.
    std::string Text(std::string_view comment) const;

    bool operator==(const StagingKeys& other) const { return lower_ == other.lower_; }

    // "only here: [SECTION] key" for each key that this has and `other`
    // lacks, "only there: ..." for the reverse; for messages.
    std::vector<std::string> Differences(const StagingKeys& other) const;

  private:
    struct Section {
        std::string name;
        std::vector<std::string> keys;
    };
    std::map<std::string, Section> sections_;             // by lower-case name
    std::map<std::string, std::set<std::string>> lower_;  // lower-case section -> keys
};

// The name of the keys file of a staging file: "ITR2.WIN" -> "staging-keys/ITR2.keys".
std::string StagingKeysFile(std::string_view staging_file);

// The known keys of a staging file, or none when the program keeps none for
// it (the acknowledgement's, which its own value handler reads).
std::optional<StagingKeys> KnownStagingKeys(const ResourceStore& resources,
                                            std::string_view staging_file);

// The section (or row prefix) that a staging section belongs to for a report
// form class: "SCHEDULE-IT-3" -> "SCHEDULE-IT-" where a numbered dataset of the
// class reads that prefix, otherwise the section itself.
std::string SectionOfDatasets(const ReportFormClass& form_class, std::string_view section);

// The check a template of the class passes as it loads: every field it reads
// is a key that the mapping writes to the dataset's section, apart from the
// few fields that the printed forms carry although nothing writes them.
FieldCheck KnownFieldsCheck(const ReportFormClass& form_class, StagingKeys keys);

}  // namespace orvane
