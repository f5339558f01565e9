#pragma once
// A pager over a fixed list of pictures, shown one at a time in an image. A stopping pager tells
// its listeners when it reaches either end or lands in between; a wrapping one goes round and
// tells nothing.

#include <vector>

#include "host/core/Listeners.h"
#include "host/core/Ref.h"
#include "host/core/fwd.h"
#include "host/image/Sprite.h"

namespace mochi {

class ImagePager {
 public:
  /// Starts at index 0 without changing the picture `container` shows.
  ImagePager(std::vector<host::SpriteRef> imageSprites, host::Ref<host::Image> container,
             bool infinite);

  /// Shows picture `index`; out of range: logged, nothing changes.
  void GoToImage(int index);
  void Next();
  void Previous();

  int Index() const { return _index; }
  int Length() const { return _length; }

  /// Called with the pager as sender.
  host::Listeners<ImagePager&> OnFirstItemReached;
  host::Listeners<ImagePager&> OnLastItemReached;
  host::Listeners<ImagePager&> OnCanGoBackAndForth;

 private:
  std::vector<host::SpriteRef> _imageSprites;
  host::Ref<host::Image> _container;
  int _index = 0;
  int _length = 0;
  bool _infinite = false;
};

}  // namespace mochi
