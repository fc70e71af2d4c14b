/*
 * These tests check log_line and DiagnosticCapture. log_line writes each call as one
 * newline-terminated line on standard output, including an empty line. While a DiagnosticCapture
 * lives, it collects those lines instead, with the innermost capture taking them. Output resumes
 * on standard output after the last capture ends.
 */
#include "platform/diagnostics.h"

#include <gtest/gtest.h>

namespace orvik {
namespace {

TEST(DiagnosticsTest, LogLineWritesOneFlushedLineToStandardOutput) {
    testing::internal::CaptureStdout();
    log_line("[INFO] Masa hazır ₺");
    log_line("");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[INFO] Masa hazır ₺\n\n");
}

TEST(DiagnosticsTest, NestedCapturesCollectInTurnAndRestoreEachOther) {
    testing::internal::CaptureStdout();
    {
        DiagnosticCapture outer;
        log_line("[OK] a");
        {
            DiagnosticCapture inner;
            log_line("[UYARI] b");
            EXPECT_EQ(inner.lines(), (std::vector<std::string>{"[UYARI] b"}));
            EXPECT_TRUE(inner.contains("UYARI"));
            EXPECT_FALSE(inner.contains("[OK]"));
        }
        log_line("[HATA] c");
        EXPECT_EQ(outer.lines(), (std::vector<std::string>{"[OK] a", "[HATA] c"}));
    }
    log_line("free");
    // The three earlier lines went to the captures, so only "free" reaches standard output.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "free\n");
}

} // namespace
} // namespace orvik
