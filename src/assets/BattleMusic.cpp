#include "assets/BattleMusic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "assets/ArtCache.h"
#include "assets/BattleBackgrounds.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Synth.h"

namespace rootmire {

namespace {

using engine::synth::Tone;
using W = engine::synth::WAVE;

constexpr float SAMPLE_RATE = engine::AudioClip::SAMPLE_RATE;
constexpr int STEPS_PER_BAR = 8;  // the melody, bass and chords move in eighths
constexpr int BEAT_STEPS = 16;    // the drums in sixteenths
constexpr float LOOP_RMS = -30;   // dBFS: the shots, hits and deaths stand clear above it
constexpr float JINGLE_PEAK = -8;
// Held notes stop a little short of the next, so that repeated ones are heard apart.
constexpr float LEGATO = 0.92f;

// ---- the band ----

enum class LEAD : int { FLUTE = 0, PLUCK = 1, REED = 2, BRASS = 3, BELL = 4 };
// clang-format off
constexpr std::array<Tone, 5> LEADS{{
    {.wave = W::SINE, .attack = 0.03f, .level = 0.5f, .vibrato = 0.12f, .vibratoHz = 5, .fm = 0.35f, .ratio = 1},
    {.wave = W::SAW, .attack = 0.003f, .decay = 0.25f, .level = 0.45f, .lowpass = 2800},
    {.wave = W::SQUARE, .attack = 0.02f, .level = 0.3f, .lowpass = 1800, .vibrato = 0.1f, .vibratoHz = 4.5f},
    {.wave = W::SAW, .attack = 0.025f, .level = 0.35f, .lowpass = 2400, .vibrato = 0.08f, .vibratoHz = 5.5f},
    {.wave = W::SINE, .attack = 0.002f, .decay = 0.5f, .level = 0.45f, .fm = 1.4f, .ratio = 3.5f},
}};
constexpr Tone BASS_TONE{.wave = W::SAW, .attack = 0.004f, .decay = 0.3f, .level = 0.5f, .lowpass = 700};
constexpr Tone PAD_TONE{.wave = W::TRIANGLE, .attack = 0.25f, .level = 0.09f, .lowpass = 1200};
constexpr Tone ARP_TONE{.wave = W::SINE, .attack = 0.003f, .decay = 0.18f, .level = 0.1f, .fm = 0.6f, .ratio = 2};

enum class DRUM : int { KICK = 0, SNARE = 1, HAT = 2, SHAKER = 3, TOM = 4 };
constexpr std::array<std::array<Tone, 2>, 5> DRUMS{{
    {{{.hz = 120, .toHz = 45, .seconds = 0.22f, .decay = 0.07f, .level = 0.9f}}},
    {{{.wave = W::NOISE, .hz = 1800, .seconds = 0.15f, .decay = 0.05f, .level = 0.45f, .q = 0.7f, .lowpass = 6000},
      {.hz = 190, .seconds = 0.08f, .decay = 0.03f, .level = 0.3f}}},
    // The hats and shaker stay under 7 kHz: bright enough to drive, never a hiss.
    {{{.wave = W::NOISE, .hz = 5500, .seconds = 0.04f, .decay = 0.012f, .level = 0.12f, .q = 1.5f, .lowpass = 7000}}},
    {{{.wave = W::NOISE, .hz = 4000, .seconds = 0.06f, .attack = 0.01f, .decay = 0.02f, .level = 0.09f, .q = 2, .lowpass = 6000}}},
    {{{.hz = 160, .toHz = 100, .seconds = 0.2f, .decay = 0.07f, .level = 0.5f}}},
}};
// clang-format on

// ---- patterns ----

// The bass in eighths, on the bar's chord: R its root, 3 its third, 5 its fifth, 8 the root an
// octave up; "." holds the note before, "-" rests.
enum class BASS : int { BOUNCE = 0, MARCH = 1, WALK = 2, SWAY = 3, PEDAL = 4 };
constexpr std::array<const char*, 5> BASS_LINES{
    "R . - R 5 . 8 .", "R . 5 . R . 5 .", "R . 3 . 5 . 8 .", "R . . 5 . . R .", "R . . . 5 . . .",
};

// The drums in sixteenths: x a full hit, o a soft one.
struct Beat {
  const char* kick;
  const char* snare;
  const char* hat;
  const char* shaker;
  const char* tom;
};
enum class BEAT : int { POP = 0, SHUFFLE = 1, MARCH = 2, SWAMP = 3, HALF = 4 };
// clang-format off
constexpr std::array<Beat, 5> BEATS{{
    {.kick = "x.......x.x.....", .snare = "....x.......x...", .hat = "x.o.x.o.x.o.x.o.", .shaker = "................", .tom = "................"},
    {.kick = "x.....x.x.......", .snare = "....x.......x..o", .hat = "x..ox..ox..ox..o", .shaker = "................", .tom = "................"},
    {.kick = "x...x...x...x...", .snare = "....x..o....x.oo", .hat = "x.o.x.o.x.o.x.o.", .shaker = "................", .tom = "................"},
    {.kick = "x......x..x.....", .snare = "........x.......", .hat = "................", .shaker = "..x...x...x...xo", .tom = "............o.o."},
    {.kick = "x.........x.....", .snare = "........x.......", .hat = "x...o...x...o...", .shaker = "................", .tom = "................"},
}};
// The last bar of every section rolls into the next.
constexpr Beat FILL{.kick = "x.......x.......", .snare = "....x.o.xoxoxxxx", .hat = "x.o.x.o.........", .shaker = "................", .tom = "........o.o.x.x."};
// clang-format on

// ---- the scores ----

// A stretch of the tune. The chords give one scale degree per bar (1..7, + raises the chord's
// third: the major dominant of a minor key). The melody is written in scale degrees: 1..7, then
// # or b, a ' for each octave up or , down, and :n for a length of n eighths (1 without); "-"
// rests. Bars are marked with | for the reader.
struct Section {
  int bars = 0;
  const char* chords = "";
  const char* melody = "";
  LEAD lead = LEAD::FLUTE;
  BASS bass = BASS::BOUNCE;
  BEAT beat = BEAT::POP;
  bool pad = true;
  bool arp = false;  // chord tones in eighths above the tune
};

struct Score {
  const char* name;
  float bpm;
  int key;  // MIDI note of the first degree in the melody's octave
  std::array<int, 7> scale;
  std::array<Section, 4> sections;
};

constexpr std::array<int, 7> MAJOR{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> MINOR{0, 2, 3, 5, 7, 8, 10};

// clang-format off
constexpr std::array<Score, BattleBackgrounds::COUNT> SCORES{{
    // The green meadow: a bright tune in G on a flute, 120 beats a minute, 48 s.
    {.name = "battle_music_0", .bpm = 120, .key = 67, .scale = MAJOR, .sections = {{
        {.bars = 8, .chords = "1 5 6 4 1 5 4 5",
         .melody = "3:2 5:2 1':3 7 | 6:2 5:2 2:4 | 3:2 1:2 6,:2 1:2 | 2 3 4:2 6:4 | "
                   "5:2 3 5 1':2 7 6 | 7:2 2':2 7 6 5:2 | 6:2 4 6 1':2 6:2 | 5:3 4 3:2 2:2",
         .lead = LEAD::FLUTE, .bass = BASS::BOUNCE, .beat = BEAT::POP},
        {.bars = 8, .chords = "4 5 3 6 2 5 1 5",
         .melody = "1':4 7 6 5 4 | 5:4 - 2' 1' 7 | 7:2 5:2 3':3 2' | 3':2 2' 1' 7:2 6:2 | "
                   "6:3 1' 2':2 1':2 | 7:2 5:2 2':2 4':2 | 3':4 2' 1' 7 1' | 2':6 -:2",
         .lead = LEAD::FLUTE, .bass = BASS::WALK, .beat = BEAT::POP, .arp = true},
        {.bars = 4, .chords = "1 5 6 4",
         .melody = "3 4 5:2 1':2 2' 7 | 6 5 4 5 2:4 | 3:2 5 3 1:2 6,:2 | 2 3 4 6 5:4",
         .lead = LEAD::BELL, .bass = BASS::MARCH, .beat = BEAT::MARCH},
        {.bars = 4, .chords = "6 4 2 5",
         .melody = "6,:4 1:4 | 4:6 3 2 | 2:4 4:4 | 5:4 7,:2 2:2",
         .lead = LEAD::REED, .bass = BASS::PEDAL, .beat = BEAT::HALF},
    }}},
    // The autumn fields: a plucked folk tune in A minor, 104 beats a minute, 46 s.
    {.name = "battle_music_1", .bpm = 104, .key = 69, .scale = MINOR, .sections = {{
        {.bars = 8, .chords = "1 6 3 7 1 4 5 1",
         .melody = "5:3 3 1:2 3:2 | 4 3 1:2 6,:4 | 5:2 3:2 5 6 7:2 | 7:3 6 5:2 4:2 | "
                   "3 5 1':2 7 6 5:2 | 6:2 4:2 1:2 2 4 | 5:3 7, 2:2 5:2 | 1:6 -:2",
         .lead = LEAD::PLUCK, .bass = BASS::SWAY, .beat = BEAT::SHUFFLE},
        {.bars = 8, .chords = "6 7 1 1 4 7 3 5",
         .melody = "1':2 6:2 4' 3' 1':2 | 2':4 7:2 5:2 | 3':3 2' 1':2 5:2 | 1':4 -:2 7 6 | "
                   "6:2 1':2 4':2 3' 2' | 2':3 1' 7:2 5:2 | 3':2 5':2 3':2 1':2 | 7:4 5:4",
         .lead = LEAD::REED, .bass = BASS::BOUNCE, .beat = BEAT::SHUFFLE, .arp = true},
        {.bars = 4, .chords = "4 5 6 5",
         .melody = "4:4 6:4 | 5:4 7:4 | 6:2 1':2 3':4 | 2':4 7:2 5:2",
         .lead = LEAD::BELL, .bass = BASS::PEDAL, .beat = BEAT::HALF},
    }}},
    // The swamp at dusk: a low reed in D minor over a creeping beat, 92 beats a minute, 52 s.
    {.name = "battle_music_2", .bpm = 92, .key = 62, .scale = MINOR, .sections = {{
        {.bars = 8, .chords = "1 4 5+ 1 6 4 5+ 5+",
         .melody = "5:3 3 1:2 2 3 | 4:2 6:2 5 4 3:2 | 2:3 7#, 5,:2 7#,:2 | 1:6 -:2 | "
                   "3:2 6,:2 1:2 3:2 | 4:3 5 6:2 1':2 | 7#:2 2':2 1' 7# 6 5 | 5:4 -:2 5 7#",
         .lead = LEAD::REED, .bass = BASS::SWAY, .beat = BEAT::SWAMP},
        {.bars = 8, .chords = "6 7 3 6 2 5+ 1 1",
         .melody = "1':3 6 3':2 1':2 | 7:3 4 2':2 7:2 | 3':2 5':2 3' 2' 1' 7 | 1':4 6:4 | "
                   "2':2 6:2 4:2 2:2 | 5:2 7#:2 2':3 7# | 1':4 5:2 3:2 | 1:8",
         .lead = LEAD::BELL, .bass = BASS::MARCH, .beat = BEAT::SWAMP, .arp = true},
        {.bars = 4, .chords = "1 6 4 5+",
         .melody = "5,:4 1:4 | 6,:4 3:4 | 4:4 6:2 4:2 | 5:4 7#:4",
         .lead = LEAD::FLUTE, .bass = BASS::PEDAL, .beat = BEAT::HALF},
    }}},
    // The spring garden of the first and the last battles: a brass march in F, 116 beats a
    // minute, 50 s.
    {.name = "battle_music_3", .bpm = 116, .key = 65, .scale = MAJOR, .sections = {{
        {.bars = 8, .chords = "1 4 1 5 1 4 5 1",
         .melody = "1:2 3:2 5:3 3 | 4:2 6:2 1':3 6 | 5:2 3 5 1':2 5:2 | 7,:2 2:2 5:4 | "
                   "3:2 5:2 3':3 2' | 1':2 6:2 4:2 6:2 | 5:3 4 3:2 2:2 | 1:6 -:2",
         .lead = LEAD::BRASS, .bass = BASS::MARCH, .beat = BEAT::MARCH},
        {.bars = 8, .chords = "6 3 4 1 2 5 1 5",
         .melody = "6:2 1':2 3':3 2' | 1':2 7:2 3:4 | 4:2 6:2 1':2 4':2 | 3':6 2' 1' | "
                   "2:2 4:2 6:3 5 | 5:2 7:2 2':2 7:2 | 1':3 7 6 5 3:2 | 2:4 5,:2 7,:2",
         .lead = LEAD::BRASS, .bass = BASS::WALK, .beat = BEAT::POP, .arp = true},
        {.bars = 4, .chords = "1 4 1 5",
         .melody = "5 3 1 3 5:2 1':2 | 6 4 6 1' 2':2 1':2 | 5:2 3':2 2' 1' 6 5 | 7,:2 2 4 7:4",
         .lead = LEAD::BELL, .bass = BASS::BOUNCE, .beat = BEAT::MARCH},
        {.bars = 4, .chords = "4 5 6 5",
         .melody = "4:4 6:4 | 5:4 7,:4 | 6:3 1' 3':4 | 2':4 7:2 5:2",
         .lead = LEAD::FLUTE, .bass = BASS::PEDAL, .beat = BEAT::HALF},
    }}},
}};
// clang-format on

// ---- reading the scores ----

constexpr int REST = -1000;

struct Event {
  int note;  // semitones from the key, or REST
  int steps;
};

struct Chord {
  int degree;   // 0-based
  bool raised;  // its third a semitone up
};

// The semitones of a scale degree counted from 0, in any octave.
int Semitones(const Score& score, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  return score.scale[static_cast<std::size_t>(degree - 7 * octave)] + 12 * octave;
}

std::vector<std::string> Tokens(const char* text) {
  std::vector<std::string> tokens;
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word != "|") tokens.push_back(word);
  }
  return tokens;
}

// One note of a melody; a token it cannot read is a rest of one step, and logged.
Event ReadNote(const Score& score, const std::string& token) {
  Event event{REST, 1};
  std::size_t at = 0;
  if (token[0] >= '1' && token[0] <= '7') {
    event.note = Semitones(score, token[0] - '1');
    for (at = 1; at < token.size() && token[at] != ':'; ++at) {
      switch (token[at]) {
        case '#':
          event.note += 1;
          break;
        case 'b':
          event.note -= 1;
          break;
        case '\'':
          event.note += 12;
          break;
        case ',':
          event.note -= 12;
          break;
        default:
          engine::LogError(std::string("BattleMusic: ") + score.name + " cannot read " + token);
      }
    }
  } else if (token[0] == '-') {
    at = token.find(':');
  } else {
    engine::LogError(std::string("BattleMusic: ") + score.name + " cannot read " + token);
  }
  if (at != std::string::npos && at < token.size() && token[at] == ':')
    event.steps = std::max(1, std::atoi(token.c_str() + at + 1));
  return event;
}

std::vector<Event> ReadMelody(const Score& score, const Section& section) {
  std::vector<Event> events;
  int steps = 0;
  for (const std::string& token : Tokens(section.melody)) {
    events.push_back(ReadNote(score, token));
    steps += events.back().steps;
  }
  if (steps != section.bars * STEPS_PER_BAR)
    engine::LogError(std::string("BattleMusic: a section of ") + score.name + " has " +
                     std::to_string(steps) + " eighths for " + std::to_string(section.bars) + " bars");
  return events;
}

std::vector<Chord> ReadChords(const Score& score, const Section& section) {
  std::vector<Chord> chords;
  for (const std::string& token : Tokens(section.chords))
    chords.push_back({token[0] - '1', token.size() > 1 && token[1] == '+'});
  if (static_cast<int>(chords.size()) != section.bars)
    engine::LogError(std::string("BattleMusic: a section of ") + score.name + " has " +
                     std::to_string(chords.size()) + " chords for " + std::to_string(section.bars) + " bars");
  chords.resize(static_cast<std::size_t>(section.bars), Chord{0, false});
  return chords;
}

// The semitones from the key of the chord's tone: 0 its root, 1 its third, 2 its fifth, 3 the
// root an octave up, and so on.
int ChordTone(const Score& score, const Chord& chord, int tone) {
  const int octave = tone / 3;
  const int step = tone % 3;
  int semitones = Semitones(score, chord.degree + 2 * step) + 12 * octave;
  if (step == 1 && chord.raised) semitones += 1;
  return semitones;
}

// ---- playing them ----

std::size_t StepSamples(const Score& score) {
  return static_cast<std::size_t>(std::lround(SAMPLE_RATE * 30 / score.bpm));
}

std::size_t LoopSamples(const Score& score) {
  int bars = 0;
  for (const Section& section : score.sections) bars += section.bars;
  return static_cast<std::size_t>(bars * STEPS_PER_BAR) * StepSamples(score);
}

// Writes the loop of one score: each note is synthesised once and laid wherever it sounds, a note
// that runs past the end going on at the start, so that the loop has no seam.
class Band {
 public:
  explicit Band(const Score& score)
      : _score(score), _step(StepSamples(score)), _loop(LoopSamples(score), 0.0f) {}

