#pragma once

#include <string_view>

#include "reports/engine/PreparedDocument.h"

namespace orvane::test {

// A prepared A4 sheet built by hand, one object at a time.
class SheetFixture {
  public:
    SheetFixture() {
        document.fonts.push_back(FontSpec{});
        document.pages.push_back(PreparedPage{793.7, 1122.5, {}, {}});
    }

    // A text; `field` names the staging key it prints (none for a caption).
    PreparedObject& Text(double x, double y, double w, double h, std::string_view text,
                         HAlign align = HAlign::kLeft, std::string_view field = {}) {
        PreparedPage& page = document.pages.back();
        PreparedObject object;
        object.x = static_cast<float>(x);
        object.y = static_cast<float>(y);
        object.w = static_cast<float>(w);
        object.h = static_cast<float>(h);
        object.halign = align;
        object.text_offset = static_cast<std::uint32_t>(page.text.size());
        object.text_length = static_cast<std::uint32_t>(text.size());
        page.text += text;
        if (!field.empty()) {
            document.fields.emplace_back(field);
            object.field = static_cast<std::uint16_t>(document.fields.size());
        }
        page.objects.push_back(object);
        return page.objects.back();
    }

    PreparedDocument document;
};

}  // namespace orvane::test
