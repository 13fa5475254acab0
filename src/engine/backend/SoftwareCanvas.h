#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/DrawList.h"
#include "engine/backend/CanvasSpans.h"

namespace engine {

class Texture;
class WorkerPool;

// Draws draw lists on the processor into a picture of its own: the headless screenshots and the
// window where no accelerated renderer is worth having. The triangles are filled by the span
// fillers of CanvasSpans.h, the widest the processor runs.
//
// The picture may be drawn in several bands at once, each on a thread of the canvas's own; each row
// is drawn alike whichever band holds it, so the picture is the same for any number of bands. The
// picture is cut into strips of rows, and each thread takes the next strip whenever it has drawn
// one: a strip for each to begin with, then smaller ones, so that a thread that runs slower leaves
// the others the rest. Strips are cut where the last frame's work shares out so.
//
// What does not move is drawn once: the canvas keeps the picture as it stood after the commands
// that began the last frame the same way as the one before (the backdrop, the board), and a frame
// that begins with those same commands, on the same texture versions, starts from that picture.
// Where those commands have all moved alike, as when the camera shakes or the map is dragged, the
// kept picture is moved instead, by whole rows and columns (the drift, under half a pixel, is left
// out), and only the rows and columns it uncovers are drawn. A frame whose beginning moved alike
// since the last one, when drawn afresh, keeps its picture for the frames after it.
//
// What an opaque upright rectangle paints over (a screen's panel) is not drawn under it.
class SoftwareCanvas {
 public:
  // Which filler fills the spans: the widest the processor runs, the AVX2 one, or the baseline
  // (SSE2) one, which all draw the same picture; one the processor lacks gives way to the next.
  enum class FILLER { WIDEST = 0, AVX2 = 1, BASELINE = 2 };
  static constexpr int MAX_BANDS = 16;

  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();
  SoftwareCanvas(const SoftwareCanvas&) = delete;
  SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

  // Makes the picture this size; what it showed is lost.
  void Resize(int width, int height);
  // Draws in this many bands at once (clamped to 1 .. MAX_BANDS and the rows of the picture).
  void SetBands(int bands);
  void UseFiller(FILLER filler);
  // A frame comes soon: the threads that draw the bands wake now, so that they are ready for it.
  void ExpectFrame();
  void Draw(const DrawList& list);
  // The picture drawn so far, RGBA8 like every texture.
  const Texture& picture() const { return *_picture; }
  std::shared_ptr<Texture> CopyPicture() const;

 private:
  // Whole rows down and columns right.
  struct Shift {
    int rows = 0, columns = 0;
  };
  // The pixels that command `by` paints over whatever lies under them, as a screen's panel over a
  // battle: the commands before it need not be drawn there (by 0: none).
  struct Cover {
    std::size_t by = 0;
    canvas::Rows rows{0, 0};
    canvas::Columns columns{0, 0};
  };
  // How a frame is drawn: from the kept picture, moved by `shift`, for its first `keptCommands`
  // commands (none: drawn afresh), whether the picture after its first `keepAfter` commands is
  // kept for the frames after it (0: the kept picture stays as it is), and what covers the
  // commands drawn after both.
  struct Plan {
    std::size_t keptCommands = 0;
    Shift shift;
    std::size_t keepAfter = 0;
    Cover cover;
  };
  // A translation that every corner of some commands underwent.
  struct Move {
    bool found = false;
    bool exact = true;  // the corners did not move at all
    float x = 0, y = 0;
  };

  Plan PlanFrame(const DrawList& list);
  // Whether command i of list draws what command i of then drew, on textures then at the given
  // versions; with move, also when its corners moved by the translation move finds.
  static bool SameCommand(const DrawList& list, const DrawList& then,
                          const std::vector<std::uint64_t>& versions, std::size_t i, Move* move);
  // How many commands of the list begin it as they began the last frame, unmoved, or moved alike.
  std::size_t UnchangedCommands(const DrawList& list, bool moved) const;
  // How the kept picture moves, when the list's first kept commands are those the kept picture
  // shows, moved alike, and the move leaves most of the picture covered; false otherwise.
  bool KeptShift(const DrawList& list, Shift& shift, bool& exact) const;
  // The largest cover a command from `from` on lays over some commands before it, when it
  // covers a good share of the picture.
  Cover FindCover(const DrawList& list, std::size_t from) const;
  // Draws a strip of rows with the scratch rows of a band.
  void DrawStrip(const DrawList& list, const Plan& plan, std::size_t strip, int band);
  // Draws command index in the rows of a band around what covers it.
  void DrawAround(const DrawList& list, std::size_t index, canvas::Rows rows, int band, const Cover& cover);
  // Copies the kept picture, moved, into the rows of a band, and draws the kept commands where it
  // leaves them uncovered.
  void DrawKept(const DrawList& list, const Plan& plan, canvas::Rows rows, int band);
  void DrawCommandAt(const DrawList& list, std::size_t index, canvas::Rows rows, int band,
                     canvas::Columns columns = {});
  // The rows of a strip this frame.
  canvas::Rows StripRows(std::size_t strip) const;
  // Cuts the strips for the next frame where the costs of this one share out as they should.
  void CutStrips();
  static std::vector<std::uint64_t> VersionsOf(const DrawList& list);
  // The columns of each row of the texture that are not clear, as last drawn.
  const std::vector<canvas::ShownColumns>& ShownColumnsOf(const std::shared_ptr<Texture>& texture);

  std::shared_ptr<Texture> _picture;
  canvas::Filler _filler;
  DrawList _last;                            // the last frame's list; its commands keep their textures alive
  std::vector<std::uint64_t> _lastVersions;  // of each command's texture, as drawn
  std::vector<std::uint32_t> _kept;  // the picture after the first _keptCommands commands of _keptList
  std::size_t _keptCommands = 0;
  DrawList _keptList;
  std::vector<std::uint64_t> _keptVersions;
  std::vector<const canvas::ShownColumns*> _shown;  // for each command of the frame drawn, or null

  int _bands = 1;
  std::vector<int> _stripEnds;                         // the end row of each strip; the first begins at row 0
  std::vector<std::uint32_t> _rowCost;                 // the work each row took in the last frame
  std::vector<std::vector<std::uint32_t>> _mixedRows;  // one for each band
  std::unique_ptr<WorkerPool> _workers;                // while there is more than one band

  struct Margins {
    std::weak_ptr<const Texture> texture;
    std::uint64_t version = 0;
    std::vector<canvas::ShownColumns> rows;
  };
  std::unordered_map<const Texture*, Margins> _margins;  // of the textures blended lately
};

}  // namespace engine
