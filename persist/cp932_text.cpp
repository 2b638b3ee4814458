#include "persist/cp932_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "persist/nearest_letters.h"

namespace kotari {
namespace {

// One conversion descriptor per direction and thread: opening one costs far more than a
// short name's conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (valid()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much of `in` as it can onto `out`; returns false at the first byte it cannot
  // convert (errno tells why), with `in` advanced to that byte.
  bool Convert(std::string_view& in, std::string& out) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (!in.empty()) {
      char buffer[256];
      char* src = const_cast<char*>(in.data());
      size_t srcLeft = in.size();
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      const size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      const int error = errno;
      out.append(buffer, static_cast<size_t>(dst - buffer));
      in.remove_prefix(in.size() - srcLeft);
      if (r == static_cast<size_t>(-1) && error != E2BIG) {
        errno = error;
        return false;
      }
    }
    return true;
  }

 private:
  iconv_t cd_;
};

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

bool IsCp932TrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// Length of the UTF-8 sequence a byte starts (1 for a byte that starts none).
size_t Utf8SequenceLength(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return 2;
  if (b >= 0xE0 && b <= 0xEF) return 3;
  if (b >= 0xF0 && b <= 0xF4) return 4;
  return 1;
}

// The code point of one well-formed UTF-8 sequence of 2 to 4 bytes.
char32_t DecodeUtf8(std::string_view sequence) {
  const auto lead = static_cast<unsigned char>(sequence[0]);
  char32_t code = lead & (sequence.size() == 2 ? 0x1Fu : sequence.size() == 3 ? 0x0Fu : 0x07u);
  for (size_t i = 1; i < sequence.size(); ++i)
    code = (code << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3Fu);
  return code;
}

}  // namespace

std::string Cp932ToUtf8(std::string_view cp932) {
  thread_local Converter converter("UTF-8", "CP932");
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  if (!converter.valid()) {
    // No converter at all: keep what is plain ASCII readable rather than failing.
    for (unsigned char c : cp932)
      if (c < 0x80)
        out += static_cast<char>(c);
      else
        out += kReplacementCharacter;
    return out;
  }
  while (!converter.Convert(cp932, out)) {
    out += kReplacementCharacter;
    const auto lead = static_cast<unsigned char>(cp932[0]);
    // An unassigned pair is one character: replace it whole so its trail byte does not come
    // back as a letter of its own.
    const bool pair =
        IsCp932LeadByte(lead) && cp932.size() >= 2 && IsCp932TrailByte(static_cast<unsigned char>(cp932[1]));
    cp932.remove_prefix(pair ? 2 : 1);
  }
  return out;
}

std::string Utf8ToCp932(std::string_view utf8) {
  thread_local Converter converter("CP932", "UTF-8");
  std::string out;
  out.reserve(utf8.size());
  if (!converter.valid()) {
    for (unsigned char c : utf8) {
      if (c < 0x80)
        out += static_cast<char>(c);
      else if (c >= 0xC0)  // one "?" per character, not per byte
        out += '?';
    }
    return out;
  }
  while (!converter.Convert(utf8, out)) {
    if (errno == EINVAL) {  // a character cut off at the end
      out += '?';
      break;
    }
    const auto lead = static_cast<unsigned char>(utf8[0]);
    size_t skip = 1;
    std::string_view nearest;
    if (errno == EILSEQ) {
      // A well-formed character without a CP932 form is replaced whole; a malformed byte alone.
      const size_t n = Utf8SequenceLength(lead);
      bool wellFormed = n > 1 && n <= utf8.size();
      for (size_t i = 1; wellFormed && i < n; ++i)
        wellFormed = (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
      if (wellFormed) {
        skip = n;
        nearest = NearestCp932Form(DecodeUtf8(utf8.substr(0, n)));
      }
    }
    if (nearest.empty() || !converter.Convert(nearest, out)) out += '?';
    utf8.remove_prefix(std::min(skip, utf8.size()));
  }
  return out;
}

}  // namespace kotari
