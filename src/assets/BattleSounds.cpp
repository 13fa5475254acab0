/*
 * Battle effects are computed from a constant table instead of being loaded from recordings: one
 * row per SOUND value, each a mix of up to four tones with a target peak. A request indexes the
 * table by the sound's numeric value, so the rows must stand in the order of the enum, which is
 * checked at compile time. The first request for a sound hands ArtCache its name and a callback
 * that synthesises it; the clip that comes back is kept in a static array and shared by later
 * callers. Synthesis first finds the length, then mixes the tones into silence, and last scales
 * the whole mix to the row's peak. A tone's own level therefore sets only its balance against the
 * other tones of the same row.
 */
#include "assets/BattleSounds.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/ArtCache.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Synth.h"

namespace rootmire {

namespace {

using engine::synth::Tone;
using W = engine::synth::WAVE;

// A sound: its clip name, the peak it is scaled to (dBFS) and up to four tones; unused tones have
// no length.
struct Recipe {
  // Repeats the row's position in the table. Lookup goes by position and does not read this field;
  // it is here so that InOrder can compare the two, and so that Synthesise can derive the row's
  // seeds from it.
  SOUND sound;
  // Becomes the clip's name and is also what ArtCache::Sound is given, so each row has a name of
  // its own. It need not follow the enumerator: CAPTAIN_HORN is named boss_horn and CLICK is
  // menu_click.
  const char* name;
  // Applies to the finished mix, not to a single tone. Decibels below full scale are negative, and
  // 6 dB is about a factor of two: -6 is an amplitude near 0.5, -12 one near 0.25. The rows write
  // it as a mix level plus or minus a few decibels, so that moving one level moves its whole
  // group.
  float peak;
  // A fixed array keeps the recipe a constant expression, which the table and its compile-time
  // check need. A row that lists fewer than four tones leaves the rest without length, and
  // Synthesise passes over those. The position of a tone matters as well, since it is part of the
  // tone's seed: swapping two tones gives each the other's seed.
  std::array<Tone, 4> tones;
};

// Levels of the mix, as peaks in dBFS. The music runs at -30 dBFS RMS.
constexpr float SHOT = -7;      // the player's own shots stand above the music
// The same ceiling as a plain shot, so that a shot and its impact balance. Longer or secondary
// sounds step down from it: BOX_OPEN and CAGE_CRACK take 1 dB off for -8, and FIRE, which lasts
// 0.8 seconds, takes 3 off for -10.
constexpr float HIT = -7;       // a shot's impact, heard over the music wherever it lands
// The rows spread from -9 for BOOM_DUST to -6 for BOOM_FIRE, BOOM_SPLAT, BOOM_GREEN and
// CANNON_BOOM. That -6, an amplitude of about 0.5, is also where the loudest shots sit and is the
// highest peak in the table, which leaves headroom when several effects play together. Raising
// this level moves that ceiling for the whole mix.
constexpr float BOOM = -8;      // explosions
// Full level goes to the coins, the star, the opened cage and UNTOUCHABLE. The gentler ones step
// down: PICKUP to -8, BED_RESTORED to -9 and CARROT_HOME to -10.
constexpr float REWARD = -7;    // coins, pickups, stars
// Shared by crashes and heavy landings such as PLANE_CRASH and GORILLA_LANDING. BIRD_DEATH goes
// down to -10, while the ends of the king and of the bosses add 1 dB and reach -8, level with a
// plain explosion.
constexpr float DEATH = -9;     // an enemy's end
// The rows use this from 3 dB below, -14 for BIRD_HOVER, to 2 dB above, -9 for QUORLAN_ROAR,
// CAPTAIN_HORN, KING_CRY and WAVE_HORN. Those four already meet the DEATH level, so a larger
// offset, or a higher value here, would put calls above the deaths they are meant to stay under.
constexpr float CALL = -11;     // enemies' and bosses' calls: under a death
// WALKER_ATTACK alone uses it. At -14 a blow peaks near an amplitude of 0.2, less than half of a
// shot's 0.45 at -7, so that many walkers striking at once do not bury the shots.
constexpr float ATTACK = -14;   // a walker's blow on a bed: frequent, so kept down
// The rows run from -18 for NO_CURSOR, which can restart many times during one drag, to -14 for
// PLANT_RELOAD and CLICK, which the player should notice.
constexpr float QUIET = -16;    // fuses, wicks, the reload and other small cues
// Used by the seven AMBIENT rows with no offset, so that they are interchangeable in loudness. It
// is a peak of about 0.08, half the amplitude of a QUIET cue. It can't be compared directly with
// the music's -30, because that figure is an RMS average and a peak lies above the average of its
// own sound.
constexpr float AMBIENT = -22;  // birdsong behind the battle

// The tones: pitches and bands in Hz, times in seconds. Bright noise is kept under about 6 kHz so
// that no sound hisses.
// clang-format off
constexpr std::array<Recipe, static_cast<std::size_t>(SOUND::COUNT)> RECIPES{{
    // A quick "pew" with a popping edge and the rest of the volley just behind it, well above the
    // music's range.
    {.sound = SOUND::PEAS_VOLLEY, .name = "peas_volley", .peak = SHOT + 1, .tones = {{
        {.wave = W::SQUARE, .hz = 1900, .toHz = 700, .seconds = 0.07f, .decay = 0.03f, .level = 0.6f, .lowpass = 5000},
        {.wave = W::NOISE, .hz = 2500, .seconds = 0.03f, .decay = 0.01f, .level = 0.5f, .q = 1.2f, .lowpass = 6000},
        {.hz = 1500, .toHz = 900, .start = 0.035f, .seconds = 0.05f, .decay = 0.02f, .level = 0.4f},
        {.hz = 1750, .toHz = 1000, .start = 0.07f, .seconds = 0.05f, .decay = 0.02f, .level = 0.3f}}}},
    // A short bright tick for each seed of the burst.
    {.sound = SOUND::SUNFLOWER_SHOT, .name = "sunflower_shot", .peak = SHOT + 1, .tones = {{
        {.wave = W::TRIANGLE, .hz = 2600, .toHz = 1500, .seconds = 0.05f, .decay = 0.015f, .lowpass = 6000},
        {.wave = W::NOISE, .hz = 3500, .seconds = 0.02f, .decay = 0.006f, .level = 0.4f, .q = 2, .lowpass = 6500}}}},
    // A lob: a rising "whup" with air.
    {.sound = SOUND::TOMATO_SHOT, .name = "tomato_shot", .peak = SHOT, .tones = {{
        {.hz = 300, .toHz = 700, .seconds = 0.12f, .attack = 0.01f, .decay = 0.06f},
        {.wave = W::NOISE, .hz = 900, .toHz = 1800, .seconds = 0.12f, .attack = 0.03f, .decay = 0.05f, .level = 0.5f, .lowpass = 4000}}}},
    // A squirt.
    {.sound = SOUND::CUCUMBER_SHOT, .name = "cucumber_shot", .peak = SHOT, .tones = {{
        {.wave = W::SAW, .hz = 900, .toHz = 450, .seconds = 0.09f, .decay = 0.04f, .level = 0.6f, .lowpass = 2500},
        {.wave = W::NOISE, .hz = 1500, .toHz = 700, .seconds = 0.09f, .decay = 0.04f, .level = 0.6f, .q = 1.5f}}}},
    // A cork's pop: a thump, a crack and a short bright knock just after it; as the three do not
    // peak at once, the pop keeps its body at the shots' ceiling, clear of the music's loud bars.
    {.sound = SOUND::CORN_SHOT, .name = "corn_shot", .peak = SHOT + 1, .tones = {{
        {.hz = 220, .toHz = 70, .seconds = 0.16f, .decay = 0.07f, .level = 0.6f},
        {.wave = W::NOISE, .hz = 2200, .seconds = 0.05f, .decay = 0.012f, .level = 0.8f, .q = 0.8f, .lowpass = 6000},
        {.wave = W::SQUARE, .hz = 1100, .toHz = 450, .start = 0.012f, .seconds = 0.07f, .decay = 0.025f, .level = 0.5f, .lowpass = 4000}}}},
    // A flame's fwoosh.
    {.sound = SOUND::PEPPER_SHOT, .name = "pepper_shot", .peak = SHOT, .tones = {{
        {.wave = W::NOISE, .hz = 600, .toHz = 2400, .seconds = 0.3f, .attack = 0.04f, .decay = 0.12f, .q = 0.9f, .lowpass = 5000},
        {.hz = 180, .toHz = 320, .seconds = 0.2f, .decay = 0.08f, .level = 0.3f}}}},
    // A boing.
    {.sound = SOUND::PUMPKIN_JUMP, .name = "pumpkin_jump", .peak = SHOT, .tones = {{
        {.hz = 180, .toHz = 520, .seconds = 0.25f, .attack = 0.005f, .decay = 0.12f, .vibrato = 0.6f, .vibratoHz = 14},
        {.wave = W::TRIANGLE, .hz = 360, .toHz = 1040, .seconds = 0.2f, .decay = 0.08f, .level = 0.25f, .lowpass = 3000}}}},
    {.sound = SOUND::PUMPKIN_LAND, .name = "pumpkin_land", .peak = SHOT, .tones = {{
        {.hz = 140, .toHz = 55, .seconds = 0.2f, .decay = 0.06f},
        {.wave = W::NOISE, .hz = 500, .seconds = 0.08f, .decay = 0.02f, .level = 0.5f, .q = 0.7f, .lowpass = 2000}}}},
    // A ratchet wound up, then a small rising note.
    {.sound = SOUND::PLANT_RELOAD, .name = "plant_reload", .peak = QUIET + 2, .tones = {{
        {.wave = W::NOISE, .hz = 2500, .seconds = 0.012f, .decay = 0.004f, .level = 0.7f, .q = 3, .lowpass = 6000, .repeats = 3, .every = 0.05f},
        {.wave = W::TRIANGLE, .hz = 700, .toHz = 1050, .start = 0.15f, .seconds = 0.1f, .decay = 0.05f, .level = 0.5f}}}},
    // A dull "no": it restarts with every move of the finger, so it is soft.
    {.sound = SOUND::NO_CURSOR, .name = "no_cursor", .peak = QUIET - 2, .tones = {{
        {.wave = W::SQUARE, .hz = 330, .seconds = 0.05f, .decay = 0.02f, .lowpass = 1500, .repeats = 2, .every = 0.07f}}}},
    // A plant settling into its slot: a soft woody knock and its leaves rustling, nothing like a
    // blow on a bed.
    {.sound = SOUND::PLANT_LANDING, .name = "plant_landing", .peak = QUIET, .tones = {{
        {.hz = 620, .toHz = 460, .seconds = 0.05f, .decay = 0.015f},
        {.wave = W::NOISE, .hz = 3000, .start = 0.03f, .seconds = 0.02f, .decay = 0.006f, .level = 0.35f, .q = 2, .lowpass = 5000, .repeats = 2, .every = 0.04f}}}},

    // A pea's smack, its tick just after the onset so that the two do not peak at once.
    {.sound = SOUND::PEA_HIT, .name = "pea_hit", .peak = HIT, .tones = {{
        {.hz = 900, .toHz = 500, .seconds = 0.05f, .decay = 0.02f},
        {.wave = W::NOISE, .hz = 1800, .start = 0.004f, .seconds = 0.02f, .decay = 0.005f, .level = 0.5f, .lowpass = 5000}}}},
    {.sound = SOUND::SEED_HIT, .name = "seed_hit", .peak = HIT, .tones = {{
        {.wave = W::TRIANGLE, .hz = 1300, .toHz = 700, .seconds = 0.04f, .decay = 0.012f, .lowpass = 5000},
        {.wave = W::NOISE, .hz = 2600, .seconds = 0.015f, .decay = 0.004f, .level = 0.4f, .q = 1.5f, .lowpass = 6000}}}},
    // A splat.
    {.sound = SOUND::CUCUMBER_HIT, .name = "cucumber_hit", .peak = HIT, .tones = {{
        {.wave = W::NOISE, .hz = 900, .toHz = 400, .seconds = 0.14f, .decay = 0.05f, .q = 0.8f, .lowpass = 3000},
        {.hz = 300, .toHz = 120, .seconds = 0.1f, .decay = 0.04f, .level = 0.5f}}}},
    // The explosions by their look: fire, a red splat, a green puff, a cloud of dust.
    {.sound = SOUND::BOOM_FIRE, .name = "boom_fire", .peak = BOOM + 2, .tones = {{
        {.hz = 110, .toHz = 40, .seconds = 0.45f, .decay = 0.15f},
        {.wave = W::NOISE, .hz = 800, .toHz = 200, .seconds = 0.5f, .decay = 0.15f, .level = 0.9f, .q = 0.6f, .lowpass = 3000},
        {.wave = W::NOISE, .hz = 2500, .seconds = 0.05f, .decay = 0.01f, .level = 0.4f, .lowpass = 6000}}}},
    // The splat's wet blob rises in pitch, where the thumps of a shot or a landing fall.
    {.sound = SOUND::BOOM_SPLAT, .name = "boom_splat", .peak = BOOM + 2, .tones = {{
        {.wave = W::NOISE, .hz = 1000, .toHz = 350, .seconds = 0.22f, .decay = 0.09f, .q = 0.9f, .lowpass = 3500},
        {.hz = 110, .toHz = 170, .seconds = 0.15f, .decay = 0.06f, .level = 0.8f},
        {.wave = W::NOISE, .hz = 2200, .start = 0.03f, .seconds = 0.03f, .decay = 0.008f, .level = 0.3f, .q = 2, .lowpass = 5000, .repeats = 3, .every = 0.035f}}}},
    {.sound = SOUND::BOOM_GREEN, .name = "boom_green", .peak = BOOM + 2, .tones = {{
        {.wave = W::NOISE, .hz = 1500, .toHz = 600, .seconds = 0.3f, .decay = 0.08f, .lowpass = 4000},
        {.hz = 260, .toHz = 130, .seconds = 0.2f, .decay = 0.06f, .level = 0.5f}}}},
    {.sound = SOUND::BOOM_DUST, .name = "boom_dust", .peak = BOOM - 1, .tones = {{
        {.wave = W::NOISE, .hz = 600, .seconds = 0.3f, .decay = 0.08f, .q = 0.7f, .lowpass = 2500},
        {.hz = 90, .toHz = 50, .seconds = 0.25f, .decay = 0.08f, .level = 0.8f},
        {.wave = W::NOISE, .hz = 1800, .seconds = 0.02f, .decay = 0.006f, .level = 0.4f, .lowpass = 4000, .repeats = 3, .every = 0.04f}}}},
    // The super shots' big blast.
    {.sound = SOUND::BLAST, .name = "blast", .peak = BOOM + 1, .tones = {{
        {.hz = 90, .toHz = 32, .seconds = 0.9f, .decay = 0.3f},
        {.wave = W::NOISE, .hz = 600, .toHz = 120, .seconds = 1, .decay = 0.3f, .q = 0.5f, .lowpass = 2500},
        {.wave = W::NOISE, .hz = 2000, .seconds = 0.08f, .decay = 0.02f, .level = 0.5f, .q = 0.8f, .lowpass = 6000}}}},
    // The pepper's burning ground catching: a roar with crackles.
    {.sound = SOUND::FIRE, .name = "fire", .peak = HIT - 3, .tones = {{
        {.wave = W::NOISE, .hz = 700, .seconds = 0.8f, .attack = 0.05f, .decay = 0.4f, .q = 0.8f, .lowpass = 2500},
        {.wave = W::NOISE, .hz = 2200, .seconds = 0.008f, .decay = 0.003f, .level = 0.5f, .q = 2, .lowpass = 5000, .repeats = 8, .every = 0.09f}}}},

    // Coins: two bright bells and a glint.
    {.sound = SOUND::BED_REWARD, .name = "bed_reward", .peak = REWARD, .tones = {{
        {.hz = 1320, .seconds = 0.25f, .decay = 0.09f, .fm = 1.2f, .ratio = 2},
        {.hz = 1980, .start = 0.08f, .seconds = 0.35f, .decay = 0.12f, .fm = 1, .ratio = 2},
        {.hz = 2640, .start = 0.16f, .seconds = 0.3f, .decay = 0.1f, .level = 0.4f}}}},
    // A bonus taken: a rising sparkle.
    {.sound = SOUND::PICKUP, .name = "pickup", .peak = REWARD - 1, .tones = {{
        {.hz = 1047, .seconds = 0.12f, .decay = 0.05f, .fm = 1, .ratio = 2},
        {.hz = 1568, .start = 0.06f, .seconds = 0.14f, .decay = 0.06f, .fm = 1, .ratio = 2},
        {.hz = 2093, .start = 0.12f, .seconds = 0.25f, .decay = 0.1f, .level = 0.8f, .fm = 0.8f, .ratio = 2}}}},
    // A box's planks giving way.
    {.sound = SOUND::BOX_OPEN, .name = "box_open", .peak = HIT - 1, .tones = {{
        {.wave = W::NOISE, .hz = 1200, .seconds = 0.05f, .decay = 0.015f, .q = 1.5f, .lowpass = 5000},
        {.wave = W::TRIANGLE, .hz = 420, .toHz = 300, .seconds = 0.1f, .decay = 0.04f, .level = 0.6f, .lowpass = 2000}}}},
    // A bed healed: a warm rising chord.
    {.sound = SOUND::BED_RESTORED, .name = "bed_restored", .peak = REWARD - 2, .tones = {{
        {.hz = 523, .seconds = 0.4f, .attack = 0.02f, .decay = 0.2f},
        {.hz = 659, .start = 0.08f, .seconds = 0.35f, .attack = 0.02f, .decay = 0.18f},
        {.hz = 784, .start = 0.16f, .seconds = 0.35f, .attack = 0.02f, .decay = 0.18f}}}},
    // The ground shaking, and rocks tumbling down.
    {.sound = SOUND::EARTHQUAKE, .name = "earthquake", .peak = BOOM + 1, .tones = {{
        {.wave = W::NOISE, .hz = 90, .seconds = 1.6f, .attack = 0.15f, .decay = 0.6f, .q = 0.7f, .lowpass = 300},
        {.hz = 50, .toHz = 35, .seconds = 1.6f, .attack = 0.1f, .decay = 0.7f, .level = 0.6f},
        {.wave = W::NOISE, .hz = 400, .start = 0.3f, .seconds = 0.1f, .decay = 0.04f, .level = 0.35f, .lowpass = 1500, .repeats = 5, .every = 0.22f}}}},
    // A shimmer running up.
    {.sound = SOUND::UNTOUCHABLE, .name = "untouchable", .peak = REWARD, .tones = {{
        {.hz = 1047, .seconds = 0.15f, .decay = 0.06f, .fm = 0.8f, .ratio = 2},
        {.hz = 1319, .start = 0.09f, .seconds = 0.15f, .decay = 0.06f, .fm = 0.8f, .ratio = 2},
        {.hz = 1568, .start = 0.18f, .seconds = 0.15f, .decay = 0.06f, .fm = 0.8f, .ratio = 2},
        {.hz = 2093, .start = 0.27f, .seconds = 0.45f, .decay = 0.18f, .fm = 0.8f, .ratio = 2}}}},

    // An "oof" that falls away.
    {.sound = SOUND::WALKER_DEATH, .name = "walker_death", .peak = DEATH, .tones = {{
        {.wave = W::SAW, .hz = 300, .toHz = 110, .seconds = 0.35f, .attack = 0.01f, .decay = 0.15f, .lowpass = 1800, .vibrato = 0.3f, .vibratoHz = 9},
        {.hz = 600, .toHz = 220, .seconds = 0.3f, .decay = 0.1f, .level = 0.3f},
        {.wave = W::NOISE, .hz = 900, .seconds = 0.06f, .decay = 0.02f, .level = 0.3f, .lowpass = 3000}}}},
    // A dull thwack on the bed, with no hiss.
    {.sound = SOUND::WALKER_ATTACK, .name = "walker_attack", .peak = ATTACK, .tones = {{
        {.wave = W::NOISE, .hz = 700, .seconds = 0.1f, .decay = 0.025f, .q = 0.8f, .lowpass = 2000},
        {.wave = W::TRIANGLE, .hz = 250, .toHz = 140, .seconds = 0.1f, .decay = 0.03f, .level = 0.8f, .lowpass = 2500}}}},
    // A friend home: a cheerful rising pair.
    {.sound = SOUND::CARROT_HOME, .name = "carrot_home", .peak = REWARD - 3, .tones = {{
        {.hz = 880, .toHz = 1320, .seconds = 0.12f, .decay = 0.05f},
        {.hz = 1320, .toHz = 1760, .start = 0.1f, .seconds = 0.15f, .decay = 0.06f}}}},
    // A fuse fizzing: a soft band of noise with small crackles, nothing above 6 kHz.
    {.sound = SOUND::KAMIKAZE_FUSE, .name = "kamikaze_fuse", .peak = QUIET, .tones = {{
        {.wave = W::NOISE, .hz = 3000, .seconds = 0.45f, .attack = 0.02f, .decay = 0.3f, .q = 1.2f, .lowpass = 5500},
        {.wave = W::NOISE, .hz = 1500, .seconds = 0.006f, .decay = 0.002f, .level = 0.6f, .q = 3, .lowpass = 5000, .repeats = 6, .every = 0.07f}}}},
    {.sound = SOUND::QUORLAN_ROAR, .name = "quorlan_roar", .peak = CALL + 2, .tones = {{
        {.wave = W::SAW, .hz = 160, .toHz = 90, .seconds = 0.6f, .attack = 0.05f, .decay = 0.3f, .lowpass = 1200, .vibrato = 0.5f, .vibratoHz = 18},
        {.wave = W::NOISE, .hz = 400, .seconds = 0.5f, .attack = 0.05f, .decay = 0.25f, .level = 0.5f, .q = 0.7f, .lowpass = 1500}}}},
    {.sound = SOUND::ROCKET_LAUNCH, .name = "rocket_launch", .peak = CALL, .tones = {{
        {.wave = W::NOISE, .hz = 500, .toHz = 2500, .seconds = 0.7f, .attack = 0.05f, .decay = 0.35f, .q = 0.8f, .lowpass = 5000},
        {.hz = 300, .toHz = 900, .seconds = 0.5f, .decay = 0.2f, .level = 0.3f}}}},
    {.sound = SOUND::ROCKET_WICK, .name = "rocket_wick", .peak = QUIET, .tones = {{
        {.wave = W::NOISE, .hz = 2500, .seconds = 0.5f, .attack = 0.02f, .decay = 0.35f, .lowpass = 5000},
        {.wave = W::NOISE, .hz = 1800, .seconds = 0.006f, .decay = 0.002f, .level = 0.6f, .q = 3, .lowpass = 5000, .repeats = 7, .every = 0.065f}}}},
    // The rocket going off in its carrier's hands: a boom with sparks.
    {.sound = SOUND::ROCKET_BURST, .name = "rocket_burst", .peak = DEATH, .tones = {{
        {.hz = 140, .toHz = 45, .seconds = 0.5f, .decay = 0.15f},
        {.wave = W::NOISE, .hz = 900, .toHz = 250, .seconds = 0.55f, .decay = 0.15f, .q = 0.6f, .lowpass = 3000},
        {.wave = W::NOISE, .hz = 2500, .start = 0.1f, .seconds = 0.01f, .decay = 0.004f, .level = 0.35f, .q = 2, .lowpass = 6000, .repeats = 6, .every = 0.06f}}}},
    {.sound = SOUND::ROCKET_PLANT, .name = "rocket_plant", .peak = QUIET + 1, .tones = {{
        {.wave = W::NOISE, .hz = 300, .seconds = 0.08f, .decay = 0.02f, .lowpass = 1500},
        {.wave = W::TRIANGLE, .hz = 200, .toHz = 160, .seconds = 0.12f, .decay = 0.04f, .level = 0.6f, .lowpass = 1500}}}},
    {.sound = SOUND::GORILLA_LANDING, .name = "gorilla_landing", .peak = DEATH, .tones = {{
        {.hz = 65, .toHz = 35, .seconds = 0.25f, .decay = 0.08f, .repeats = 2, .every = 0.13f},
        {.wave = W::NOISE, .hz = 250, .seconds = 0.3f, .decay = 0.08f, .level = 0.7f, .q = 0.6f, .lowpass = 1200}}}},
    // Fists on a chest.
    {.sound = SOUND::GORILLA_DRUMS, .name = "gorilla_drums", .peak = CALL + 1, .tones = {{
        {.hz = 130, .toHz = 100, .seconds = 0.09f, .decay = 0.03f, .repeats = 6, .every = 0.11f},
        {.wave = W::NOISE, .hz = 500, .seconds = 0.04f, .decay = 0.012f, .level = 0.4f, .lowpass = 2000, .repeats = 6, .every = 0.11f}}}},
    {.sound = SOUND::SLURVANE_LANDING, .name = "slurvane_landing", .peak = BOOM, .tones = {{
        {.hz = 70, .toHz = 32, .seconds = 0.6f, .decay = 0.2f},
        {.wave = W::NOISE, .hz = 250, .seconds = 0.5f, .decay = 0.15f, .level = 0.7f, .q = 0.6f, .lowpass = 900}}}},
    // A wet gurgle.
    {.sound = SOUND::SLURVANE_SPECIAL, .name = "slurvane_special", .peak = CALL + 1, .tones = {{
        {.wave = W::SAW, .hz = 220, .toHz = 110, .seconds = 0.8f, .attack = 0.05f, .decay = 0.4f, .lowpass = 900, .vibrato = 1.5f, .vibratoHz = 7},
        {.wave = W::NOISE, .hz = 600, .seconds = 0.8f, .attack = 0.05f, .decay = 0.4f, .level = 0.3f, .q = 2, .lowpass = 2000}}}},

    // A screech, softened above its first partials.
    {.sound = SOUND::BIRD_DIVE, .name = "bird_dive", .peak = CALL - 1, .tones = {{
        {.wave = W::SAW, .hz = 2200, .toHz = 900, .seconds = 0.35f, .attack = 0.01f, .decay = 0.2f, .lowpass = 4000, .vibrato = 0.5f, .vibratoHz = 25}}}},
    {.sound = SOUND::BIRD_HOVER, .name = "bird_hover", .peak = CALL - 3, .tones = {{
        {.hz = 1760, .toHz = 2100, .seconds = 0.06f, .decay = 0.03f, .fm = 0.3f, .ratio = 2, .repeats = 4, .every = 0.07f}}}},
    {.sound = SOUND::BIRD_DEATH, .name = "bird_death", .peak = DEATH - 1, .tones = {{
        {.wave = W::SAW, .hz = 1300, .toHz = 600, .seconds = 0.25f, .decay = 0.12f, .lowpass = 3500, .vibrato = 1, .vibratoHz = 30},
        {.wave = W::NOISE, .hz = 1500, .seconds = 0.15f, .decay = 0.05f, .level = 0.4f, .lowpass = 4000}}}},
    // An engine's cough as the load drops.
    {.sound = SOUND::PLANE_DROP, .name = "plane_drop", .peak = CALL - 2, .tones = {{
        {.wave = W::SAW, .hz = 110, .seconds = 0.08f, .decay = 0.03f, .lowpass = 800, .repeats = 2, .every = 0.12f},
        {.wave = W::NOISE, .hz = 400, .seconds = 0.06f, .decay = 0.02f, .level = 0.6f, .lowpass = 1500, .repeats = 2, .every = 0.12f}}}},
    {.sound = SOUND::PLANE_CRASH, .name = "plane_crash", .peak = DEATH, .tones = {{
        {.wave = W::SAW, .hz = 400, .toHz = 80, .seconds = 0.6f, .attack = 0.02f, .decay = 0.3f, .lowpass = 1500},
        {.wave = W::NOISE, .hz = 600, .toHz = 150, .start = 0.1f, .seconds = 0.7f, .decay = 0.25f, .level = 0.8f, .q = 0.6f, .lowpass = 2500}}}},

    // The captain: a bugle call for his planes, a laugh, a groan.
    {.sound = SOUND::CAPTAIN_HORN, .name = "boss_horn", .peak = CALL + 2, .tones = {{
        {.wave = W::SAW, .hz = 392, .seconds = 0.18f, .attack = 0.02f, .lowpass = 2500, .vibrato = 0.15f, .vibratoHz = 5},
        {.wave = W::SAW, .hz = 523, .start = 0.2f, .seconds = 0.18f, .attack = 0.02f, .lowpass = 2500, .vibrato = 0.15f, .vibratoHz = 5},
        {.wave = W::SAW, .hz = 659, .start = 0.4f, .seconds = 0.45f, .attack = 0.02f, .decay = 0.4f, .lowpass = 2500, .vibrato = 0.15f, .vibratoHz = 5}}}},
    {.sound = SOUND::CAPTAIN_LAUGH, .name = "boss_laugh", .peak = CALL + 1, .tones = {{
        {.wave = W::SAW, .hz = 240, .toHz = 200, .seconds = 0.12f, .decay = 0.05f, .lowpass = 1500, .vibrato = 0.2f, .vibratoHz = 8, .repeats = 4, .every = 0.16f}}}},
    {.sound = SOUND::CAPTAIN_GROAN, .name = "boss_groan", .peak = CALL + 1, .tones = {{
        {.wave = W::SAW, .hz = 180, .toHz = 120, .seconds = 0.4f, .attack = 0.03f, .decay = 0.2f, .lowpass = 1200, .vibrato = 0.4f, .vibratoHz = 6}}}},
    // The king.
    {.sound = SOUND::KING_CRY, .name = "king_cry", .peak = CALL + 2, .tones = {{
        {.wave = W::SAW, .hz = 330, .toHz = 260, .seconds = 0.5f, .attack = 0.04f, .decay = 0.3f, .lowpass = 2000, .vibrato = 0.6f, .vibratoHz = 6},
        {.wave = W::SAW, .hz = 165, .toHz = 130, .seconds = 0.5f, .attack = 0.04f, .decay = 0.3f, .level = 0.5f, .lowpass = 1500}}}},
    {.sound = SOUND::KING_JUMP, .name = "king_jump", .peak = CALL + 1, .tones = {{
        {.hz = 150, .toHz = 400, .seconds = 0.25f, .decay = 0.1f},
        {.wave = W::NOISE, .hz = 800, .toHz = 1600, .seconds = 0.2f, .decay = 0.08f, .level = 0.3f, .lowpass = 3000}}}},
    {.sound = SOUND::KING_FLINCH, .name = "king_flinch", .peak = CALL + 1, .tones = {{
        {.wave = W::SAW, .hz = 260, .toHz = 180, .seconds = 0.2f, .decay = 0.08f, .lowpass = 1500},
        {.wave = W::NOISE, .hz = 900, .seconds = 0.05f, .decay = 0.015f, .level = 0.4f, .lowpass = 3000}}}},
    {.sound = SOUND::KING_THROW, .name = "king_throw", .peak = CALL, .tones = {{
        {.wave = W::NOISE, .hz = 500, .toHz = 2000, .seconds = 0.25f, .attack = 0.05f, .decay = 0.1f, .q = 1.2f, .lowpass = 4000},
        {.hz = 250, .toHz = 500, .seconds = 0.2f, .decay = 0.08f, .level = 0.4f}}}},
    // A puzzled "huh?".
    {.sound = SOUND::KING_MISS, .name = "king_miss", .peak = CALL, .tones = {{
        {.wave = W::TRIANGLE, .hz = 250, .toHz = 400, .seconds = 0.3f, .decay = 0.15f, .lowpass = 1500, .vibrato = 0.3f, .vibratoHz = 4}}}},
    // A foot brought down: the ground's rumble over a falling thud.
    {.sound = SOUND::KING_STAMP, .name = "king_stamp", .peak = BOOM + 1, .tones = {{
        {.hz = 80, .toHz = 35, .seconds = 0.45f, .decay = 0.15f, .level = 0.6f},
        {.wave = W::NOISE, .hz = 120, .toHz = 60, .seconds = 0.45f, .decay = 0.15f, .level = 8, .q = 0.7f, .lowpass = 500},
        {.wave = W::NOISE, .hz = 1200, .seconds = 0.03f, .decay = 0.008f, .level = 0.4f, .lowpass = 4000}}}},
    {.sound = SOUND::KING_DEATH, .name = "king_death", .peak = DEATH + 1, .tones = {{
        {.wave = W::SAW, .hz = 220, .toHz = 90, .seconds = 0.8f, .attack = 0.03f, .decay = 0.4f, .lowpass = 1500, .vibrato = 0.5f, .vibratoHz = 5},
        {.hz = 110, .toHz = 45, .seconds = 0.8f, .decay = 0.4f, .level = 0.6f}}}},
    // His last fall: a long groan and the crash of the body.
    {.sound = SOUND::KING_LAST_DEATH, .name = "king_last_death", .peak = DEATH + 1, .tones = {{
        {.wave = W::SAW, .hz = 200, .toHz = 60, .seconds = 1.2f, .attack = 0.05f, .decay = 0.6f, .lowpass = 1200},
        {.wave = W::NOISE, .hz = 400, .toHz = 100, .start = 0.3f, .seconds = 1, .decay = 0.3f, .level = 0.6f, .q = 0.6f, .lowpass = 1500}}}},
    // The vampire: a laugh, a hiss, a shriek, a flutter of bats.
    {.sound = SOUND::VAMPIRE_LAUGH, .name = "vampire_laugh", .peak = CALL + 1, .tones = {{
        {.wave = W::SAW, .hz = 300, .toHz = 250, .seconds = 0.14f, .decay = 0.06f, .lowpass = 1800, .vibrato = 0.3f, .vibratoHz = 7, .repeats = 4, .every = 0.17f}}}},
    {.sound = SOUND::VAMPIRE_HISS, .name = "vampire_hiss", .peak = CALL - 1, .tones = {{
        {.wave = W::NOISE, .hz = 3000, .seconds = 0.5f, .attack = 0.05f, .decay = 0.3f, .lowpass = 5000},
        {.hz = 200, .seconds = 0.4f, .attack = 0.05f, .decay = 0.2f, .level = 0.2f}}}},
    {.sound = SOUND::VAMPIRE_FLINCH, .name = "vampire_flinch", .peak = CALL + 1, .tones = {{
        {.wave = W::SAW, .hz = 500, .toHz = 300, .seconds = 0.25f, .decay = 0.1f, .lowpass = 2500, .vibrato = 1, .vibratoHz = 20}}}},
    {.sound = SOUND::VAMPIRE_BATS, .name = "vampire_bats", .peak = CALL - 2, .tones = {{
        {.wave = W::NOISE, .hz = 1200, .seconds = 0.03f, .decay = 0.01f, .q = 2, .lowpass = 3000, .repeats = 8, .every = 0.06f},
        {.hz = 2400, .toHz = 2000, .start = 0.1f, .seconds = 0.05f, .decay = 0.02f, .level = 0.3f, .repeats = 3, .every = 0.15f}}}},
    // The cannon boss: a chuckle, a misfire's fizzle, a shout, the shot.
    {.sound = SOUND::CANNON_CHUCKLE, .name = "cannon_chuckle", .peak = CALL + 1, .tones = {{
        {.wave = W::SAW, .hz = 150, .toHz = 130, .seconds = 0.16f, .decay = 0.07f, .lowpass = 1200, .repeats = 3, .every = 0.2f}}}},
    {.sound = SOUND::CANNON_FIZZLE, .name = "cannon_fizzle", .peak = CALL - 1, .tones = {{
        {.wave = W::NOISE, .hz = 2500, .toHz = 900, .seconds = 0.4f, .decay = 0.2f, .lowpass = 5000},
        {.hz = 300, .toHz = 150, .start = 0.1f, .seconds = 0.3f, .decay = 0.15f, .level = 0.3f}}}},
    {.sound = SOUND::CANNON_SHOUT, .name = "cannon_shout", .peak = CALL + 1, .tones = {{
        {.wave = W::SAW, .hz = 200, .toHz = 260, .seconds = 0.35f, .attack = 0.03f, .decay = 0.2f, .lowpass = 1500, .vibrato = 0.4f, .vibratoHz = 6}}}},
    // The shot: a crack, a rumble and one deep note held, where the other booms' notes fall.
    {.sound = SOUND::CANNON_BOOM, .name = "cannon_boom", .peak = BOOM + 2, .tones = {{
        {.wave = W::NOISE, .hz = 2200, .seconds = 0.04f, .decay = 0.01f, .level = 0.5f, .q = 0.8f, .lowpass = 6000},
        {.wave = W::NOISE, .hz = 110, .toHz = 55, .seconds = 0.6f, .decay = 0.25f, .level = 6, .q = 0.7f, .lowpass = 400},
        {.wave = W::NOISE, .hz = 450, .toHz = 110, .seconds = 0.7f, .decay = 0.22f, .q = 0.5f, .lowpass = 2000},
        {.hz = 58, .toHz = 48, .seconds = 0.7f, .decay = 0.25f}}}},
    {.sound = SOUND::BOSS_DEATH, .name = "boss_death", .peak = DEATH + 1, .tones = {{
        {.wave = W::SAW, .hz = 240, .toHz = 70, .seconds = 1, .attack = 0.03f, .decay = 0.45f, .lowpass = 1500},
        {.wave = W::NOISE, .hz = 500, .toHz = 120, .start = 0.2f, .seconds = 0.9f, .decay = 0.3f, .level = 0.6f, .q = 0.6f, .lowpass = 1500}}}},
    // A cage springing open: a clang and a cheer.
    {.sound = SOUND::CAGE_OPEN, .name = "cage_open", .peak = REWARD, .tones = {{
        {.hz = 1200, .seconds = 0.6f, .decay = 0.2f, .fm = 2.5f, .ratio = 1.41f},
        {.hz = 1800, .start = 0.05f, .seconds = 0.5f, .decay = 0.18f, .level = 0.6f, .fm = 2, .ratio = 1.41f},
        {.hz = 660, .toHz = 990, .start = 0.25f, .seconds = 0.3f, .decay = 0.15f, .level = 0.5f}}}},
    // A bar of the cage cracking: a short metallic clink.
    {.sound = SOUND::CAGE_CRACK, .name = "cage_crack", .peak = HIT - 1, .tones = {{
        {.hz = 2100, .seconds = 0.18f, .decay = 0.05f, .fm = 1.8f, .ratio = 1.41f},
        {.wave = W::NOISE, .hz = 3000, .seconds = 0.02f, .decay = 0.005f, .level = 0.4f, .q = 2, .lowpass = 6000}}}},

    {.sound = SOUND::FROG_JUMP, .name = "frog_jump", .peak = CALL, .tones = {{
        {.hz = 200, .toHz = 500, .seconds = 0.15f, .decay = 0.06f}}}},
    // The tongue's lash: a "thwip".
    {.sound = SOUND::FROG_TONGUE, .name = "frog_tongue", .peak = CALL, .tones = {{
        {.wave = W::TRIANGLE, .hz = 600, .toHz = 1500, .seconds = 0.08f, .decay = 0.03f, .lowpass = 3000},
        {.wave = W::NOISE, .hz = 1800, .seconds = 0.03f, .decay = 0.01f, .level = 0.4f, .q = 2, .lowpass = 4000}}}},
    {.sound = SOUND::FROG_CHEW, .name = "frog_chew", .peak = CALL - 1, .tones = {{
        {.hz = 180, .toHz = 140, .seconds = 0.08f, .decay = 0.03f, .repeats = 3, .every = 0.13f},
        {.wave = W::NOISE, .hz = 700, .seconds = 0.05f, .decay = 0.015f, .level = 0.5f, .q = 1.5f, .lowpass = 2000, .repeats = 3, .every = 0.13f}}}},
    {.sound = SOUND::FROG_SPIT, .name = "frog_spit", .peak = CALL, .tones = {{
        {.wave = W::NOISE, .hz = 1500, .toHz = 700, .seconds = 0.1f, .decay = 0.03f, .q = 1.2f, .lowpass = 4000},
        {.hz = 500, .toHz = 300, .seconds = 0.08f, .decay = 0.03f, .level = 0.6f}}}},

    // Birdsong: chirps, trills and calls.
    {.sound = SOUND::AMBIENT_0, .name = "ambient_0", .peak = AMBIENT, .tones = {{
        {.hz = 3000, .toHz = 3600, .seconds = 0.06f, .decay = 0.025f, .fm = 0.2f, .repeats = 2, .every = 0.12f}}}},
    {.sound = SOUND::AMBIENT_1, .name = "ambient_1", .peak = AMBIENT, .tones = {{
        {.hz = 2600, .toHz = 2200, .seconds = 0.1f, .decay = 0.05f, .repeats = 2, .every = 0.22f},
        {.hz = 2900, .toHz = 3300, .start = 0.44f, .seconds = 0.15f, .decay = 0.06f}}}},
    {.sound = SOUND::AMBIENT_2, .name = "ambient_2", .peak = AMBIENT, .tones = {{
        {.hz = 3500, .seconds = 0.04f, .decay = 0.015f, .repeats = 5, .every = 0.06f}}}},
    {.sound = SOUND::AMBIENT_3, .name = "ambient_3", .peak = AMBIENT, .tones = {{
        {.hz = 1570, .seconds = 0.2f, .attack = 0.02f, .decay = 0.1f, .vibrato = 0.3f, .vibratoHz = 12},
        {.hz = 1320, .start = 0.35f, .seconds = 0.25f, .attack = 0.02f, .decay = 0.12f, .vibrato = 0.3f, .vibratoHz = 12}}}},
    {.sound = SOUND::AMBIENT_4, .name = "ambient_4", .peak = AMBIENT, .tones = {{
        {.hz = 2350, .toHz = 3500, .seconds = 0.3f, .decay = 0.15f, .vibrato = 0.5f, .vibratoHz = 20}}}},
    {.sound = SOUND::AMBIENT_5, .name = "ambient_5", .peak = AMBIENT, .tones = {{
        {.hz = 1760, .seconds = 0.3f, .attack = 0.03f, .decay = 0.15f, .fm = 0.4f, .ratio = 1.5f}}}},
    {.sound = SOUND::AMBIENT_6, .name = "ambient_6", .peak = AMBIENT, .tones = {{
        {.hz = 2950, .seconds = 0.05f, .decay = 0.02f, .repeats = 2, .every = 0.08f},
        {.hz = 3950, .toHz = 3300, .start = 0.16f, .seconds = 0.08f, .decay = 0.03f}}}},
    // A war horn: a low call rising a fourth.
    {.sound = SOUND::WAVE_HORN, .name = "wave_horn", .peak = CALL + 2, .tones = {{
        {.wave = W::SAW, .hz = 147, .seconds = 0.4f, .attack = 0.05f, .lowpass = 1200},
        {.wave = W::SAW, .hz = 196, .start = 0.4f, .seconds = 0.9f, .attack = 0.05f, .decay = 0.8f, .lowpass = 1200, .vibrato = 0.15f, .vibratoHz = 5},
        {.wave = W::SAW, .hz = 294, .start = 0.4f, .seconds = 0.9f, .attack = 0.05f, .decay = 0.8f, .level = 0.4f, .lowpass = 1500}}}},

    {.sound = SOUND::CLICK, .name = "menu_click", .peak = QUIET + 2, .tones = {{
        {.hz = 1600, .toHz = 1100, .seconds = 0.03f, .decay = 0.008f},
        {.wave = W::NOISE, .hz = 3000, .seconds = 0.008f, .decay = 0.002f, .level = 0.3f, .q = 2, .lowpass = 6000}}}},
    // A star: two bells a sixth apart, on notes that the other rewards do not ring.
    {.sound = SOUND::STAR_CHIME, .name = "star_chime", .peak = REWARD, .tones = {{
        {.hz = 1397, .seconds = 0.4f, .decay = 0.15f, .fm = 1, .ratio = 2},
        {.hz = 2349, .start = 0.07f, .seconds = 0.5f, .decay = 0.2f, .fm = 0.8f, .ratio = 2}}}},
    {.sound = SOUND::STAMP, .name = "stamp", .peak = BOOM, .tones = {{
        {.wave = W::TRIANGLE, .hz = 340, .toHz = 170, .seconds = 0.12f, .decay = 0.035f, .lowpass = 3000},
        {.wave = W::NOISE, .hz = 2000, .seconds = 0.04f, .decay = 0.012f, .level = 0.8f, .q = 1, .lowpass = 5000}}}},
}};
// clang-format on

constexpr bool InOrder() {
  // Evaluated by the compiler through the static_assert below, so it costs nothing when the game
  // runs. The table's size comes from SOUND::COUNT, which means the loop visits every value of the
  // enum that a lookup may use.
  for (std::size_t i = 0; i < RECIPES.size(); ++i) {
    // Catches a missing row as well as a swapped one. If a sound is added to the enum without a
    // recipe, the array still has COUNT elements and the last one is zero-filled; its sound then
    // reads as value 0, PEAS_VOLLEY, which does not match an index at the end of the table, and
    // the build stops.
    if (RECIPES[i].sound != static_cast<SOUND>(i)) return false;
  }
  return true;
}
// Get trusts this and indexes the table without searching it; with two rows exchanged, each sound
// would play the other's recipe. A new sound therefore needs its row at the same place in the
// table as its enumerator has in the enum.
static_assert(InOrder(), "each sound's recipe sits at its value");

// The width of the block of seeds that each sound owns. It must be no smaller than the number of
// tones in a recipe, or neighbouring sounds would share seeds: with 8, sound 0 uses 0 to 3 and
// sound 1 uses 8 to 11, and the upper half of each block stays free. Changing it gives new seeds
// to all sounds but the first.
constexpr std::uint32_t SEEDS_PER_SOUND = 8;

// Builds one clip from its recipe in two passes over the tones, the first for the length and the
// second for the samples, followed by one scaling of the result. It depends on nothing but the
// recipe and the seeds derived from it, so it keeps no state between calls. Each call makes a new
// clip; sharing is left to Get.
std::shared_ptr<engine::AudioClip> Synthesise(const Recipe& recipe) {
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = recipe.name;
  // The length has to be known before the sample buffer can be made, which is why the tones are
  // walked once here without producing any sound.
  for (const Tone& tone : recipe.tones) {
    // Tones overlap, so the clip lasts until the latest end and not for the sum of the lengths. In
    // STAR_CHIME the first bell lasts 0.4 seconds from the beginning, while the second starts at
    // 0.07 and lasts 0.5, so the second decides. Unused tones are left out so that only real ones
    // can stretch the clip.
    if (tone.seconds > 0) clip->length = std::max(clip->length, engine::synth::EndOf(tone));
  }
  // The buffer starts as silence because the tones are mixed into it one after another. The cast
  // drops a fraction of a sample, so the buffer is never longer than the stated length: a clip of
  // half a second gets half of SAMPLE_RATE samples, rounded down.
  clip->samples.assign(static_cast<std::size_t>(clip->length * engine::AudioClip::SAMPLE_RATE), 0.0f);
  // The seed of the recipe's first tone. CORN_SHOT has the value 4, so its block starts at 32 and
  // its three tones take 32, 33 and 34. The seeds are the same in each run, but they follow the
  // enum: a sound inserted in the middle shifts the seeds of those after it.
  const auto first = static_cast<std::uint32_t>(recipe.sound) * SEEDS_PER_SOUND;
  // Counts by index because the position is needed for the seed. A tone without length still takes
  // up its number, so the seeds of the other tones do not depend on which ones are in use.
  for (std::size_t i = 0; i < recipe.tones.size(); ++i) {
    const Tone& tone = recipe.tones[i];
    // The same test as in the length pass, and the two must stay alike: a tone mixed here but not
    // counted there could run past the end of the buffer's planned length.
    if (tone.seconds > 0)
      engine::synth::Add(tone, clip->samples, engine::AudioClip::SAMPLE_RATE,
                         first + static_cast<std::uint32_t>(i));
  }
  // Measured only after all the tones are in, because overlapping tones add up and the loudest
  // moment of the mix can't be told from any one of them. This is also why a level may be far
  // above 1, as the 8 of KING_STAMP's rumble or the 6 of CANNON_BOOM's: it weighs that tone
  // against its neighbours and does not make the clip louder.
  const float peak = engine::synth::Peak(clip->samples);
  // Brings the loudest sample to the recipe's peak, raising a weak mix as well as lowering a
  // strong one. For a peak of -6 the target is about 0.5, so a mix that reached 1.25 is multiplied
  // by about 0.4. A silent mix has a peak of 0 and is left as it is, since the division would have
  // no finite result.
  if (peak > 0) engine::synth::Scale(clip->samples, engine::synth::DecibelsToGain(recipe.peak) / peak);
  return clip;
}

}  // namespace

// Returns the one shared clip of a sound. Callers that ask for the same sound hold the same
// object, so a change made to its samples or name through one pointer is seen by all of them. The
// first request can be slow, as it may have to synthesise; later ones are an array read.
std::shared_ptr<engine::AudioClip> BattleSounds::Get(SOUND sound) {
  // The conversion to an unsigned type lets one comparison below cover both ends of the range,
  // because a negative value would turn into a very large index.
  const auto index = static_cast<std::size_t>(sound);
  // SOUND::COUNT equals the size of the table, so the counter itself is refused along with
  // anything beyond it. The check has to come before the clip array is touched, as that array has
  // the same size and is indexed without a check.
  if (index >= RECIPES.size()) {
    // A value outside the table has no recipe and so no name; its number is the only thing that
    // can be reported.
    engine::LogError("BattleSounds: no sound " + std::to_string(index));
    // A bad value gives a null pointer and not a silent clip, so a caller that computes its SOUND
    // value must be ready for null.
    return nullptr;
  }
  // Made once per run, when first asked for.
  static std::array<std::shared_ptr<engine::AudioClip>, RECIPES.size()> clips;
  // Taken by reference so that the assignment below fills the static slot and not a local copy.
  // The slots start out null, which marks a sound that has not been asked for yet. No lock guards
  // them, so calls must not overlap on different threads.
  std::shared_ptr<engine::AudioClip>& clip = clips[index];
  // The callback runs Synthesise only if ArtCache calls it. It captures the index by value and
  // reaches a table that lives as long as the program, so it holds no reference to this call's
  // locals. Should a null pointer come back, the slot stays empty and the next request tries
  // again.
  if (!clip) clip = ArtCache::Sound(RECIPES[index].name, [index] { return Synthesise(RECIPES[index]); });
  // Hands out another share while the array keeps its own, so a clip stays in memory until the
  // program ends, even when no audio source uses it any more.
  return clip;
}

// Looks up several sounds at once for components that hold a list of clips. The result has the
// order and the length of the request: an empty list gives an empty vector, and a sound named
// twice gives the same clip twice.
std::vector<std::shared_ptr<engine::AudioClip>> BattleSounds::Get(std::initializer_list<SOUND> sounds) {
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  // A null from an unknown value is stored like any other result. Leaving it out would move the
  // later clips down by one and break code that picks them by position.
  for (SOUND sound : sounds) clips.push_back(Get(sound));
  return clips;
}

// The clips that MakeTimeline stores in the sounds of Enemies. A vector of clips carries no SOUND
// values, so the order here is an agreement with its user and must not be changed on one side
// only. The call asks for all nine clips, which places their making in the building of the scene
// instead of the moment one is first played.
std::vector<std::shared_ptr<engine::AudioClip>> BattleSounds::TimelineSounds() {
  // The seven birdsongs take positions 0 to 6, UNTOUCHABLE is at 7 and WAVE_HORN at 8. An eighth
  // birdsong put after AMBIENT_6 would push the last two to 8 and 9. The braces select the
  // overload that takes a list.
  return Get({SOUND::AMBIENT_0, SOUND::AMBIENT_1, SOUND::AMBIENT_2, SOUND::AMBIENT_3, SOUND::AMBIENT_4,
              SOUND::AMBIENT_5, SOUND::AMBIENT_6, SOUND::UNTOUCHABLE, SOUND::WAVE_HORN});
}

}  // namespace rootmire
