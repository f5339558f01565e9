/*
 * Input answers questions about the touches, keys and text of one frame, while TouchTracker builds
 * such touches out of raw finger events. Down, Move, Up and Cancel only edit the tracker's finger
 * list; NextFrame turns each entry into a Touch, then advances or drops it. BeginFrame has to come
 * before a frame's keys and text, because those append, and claims have to be made before the
 * unclaimed queries are read.
 */
#include "host/os/Input.h"

#include <algorithm>

namespace host {

const Touch* Input::FindTouch(int fingerId) const {
  for (const Touch& t : touches_) {
    if (t.fingerId == fingerId) return &t;
  }
  return nullptr;
}

const Touch* Input::FindUnclaimedTouch(int fingerId) const {
  const Touch* t = FindTouch(fingerId);
  return t && !t->claimed ? t : nullptr;
}

bool Input::BackPressed() const {
  return std::any_of(keys_.begin(), keys_.end(),
                     [](const KeyPress& k) { return k.key == Key::Back; });
}

bool Input::LetterPressed(char letter) const {
  return std::any_of(keys_.begin(), keys_.end(), [letter](const KeyPress& k) {
    return k.key == Key::Letter && k.letter == letter;
  });
}

// Claims go with the touches that hold them, so a finger still held has to be claimed again next
// frame.
void Input::BeginFrame() {
  touches_.clear();
  keys_.clear();
  typed_.clear();
}

void TouchTracker::Down(int fingerId, glm::vec2 position) {
  // An entry that has ended no longer counts as down. A held finger lifted and pressed again
  // before NextFrame therefore gets a second entry, reported in the same frame as the first.
  if (IsDown(fingerId)) return;
  fingers_.push_back({fingerId, position, position});
}

void TouchTracker::Move(int fingerId, glm::vec2 position) {
  for (Finger& f : fingers_) {
    if (f.id == fingerId && !f.ended) {
      // Compared with the latest position, not framePosition: a finger that goes from 10 to 14 and
      // back within a frame reports Moved with a zero delta.
      f.moved = f.moved || f.position != position;
      f.position = position;
    }
  }
}

void TouchTracker::Up(int fingerId, glm::vec2 position) {
  for (Finger& f : fingers_) {
    if (f.id == fingerId && !f.ended) {
      f.position = position;
      f.ended = true;
    }
  }
}

void TouchTracker::Cancel(int fingerId) {
  for (Finger& f : fingers_) {
    if (f.id == fingerId && !f.ended) f.ended = f.canceled = true;
  }
}

bool TouchTracker::IsDown(int fingerId) const {
  return std::any_of(fingers_.begin(), fingers_.end(),
                     [fingerId](const Finger& f) { return f.id == fingerId && !f.ended; });
}

std::vector<Touch> TouchTracker::NextFrame() {
  std::vector<Touch> out;
  for (Finger& f : fingers_) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.position - f.framePosition;
    if (f.began) {
      t.phase = TouchPhase::Began;
      t.deltaPosition = glm::vec2(0.0f);
      f.began = false;  // an up in the same frame reports Ended next frame
    } else if (f.ended) {
      t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
      f.id = -1;  // reported once, dropped below
    } else {
      t.phase = f.moved ? TouchPhase::Moved : TouchPhase::Stationary;
    }
    f.framePosition = f.position;
    f.moved = false;
    out.push_back(t);
  }
  std::erase_if(fingers_, [](const Finger& f) { return f.id == -1; });
  std::sort(out.begin(), out.end(),
            [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
  return out;
}

std::vector<Touch> Input::UnclaimedTouches() const {
  std::vector<Touch> out;
  for (const Touch& t : touches_) {
    if (!t.claimed) out.push_back(t);
  }
  return out;
}

void Input::Claim(int fingerId) {
  for (Touch& t : touches_) {
    if (t.fingerId == fingerId) t.claimed = true;
  }
}

}  // namespace host