  std::vector<float> Play() {
    int bar = 0;
    for (const Section& section : _score.sections) {
      if (section.bars == 0) continue;
      PlaySection(section, bar);
      bar += section.bars;
    }
    const float rms = engine::synth::Rms(_loop);
    if (rms > 0) engine::synth::Scale(_loop, engine::synth::DecibelsToGain(LOOP_RMS) / rms);
    return std::move(_loop);
  }

 private:
  // A rendered note: an instrument (lead 0.., then the others), a MIDI note and a length.
  using NoteKey = std::tuple<int, int, std::size_t>;
  static constexpr int BASS_ID = 10, PAD_ID = 11, ARP_ID = 12, DRUM_ID = 20;

  void PlaySection(const Section& section, int firstBar) {
    const std::vector<Chord> chords = ReadChords(_score, section);
    int step = firstBar * STEPS_PER_BAR;
    const Tone& lead = LEADS[static_cast<std::size_t>(section.lead)];
    for (const Event& event : ReadMelody(_score, section)) {
      if (event.note != REST)
        Note(static_cast<int>(section.lead), lead, _score.key + event.note, step, event.steps);
      step += event.steps;
    }
    for (int i = 0; i < section.bars; ++i) {
      const Chord& chord = chords[static_cast<std::size_t>(i)];
      const int bar = firstBar + i;
      PlayBass(section.bass, chord, bar);
      if (section.pad) {
        for (int tone = 0; tone < 3; ++tone)
          Note(PAD_ID, PAD_TONE, _score.key - 12 + ChordTone(_score, chord, tone), bar * STEPS_PER_BAR,
               STEPS_PER_BAR);
      }
      if (section.arp) PlayArpeggio(chord, bar);
      PlayBeat(i == section.bars - 1 ? FILL : BEATS[static_cast<std::size_t>(section.beat)], bar);
    }
  }

