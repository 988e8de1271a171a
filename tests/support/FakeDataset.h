/*
 * A Dataset kept in memory, for the report tests: Single and Numbered build the two kinds, and
 * Rows lets a test change the rows afterwards.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "reports/engine/Dataset.h"

namespace orvane::test {

// A dataset held in memory. A numbered one walks its rows 1, 2, ... with a
// counter (0 before First, reading nothing); a single one always presents
// its first row.
class FakeDataset : public Dataset {
  public:
    using Row = std::map<std::string, std::string>;

    static FakeDataset Single(Row row) { return FakeDataset({std::move(row)}, true); }
    static FakeDataset Numbered(std::vector<Row> rows) {
        return FakeDataset(std::move(rows), false);
    }

    void First() override { counter_ = 1; }
    void Next() override { ++counter_; }
    // A single dataset never ends. With two numbered rows, First sets the counter to 1 and two
    // Next calls take it to 3, which is past the last row, so Eof becomes true.
    bool Eof() const override { return !single_ && counter_ > rows_.size(); }
    bool IsSingleRow() const override { return single_; }
    std::string Value(std::string_view field) const override {
        // A counter of 0, before First, or one past the end falls outside the rows and reads "".
        const std::size_t row = single_ ? 1 : counter_;
        if (row < 1 || row > rows_.size()) return "";
        const auto found = rows_[row - 1].find(std::string(field));
        return found == rows_[row - 1].end() ? "" : found->second;
    }

    // Gives nullopt when there is no such row, but "" when the row exists and lacks the field, so
    // a caller can tell the two apart.
    std::optional<std::string> ValueAhead(int ahead, std::string_view field) const override {
        if (single_) return std::nullopt;
        const std::size_t row = counter_ + static_cast<std::size_t>(ahead);
        if (row < 1 || row > rows_.size()) return std::nullopt;
        const auto found = rows_[row - 1].find(std::string(field));
        return found == rows_[row - 1].end() ? "" : found->second;
    }

    std::vector<Row>& Rows() { return rows_; }

  private:
    FakeDataset(std::vector<Row> rows, bool single) : rows_(std::move(rows)), single_(single) {}

    std::vector<Row> rows_;
    bool single_;
    std::size_t counter_ = 0;
};

}  // namespace orvane::test
