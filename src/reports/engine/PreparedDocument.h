#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/TemplateModel.h"

namespace orvane {

// The result of a layout: sheets of positioned objects with their texts
// resolved, independent of any output device. Positions are in units of
// 1/96 inch from the sheet's top left corner, margins included.

enum class PreparedKind : std::uint8_t { kText, kBox, kLine, kCheckBox, kBarcode, kPicture };

enum PreparedFlag : std::uint8_t {
    kWrap = 1,     // texts: break lines to fit the width
    kClip = 2,     // texts: cut at the box
    kChecked = 4,  // check boxes: ticked
    kFramed = 8,   // check boxes: the four sides drawn
    // Texts: turned 90 degrees counter-clockwise. The text is laid out as in a
    // box h wide and w high (alignment, padding and wrapping along its own
    // lines), then turned so that its lines read from the bottom of the box to
    // the top and its first line lies along the box's left edge.
    kRotated = 16,
};

// One object of a sheet, kept small: texts live in the sheet's text pool and
// fonts and pictures are indices into the document's tables.
struct PreparedObject {
    float x = 0, y = 0, w = 0, h = 0;  // lines run from (x, y) to (x + w, y + h)
    std::uint32_t text_offset = 0;
    std::uint32_t text_length = 0;
    Colour colour = kBlack;  // text, line or frame colour
    Colour fill = kNoColour;
    float pen = 0.5f;
    float indent = 0;
    float cell = 0;  // > 0: one character centred in each cell of this width
    float padding_x = 2, padding_y = 1;
    std::uint16_t font = 0;
    std::uint16_t picture = 0;
    // Texts that print one field alone: 1 + the index of its staging key in
    // the document's fields; 0 for captions and texts of several parts.
    std::uint16_t field = 0;
    PreparedKind kind = PreparedKind::kText;
    HAlign halign = HAlign::kLeft;
    VAlign valign = VAlign::kTop;
    std::uint8_t flags = 0;

    bool Has(PreparedFlag flag) const { return (flags & flag) != 0; }
};

struct PreparedPage {
    double width = 0, height = 0;  // paper size
    std::vector<PreparedObject> objects;
    std::string text;  // Windows-1252 texts of all objects, one after the other

    // The text of a text, check box or bar code object.
    std::string_view Text(const PreparedObject& object) const {
        return std::string_view(text).substr(object.text_offset, object.text_length);
    }

    // Gives an object of the sheet a new text (Windows-1252), put at the end
    // of the sheet's texts; the old one stays there unused.
    void SetText(PreparedObject& object, std::string_view new_text) {
        object.text_offset = static_cast<std::uint32_t>(text.size());
        object.text_length = static_cast<std::uint32_t>(new_text.size());
        text += new_text;
    }
};

// A text too large for its box even at its smallest size, printed cut at the
// box edge, or an amount with more digits than its letter boxes, printed
// smaller across them; a practitioner checks it on paper. Where it printed
// is said as the reader finds it on the sheet.
struct CutText {
    std::size_t sheet = 0;  // from 1
    std::string field;      // the field it prints; empty for a template's own text
    std::string text;       // the whole text, Windows-1252
    std::string schedule;   // the schedule or Part it printed in, by its title: "Schedule TDS1"
    std::string row;        // the row of a table ("3"), empty outside the rows of a table
    std::string place;      // the item, column or caption it printed under: "item 4aii"
    bool squeezed = false;  // printed whole, smaller, across letter boxes too few for it
};

struct PreparedDocument {
    std::string name;  // the template's name, for titles
    std::vector<FontSpec> fonts;
    std::vector<Picture> pictures;
    std::vector<std::string> fields;  // the staging keys that texts print, each once
    std::vector<PreparedPage> pages;
    PreviewZoom preview_zoom = PreviewZoom::kPageWidth;
    bool editable = false;  // the preview lets the user change printed texts
    std::vector<CutText> cut_texts;

    // The staging key a text prints; empty for a caption.
    std::string_view FieldOf(const PreparedObject& object) const {
        return object.field == 0 ? std::string_view() : std::string_view(fields[object.field - 1u]);
    }
};

}  // namespace orvane
