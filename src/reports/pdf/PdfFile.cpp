/*
 * Builds a PDF file in memory from numbered object bodies, and writes the numbers and compressed
 * streams those objects are made of. Objects are numbered by their place in a vector, so a caller
 * can reserve a number, refer to it from other objects and set its body last. Bytes then lays out
 * the bodies in number order and records each one's offset for the cross-reference table. Stream
 * objects take their Length from the bytes actually written, and deflated ones go through the
 * file's one Deflater, whose compressor is allocated once and reused for each stream.
 */
#include "reports/pdf/PdfFile.h"

#include <libdeflate.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "Error.h"

namespace orvane {

// The new number is the vector's new size, so the first object is 1 and each number stays one
// above its index; the body is empty until Set.
int PdfFile::Reserve() {
    bodies_.emplace_back();
    return static_cast<int>(bodies_.size());
}

// Throws std::out_of_range for a number below 1 or above the count reserved.
void PdfFile::Set(int number, std::string body) {
    bodies_.at(static_cast<std::size_t>(number - 1)) = std::move(body);
}

int PdfFile::Add(std::string body) {
    const int number = Reserve();
    Set(number, std::move(body));
    return number;
}

int PdfFile::AddStream(std::string_view entries, std::string_view data, bool compress) {
    if (compress) return AddDeflatedStream(entries, deflate_(data));
    return AddStreamObject(entries, data, false);
}

int PdfFile::AddDeflatedStream(std::string_view entries, std::string_view deflated) {
    return AddStreamObject(entries, deflated, true);
}

int PdfFile::AddStreamObject(std::string_view entries, std::string_view written, bool deflated) {
    std::string body = "<<";
    body += entries;
    body += "/Length " + std::to_string(written.size());
    if (deflated) body += "/Filter/FlateDecode";
    body += ">>\nstream\n";
    body += written;
    body += "\nendstream";
    return Add(std::move(body));
}

std::string PdfFile::Bytes(int root, int info) const {
    // The binary comment tells transfer programs the file is not text.
    std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // Offsets are taken just before each "N 0 obj" line, where the cross-reference entries must
    // point; a reserved object never set still gets an entry, with an empty body.
    std::vector<std::size_t> offsets;
    offsets.reserve(bodies_.size());
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        offsets.push_back(file.size());
        file += std::to_string(i + 1) + " 0 obj\n";
        file += bodies_[i];
        file += "\nendobj\n";
    }
    const std::size_t xref = file.size();
    // Entry 0 heads the free list with generation 65535, and Size counts it, hence one more than
    // the objects.
    file += "xref\n0 " + std::to_string(bodies_.size() + 1) + "\n0000000000 65535 f \n";
    char entry[24];
    for (const std::size_t offset : offsets) {
        // Each entry must be exactly 20 bytes: ten offset digits, a space, five generation digits,
        // a space, n, a space and the newline.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        file += entry;
    }
    file += "trailer\n<</Size " + std::to_string(bodies_.size() + 1) + "/Root " +
            std::to_string(root) + " 0 R/Info " + std::to_string(info) + " 0 R>>\nstartxref\n" +
            std::to_string(xref) + "\n%%EOF\n";
    return file;
}

// A light compression, written in little time: the library's default level
// (6) takes nearly twice as long for files some 7 % smaller.
constexpr int kCompressionLevel = 3;

struct Deflater::Compressor {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(kCompressionLevel);

    ~Compressor() { libdeflate_free_compressor(compressor); }
};

Deflater::Deflater() : compressor_(std::make_unique<Compressor>()) {
    if (compressor_->compressor == nullptr) throw Error("Out of memory while writing a PDF file");
}

Deflater::~Deflater() = default;

std::string Deflater::operator()(std::string_view data) {
    libdeflate_compressor* const compressor = compressor_->compressor;
    // The zlib wrapper is what FlateDecode reads; the buffer starts at the library's worst-case
    // bound, and a result of 0 means the output did not fit.
    std::string out(libdeflate_zlib_compress_bound(compressor, data.size()), '\0');
    const std::size_t size =
        libdeflate_zlib_compress(compressor, data.data(), data.size(), out.data(), out.size());
    if (size == 0) throw Error("A PDF stream cannot be compressed");
    out.resize(size);
    return out;
}

void AppendInteger(std::string& out, std::uint64_t value) {
    // Twenty characters hold the largest 64-bit value. Digits fill from the end backwards, so 305
    // writes '5', '0', '3' and appends "305", and the do-while still gives "0" for zero.
    char digits[20];
    char* start = std::end(digits);
    do {
        *--start = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    out.append(start, std::end(digits));
}

void AppendNumber(std::string& out, double value) {
    // In thousandths, rounded half to even as the exact decimal would be: the
    // coordinates of a sheet are whole or fractions with few binary digits,
    // whose thousandths the multiplication gives exactly.
    const double thousandths = std::nearbyint(value * 1000);
    if (!std::isfinite(thousandths) || std::abs(thousandths) >= 1e15) {
        out += '0';
        return;
    }
    // A value that rounds to zero from below, such as -0.0004, prints 0 rather than "-0".
    if (thousandths == 0) {
        out += '0';
        return;
    }
    if (thousandths < 0) out += '-';
    const auto whole = static_cast<std::uint64_t>(std::abs(thousandths));
    AppendInteger(out, whole / 1000);
    unsigned fraction = static_cast<unsigned>(whole % 1000);
    if (fraction == 0) return;
    // Example: 12.5 gives 12500 thousandths, whole 12 and fraction 500, so ".500" is trimmed to
    // ".5" and "12.5" is printed; -0.0015 rounds half to even to -2 thousandths and prints
    // "-0.002". The trimming stops before the point, since the fraction is not 0.
    char decimals[4] = {'.', static_cast<char>('0' + fraction / 100),
                        static_cast<char>('0' + fraction / 10 % 10),
                        static_cast<char>('0' + fraction % 10)};
    std::size_t length = 4;
    while (decimals[length - 1] == '0') --length;
    out.append(decimals, length);
}

void AppendHex4(std::string& out, unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Highest nibble first; only the low 16 bits show, so 0x1A3 gives "01A3".
    for (const int shift : {12, 8, 4, 0}) out += kDigits[(value >> shift) & 0xF];
}

}  // namespace orvane
