/*
 * Cuts font files down to the glyphs a document prints, for embedding, using HarfBuzz. The
 * constructor opens the face once and notes whether its outlines are in a CFF table. Cut returns a
 * kept result for an exact repeat of the same glyphs and characters, else CutAfresh builds a
 * subset and Cut compresses it with deflate_. The result gives the subset's bytes, the original
 * glyph behind each new glyph, and the new glyph for each one asked for.
 */
#include "reports/pdf/FontSubset.h"

#include <hb-subset.h>
#include <hb.h>

#include "Error.h"

namespace orvane {
namespace {

constexpr hb_tag_t kCffTable = HB_TAG('C', 'F', 'F', ' ');

// Texts print glyph by glyph, without shaping: the tables of substitutions
// and positioning, and the glyphs only they reach, stay out of the cut.
constexpr hb_tag_t kDroppedTables[] = {
    HB_TAG('G', 'S', 'U', 'B'), HB_TAG('G', 'P', 'O', 'S'), HB_TAG('G', 'D', 'E', 'F'),
    HB_TAG('B', 'A', 'S', 'E'), HB_TAG('J', 'S', 'T', 'F'), HB_TAG('k', 'e', 'r', 'n'),
    HB_TAG('D', 'S', 'I', 'G'),
};

// A CFF face is embedded as its outline table alone.
constexpr hb_tag_t kBesideCff[] = {
    HB_TAG('c', 'm', 'a', 'p'), HB_TAG('h', 'm', 't', 'x'), HB_TAG('h', 'h', 'e', 'a'),
    HB_TAG('O', 'S', '/', '2'), HB_TAG('n', 'a', 'm', 'e'), HB_TAG('p', 'o', 's', 't'),
    HB_TAG('P', 'C', 'L', 'T'), HB_TAG('h', 'e', 'a', 'd'), HB_TAG('m', 'a', 'x', 'p'),
};

// Turns a HarfBuzz destroy function into a unique_ptr deleter, so each object is released on every
// path, throws included.
template <typename T, void (*Destroy)(T*)>
struct Destroyer {
    void operator()(T* object) const { Destroy(object); }
};
template <typename T, void (*Destroy)(T*)>
using Owned = std::unique_ptr<T, Destroyer<T, Destroy>>;

using HbBlob = Owned<hb_blob_t, hb_blob_destroy>;
using HbFace = Owned<hb_face_t, hb_face_destroy>;
using HbInput = Owned<hb_subset_input_t, hb_subset_input_destroy>;
using HbPlan = Owned<hb_subset_plan_t, hb_subset_plan_destroy>;

// A blob without data gives an empty string, which CutAfresh treats as a failed cut.
std::string BytesOf(hb_blob_t* blob) {
    unsigned length = 0;
    const char* data = hb_blob_get_data(blob, &length);
    return data == nullptr ? std::string() : std::string(data, length);
}

}  // namespace

struct FontSubsetter::HarfBuzz {
    hb_face_t* face = nullptr;
    bool cff = false;

