#include "app/install_paths.h"

#include <cstdio>

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace orvik {
namespace {

// A prefix laid out as the install step lays it out, and a checkout beside it.
TEST(InstallPaths, ACheckoutKeepsEverythingInTheWorkingFolderAnInstallUsesTheDataFolders) {
    QTemporaryDir root;
    const std::filesystem::path top = root.path().toStdString();
    const std::filesystem::path prefix = top / "prefix";
    const std::filesystem::path user_data = top / "home" / "share";
    std::filesystem::create_directories(prefix / "bin");
    std::filesystem::create_directories(install_paths::installed_data_dir(prefix / "bin"));
    std::filesystem::create_directories(top / "checkout" / "build");

    const auto checkout = install_paths::folders(top / "checkout" / "build", top / "checkout", user_data);
    EXPECT_EQ(checkout.assets, top / "checkout");
    EXPECT_EQ(checkout.saves, top / "checkout");
    EXPECT_FALSE(std::filesystem::exists(user_data)) << "a checkout must not make a data folder";

    // A launcher starts the installed game in / or the home folder: neither decides anything.
    const auto installed = install_paths::folders(prefix / "bin", "/", user_data);
    EXPECT_EQ(installed.assets, prefix / "share" / "blackjack-orvik");
    EXPECT_EQ(installed.saves, user_data / "blackjack-orvik");
    EXPECT_TRUE(std::filesystem::is_directory(installed.saves));

    // A data folder that cannot be made: the pictures still come from the install, the save
    // stays in the working folder.
    const std::filesystem::path blocked = top / "file";
    std::FILE* f = std::fopen(blocked.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const auto fallback = install_paths::folders(prefix / "bin", top / "checkout", blocked);
    EXPECT_EQ(fallback.assets, installed.assets);
    EXPECT_EQ(fallback.saves, top / "checkout");
}

} // namespace
} // namespace orvik
