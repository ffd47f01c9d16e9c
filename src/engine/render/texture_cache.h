#pragma once

#include <functional>
#include <list>
#include <map>
#include <mutex>

#include "engine/render/picture.h"
#include "engine/render/picture_loader.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Keeps pictures on the graphics card. Small ones share atlas pages, so that a whole field is one batch; large ones
// have a texture each, which is given up when it has not been drawn for a while and nothing in the scene holds it.
// Large pictures that the game looks up are read ahead by a loader, so that their first drawing does not wait.
class TextureCache {
 public:
  struct Region {
    SDL_Texture* texture;
    Vec2 bottomLeft;  // texture coordinates
    Vec2 span;
  };

  // How sharp a picture goes on the card: which of its files, halved that many times. Plain filtering shimmers
  // when it shrinks a picture by much more than two.
  struct Detail {
    float density;
    int halvings;
    // The checker takes the 0 of the comparison it writes for this for a null pointer.
    auto operator<=>(const Detail&) const = default;  // NOLINT(modernize-use-nullptr)
  };

  // `beforeReuse` is called before pages that may still have drawing queued are written over.
  TextureCache(SDL_Renderer* renderer, std::function<void()> beforeReuse);
  ~TextureCache();

  Region regionOf(const Picture& picture, Detail detail);
  // Hands the pictures looked up since the last frame, and not drawn yet, to the loader.
  void endFrame();
  void forgetAll();
  // Pictures held on the card, shared pages or not.
  int held() const { return int(entries_.size()); }

  bool readingAhead() const { return loader_.busy(); }

  static bool sharesAPage(const PictureData& picture);
  // The file that a picture is read from: a large one goes by the window's scale alone.
  static float densityFor(const PictureData& picture, float sharpness);

  float sharpness = 1;  // window pixels per design pixel

  // Spent reading and preparing pictures that it did not hold yet, not counting the graphics driver's share, which
  // a software driver inflates with drawing that it still owes. Whoever wants it sets it back to zero.
  double loadingSeconds = 0;
  // Premultiplied colours filter without dark fringes, but not every renderer can blend them.
  bool premultiplied() const { return premultiplied_; }

 private:
  using Texture = std::shared_ptr<SDL_Texture>;

  struct Entry {
    Picture picture;  // held, so that its address is not used again
    Region region;
    Texture ownTexture;
    int lastUsed = 0;
  };

  struct Shelf {
    SDL_Texture* page;
    int top;
    int height;
    int used;
  };

  struct Recent {
    Picture picture;
    float density;
    Bitmap pixels;
  };

  Entry upload(const Picture& picture, Detail detail);
  Bitmap pixelsOf(const Picture& picture, float density);
  Bitmap pixelsOfShared(const Picture& picture, float density);
  bool holds(const PictureData& picture, float density) const;
  void expectWhatWasLookedUp();
  void giveUpUnused();
  Texture makeTexture(int width, int height) const;
  Shelf& shelfFor(int width, int height);

  SDL_Renderer* renderer_;
  std::function<void()> beforeReuse_;
  bool premultiplied_;
  int frame_ = 0;
  int sceneLoads_ = 0;
  std::map<std::pair<const PictureData*, Detail>, Entry> entries_;
  std::vector<Texture> pages_;
  std::vector<Shelf> shelves_;
  int freeFrom_ = 0;          // the first row without a shelf, counted through all pages
  std::list<Recent> recent_;  // the pixels of the small pictures read last, newest first
  std::size_t recentBytes_ = 0;
  std::mutex lookedUpMutex_;
  std::map<const PictureData*, Picture> lookedUp_;
  PictureLoader loader_;
};

}  // namespace engine
