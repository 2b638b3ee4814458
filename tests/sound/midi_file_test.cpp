// MIDI file check: what is handed to the synthesizer and what is refused.

#include "sound/midi_file.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kotari {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The tag must have at least four characters. The length field counts the body alone, and no pad
// byte is added after an odd body, so the caller has to add it.
Bytes Chunk(const char* tag, const Bytes& body, bool little = false) {
  Bytes out(tag, tag + 4);
  const auto n = static_cast<std::uint32_t>(body.size());
  // Big-endian shifts run 24, 16, 8, 0 and little-endian ones 0, 8, 16, 24: a body of 22 bytes
  // gives 00 00 00 16 or 16 00 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(n >> (little ? 8 * i : 24 - 8 * i)));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}
// `tracks` only fills in the count in the header; one track is written whatever it says, and
// callers append the others. The tests patch bytes by position: format at 8 and 9, track count at
// 10 and 11, division at 12 and 13, the track's length at 18 to 21.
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
  // The length field says 3 and the pad byte pushed below is not counted in it. A reader that
  // doesn't skip the pad looks for the "data" tag one byte too early.
  const Bytes info = Chunk("LIST", {1, 2, 3}, true);  // odd length: padded
  rmid.insert(rmid.end(), info.begin(), info.end());
  rmid.push_back(0);
  rmid.insert(rmid.end(), data.begin(), data.end());
  // The MIDI data starts at byte 32 of this file: 8 for the RIFF header, 4 for RMID, 12 for the
  // padded LIST and 8 for the data header.
  const Bytes riff = Chunk("RIFF", rmid, true);
  const auto inner = StandardMidiData(riff);
  ASSERT_EQ(inner.size(), smf.size());
  EXPECT_TRUE(std::equal(inner.begin(), inner.end(), smf.begin()));
}

TEST(MidiFileTest, AnythingElseIsRefused) {
  Bytes wave = Chunk("RIFF", {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 0, 0, 0, 0}, true);
  Bytes truncated = Smf(kTrack);
  // The end-of-track event goes, leaving 19 of the 22 bytes the track's length still promises.
  truncated.resize(truncated.size() - 3);
  Bytes lying = Smf(kTrack);
  lying[21] = 0x7F;  // the track claims more bytes than there are
  struct Case {
    const char* name;
    Bytes bytes;
  };
  // Each entry is meant to break one rule. The five-byte delta has the top bit set in four bytes
  // running, where a MIDI delta may have four bytes in all; the meta event past the track claims
  // 0x40 = 64 bytes and has one.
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
         // The high byte is 0 already, so clearing the low one makes the whole division 0.
         Bytes b = Smf(kTrack);
         b[13] = 0;
         return b;
       }()},
      {"data before any status", Smf({0x00, 0x3C, 0x64, 0x00, 0xFF, 0x2F, 0x00})},
      {"status as data", Smf({0x00, 0x90, 0x3C, 0x90, 0x00, 0xFF, 0x2F, 0x00})},
      {"five-byte delta", Smf({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 0x3C, 0x64})},
      {"meta past the track", Smf({0x00, 0xFF, 0x01, 0x40, 'a'})},
      {"system message", Smf({0x00, 0xF2, 0x00, 0x00})},
      {"escape", Smf({0x00, 0xF7, 0x01, 0x90, 0x00, 0xFF, 0x2F, 0x00})},
      {"tempo of two bytes", Smf({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1, 0x00, 0xFF, 0x2F, 0x00})},
      {"end of track with data", Smf({0x00, 0xFF, 0x2F, 0x01, 0x00})},
      {"SMPTE timing",
       [] {
         Bytes b = Smf(kTrack);
         b[12] = 0xE7;  // -25 frames a second
         b[13] = 40;
         return b;
       }()},
      {"longer header",
       [] {
         // The header's length is 8 instead of 6 and agrees with its body, and the track after it
         // is a good one: the extra length alone must be enough to refuse the file.
         Bytes b = Chunk("MThd", {0, 0, 0, 1, 0, 96, 0, 0});
         const Bytes t = Chunk("MTrk", kTrack);
         b.insert(b.end(), t.begin(), t.end());
         return b;
       }()},
      {"fewer tracks than named", Smf(kTrack, 2)},
      {"another chunk between the tracks",
       [] {
         // The header names two tracks and two are there, so the count is right and only the chunk
         // between them is out of place.
         Bytes b = Smf(kTrack, 2);
         for (const Bytes& c : {Chunk("XFIH", {1, 2}), Chunk("MTrk", kTrack)})
           b.insert(b.end(), c.begin(), c.end());
         return b;
       }()},
      {"RMID without data", Chunk("RIFF", {'R', 'M', 'I', 'D'}, true)},
      {"RMID with a broken file", Chunk(
                                      "RIFF",
                                      [] {
                                        Bytes b{'R', 'M', 'I', 'D'};
                                        // The data chunk is well formed and is found, but its 20
                                        // zero bytes don't begin with MThd.
                                        const Bytes d = Chunk("data", Bytes(20, 0), true);
                                        b.insert(b.end(), d.begin(), d.end());
                                        return b;
                                      }(),
                                      true)},
  };
  for (const Case& c : cases) EXPECT_TRUE(StandardMidiData(c.bytes).empty()) << c.name;
}

