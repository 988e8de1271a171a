/*
 * Datasets that read staging values through a shared StagingReader: either a fixed section, or
 * numbered sections walked by a counter whose section name is rebuilt on every move.
 */
#include "reports/catalogue/StagingDatasets.h"

namespace orvane {

SectionDataset::SectionDataset(const StagingReader& reader, std::string section)
    : reader_(reader), section_(std::move(section)) {}

std::string SectionDataset::Value(std::string_view field) const {
    return reader_.ReadStagingValue(section_, field);
}

NumberedDataset::NumberedDataset(const StagingReader& reader, std::string prefix)
    : reader_(reader), prefix_(std::move(prefix)) {
    // Before First, the dataset sits on row 0, the section "<prefix>0".
    SetCounter(0);
}

void NumberedDataset::First() {
    SetCounter(1);
}

void NumberedDataset::Next() {
    if (!Eof()) SetCounter(counter_ + 1);
}

bool NumberedDataset::Eof() const {
    return reader_.IsRowEmpty(section_);
}

std::string NumberedDataset::Value(std::string_view field) const {
    return reader_.ReadStagingValue(section_, field);
}

// With counter 2 and ahead 2, this checks rows 3 and 4 and reads row 4; an empty row on the way
// yields nothing.
std::optional<std::string> NumberedDataset::ValueAhead(int ahead, std::string_view field) const {
    if (Eof()) return std::nullopt;
    std::string section;
    for (int step = 1; step <= ahead; ++step) {
        section = prefix_ + std::to_string(counter_ + step);
        if (reader_.IsRowEmpty(section)) return std::nullopt;
    }
    return reader_.ReadStagingValue(section, field);
}

void NumberedDataset::SetCounter(std::int32_t counter) {
    counter_ = counter;
    section_ = prefix_ + std::to_string(counter);
}

}  // namespace orvane
