#pragma once
// The renderer on SDL_Renderer's API. Headless, it draws into a software surface (no window, no
// video driver); on the desktop it draws with a window's renderer, which the window presents.
//
// Textures are uploaded once per version and dropped when the host's texture dies. An item with
// a base scale other than 1 is drawn from a copy of its texture pre-scaled by that factor (with
// an area filter), so resting art is copied unscaled; only animation scales at draw time.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/os/RenderDevice.h"
#include "host/render/DrawList.h"
#include "platform/render/TextLayout.h"

struct SDL_Point;
struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace platform::render {

class SdlRenderer : public host::RenderDevice {
 public:
  /// A renderer that draws into a software surface of `size` pixels.
  static std::unique_ptr<SdlRenderer> CreateSoftware(glm::ivec2 size);
  /// A renderer that draws with `window`'s renderer (not owned; it must outlive this one). The
  /// screen is the portrait picture's frame in the window's drawable area (PortraitFrame.h),
  /// with soft bands in the room's colour around it; DrawScreen leaves presenting to the
  /// window's owner.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Renderer* window);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  /// Software renderer only: a new surface of `size` (the texture caches start again).
  void Resize(glm::ivec2 size);

  /// Window mode. A frame identical to the one the window shows (the same items, textures of
  /// the same versions, the same window size) is not drawn again. True once per frame that
  /// was drawn: the window's owner then presents it, and otherwise leaves the window as it is.
  bool TakeFrameToPresent();
  /// Window mode: the next frame is drawn whatever it holds (the window was uncovered or
  /// shown again, and what it shows may be lost).
  void Invalidate() { shown_.valid = false; }
  /// Window mode: asked about a frame that differs from the one shown only by where things are
  /// (the same items, pictures, colours and texts, moved or turned by the distance given in
  /// pixels, half of one at least); false leaves the window as it is for now, and the moves go
  /// on adding up against what it shows. Without a gate every such frame is drawn. The window's
  /// owner paces motion with it; any other change is drawn at once.
  void SetMotionGate(std::function<bool(float distance)> gate) { motionGate_ = std::move(gate); }
  /// Window mode: the frames drawn from now on draw only inside `bands` (picture pixels; none
  /// when empty), each in turn, over what the current target holds, which its owner keeps; null
  /// draws whole frames again. Not owned: it must live until set back to null.
  void SetWindowBands(const std::vector<SDL_Rect>* bands) { windowBands_ = bands; }
  /// Window mode: frames drawn and frames found unchanged (not drawn) so far.
  std::uint64_t DrawnFrames() const { return drawnFrames_; }
  std::uint64_t UnchangedFrames() const { return unchangedFrames_; }

  glm::ivec2 ScreenSize() const override;
  void DrawScreen(const host::DrawList& list) override;
  std::shared_ptr<host::Texture> DrawOffscreen(const host::DrawList& list, glm::ivec2 size,
                                               host::PixelFormat format) override;
  std::shared_ptr<host::Texture> ReadScreen(host::PixelFormat format) override;
  glm::vec2 MeasureText(const host::TextStyle& style, const std::string& text) override;

  /// Bytes of the uploaded (and pre-scaled) textures held. Above `SetUploadBudget` the uploads
  /// drawn least recently are dropped after a frame, never one that frame drew.
  std::size_t UploadedBytes() const { return uploadedBytes_; }
  void SetUploadBudget(std::size_t bytes) { uploadBudget_ = bytes; }
  static constexpr std::size_t kDefaultUploadBudget = 256u << 20;

  /// Software screen only (on by default): a frame whose first items draw what they drew the
  /// frame before starts from the screen as it stood after them, and a frame the same as the
  /// last is not drawn again. Off, every frame is drawn whole.
  void SetKeepScreen(bool keep) {
    keepScreen_ = keep;
    ResetLayers();
  }
  /// Frames found the same as the last one (not drawn), and frames started from the kept
  /// bottom of the screen, so far.
  std::uint64_t UnchangedScreens() const { return unchangedScreens_; }
  std::uint64_t ScreensFromKeptBottom() const { return fromKeptBottom_; }
  /// A picture of the top is made only when drawing its items costs this many times blending
  /// it (measured as the frames go); 0 makes one whenever the top holds still.
  void SetTopWorth(double factor) { topWorth_ = factor; }
  static constexpr double kDefaultTopWorth = 2.0;
  /// Frames whose top was blended from its kept picture.
  std::uint64_t ScreensWithKeptTop() const { return withKeptTop_; }

  /// A frame makes kept pictures (below), and uploads what a curtain hides, only in its first
  /// this many milliseconds; what it has no time for is drawn directly and kept, or uploaded,
  /// in a later frame.
  void SetMakeBudget(double milliseconds) { makeBudgetMs_ = milliseconds; }
  static constexpr double kDefaultMakeBudgetMs = 6.0;

  /// How many pictures of items drawn the same frame after frame it keeps (software only).
  std::size_t KeptPictures() const { return kept_.size(); }
  /// Pixels of the pictures of texts it keeps: each is at most the size of what it was drawn on.
  std::size_t TextPixels() const;
  /// The font file used for a family and style (after the fallback), empty when none exists.
  std::string FontFile(const std::string& family, host::FontStyle style);

 private:
  SdlRenderer() = default;
  struct Uploaded {
    std::weak_ptr<const host::Texture> source;
    std::uint64_t version = 0;
    SDL_Texture* texture = nullptr;
    glm::ivec2 size{0};
    std::size_t bytes = 0;
    std::uint64_t lastUse = 0;  // the draw that last used it
    /// A software texture's own words (ARGB8888), to blend from directly; null otherwise.
    const std::uint32_t* pixels = nullptr;
    std::size_t pitch = 0;  // words per row
  };
  /// A text laid out once, and the piece of it last drawn (at most the target's size: what shows
  /// of the text and a margin around it), made again when a view of it leaves the piece.
  struct TextEntry {
    TextLayout layout;
    SDL_Texture* texture = nullptr;
    glm::ivec4 piece{0};  // x, y, width, height of the block
    std::uint32_t rgb =
        0;  // the colour in the picture (a tinted copy is the software path's slowest)
    std::uint64_t lastUse = 0;
  };
  using TextKey = std::tuple<std::string, int, int, std::string, int>;

  bool MakeSurface(glm::ivec2 size);
  void DropCaches();
  void Draw(const host::DrawList& list, glm::ivec2 targetSize);
  /// Items `from` up to `to` of `list`, onto the current target (`target_`).
  void DrawItems(const host::DrawList& list, std::size_t from, std::size_t to);
  /// The software screen's frame: only what changed since the bottom it keeps (see `layers_`).
  void DrawOnSurface(const host::DrawList& list);
  /// The last item that covers the whole target opaquely (nothing under it shows), or 0.
  std::size_t CoveringItem(const host::DrawList& list);
  /// Items `from` up to `to`, hidden: uploaded, and the pictures of the costly ones made (see
  /// `kept_`) while the frame has time; nothing drawn.
  void Warm(const host::DrawList& list, std::size_t from, std::size_t to);
  double makeBudgetMs_ = kDefaultMakeBudgetMs;
  /// Whether the frame has spent its budget for making pictures (SetMakeBudget).
  bool Late() const;
  bool warming_ = false;
  std::size_t warmPending_ = 0;  // hidden pictures not made in the last Warm
  std::uint64_t frameStart_ = 0;
  void DrawItem(const host::DrawItem& item);
  void TraceItem(const host::DrawItem& item);
  void DrawText(const host::DrawItem& item);
  /// Headless: a translucent rectangle blended straight into the surface, as SDL's fill would
  /// blend it but several pixels at a time. False when SDL is to draw it (another target).
  bool BlendRectOnSurface(const host::DrawItem& item);
  /// Headless: a sprite blended straight into the surface from its upload (SoftwareBlend.h),
  /// to the bit as SDL would; `opaque`, written as it is (SDL_BLENDMODE_NONE, untinted only).
  /// False when SDL is to draw it (another target, or cut by an edge).
  bool BlendOnSurface(const Uploaded& up, const SDL_Rect& src, const SDL_Rect& dst, glm::vec4 color,
                      bool opaque = false);
  /// Headless: a turned or flipped sprite blended straight into the surface from its upload,
  /// to the bit as SDL_RenderCopyEx would (SoftwareBlend.h). False when SDL is to draw it.
  /// A picture of our own being drawn into (a kept picture being made): its words, `size` of
  /// them a row after another, cut by nothing but its own edges.
  struct Canvas {
    std::uint32_t* pixels = nullptr;
    glm::ivec2 size{0};
  };
  /// With `onto`, drawn into that canvas instead, as SDL would draw it into a target texture.
  bool TurnOnSurface(const Uploaded& up, const SDL_Rect& src, const SDL_Rect& dst, float angle,
                     const SDL_Point& center, int flip, glm::vec4 color,
                     const Canvas* onto = nullptr);
  /// Headless: triangles filled straight into the surface (from `up`, or in their colours when
  /// null), to the bit as SDL_RenderGeometry would (SoftwareBlend.h). False when SDL is to draw
  /// them.
  bool MeshOnSurface(const Uploaded* up, const std::vector<SDL_Vertex>& corners,
                     const Canvas* onto = nullptr);
  Uploaded* Upload(const std::shared_ptr<const host::Texture>& texture, float scale);
  TTF_Font* Font(const host::TextStyle& style);
  TextEntry* LayOut(const host::TextStyle& style, const std::string& text);
  void Prune();
  /// Draws an item from its kept picture (see `kept_`), making the picture when the item was
  /// drawn the same in the draw before; false when it is to be drawn directly. `bounds` is where
  /// it lands on the target, `draw` draws it, moved by `offset`, into the picture as it would
  /// onto the target. `ours`, when set, draws it so into a clear canvas of the picture's size by
  /// our own loops (the same pixels as `draw` by SDL into a target texture), false where it
  /// leaves it to `draw`.
  bool DrawKept(std::uint64_t key, glm::ivec4 bounds,
                const std::function<void(glm::ivec2 offset)>& draw,
                const std::function<bool(const Canvas& canvas, glm::ivec2 offset)>& ours = {});

  bool StartText();
  /// Clips to `clip` (null: the whole target) inside the window band, if any; false when
  /// nothing of it lies in the band.
  bool ClipTo(const SDL_Rect* clip);
  /// Window mode: draws `list` (on a picture of `size`) in each of `windowBands_` in turn.
  void DrawInBands(const host::DrawList& list, glm::ivec2 size);
  const std::vector<SDL_Rect>* windowBands_ = nullptr;
  const SDL_Rect* band_ = nullptr;  // the band being drawn
  /// Window mode: the drawable area around the picture `frame`, in a deeper tone of `color`
  /// with soft dots and a shadow along the picture's edges.
  void DrawBands(glm::vec4 color, glm::ivec2 output, glm::ivec4 frame);

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ownsRenderer_ = true;
  glm::ivec2 size_{0};
  /// Window mode: the last frame drawn, drawn again off-screen to read the screen back (a
  /// window's back buffer is undefined once presented).
  host::DrawList lastScreen_;
  /// Window mode: what the window shows, to tell an unchanged frame.
  struct Shown {
    bool valid = false;
    glm::ivec2 output{0};
    std::vector<std::uint64_t> versions;  // each item's texture version when it was drawn
  };
  /// How far `list` is from what the window shows, in pixels (see ItemDistance).
  float DistanceFromShown(const host::DrawList& list, glm::ivec2 output) const;
  void RememberShown(glm::ivec2 output);
  Shown shown_;
  std::function<bool(float distance)> motionGate_;
  bool toPresent_ = false;
  std::uint64_t drawnFrames_ = 0;
  std::uint64_t unchangedFrames_ = 0;
  /// Window mode: the bands' picture for one output size, frame and colour.
  SDL_Texture* bands_ = nullptr;
  glm::ivec2 bandsOutput_{0};
  glm::ivec4 bandsFrame_{0};
  glm::vec4 bandsColor_{-1.0f};
  bool ttfReady_ = false;
  std::uint64_t drawCount_ = 0;
  glm::ivec2 target_{1, 1};  // the size of what the current Draw draws into
  std::map<std::pair<std::uint64_t, int>, Uploaded> textures_;
  std::size_t uploadedBytes_ = 0;
  std::size_t uploadBudget_ = kDefaultUploadBudget;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  std::map<std::string, std::string> fontFiles_;
  std::map<TextKey, TextEntry> texts_;
  /// Software rendering only: the pictures of costly items (textured meshes of one colour,
  /// turned or flipped sprites) that are drawn the same frame after frame, each blended onto the
  /// target by a plain copy instead of being drawn again (SDL's software renderer turns a sprite
  /// into a new surface at every call and fills textured triangles a pixel at a time, and its
  /// tinted copies take its slowest path, so the colour is in the picture). Keyed by what the
  /// item draws, where and in which colour; dropped a couple of draws after their last use.
  struct Kept {
    SDL_Texture* texture = nullptr;
    glm::ivec4 where{0};  // x, y, width, height on the target
    std::uint64_t lastUse = 0;
    /// The picture's own words (ARGB8888, `where`'s width a row), to blend from directly.
    const std::uint32_t* pixels = nullptr;
  };
  /// What a kept part of the screen uses (uploads, kept pictures, texts), marked used every
  /// frame that part is not drawn, so it is there when the part changes.
  struct Touches {
    std::vector<std::pair<std::uint64_t, int>> uploads;
    std::vector<std::uint64_t> kept;
    std::vector<TextKey> texts;
    void Clear() {
      uploads.clear();
      kept.clear();
      texts.clear();
    }
  };
  /// Software screen only: the last frame's items, and the screen as it stood after the first
  /// `baseItems` of them. A frame whose first items draw exactly what they drew then starts
  /// from that copy (one copy of the screen instead of drawing them); a frame the same as the
  /// last is not drawn at all (the surface still shows it). The last `topItems`, when they have
  /// been the same two frames running over something that changes (a menu over a moving
  /// stage), are drawn once into a picture of the whole screen, blending onto a clear canvas and
  /// divided back by the coverage as a kept picture is (within a few levels of drawing them
  /// directly), and that picture is blended over the rest in one pass.
  struct Layers {
    bool valid = false;
    host::DrawList last;
    std::vector<std::uint64_t> versions;  // each item's texture version when it was drawn
    std::size_t lastSame = 0;             // how many first items the last frame shared
    std::size_t lastTail = 0;             // how many last items the last frame shared
    bool warmPending = false;             // hidden pictures still to make (see Warm)
    std::vector<std::uint32_t> base;
    std::size_t baseItems = 0;
    Touches baseUses;
    SDL_Texture* top = nullptr;
    const std::uint32_t* topPixels = nullptr;
    std::size_t topPitch = 0;  // words
    std::size_t topItems = 0;
    Touches topUses;
    std::size_t tailRun = 0;       // frames the same last items have held
    double tailCostMs = 0.0;       // drawing them directly, last measured
    double topCostMs = 0.0;        // blending the top's picture, last measured (0: never)
    std::uint64_t topMadeAt = 0;   // the draw that made the top
    std::uint64_t noTopUntil = 0;  // no top before this draw (one was lost right after made)
  };
  /// Marks what a kept part's items use as used by this draw, so it stays uploaded.
  void Touch(const Touches& uses);
  /// What blending the top's picture costs, measured or estimated.
  double TopCostMs() const;
  double topWorth_ = kDefaultTopWorth;
  /// Drops the kept screen (and the top's picture).
  void ResetLayers();
  /// Makes the top's picture from `list`'s items from `first` on; false when it cannot be made.
  bool MakeTop(const host::DrawList& list, std::size_t first);
  /// Fewer shared last items than this are drawn directly.
  static constexpr std::size_t kTopMinItems = 3;
  /// Frames the last items must hold before a picture of them is made.
  static constexpr std::size_t kTopSteadyFrames = 8;
  /// Fewer shared first items than this (a clear and one picture) are drawn again.
  static constexpr std::size_t kBaseMinItems = 2;
  Layers layers_;
  Touches* recording_ = nullptr;  // where what is drawn now is noted (see Touches)
  bool keepScreen_ = true;
  std::uint64_t unchangedScreens_ = 0;
  std::uint64_t fromKeptBottom_ = 0;
  std::uint64_t withKeptTop_ = 0;
  bool keepPictures_ = false;
  std::unordered_map<std::uint64_t, Kept> kept_;
  std::unordered_map<std::uint64_t, std::uint64_t> lastSeen_;  // key → the draw it came in
};

}  // namespace platform::render
