#pragma once
// Input state of the current frame, filled by the platform at the start of the frame.
// Positions are screen pixels with the origin at the bottom left (y up), as the app computes.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace host {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.0f};
  glm::vec2 deltaPosition{0.0f};
  TouchPhase phase = TouchPhase::Began;
  /// Taken by pointer routing: by the UI element it went down on or the world object whose
  /// pointer handler took it, from the frame it went down until the frame it ends.
  bool claimed = false;
};

enum class Key { Back, Letter };

struct KeyPress {
  Key key = Key::Back;
  char letter = 0;  // for Key::Letter, lower case
};

class Input {
 public:
  /// Every touch of this frame, in finger order, claimed or not: for a handler following the
  /// finger it took, or for what counts any finger (a resting finger keeps the character
  /// awake); a scene's reader of taps and drags reads UnclaimedTouches() instead.
  /// A finger that went down and up within one frame reports Began in that frame and Ended in
  /// the next.
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch* FindTouch(int fingerId) const;
  /// This frame's touches that no UI element and no world object's pointer handler has claimed
  /// this frame (pointer routing runs first in the Input phase), in finger order. The scene's
  /// own touch readers (taps on the character, fingers steering a game) read these only, so a
  /// tap on a button never also reaches the scene behind it; what a touch met is host::Pick's.
  std::vector<Touch> UnclaimedTouches() const;
  /// The unclaimed touch of that finger this frame, or null (claimed or absent).
  const Touch* FindUnclaimedTouch(int fingerId) const;
  /// Pointer routing: marks a finger's touch of this frame as taken.
  void Claim(int fingerId);
  /// Keys pressed this frame.
  const std::vector<KeyPress>& Keys() const { return keys_; }
  bool BackPressed() const;
  bool LetterPressed(char letter) const;
  /// Text typed this frame (for a focused text field).
  const std::string& TypedText() const { return typed_; }

  // Platform side: a frame's input is replaced as a whole.
  void BeginFrame();
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  void PressKey(KeyPress key) { keys_.push_back(key); }
  void Type(const std::string& text) { typed_ += text; }

 private:
  std::vector<Touch> touches_;
  std::vector<KeyPress> keys_;
  std::string typed_;
};

/// Turns finger downs, moves and ups into per-frame touches with phases (Stationary for a held
/// finger that did not move). The headless script and the desktop mouse both feed one.
class TouchTracker {
 public:
  void Down(int fingerId, glm::vec2 position);
  void Move(int fingerId, glm::vec2 position);
  void Up(int fingerId, glm::vec2 position);
  void Cancel(int fingerId);
  /// The touches of the frame that starts now; call once per frame.
  std::vector<Touch> NextFrame();
  bool IsDown(int fingerId) const;

 private:
  struct Finger {
    int id;
    glm::vec2 position;
    glm::vec2 framePosition;  // where it was reported last frame
    bool began = true;
    bool ended = false;
    bool canceled = false;
    bool moved = false;
  };
  std::vector<Finger> fingers_;
};

}  // namespace host
