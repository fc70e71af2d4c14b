#include <QApplication>

#include <benchmark/benchmark.h>

#include "platform/allocator.h"
#include "platform/event_dispatcher.h"

// One main for every benchmark: painting and fonts need a QApplication, headless here.
int main(int argc, char** argv) {
    // As the program does.
    orvik::keep_freed_memory();
    orvik::use_qt_event_dispatcher();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
