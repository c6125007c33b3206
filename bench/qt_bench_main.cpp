// The main() of the window benchmarks: a QApplication on the offscreen platform (unless one is
// chosen), the registered benchmarks, then the windows torn down before the application.

#include "ui/forms.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kasuberu::DestroyForms();
    return 0;
}
