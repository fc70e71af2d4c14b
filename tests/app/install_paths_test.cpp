#include "app/install_paths.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace orvik {
namespace {

TEST(InstallPaths, ACheckoutKeepsEverythingInTheWorkingFolderAnInstallUsesTheDataFolders) {
    QTemporaryDir home;
    const std::filesystem::path data = std::filesystem::path(home.path().toStdString()) / "share";
    const std::filesystem::path working = home.path().toStdString();

    const auto checkout = install_paths::folders(working / "build", working, data);
    EXPECT_EQ(checkout.assets, working);
    EXPECT_EQ(checkout.saves, working);
    EXPECT_FALSE(std::filesystem::exists(data));

    const std::filesystem::path bin = install_paths::installed_program_dir();
    ASSERT_TRUE(std::filesystem::is_directory(bin)) << bin;
    const auto installed = install_paths::folders(bin, "/", data);
    EXPECT_EQ(installed.saves, data / "blackjack-orvik");
    EXPECT_TRUE(std::filesystem::is_directory(installed.saves));
    EXPECT_EQ(installed.assets.filename(), "blackjack-orvik");
    EXPECT_NE(installed.assets, std::filesystem::path("/"));

    // A data folder that cannot be made: said, and the save stays in the working folder.
    const std::filesystem::path blocked = working / "file";
    std::FILE* f = std::fopen(blocked.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(install_paths::folders(bin, working, blocked).saves, working);
}

} // namespace
} // namespace orvik
