#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Compresses data for the Flate filter, keeping its work space from one
// stream to the next.
class Deflater {
  public:
    Deflater();
    ~Deflater();
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    std::string operator()(std::string_view data);

  private:
    struct Compressor;
    std::unique_ptr<Compressor> compressor_;
};

// The objects of a PDF file being written, numbered from 1, and the file
// they make: header, objects, cross-reference table and trailer.
class PdfFile {
  public:
    // A number for an object whose body is set later.
    int Reserve();
    // Sets the body of a reserved object: what stands between "obj" and
    // "endobj".
    void Set(int number, std::string body);
    int Add(std::string body);
    // A stream object: `entries` are the dictionary's own entries besides
    // its length and filter. Deflated when `compress`.
    int AddStream(std::string_view entries, std::string_view data, bool compress = true);
    // A stream object of data deflated already.
    int AddDeflatedStream(std::string_view entries, std::string_view deflated);

    // The whole file, with `root` as its catalogue and `info` as its
    // information dictionary.
    std::string Bytes(int root, int info) const;

  private:
    int AddStreamObject(std::string_view entries, std::string_view written, bool deflated);

    std::vector<std::string> bodies_;
    Deflater deflate_;
};

// Appends a number as PDF writes it: at most three decimals, no exponent;
// 0 for what is not a number or not below 10^12.
void AppendNumber(std::string& out, double value);

// Appends a whole number in decimal digits.
void AppendInteger(std::string& out, std::uint64_t value);

// Appends a 16-bit value as four hexadecimal digits, as strings of
// two-byte codes are written.
void AppendHex4(std::string& out, unsigned value);

}  // namespace orvane