const Bytes kEnd{0x00, 0xFF, 0x2F, 0x00};

// Notes as (delta, status, key, velocity) events, then the end of the track.
Bytes Notes(const std::vector<std::array<std::uint8_t, 4>>& events) {
  // The delta is written as a single byte, so it must stay below 0x80; a larger one would be read
  // as the start of a longer number. Each event carries its own status.
  Bytes track;
  for (const auto& e : events) track.insert(track.end(), e.begin(), e.end());
  track.insert(track.end(), kEnd.begin(), kEnd.end());
  return track;
}

TEST(MidiFileTest, APieceHoldsNoMoreEventsAndSoundingNotesThanTheLimits) {
  // The limits are inclusive: three notes at once pass and a fourth fails. In `ended` the first
  // three notes are stopped in three different ways before three more start, so missing just one
  // of the endings would make four.
  const MidiLimits three{.events = 100, .notes = 3};
  const Bytes chord = Notes({{0, 0x90, 60, 90}, {0, 0x90, 64, 90}, {0, 0x90, 67, 90}});
  const Bytes four = Notes({{0, 0x90, 60, 90}, {0, 0x90, 64, 90}, {0, 0x90, 67, 90}, {10, 0x90, 72, 90}});
  // Ended by a note off, a note on at velocity 0 or all notes off, a note no longer sounds.
  const Bytes ended = Notes({{0, 0x90, 60, 90},
                             {0, 0x90, 64, 90},
                             {0, 0x90, 67, 90},
                             {5, 0x80, 60, 0},
                             {0, 0x90, 64, 0},
                             {0, 0xB0, 123, 0},
                             {0, 0x90, 70, 90},
                             {0, 0x90, 71, 90},
                             {0, 0x90, 72, 90}});
  // One note ends on the tick the next starts: one at a time.
  std::vector<std::array<std::uint8_t, 4>> legato;
  // Twenty keys with an on and an off each make 40 events, and the end of the track is number 41.
  // That is why a limit of 41 passes and 40 fails.
  for (std::uint8_t k = 40; k < 60; ++k) {
    legato.push_back({0, 0x90, k, 80});
    // The off comes 10 ticks after its on, and the next on follows at delta 0. The off must be
    // counted first, or two notes would sound on that tick.
    legato.push_back({10, 0x80, k, 0});
  }
  // The same key struck again before it ends is another voice; tracks sound together.
  const Bytes again = Notes({{0, 0x90, 60, 90}, {0, 0x90, 60, 90}, {0, 0x90, 60, 90}, {0, 0x90, 60, 90}});
  // The chord is never ended, so the note at tick 5 of the second track is the fourth to sound,
  // though neither track holds more than three by itself.
  Bytes twoTracks = Smf(chord, 2);
  const Bytes second = Chunk("MTrk", Notes({{5, 0x91, 30, 90}}));
  twoTracks.insert(twoTracks.end(), second.begin(), second.end());
  struct Case {
    const char* name;
    Bytes file;
    MidiLimits limits;
    bool passes;
  };
  const Case cases[] = {
      {"a chord of three", Smf(chord), three, true},
      {"a fourth note", Smf(four), three, false},
      {"ended notes", Smf(ended), three, true},
      {"legato", Smf(Notes(legato)), {.events = 41, .notes = 1}, true},
      {"one event too many", Smf(Notes(legato)), {.events = 40, .notes = 1}, false},
      {"a key struck four times", Smf(again), three, false},
      {"a note in another track", twoTracks, three, false},
  };
  for (const Case& c : cases) EXPECT_EQ(StandardMidiData(c.file, c.limits).empty(), !c.passes) << c.name;

  // The default limits: a few bars pass; millions of notes struck at once do not.
  EXPECT_FALSE(StandardMidiData(Smf(kTrack)).empty());
  // Only the first note has a status byte; the others rely on running status and take three bytes
  // each. The remainder by 128 keeps the key below 0x80, where it would otherwise read as a new
  // status. No note is ended, so 2,000,001 are struck on tick 0.
  Bytes flood{0x00, 0x90, 0x3C, 0x64};
  for (int i = 0; i < 2'000'000; ++i) flood.insert(flood.end(), {0x00, std::uint8_t(i % 128), 0x64});
  flood.insert(flood.end(), kEnd.begin(), kEnd.end());
  EXPECT_TRUE(StandardMidiData(Smf(flood)).empty());
}

}  // namespace
}  // namespace kotari
