/*
 * Steps an index through a fixed list of sprites and puts the chosen one into an image. Next and
 * Previous work out the new index and call the listeners, then GoToImage checks the range and
 * stores it.
 */
#include "photo/ImagePager.h"

#include "host/os/Log.h"
#include "host/ui/Image.h"

namespace mochi {

ImagePager::ImagePager(std::vector<host::SpriteRef> imageSprites, host::Ref<host::Image> container,
                       bool infinite)
    : _imageSprites(std::move(imageSprites)),
      _container(std::move(container)),
      _length(static_cast<int>(_imageSprites.size())),
      _infinite(infinite) {}

void ImagePager::GoToImage(int index) {
  if (index < 0 || index >= _length) {
    host::LogError("Can't go to that image, out of bounds");
    return;
  }
  _index = index;
  if (host::Image* image = _container.Get()) {
    image->sprite = _imageSprites[static_cast<std::size_t>(index)];
  }
}

void ImagePager::Next() {
  int i = _index + 1;
  if (_infinite) {
    // With an empty list this gives 0, which GoToImage refuses and logs.
    if (i >= _length) i = 0;
  } else if (i >= _length) {
    host::LogError("can't go to next image, end of queue");
    return;
  } else if (i + 1 == _length) {
    // Listeners run before GoToImage, so Index() still gives the old position inside them.
    OnLastItemReached.Invoke(*this);
  } else {
    OnCanGoBackAndForth.Invoke(*this);
  }
  GoToImage(i);
}

void ImagePager::Previous() {
  int i = _index - 1;
  if (_infinite) {
    if (i < 0) i = _length - 1;
  } else if (i < 0) {
    host::LogError("can't go to previous image, start of queue");
    return;
  } else if (i == 0) {
    OnFirstItemReached.Invoke(*this);
  } else {
    OnCanGoBackAndForth.Invoke(*this);
  }
  GoToImage(i);
}

}  // namespace mochi
