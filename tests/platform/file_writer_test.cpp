/*
 * These tests check FileWriter, which writes files away from the calling thread. It reports each
 * outcome to a Done callback, which gets an error string on failure. The tests cover order and
 * failure reporting, and the replacing of writes still queued for a file already being written.
 * They also check that every write lands before the writer is destroyed, and that the static
 * finish_all gives pending writes until a deadline and then refuses more.
 */
#include "platform/file_writer.h"

#include <chrono>
#include <fstream>
#include <future>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using orvik::files::FileWriter;

std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the writer reported, in the order it reported it.
struct Reports {
    FileWriter::Done record(const std::string& name) {
        return [this, name](const std::optional<std::string>& error) {
            std::lock_guard lock(mutex);
            // The callbacks run on the writer's thread, hence the lock. A failure appends ":
            // hata", so one vector checks both the order and the outcome.
            seen.push_back(name + (error ? ": hata" : ""));
        };
    }
    std::mutex mutex;
    std::vector<std::string> seen;
};

TEST(FileWriter, WritesInOrderAndReportsEachOutcome) {
    QTemporaryDir folder;
    const std::filesystem::path dir = folder.path().toStdString();
    Reports reports;
    FileWriter writer;
    writer.write(dir / "a.json", "bir", reports.record("a"));
    // The directory "yok" does not exist, so this write fails. The following write to c still
    // happens and is reported in order.
    writer.write(dir / "yok" / "b.json", "iki", reports.record("b"));
    writer.write(dir / "c.json", "üç", reports.record("c"));
    writer.wait();
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"a", "b: hata", "c"}));
    EXPECT_EQ(read_text(dir / "a.json"), "bir");
    EXPECT_EQ(read_text(dir / "c.json"), "üç");
}

// While one write is in hand, a second and a third for the same file wait; only the newest of
// them is written, so the file never goes back to an older state.
TEST(FileWriter, ANewerWriteReplacesOneStillWaitingForTheSameFile) {
    QTemporaryDir folder;
    const std::filesystem::path save = std::filesystem::path(folder.path().toStdString()) / "kayit.json";
    Reports reports;
    std::promise<void> in_hand;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    FileWriter writer;
    // The callback blocks until release, holding the writer on this first write. in_hand tells the
    // test thread the write is in progress.
    writer.write(save, "ilk", [&](const std::optional<std::string>& error) {
        reports.record("ilk")(error);
        in_hand.set_value();
        released.wait();
    });
    in_hand.get_future().wait();
    writer.write(save, "eski", reports.record("eski"));
    writer.write(save, "yeni", reports.record("yeni"));
    release.set_value();
    writer.wait();
    // "eski" is replaced by "yeni" while waiting and is never reported, so only two callbacks run.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"ilk", "yeni"}));
    EXPECT_EQ(read_text(save), "yeni");
}

TEST(FileWriter, EveryWriteAskedForIsOnDiskWhenTheWriterIsGone) {
    QTemporaryDir folder;
    const std::filesystem::path dir = folder.path().toStdString();
    Reports reports;
    {
        FileWriter writer;
        for (int i = 0; i < 5; ++i)
            writer.write(dir / (std::to_string(i) + ".json"), std::string(100000, char('a' + i)),
                         reports.record(std::to_string(i)));
    }
    // The writer's destructor returned only after all five writes finished and reported in the
    // order asked.
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(read_text(dir / (std::to_string(i) + ".json")), std::string(100000, char('a' + i)));
}

// A program that must end now gives the writes already asked for a bounded time, and takes no
// more.
TEST(FileWriter, FinishingWaitsBoundedForTheWritesAskedForAndTakesNoMore) {
    QTemporaryDir folder;
    const std::filesystem::path dir = folder.path().toStdString();
    Reports reports;
    std::promise<void> in_hand;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    FileWriter stuck;
    FileWriter plain;
    stuck.write(dir / "takili.json", "takılı", [&](const std::optional<std::string>& error) {
        reports.record("takılı")(error);
        in_hand.set_value();
        released.wait();
    });
    in_hand.get_future().wait();
    plain.write(dir / "a.json", "bir", reports.record("a"));

    const auto start = std::chrono::steady_clock::now();
    // stuck is still blocked in its callback, so finish_all waits the full 100 ms and returns
    // false.
    EXPECT_FALSE(FileWriter::finish_all(start + std::chrono::milliseconds(100)));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    // plain's write was done while finish_all waited.
    EXPECT_EQ(read_text(dir / "a.json"), "bir");

    plain.write(dir / "b.json", "iki", reports.record("b"));
    release.set_value();
    EXPECT_TRUE(FileWriter::finish_all(std::chrono::steady_clock::now() + std::chrono::seconds(10)));
    plain.wait();
    // After finish_all, plain takes no new writes: b.json never appears and "b" is never reported.
    EXPECT_FALSE(std::filesystem::exists(dir / "b.json"));
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"takılı", "a"}));
}

} // namespace
