/*
 * Keeps sprite images in a least-recently-used cache. touch() finds or adds a key's entry and
 * moves it to the front of order_. lookup() reports whether an image exists, and store() swaps the
 * image and adjusts bytes_. Both end in evict(), which drops entries from the back of order_ until
 * both budgets hold.
 */
#include "platform/sprite_cache.h"

#include <functional>

namespace orvik {

std::size_t SpriteKeyHash::operator()(const SpriteKey& key) const {
    // Starting from the count of numbers, each value's hash is mixed in by multiply-and-xor, so
    // the same values in another order hash differently.
    std::size_t hash = key.numbers.size();
    for (const double v : key.numbers)
        hash = hash * 1099511628211u ^ std::hash<double>()(v);
    return hash;
}

SpriteCache::Entry& SpriteCache::touch(const SpriteKey& key, bool& known) {
    auto [it, inserted] = entries_.try_emplace(key);
    known = !inserted;
    if (known) {
        order_.splice(order_.begin(), order_, it->second.place);
    } else {
        // order_ points at the map's own key; unordered_map nodes keep their address on rehash, so
        // the pointer stays valid until the entry is erased.
        order_.push_front(&it->first);
        it->second.place = order_.begin();
    }
    return it->second;
}

SpriteState SpriteCache::lookup(const SpriteKey& key, QImage& sprite) {
    bool known = false;
    const Entry& entry = touch(key, known);
    if (!known) {
        // A new key may push entries_ past max_keys_, so the oldest entries are dropped here even
        // though no bytes were added.
        evict();
        return SpriteState::New;
    }
    if (entry.sprite.isNull())
        return SpriteState::Seen;
    sprite = entry.sprite;
    return SpriteState::Ready;
}

void SpriteCache::store(const SpriteKey& key, const QImage& sprite) {
    bool known = false;
    Entry& entry = touch(key, known);
    const auto size = static_cast<std::size_t>(sprite.sizeInBytes());
    if (size <= max_bytes_) {
        bytes_ -= static_cast<std::size_t>(entry.sprite.sizeInBytes());
        entry.sprite = sprite;
        bytes_ += size;
    }
    evict();
}

// The entry just used sits at the front and is never the one dropped.
void SpriteCache::evict() {
    while (order_.size() > 1 && (bytes_ > max_bytes_ || entries_.size() > max_keys_)) {
        const auto oldest = entries_.find(*order_.back());
        bytes_ -= static_cast<std::size_t>(oldest->second.sprite.sizeInBytes());
        order_.pop_back();
        entries_.erase(oldest);
    }
}

} // namespace orvik