    ~HarfBuzz() { hb_face_destroy(face); }
};

FontSubsetter::FontSubsetter(const std::string& file)
    : file_(file), harf_buzz_(std::make_unique<HarfBuzz>()) {
    // The blob can be released at the end of the constructor: the face keeps its own reference to
    // it.
    const HbBlob blob(hb_blob_create_from_file_or_fail(file.c_str()));
    if (blob) harf_buzz_->face = hb_face_create(blob.get(), 0);
    // Throwing here still destroys harf_buzz_, and with it any face already created.
    if (harf_buzz_->face == nullptr || hb_face_get_glyph_count(harf_buzz_->face) == 0) {
        throw Error("No font can be read from " + file);
    }
    const HbBlob cff(hb_face_reference_table(harf_buzz_->face, kCffTable));
    // A face without a CFF table has a zero-length blob here and is treated as not CFF.
    harf_buzz_->cff = hb_blob_get_length(cff.get()) > 0;
}

FontSubsetter::~FontSubsetter() = default;

FontSubset FontSubsetter::Cut(std::span<const std::uint32_t> glyphs,
                              std::span<const char32_t> characters) const {
    // Enough for the faces of a few forms and years, a few hundred KiB.
    constexpr std::size_t kKeptCuts = 16;
    // The key copies both spans, so only the very same glyph and character sequences, in the same
    // order, find a kept cut.
    CutKey key{{glyphs.begin(), glyphs.end()}, {characters.begin(), characters.end()}};
    const auto kept = cuts_.find(key);
    if (kept != cuts_.end()) return kept->second;
    FontSubset cut = CutAfresh(glyphs, characters);
    // The deflated bytes are made once per cut and shared by every copy of the result through the
    // shared pointer.
    cut.deflated = std::make_shared<const std::string>(deflate_(cut.bytes));
    // When sixteen cuts are kept, all are dropped at once before the new one is kept.
    if (cuts_.size() >= kKeptCuts) cuts_.clear();
    cuts_.emplace(std::move(key), cut);
    return cut;
}

FontSubset FontSubsetter::CutAfresh(std::span<const std::uint32_t> glyphs,
                                    std::span<const char32_t> characters) const {
    const HbInput input(hb_subset_input_create_or_fail());
    if (!input) throw Error("Out of memory while embedding " + file_);
    hb_set_t* glyph_set = hb_subset_input_glyph_set(input.get());
    for (const std::uint32_t glyph : glyphs) hb_set_add(glyph_set, glyph);
    // The characters go into the character map, which a CFF font as embedded
    // has not.
    hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
    for (const char32_t character : characters) {
        // Character 0 is never added to the character map.
        if (character != 0 && !harf_buzz_->cff) hb_set_add(unicodes, character);
    }
    hb_set_t* dropped = hb_subset_input_set(input.get(), HB_SUBSET_SETS_DROP_TABLE_TAG);
    for (const hb_tag_t table : kDroppedTables) hb_set_add(dropped, table);
    if (harf_buzz_->cff) {
        for (const hb_tag_t table : kBesideCff) hb_set_add(dropped, table);
    }
    // An empty feature set keeps no layout features in the cut.
    hb_set_clear(hb_subset_input_set(input.get(), HB_SUBSET_SETS_LAYOUT_FEATURE_TAG));
    // Flattens CFF subroutines into each glyph's own outline.
    hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_DESUBROUTINIZE);
    // The face's own hinting stays: readers that hint glyphs hint them as the
    // face's maker meant, rather than by guesses of their own.

    const HbPlan plan(hb_subset_plan_create_or_fail(harf_buzz_->face, input.get()));
    const HbFace cut(plan ? hb_subset_plan_execute_or_fail(plan.get()) : nullptr);
    if (!cut) throw Error("The glyphs printed cannot be cut from " + file_);

    FontSubset subset;
    subset.cff = harf_buzz_->cff;
    // A CFF face yields its CFF table alone; any other face yields the whole font file of the cut.
    const HbBlob bytes(subset.cff ? hb_face_reference_table(cut.get(), kCffTable)
                                  : hb_face_reference_blob(cut.get()));
    subset.bytes = BytesOf(bytes.get());
    if (subset.bytes.empty()) throw Error("The glyphs printed cannot be cut from " + file_);

    const hb_map_t* new_to_old = hb_subset_plan_new_to_old_glyph_mapping(plan.get());
    // New glyph ids run from 0 up to the number of entries; an id with no entry maps to glyph 0.
    const unsigned count = hb_map_get_population(new_to_old);
    subset.face_glyphs.reserve(count);
    for (unsigned glyph = 0; glyph < count; ++glyph) {
        const hb_codepoint_t old = hb_map_get(new_to_old, glyph);
        subset.face_glyphs.push_back(old == HB_MAP_VALUE_INVALID ? 0 : old);
    }
    const hb_map_t* old_to_new = hb_subset_plan_old_to_new_glyph_mapping(plan.get());
    subset.glyphs.reserve(glyphs.size());
    for (const std::uint32_t glyph : glyphs) {
        const hb_codepoint_t now = hb_map_get(old_to_new, glyph);
        // Asking for glyphs 36 and 72, with glyph 0 kept and nothing else pulled in, gives
        // face_glyphs {0, 36, 72} and glyphs {1, 2}; a glyph left out of the cut maps to 0.
        subset.glyphs.push_back(now == HB_MAP_VALUE_INVALID ? 0 : now);
    }
    return subset;
}

}  // namespace orvane