  void PlayBass(BASS style, const Chord& chord, int bar) {
    const std::vector<std::string> line = Tokens(BASS_LINES[static_cast<std::size_t>(style)]);
    const int base = _score.key - 24;
    for (std::size_t i = 0; i < line.size(); ++i) {
      const char tone = line[i][0];
      if (tone == '.' || tone == '-') continue;
      std::size_t length = 1;
      while (i + length < line.size() && line[i + length] == ".") ++length;
      const int index = tone == 'R' ? 0 : tone == '3' ? 1 : tone == '5' ? 2 : 3;
      Note(BASS_ID, BASS_TONE, base + ChordTone(_score, chord, index),
           bar * STEPS_PER_BAR + static_cast<int>(i), static_cast<int>(length));
    }
  }

  // Up and down the chord: root, third, fifth, octave, fifth, third, root, third.
  void PlayArpeggio(const Chord& chord, int bar) {
    constexpr std::array<int, STEPS_PER_BAR> FIGURE{0, 1, 2, 3, 2, 1, 0, 1};
    for (int i = 0; i < STEPS_PER_BAR; ++i)
      Note(ARP_ID, ARP_TONE, _score.key + 12 + ChordTone(_score, chord, FIGURE[static_cast<std::size_t>(i)]),
           bar * STEPS_PER_BAR + i, 1);
  }

