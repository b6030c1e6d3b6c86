/*
 * Checks at its edge the size from which a friend's picture is kept, then what a texture purge
 * takes from a friend and from a server user.
 */
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "tests/state/StateTest.h"

using namespace engine;

using Pictures = StateTest;

namespace {

/// A PNG file, padded to `length` bytes.
PictureBytes pictureOfLength(std::size_t length) {
    const std::string path = files::writablePath("photo.png");
    EXPECT_TRUE(Image(4, 4).savePng(path));
    std::string file = files::read(path).value_or("");
    // Growing the string adds zero bytes after the image, so the length is exact and the PNG at
    // the front stays whole.
    file.resize(length);
    return {file.begin(), file.end()};
}

} // namespace

TEST_F(Pictures, ReachTheirOwnerUnlessTheyAreTiny) {
    const PictureBytes tiny = pictureOfLength(1999);
    const PictureBytes photo = pictureOfLength(2000);
    const tagFriendInfo& ann = state().friendMap["ann"];
    state().serverUserList = {{"bob", "Bob", nullptr}};

    state().addFriendPicture("ann", tiny.data(), tiny.size());
    EXPECT_TRUE(state().friendPictures.empty());

    state().addFriendPicture("ann", photo.data(), photo.size());
    state().addFBServerUserPhoto("bob", photo.data(), photo.size());
    EXPECT_NE(ann.photo.get(), nullptr);

    // The purge waits until both pictures are in, to show that a friend's texture goes while a
    // server user's stays.
    TextureCache::instance().purgeUnused();
    EXPECT_EQ(ann.photo.get(), nullptr);
    EXPECT_EQ(state().friendPictures["ann"], photo) << "the bytes stay, to make the texture again";
    EXPECT_TRUE(state().serverUserList[0].photo);
}
