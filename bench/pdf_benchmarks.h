// The A4 writer's benchmarks: rows to PDF bytes, beside a bare QPainter pass (their floor).
#pragma once

namespace bench {

// Needs a QGuiApplication (fonts); reads no book.
void registerPdfBenchmarks();

} // namespace bench
