#pragma once
// Cuts a puzzle picture into jigsaw pieces, and draws each piece's slot as a soft outline.
//
// The picture is a grid of `rows` x `columns` square cells. Every inner edge carries a round
// knob on one side and the matching hole on the other, chosen from the puzzle's seed, so
// neighbours fit together and a piece's shape tells where it goes. A piece's texture is its cell
// plus a margin on each side for the knobs, centred on the cell's centre, at the picture's own
// pixels; its edge is anti-aliased with a light rim. The puzzle's root cuts its pictures when it
// is first shown (PuzzleCutter), so a scene with many puzzles only pays for the ones seen, and
// spreads the cutting over the first frames it is shown (an eighth of the cells each, at least
// one), so no frame pays for the whole picture: the first puzzle is cut under the opening curtain.

#include <cstdint>
#include <memory>
#include <vector>

#include "host/core/Component.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

/// Edges of one piece: +1 a knob out, -1 a hole in, 0 the picture's border.
struct PieceEdges {
  int top = 0;
  int right = 0;
  int bottom = 0;
  int left = 0;
};

/// The edges of every piece, row by row from the top left, with inner edges from `seed`.
std::vector<PieceEdges> JigsawEdges(int rows, int columns, std::uint32_t seed);

/// A piece's texture size: its cell and the knob margin on each side (pixels).
int PieceTextureSize(float cell);

/// The piece at (row, column) of `picture` and its slot outline.
struct CutPiece {
  std::shared_ptr<host::Sprite> piece;
  std::shared_ptr<host::Sprite> slot;
};
CutPiece CutPuzzlePiece(const host::Sprite& picture, int rows, int columns, int row, int column,
                        const PieceEdges& edges);

/// On a puzzle's root: cuts its picture when the puzzle is first shown and gives each piece and
/// slot renderer its picture, an eighth of the cells (at least one) per frame, row by row.
class PuzzleCutter : public host::Component {
 public:
  host::SpriteRef picture;
  int rows = 2;
  int columns = 2;
  std::uint32_t seed = 1;
  /// Row by row from the top left, one per cell.
  std::vector<host::Ref<host::SpriteRenderer>> pieces;
  std::vector<host::Ref<host::SpriteRenderer>> slots;

  void Awake() override;
  void Update() override;
  /// Every cell has its piece and slot pictures.
  bool IsCut() const { return next_ >= rows * columns; }

 private:
  /// Cuts the next cell; false when none is left.
  bool CutNext();

  std::vector<PieceEdges> edges_;
  int next_ = 0;
};

}  // namespace mochi