  void PlayBeat(const Beat& beat, int bar) {
    const std::array<const char*, 5> lines{beat.kick, beat.snare, beat.hat, beat.shaker, beat.tom};
    const std::size_t sixteenth = _step / 2;
    for (std::size_t drum = 0; drum < lines.size(); ++drum) {
      for (int i = 0; i < BEAT_STEPS && lines[drum][i] != '\0'; ++i) {
        const char hit = lines[drum][i];
        if (hit != 'x' && hit != 'o') continue;
        const std::size_t at =
            static_cast<std::size_t>(bar * STEPS_PER_BAR) * _step + static_cast<std::size_t>(i) * sixteenth;
        Lay(Drum(static_cast<int>(drum)), at, hit == 'x' ? 1.0f : 0.5f);
      }
    }
  }

  void Note(int id, const Tone& instrument, int midi, int step, int steps) {
    const float seconds = static_cast<float>(steps) * static_cast<float>(_step) / SAMPLE_RATE;
    // Notes that die away by themselves ring on; held ones end just before the next.
    const float length = instrument.decay > 0 ? std::max(seconds, 4 * instrument.decay) : seconds * LEGATO;
    const auto samples = static_cast<std::size_t>(length * SAMPLE_RATE);
    std::vector<float>& rendered = _notes[NoteKey{id, midi, samples}];
    if (rendered.empty()) {
      Tone tone = instrument;
      tone.hz = engine::synth::NoteHz(static_cast<float>(midi));
      tone.seconds = length;
      rendered.assign(samples, 0.0f);
      engine::synth::Add(tone, rendered, SAMPLE_RATE, static_cast<std::uint32_t>(midi));
    }
    Lay(rendered, static_cast<std::size_t>(step) * _step, 1);
  }

