#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <vector>

#include <QImage>

namespace orvik {

// Everything that decides the pixels of a drawn shape, as plain values: shapes with equal keys
// look the same wherever they are.
struct SpriteKey {
    std::vector<double> numbers;

    bool operator==(const SpriteKey&) const = default;
};

struct SpriteKeyHash {
    std::size_t operator()(const SpriteKey& key) const;
};

enum class SpriteState {
    New,   // never asked for (and now remembered)
    Seen,  // asked for before, no sprite yet
    Ready, // the sprite is there
};

// Images of drawn shapes, shared by every shape that looks the same, so that a scene rebuilt
// from scratch on every change still paints by copying. A key earns its image on its second
// use: a shape drawn only once (a card in flight, moving by a fraction of a pixel every frame)
// never costs an image. Once the images together pass `max_bytes` or the keys `max_keys`, the
// least recently used go first.
class SpriteCache {
public:
    SpriteCache(std::size_t max_bytes, std::size_t max_keys) : max_bytes_(max_bytes), max_keys_(max_keys) {}

    // Looks the key up and counts it as just used; `sprite` receives the image when Ready.
    SpriteState lookup(const SpriteKey& key, QImage& sprite);
    // Keeps `sprite` for the key; an image larger than the whole budget is not kept.
    void store(const SpriteKey& key, const QImage& sprite);

    std::size_t keys() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    using Order = std::list<const SpriteKey*>; // the most recently used first
    struct Entry {
        QImage sprite;
        Order::iterator place;
    };

    Entry& touch(const SpriteKey& key, bool& known);
    void evict();

    std::size_t max_bytes_;
    std::size_t max_keys_;
    std::size_t bytes_ = 0;
    std::unordered_map<SpriteKey, Entry, SpriteKeyHash> entries_;
    Order order_;
};

} // namespace orvik
