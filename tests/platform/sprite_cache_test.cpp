/*
 * Checks SpriteCache, which maps SpriteKey values to images under a byte budget and a limit on how
 * many keys it remembers; these are the first and second constructor arguments. lookup reports New
 * for a key seen for the first time, Seen once the key is known but has no image, and Ready with
 * the image once store has kept one. Images beyond the byte budget are dropped least recently used
 * first, and keys beyond the limit are forgotten.
 */
#include "platform/sprite_cache.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

// Only the size varies, so keys differ by a single value.
SpriteKey key(double size) {
    return SpriteKey{{1, size, 0.25}};
}

QImage sprite(int side) {
    // Premultiplied ARGB32 takes four bytes per pixel, so side 10 gives 400 bytes and side 100
    // gives 40,000.
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

TEST(SpriteCache, AKeyEarnsItsImageOnItsSecondUse) {
    SpriteCache cache(1 << 20, 100);
    QImage out;
    EXPECT_EQ(cache.lookup(key(10), out), SpriteState::New);
    EXPECT_EQ(cache.lookup(key(10), out), SpriteState::Seen);
    const QImage made = sprite(10);
    cache.store(key(10), made);
    EXPECT_EQ(cache.lookup(key(10), out), SpriteState::Ready);
    // Equal cacheKey values show that the stored image's data is handed back rather than drawn
    // again.
    EXPECT_EQ(out.cacheKey(), made.cacheKey());
    // One value apart, or one value fewer, is another shape.
    EXPECT_EQ(cache.lookup(key(11), out), SpriteState::New);
    // A key with two values instead of three is a different key, even though the shared values are
    // equal.
    EXPECT_EQ(cache.lookup(SpriteKey{{1, 10}}, out), SpriteState::New);
}

TEST(SpriteCache, DropsTheLeastRecentlyUsedImagesBeyondItsBudget) {
    const QImage one = sprite(10);
    SpriteCache cache(3 * static_cast<std::size_t>(one.sizeInBytes()), 100);
    QImage out;
    for (double size : {1, 2, 3}) {
        // store keeps an image even for a key that was never looked up.
        cache.store(key(size), one);
    }
    // Looking up 1 makes it the most recently used, so 2 becomes the first to be evicted.
    ASSERT_EQ(cache.lookup(key(1), out), SpriteState::Ready); // 2 is now the oldest
    cache.store(key(4), one);
    // A fourth image over a budget of three evicts exactly one image, key 2's.
    EXPECT_EQ(cache.bytes(), 3 * static_cast<std::size_t>(one.sizeInBytes()));
    for (double size : {1, 3, 4}) {
        EXPECT_EQ(cache.lookup(key(size), out), SpriteState::Ready) << size;
    }
    EXPECT_EQ(cache.lookup(key(2), out), SpriteState::New);
}

TEST(SpriteCache, RemembersABoundedNumberOfKeys) {
    SpriteCache cache(1 << 20, 4);
    QImage out;
    // Each key is made Ready in turn; with room for four keys only 6 to 9 survive, and key 0 is
    // forgotten entirely, image and all, so it reads as New again.
    for (int i = 0; i < 10; ++i) {
        cache.lookup(key(i), out);
        cache.lookup(key(i), out);
        cache.store(key(i), sprite(4));
    }
    EXPECT_EQ(cache.keys(), 4u);
    EXPECT_EQ(cache.bytes(), 4 * static_cast<std::size_t>(sprite(4).sizeInBytes()));
    EXPECT_EQ(cache.lookup(key(9), out), SpriteState::Ready);
    EXPECT_EQ(cache.lookup(key(0), out), SpriteState::New);
}

TEST(SpriteCache, KeepsNoImageLargerThanTheWholeBudget) {
    SpriteCache cache(1000, 100);
    QImage out;
    cache.store(key(1), sprite(4));
    // A 40,000-byte image cannot fit in 1000 bytes, so it is not kept, yet its key is remembered
    // as Seen, and the 64-byte image stored before it stays.
    cache.store(key(2), sprite(100));
    EXPECT_EQ(cache.lookup(key(2), out), SpriteState::Seen);
    EXPECT_EQ(cache.lookup(key(1), out), SpriteState::Ready);
    EXPECT_EQ(cache.bytes(), static_cast<std::size_t>(sprite(4).sizeInBytes()));
}

} // namespace
} // namespace orvik