  const std::vector<float>& Drum(int drum) {
    std::vector<float>& rendered = _notes[NoteKey{DRUM_ID + drum, 0, 0}];
    if (rendered.empty()) {
      const auto& tones = DRUMS[static_cast<std::size_t>(drum)];
      float seconds = 0;
      for (const Tone& tone : tones) seconds = std::max(seconds, engine::synth::EndOf(tone));
      rendered.assign(static_cast<std::size_t>(seconds * SAMPLE_RATE), 0.0f);
      for (std::size_t i = 0; i < tones.size(); ++i) {
        if (tones[i].seconds > 0)
          engine::synth::Add(tones[i], rendered, SAMPLE_RATE,
                             static_cast<std::uint32_t>(drum * 2) + static_cast<std::uint32_t>(i));
      }
    }
    return rendered;
  }

  // Adds the samples at the loop's sample at, wrapping past its end.
  void Lay(const std::vector<float>& samples, std::size_t at, float level) {
    const std::size_t size = _loop.size();
    for (std::size_t i = 0, to = at % size; i < samples.size(); ++i) {
      _loop[to] += samples[i] * level;
      if (++to == size) to = 0;
    }
  }

  const Score& _score;
  std::size_t _step;  // samples per eighth
  std::vector<float> _loop;
  std::map<NoteKey, std::vector<float>> _notes;
};

std::shared_ptr<engine::AudioClip> Compose(const Score& score) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = score.name;
  clip->samples = Band(score).Play();
  clip->length = static_cast<float>(clip->samples.size()) / SAMPLE_RATE;
  return clip;
}

