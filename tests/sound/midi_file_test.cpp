// MIDI file check: what is handed to the synthesizer and what is refused.

#include "sound/midi_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kotari {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Chunk(const char* tag, const Bytes& body, bool little = false) {
  Bytes out(tag, tag + 4);
  const auto n = static_cast<std::uint32_t>(body.size());
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(n >> (little ? 8 * i : 24 - 8 * i)));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}
Bytes Smf(const Bytes& track, std::uint8_t tracks = 1) {
  Bytes file = Chunk("MThd", {0, 0, 0, tracks, 0, 96});
  const Bytes t = Chunk("MTrk", track);
  file.insert(file.end(), t.begin(), t.end());
  return file;
}
// A note with running status, a tempo and the end of the track.
const Bytes kTrack{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0x90, 0x3C, 0x64,
                   0x60, 0x3C, 0x00, 0x83, 0x60, 0xC0, 0x05, 0x00, 0xFF, 0x2F, 0x00};

TEST(MidiFileTest, StandardAndRmidFilesPassWithTheirMidiData) {
  const Bytes smf = Smf(kTrack);
  EXPECT_EQ(StandardMidiData(smf).size(), smf.size());
  Bytes rmid(std::string_view("RMID").begin(), std::string_view("RMID").end());
  const Bytes data = Chunk("data", smf, true);
  const Bytes info = Chunk("LIST", {1, 2, 3}, true);  // odd length: padded
  rmid.insert(rmid.end(), info.begin(), info.end());
  rmid.push_back(0);
  rmid.insert(rmid.end(), data.begin(), data.end());
  const Bytes riff = Chunk("RIFF", rmid, true);
  const auto inner = StandardMidiData(riff);
  ASSERT_EQ(inner.size(), smf.size());
  EXPECT_TRUE(std::equal(inner.begin(), inner.end(), smf.begin()));
}

TEST(MidiFileTest, AnythingElseIsRefused) {
  Bytes wave = Chunk("RIFF", {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 0, 0, 0, 0}, true);
  Bytes truncated = Smf(kTrack);
  truncated.resize(truncated.size() - 3);
  Bytes lying = Smf(kTrack);
  lying[21] = 0x7F;  // the track claims more bytes than there are
  struct Case {
    const char* name;
    Bytes bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"text", Bytes(40, 'a')},
      {"wave", wave},
      {"truncated track", truncated},
      {"track length past the end", lying},
      {"no tracks", Chunk("MThd", {0, 0, 0, 1, 0, 96})},
      {"format 3",
       [] {
         Bytes b = Smf(kTrack);
         b[9] = 3;
         return b;
       }()},
      {"zero division",
       [] {
         Bytes b = Smf(kTrack);
         b[13] = 0;
         return b;
       }()},
      {"data before any status", Smf({0x00, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00})},
      {"status as data", Smf({0x00, 0x90, 0x3C, 0x90, 0x00, 0xFF, 0x2F, 0x00})},
      {"five-byte delta", Smf({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x64})},
      {"meta past the track", Smf({0x00, 0xFF, 0x01, 0x40, 'a'})},
      {"system message", Smf({0x00, 0xF2, 0x00, 0x00})},
      {"RMID without data", Chunk("RIFF", {'R', 'M', 'I', 'D'}, true)},
      {"RMID with a broken file", Chunk(
                                      "RIFF",
                                      [] {
                                        Bytes b{'R', 'M', 'I', 'D'};
                                        const Bytes d = Chunk("data", Bytes(20, 0), true);
                                        b.insert(b.end(), d.begin(), d.end());
                                        return b;
                                      }(),
                                      true)},
  };
  for (const Case& c : cases) EXPECT_TRUE(StandardMidiData(c.bytes).empty()) << c.name;
}

}  // namespace
}  // namespace kotari