// The loop's samples are made (or read back from the art cache) only when it is first heard.
std::shared_ptr<engine::AudioClip> LoopClip(const Score& score) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = score.name;
  clip->length = static_cast<float>(LoopSamples(score)) / SAMPLE_RATE;
  clip->makeSamples = [&score] {
    return std::move(ArtCache::Sound(score.name, [&score] { return Compose(score); })->samples);
  };
  return clip;
}

// ---- the jingles ----

struct JingleNote {
  int midi;
  float seconds;
};

// Short fanfares of a sine with its octave, each note dying away.
template <std::size_t N>
std::shared_ptr<engine::AudioClip> Jingle(const char* name, const std::array<JingleNote, N>& notes) {
  constexpr float OCTAVE_SHARE = 0.4f;
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = name;
  for (const JingleNote& note : notes) clip->length += note.seconds;
  clip->samples.assign(static_cast<std::size_t>(clip->length * SAMPLE_RATE), 0.0f);
  float start = 0;
  for (const JingleNote& note : notes) {
    const float hz = engine::synth::NoteHz(static_cast<float>(note.midi));
    for (const float share : {1.0f, OCTAVE_SHARE}) {
      const Tone tone{.hz = share == 1 ? hz : 2 * hz,
                      .start = start,
                      .seconds = note.seconds,
                      .attack = 0.02f,
                      .decay = note.seconds / 2.5f,
                      .level = share};
      engine::synth::Add(tone, clip->samples, SAMPLE_RATE, 0);
    }
    start += note.seconds;
  }
  engine::synth::Scale(clip->samples,
                       engine::synth::DecibelsToGain(JINGLE_PEAK) / engine::synth::Peak(clip->samples));
  return clip;
}

}  // namespace

std::shared_ptr<engine::AudioClip> BattleMusic::Loop(int backdrop) {
  if (backdrop < 0 || backdrop >= static_cast<int>(SCORES.size())) {
    engine::LogError("BattleMusic: no music for backdrop " + std::to_string(backdrop));
    return nullptr;
  }
  // A loop heard is some eight megabytes: only the last one stays.
  static std::shared_ptr<engine::AudioClip> kept;
  static int keptBackdrop = -1;
  if (keptBackdrop != backdrop || !kept) {
    kept = LoopClip(SCORES[static_cast<std::size_t>(backdrop)]);
    keptBackdrop = backdrop;
  }
  return kept;
}

std::shared_ptr<engine::AudioClip> BattleMusic::WinJingle() {
  static const auto clip = ArtCache::Sound("battle_win", [] {
    return Jingle("battle_win",
                  std::array<JingleNote, 4>{{{72, 0.15f}, {76, 0.15f}, {79, 0.15f}, {84, 0.6f}}});
  });
  return clip;
}

std::shared_ptr<engine::AudioClip> BattleMusic::LossJingle() {
  static const auto clip = ArtCache::Sound("battle_loss", [] {
    return Jingle("battle_loss",
                  std::array<JingleNote, 4>{{{67, 0.25f}, {66, 0.25f}, {65, 0.25f}, {64, 0.8f}}});
  });
  return clip;
}

}  // namespace rootmire
